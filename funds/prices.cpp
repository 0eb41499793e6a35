// Fund prices kept and known: the history by fund name and day, the records' days and prices.
#include "funds/prices.h"

#include <algorithm>

#include "toolkit/dates.h"
#include "toolkit/failure.h"

namespace {

constexpr Currency kNoPrice{};

bool byDay(const DayPrice& a, const DayPrice& b) {
    return a.day < b.day;
}

std::optional<long> tradeDay(const FundRecord& record) {
    try {
        return tk::dateValue(record.tradeDate);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The calendar's day 0 as tk::dateValue counts.
constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / 12 / 30};

}  // namespace

std::chrono::year_month_day calendarDate(long day) {
    return std::chrono::year_month_day{kDayZero + std::chrono::days{day}};
}

long dayNumber(std::chrono::year_month_day date) {
    return (std::chrono::sys_days{date} - kDayZero).count();
}

std::optional<Currency> recordPrice(const FundRecord& record) {
    const std::string& code = record.typeCode;
    const bool tradesShares = code == "B" || code == "S" || code == "D" || code == "U";
    if (!tradesShares || record.sharePrice <= kNoPrice) return std::nullopt;
    return record.sharePrice;
}

std::vector<FundRecord> recordsUpTo(std::span<const FundRecord> records, long day) {
    std::vector<FundRecord> kept;
    for (const FundRecord& record : records) {
        const std::optional<long> traded = tradeDay(record);
        if (!traded || *traded <= day) kept.push_back(record);
    }
    return kept;
}

std::vector<FundRecord> storeRecords(const FundStore& store) {
    std::vector<FundRecord> records;
    records.reserve(static_cast<std::size_t>(store.RecCount));
    for (int r = 1; r <= store.RecCount; ++r) records.push_back(store.record(r));
    return records;
}

std::vector<std::string> storeFundNames(const FundStore& store) {
    std::vector<std::string> names;
    for (int k = 1; k <= store.ItemCount; ++k) names.push_back(store.FundNames(k, ColFundName));
    return names;
}

FundStore storeUpTo(const FundStore& store, long day) {
    FundStore kept;
    kept.FundNames = store.FundNames;
    kept.ItemCount = store.ItemCount;
    for (const FundRecord& record : recordsUpTo(storeRecords(store), day))
        kept.putRecord(++kept.RecCount, record);
    return kept;
}

DatedRecords datedRecords(std::span<const FundRecord> records, int funds) {
    DatedRecords dated;
    dated.funds = funds;
    dated.undated.assign(static_cast<std::size_t>(funds), false);
    dated.records.reserve(records.size());
    for (const FundRecord& record : records) {
        const int fund = fundNumbered(record.fundNo, funds);
        if (fund == 0) continue;
        const std::optional<long> day = tradeDay(record);
        if (!day) {
            dated.undated[static_cast<std::size_t>(fund - 1)] = true;
            continue;
        }
        dated.records.push_back({fund, *day, record.shares, record.bookValue, recordPrice(record)});
    }
    std::stable_sort(dated.records.begin(), dated.records.end(),
                     [](const DatedRecord& a, const DatedRecord& b) { return a.day < b.day; });
    return dated;
}

PriceBook::PriceBook(const DatedRecords& records, std::span<const std::string> fundNames,
                     const PriceHistory& kept)
    : prices_(fundNames.size()) {
    for (std::size_t k = 0; k < fundNames.size(); ++k) {
        const std::span<const DayPrice> typed = kept.pricesOf(fundNames[k]);
        prices_[k].assign(typed.begin(), typed.end());
    }
    // The records come in day order, so a later record of a day replaces an earlier one.
    for (const DatedRecord& r : records.records) {
        if (!r.price || r.fund > funds()) continue;
        std::vector<DayPrice>& list = prices_[static_cast<std::size_t>(r.fund - 1)];
        const std::span<const DayPrice> typed = kept.pricesOf(fundNames[r.fund - 1]);
        if (!holdsDay(typed, r.day)) putDayPrice(list, {r.day, *r.price});
    }
}

void PriceBook::setPrice(int fund, long day, Currency price) {
    if (price <= kNoPrice) return;
    putDayPrice(prices_.at(static_cast<std::size_t>(fund - 1)), {day, price});
}

std::span<const DayPrice> PriceBook::pricesOf(int fund) const {
    return prices_.at(static_cast<std::size_t>(fund - 1));
}

std::optional<Currency> PriceBook::latest(int fund, long day) const {
    const std::span<const DayPrice> list = pricesOf(fund);
    const auto after = std::upper_bound(list.begin(), list.end(), DayPrice{day, {}}, byDay);
    if (after == list.begin()) return std::nullopt;
    return std::prev(after)->price;
}

std::vector<std::optional<Currency>> PriceBook::latestAll(long day) const {
    std::vector<std::optional<Currency>> prices;
    prices.reserve(prices_.size());
    for (int k = 1; k <= funds(); ++k) prices.push_back(latest(k, day));
    return prices;
}
