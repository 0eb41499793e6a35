// Fund prices: the records with their trade days read, and the latest price each fund is
// known at on a day, from the prices kept and the records.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "funds/fundstore.h"
#include "funds/pricehistory.h"
#include "shell/numbers.h"

// A day number's calendar date, and a date's day number (as tk::dateValue counts).
std::chrono::year_month_day calendarDate(long day);
long dayNumber(std::chrono::year_month_day date);

// The price a record tells for its fund on its trade day: the share price of a buy, a sale, a
// dividend in shares or units sold for the fees, when above 0. A cash dividend or a fee paid
// in cash has none.
std::optional<Currency> recordPrice(const FundRecord& record);

// The records dated on or before day, in their order. A record whose date does not read stays:
// it is not known to be later, and the returns tell n/a for its fund.
std::vector<FundRecord> recordsUpTo(std::span<const FundRecord> records, long day);

// The store's records 1 to RecCount, and the names of its funds 1 to ItemCount.
std::vector<FundRecord> storeRecords(const FundStore& store);
std::vector<std::string> storeFundNames(const FundStore& store);
// The store with only its records dated on or before day, as recordsUpTo keeps them.
FundStore storeUpTo(const FundStore& store, long day);

// A record of fund `fund` with its trade day read.
struct DatedRecord {
    int fund = 0;
    long day = 0;
    Currency shares;
    Currency bookValue;
    std::optional<Currency> price;
};

// The records of funds 1 to `funds`, sorted by day (records of one day in their order). A
// record of no such fund is left out; one whose date does not read is left out and marks its
// fund in undated (element k - 1 for fund k).
struct DatedRecords {
    int funds = 0;
    std::vector<DatedRecord> records;
    std::vector<bool> undated;
};
DatedRecords datedRecords(std::span<const FundRecord> records, int funds);

// Every price known for each fund of a store: those kept under its name and those of its own
// records, one per day. On a day that holds both, the kept price counts (it was typed for
// that day); of two records of a day, the later one.
class PriceBook {
  public:
    // fundNames[k - 1] is the name of fund k.
    PriceBook(const DatedRecords& records, std::span<const std::string> fundNames,
              const PriceHistory& kept);
    int funds() const { return static_cast<int>(prices_.size()); }
    // Makes price fund k's price on day, above any other of that day (the price typed for the
    // valuation day before it is kept). A price not above 0 is passed over.
    void setPrice(int fund, long day, Currency price);
    // Fund k's prices, oldest first.
    std::span<const DayPrice> pricesOf(int fund) const;
    // Fund k's latest price on or before day; none when no price is known by then.
    std::optional<Currency> latest(int fund, long day) const;
    // The same for every fund, element k - 1 for fund k.
    std::vector<std::optional<Currency>> latestAll(long day) const;

  private:
    std::vector<std::vector<DayPrice>> prices_;
};
