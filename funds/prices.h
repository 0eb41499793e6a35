// Fund prices: the prices kept from one valuation to the next, the records with their trade
// days read, and the latest price each fund is known at on a day.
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

#include "funds/vmodule.h"
#include "shell/numbers.h"

// A day number's calendar date, and a date's day number (as tk::dateValue counts).
std::chrono::year_month_day calendarDate(long day);
long dayNumber(std::chrono::year_month_day date);

// A price on one day (a day number as tk::dateValue counts).
struct DayPrice {
    long day = 0;
    Currency price;
    friend bool operator==(const DayPrice&, const DayPrice&) = default;
};

// A price to keep for a fund, named by its FundName.
struct FundPrice {
    std::string fund;
    long day = 0;
    Currency price;
};

// The most prices the history keeps: 30 funds valued every week for thirty years fit.
inline constexpr std::size_t kMaxKeptPrices = 50000;
inline constexpr const char* kPriceHistoryFullText =
    "The price history is full (50,000 prices). These prices were not kept; the prices kept "
    "before are all still there.";

// What keeps a name from naming a fund in the history and its file ("the fund name is longer
// than 255 characters", "the fund name holds a control character"); empty for a name that can.
std::string fundNameFault(std::string_view fund);

// The prices a person typed, one per fund and day. A fund is known by its name, not by its
// number: the fund sort renumbers the funds, a name stays with its fund until renamed.
class PriceHistory {
  public:
    // Keeps every price given, each replacing the one held for its fund and day; a price not
    // above 0 is no price and is passed over. All or nothing: when the new fund-days would
    // take the history past kMaxKeptPrices, a Failure (Other, kPriceHistoryFullText), and for
    // a name with a fault a Failure (Other) that tells it; the history stays as it was.
    void keep(std::span<const FundPrice> prices);
    void keep(std::initializer_list<FundPrice> prices) {
        keep(std::span<const FundPrice>(prices.begin(), prices.size()));
    }
    void keep(const FundPrice& price) { keep(std::span<const FundPrice>(&price, 1)); }
    // The prices kept for a fund, oldest first; none for a name that has none.
    std::span<const DayPrice> pricesOf(std::string_view fund) const;
    // The names that have prices, in byte order.
    std::vector<std::string> funds() const;
    // The prices of `from` become those of `to` (a fund renamed); on a day both hold a price,
    // from's replaces to's. Nothing happens when from has none or the names are equal; a new
    // name with a fault is a Failure (Other) and changes nothing.
    void renameFund(std::string_view from, std::string_view to);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    friend bool operator==(const PriceHistory&, const PriceHistory&) = default;

  private:
    std::map<std::string, std::vector<DayPrice>, std::less<>> byFund_;
    std::size_t size_ = 0;
};

// The price a record tells for its fund on its trade day: the share price of a buy, a sale, a
// dividend in shares or units sold for the fees, when above 0. A cash dividend or a fee paid
// in cash has none.
std::optional<Currency> recordPrice(const FundRecord& record);

// The records dated on or before day, in their order. A record whose date does not read stays:
// it is not known to be later, and the returns tell n/a for its fund.
std::vector<FundRecord> recordsUpTo(std::span<const FundRecord> records, long day);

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
