// The funds' value through time: one walk forward through the records and the prices serves
// both the chained growth and the chart's year ends, so a day costs a step per fund and no
// search.
#include "funds/valuehistory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "funds/fundreturn.h"
#include "toolkit/dates.h"
#include "toolkit/failure.h"

namespace {

// Months of span below which the chart shows month ends rather than year ends.
constexpr int kMonthlyBelowMonths = 30;

// The funds' holdings, walked forward day by day: the records up to the day applied and each
// fund's price moved on to the latest of that day.
class HoldingsWalk {
  public:
    HoldingsWalk(const DatedRecords& records, const PriceBook& prices)
        : records_(records.records),
          shares_(static_cast<std::size_t>(records.funds)),
          dayBook_(shares_.size()),
          priceAt_(shares_.size()) {
        if (prices.funds() != records.funds) throw Failure(FailureKind::InvalidCall);
        for (int k = 1; k <= records.funds; ++k) prices_.push_back(prices.pricesOf(k));
    }
    std::size_t funds() const { return shares_.size(); }
    // The day of the next record not yet applied.
    std::optional<long> nextRecordDay() const {
        if (next_ == records_.size()) return std::nullopt;
        return records_[next_].day;
    }
    // Applies the records after the day walked to last, up to day; their book values by fund
    // are the day's.
    void walkTo(long day) {
        std::fill(dayBook_.begin(), dayBook_.end(), 0.0);
        for (; next_ < records_.size() && records_[next_].day <= day; ++next_) {
            const DatedRecord& r = records_[next_];
            const auto f = static_cast<std::size_t>(r.fund - 1);
            shares_[f] += r.shares;
            dayBook_[f] += r.bookValue.toDouble();
        }
        for (std::size_t f = 0; f < funds(); ++f) {
            std::size_t& at = priceAt_[f];
            while (at < prices_[f].size() && prices_[f][at].day <= day) ++at;
        }
    }
    // Fund f's value (f from 0) on the day walked to: none when it holds shares no price is
    // known for.
    std::optional<double> value(std::size_t f) const {
        if (shares_[f] == Currency{}) return 0.0;
        if (priceAt_[f] == 0) return std::nullopt;
        return shares_[f].toDouble() * prices_[f][priceAt_[f] - 1].price.toDouble();
    }
    double dayBook(std::size_t f) const { return dayBook_[f]; }

  private:
    std::span<const DatedRecord> records_;
    std::vector<std::span<const DayPrice>> prices_;
    std::vector<Currency> shares_;
    std::vector<double> dayBook_;
    std::vector<std::size_t> priceAt_;  // past the latest price of the day walked to
    std::size_t next_ = 0;
};

// The growth of one fund, or of all, chained period by period.
class GrowthChain {
  public:
    void step(double value, double dayBook, long days) {
        if (previous_ > 0) {
            growth_ *= (value - dayBook) / previous_;
            days_ += days;
            counted_ = true;
        }
        previous_ = value;
    }
    std::optional<double> yearlyRate() const {
        if (!counted_ || !(growth_ > 0) || days_ < 1) return std::nullopt;
        const double rate =
            std::expm1(std::log(growth_) * kDaysPerYear / static_cast<double>(days_));
        if (!std::isfinite(rate) || rate < kLowestRate || rate > kHighestRate) return std::nullopt;
        return rate;
    }

  private:
    double previous_ = 0;
    double growth_ = 1;
    long days_ = 0;
    bool counted_ = false;
};

std::string monthLabel(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%04d", static_cast<unsigned>(date.month()),
                  static_cast<int>(date.year()));
    return text;
}

}  // namespace

SessionValuation valueSession(const FundSession& session, long valuationDay) {
    const FundStore& s = session.store;
    DatedRecords records = datedRecords(storeRecords(s), s.ItemCount);
    PriceBook prices(records, storeFundNames(s), session.Prices);
    for (int k = 1; k <= s.ItemCount; ++k)
        prices.setPrice(k, valuationDay, session.FundTotals(k, TotCurPrice));
    return {std::move(records), std::move(prices)};
}

TimeWeightedReturns timeWeightedReturns(const DatedRecords& records, const PriceBook& prices,
                                        long valuationDay) {
    HoldingsWalk walk(records, prices);
    std::vector<GrowthChain> chains(walk.funds());
    GrowthChain all;
    std::vector<bool> unknown = records.undated;
    bool allUnknown = std::find(unknown.begin(), unknown.end(), true) != unknown.end();
    std::optional<long> previousDay;
    const auto stepTo = [&](long day) {
        walk.walkTo(day);
        const long days = previousDay ? day - *previousDay : 0;
        double total = 0, totalBook = 0;
        for (std::size_t f = 0; f < walk.funds(); ++f) {
            const std::optional<double> value = walk.value(f);
            totalBook += walk.dayBook(f);
            if (!value) {
                unknown[f] = allUnknown = true;
                continue;
            }
            chains[f].step(*value, walk.dayBook(f), days);
            total += *value;
        }
        all.step(total, totalBook, days);
        previousDay = day;
    };
    for (std::optional<long> day = walk.nextRecordDay(); day && *day <= valuationDay;
         day = walk.nextRecordDay())
        stepTo(*day);
    if (previousDay != valuationDay) stepTo(valuationDay);

    TimeWeightedReturns returns;
    for (std::size_t f = 0; f < walk.funds(); ++f)
        returns.funds.push_back(unknown[f] ? std::nullopt : chains[f].yearlyRate());
    if (!allUnknown) returns.all = all.yearlyRate();
    return returns;
}

std::vector<ValuePoint> valueOverTime(const DatedRecords& records, const PriceBook& prices,
                                      long valuationDay) {
    using namespace std::chrono;
    if (records.records.empty() || records.records.front().day > valuationDay) return {};
    HoldingsWalk walk(records, prices);
    const year_month_day first = calendarDate(records.records.front().day);
    const year_month_day last = calendarDate(valuationDay);
    const int months = (static_cast<int>(last.year()) - static_cast<int>(first.year())) * 12 +
                       static_cast<int>(static_cast<unsigned>(last.month())) -
                       static_cast<int>(static_cast<unsigned>(first.month())) -
                       (last.day() < first.day() ? 1 : 0);
    const bool monthly = months < kMonthlyBelowMonths;

    std::vector<ValuePoint> points;
    const auto addPoint = [&](std::string label, long day) {
        walk.walkTo(day);
        double value = 0;
        for (std::size_t f = 0; f < walk.funds(); ++f) value += walk.value(f).value_or(0);
        points.push_back({std::move(label), day, value});
    };
    if (monthly) {
        for (year_month month = first.year() / first.month();; month += std::chrono::months{1}) {
            const year_month_day end{month / std::chrono::last};
            const long day = dayNumber(end);
            if (day >= valuationDay) break;
            addPoint(monthLabel(end), day);
        }
    } else {
        for (year y = first.year();; ++y) {
            const long day = dayNumber(y / December / 31);
            if (day >= valuationDay) break;
            addPoint(std::to_string(static_cast<int>(y)), day);
        }
    }
    addPoint(tk::dateText(valuationDay), valuationDay);
    return points;
}
