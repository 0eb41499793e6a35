// The prices kept by fund name and day.
#include "funds/pricehistory.h"

#include <algorithm>

#include "funds/fundstore.h"
#include "toolkit/failure.h"

namespace {

constexpr Currency kNoPrice{};

bool byDay(const DayPrice& a, const DayPrice& b) {
    return a.day < b.day;
}

// The price a list holds for a day, none when it holds none.
const DayPrice* heldOn(std::span<const DayPrice> list, long day) {
    const auto at = std::lower_bound(list.begin(), list.end(), DayPrice{day, {}}, byDay);
    return at != list.end() && at->day == day ? &*at : nullptr;
}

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

bool putDayPrice(std::vector<DayPrice>& list, const DayPrice& price) {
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
    return heldOn(list, day) != nullptr;
}

bool PriceHistory::keep(std::span<const FundPrice> prices) {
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
    bool changed = false;
    for (const FundPrice* p : wanted) {
        auto list = byFund_.find(p->fund);
        if (list == byFund_.end()) list = byFund_.emplace(p->fund, std::vector<DayPrice>{}).first;
        const DayPrice* held = heldOn(list->second, p->day);
        changed = changed || !held || held->price != p->price;
        if (putDayPrice(list->second, {p->day, p->price})) ++size_;
    }
    return changed;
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
    for (const DayPrice& p : moved) putDayPrice(target->second, p);
    size_ += target->second.size();
}
