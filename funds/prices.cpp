// Fund prices kept and known: the history by fund name and day, the records' days and prices.
#include "funds/prices.h"

#include <algorithm>

#include "toolkit/dates.h"
#include "toolkit/failure.h"

namespace {

bool byDay(const DayPrice& a, const DayPrice& b) {
    return a.day < b.day;
}

// Puts a price into a list kept in day order; true when the day was new to the list.
bool putPrice(std::vector<DayPrice>& list, const DayPrice& price) {
    // Prices mostly come in day order (a file, a valuation today): the end first.
    if (list.empty() || list.back().day < price.day) {
        list.push_back(price);
        return true;
    }
    const auto at = std::lower_bound(list.begin(), list.end(), price, byDay);
    if (at != list.end() && at->day == price.day) {
        at->price = price.price;
        return false;
    }
    list.insert(at, price);
    return true;
}

bool holdsDay(std::span<const DayPrice> list, long day) {
    const auto at = std::lower_bound(list.begin(), list.end(), DayPrice{day, {}}, byDay);
    return at != list.end() && at->day == day;
}

std::optional<long> tradeDay(const FundRecord& record) {
    try {
        return tk::dateValue(record.tradeDate);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

constexpr Currency kNoPrice{};

// The calendar's day 0 as tk::dateValue counts.
constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / 12 / 30};

[[noreturn]] void cannotKeep(std::string_view fund, const std::string& fault) {
    throw Failure(FailureKind::Other,
                  "The prices of \"" + std::string(fund) + "\" cannot be kept: " + fault + ".");
}

}  // namespace

std::string fundNameFault(std::string_view fund) {
    if (fund.size() > kMaxFundNameLength) return "the fund name is longer than 255 characters";
    const bool control = std::any_of(fund.begin(), fund.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
    if (control) return "the fund name holds a control character";
    return {};
}

std::chrono::year_month_day calendarDate(long day) {
    return std::chrono::year_month_day{kDayZero + std::chrono::days{day}};
}

long dayNumber(std::chrono::year_month_day date) {
    return (std::chrono::sys_days{date} - kDayZero).count();
}

void PriceHistory::keep(std::span<const FundPrice> prices) {
    // Count the fund-days that are new before anything changes: all or nothing.
    std::vector<const FundPrice*> wanted;
    for (const FundPrice& p : prices) {
        if (p.price <= kNoPrice) continue;
        if (const std::string fault = fundNameFault(p.fund); !fault.empty())
            cannotKeep(p.fund, fault);
        wanted.push_back(&p);
    }
    std::vector<const FundPrice*> sorted = wanted;
    const auto before = [](const FundPrice* a, const FundPrice* b) {
        return a->fund != b->fund ? a->fund < b->fund : a->day < b->day;
    };
    std::sort(sorted.begin(), sorted.end(), before);
    std::size_t added = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const bool repeated = i > 0 && !before(sorted[i - 1], sorted[i]);
        if (!repeated && !holdsDay(pricesOf(sorted[i]->fund), sorted[i]->day)) ++added;
    }
    if (size_ + added > kMaxKeptPrices) throw Failure(FailureKind::Other, kPriceHistoryFullText);
    // In the order given, so that of two prices for one fund and day the later one stays.
    for (const FundPrice* p : wanted) {
        auto list = byFund_.find(p->fund);
        if (list == byFund_.end()) list = byFund_.emplace(p->fund, std::vector<DayPrice>{}).first;
        if (putPrice(list->second, {p->day, p->price})) ++size_;
    }
}

std::span<const DayPrice> PriceHistory::pricesOf(std::string_view fund) const {
    const auto list = byFund_.find(fund);
    if (list == byFund_.end()) return {};
    return list->second;
}

std::vector<std::string> PriceHistory::funds() const {
    std::vector<std::string> names;
    for (const auto& [name, list] : byFund_) names.push_back(name);
    return names;
}

void PriceHistory::renameFund(std::string_view from, std::string_view to) {
    if (from == to) return;
    const auto source = byFund_.find(from);
    if (source == byFund_.end()) return;
    if (const std::string fault = fundNameFault(to); !fault.empty()) cannotKeep(to, fault);
    std::vector<DayPrice> moved = std::move(source->second);
    byFund_.erase(source);
    size_ -= moved.size();
    auto target = byFund_.find(to);
    if (target == byFund_.end())
        target = byFund_.emplace(std::string(to), std::vector<DayPrice>{}).first;
    // Merging never adds fund-days beyond those held, so the cap cannot be passed here.
    size_ -= target->second.size();
    for (const DayPrice& p : moved) putPrice(target->second, p);
    size_ += target->second.size();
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

DatedRecords datedRecords(std::span<const FundRecord> records, int funds) {
    DatedRecords dated;
    dated.funds = funds;
    dated.undated.assign(static_cast<std::size_t>(funds), false);
    dated.records.reserve(records.size());
    for (const FundRecord& record : records) {
        const std::int64_t raw = record.fundNo.raw();
        if (raw % Currency::kScale != 0) continue;
        const std::int64_t k = raw / Currency::kScale;
        if (k < 1 || k > funds) continue;
        const int fund = static_cast<int>(k);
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
        if (!holdsDay(typed, r.day)) putPrice(list, {r.day, *r.price});
    }
}

void PriceBook::setPrice(int fund, long day, Currency price) {
    if (price <= kNoPrice) return;
    putPrice(prices_.at(static_cast<std::size_t>(fund - 1)), {day, price});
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
