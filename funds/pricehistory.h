// The prices a person typed, kept by fund name and day from one valuation to the next.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/numbers.h"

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
    // a name with a fault a Failure (Other) that tells it; the history stays as it was. True
    // when the history changed: a fund-day new to it, or a price other than the one it held.
    bool keep(std::span<const FundPrice> prices);
    bool keep(std::initializer_list<FundPrice> prices) {
        return keep(std::span<const FundPrice>(prices.begin(), prices.size()));
    }
    bool keep(const FundPrice& price) { return keep(std::span<const FundPrice>(&price, 1)); }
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

// A list of prices kept in day order: putDayPrice puts a price in its place (replacing the
// one of its day; true when the day was new to the list), holdsDay tells whether a day has one.
bool putDayPrice(std::vector<DayPrice>& list, const DayPrice& price);
bool holdsDay(std::span<const DayPrice> list, long day);
