// The money-weighted annual return: the rate is searched outward from 0 on a fine grid of
// ln(1 + R), on both sides at once, so that the first root met is the one nearest 0. A root
// shows as a change of sign across a step, or, where two roots lie inside one step, as a
// turning point of the value between them; Brent's method then finds the rate. Whether other
// rates fit too is known from the sign changes of the flows' running sums, which bound the
// rates on each side of 0: only where they leave room for another is the rest walked.
#include "funds/fundreturn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "shell/masks.h"
#include "toolkit/dates.h"
#include "toolkit/failure.h"

namespace {

constexpr double kGridStep = 0.01;    // in ln(1 + R), about 1 % near 0
constexpr double kTolerance = 1e-12;  // in ln(1 + R)

// The flows' sum, each grown by exp(g * years) to the valuation day, scaled by a positive
// factor exp(-g * reference) that keeps every term at most 1 on one side of 0: the years of
// the oldest flow for g > 0, of the newest for g < 0. The scale leaves the sign as it is.
class ScaledValue {
  public:
    ScaledValue(const std::vector<double>& amounts, const std::vector<double>& years,
                double reference)
        : amounts_(amounts), years_(years), reference_(reference) {}
    double operator()(double g) const {
        double sum = 0;
        for (std::size_t i = 0; i < amounts_.size(); ++i)
            sum += amounts_[i] * std::exp(g * (years_[i] - reference_));
        return sum;
    }
    // The slope of the value at g, whose roots are the value's turning points.
    double slope(double g) const {
        double sum = 0;
        for (std::size_t i = 0; i < amounts_.size(); ++i) {
            const double t = years_[i] - reference_;
            sum += amounts_[i] * t * std::exp(g * t);
        }
        return sum;
    }

  private:
    const std::vector<double>& amounts_;
    const std::vector<double>& years_;
    double reference_;
};

// Brent's method on [a, b], where fa and fb have opposite signs.
template <class F>
double brentRoot(const F& f, double a, double b, double fa, double fb) {
    double c = a, fc = fa, d = b - a, e = d;
    for (int i = 0; i < 200; ++i) {
        if ((fb > 0) == (fc > 0)) {
            c = a, fc = fa;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const double tol = 2 * std::numeric_limits<double>::epsilon() * std::abs(b) + kTolerance;
        const double m = (c - b) / 2;
        if (std::abs(m) <= tol || fb == 0) return b;
        if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two points differ.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::abs(p);
            if (2 * p < std::min(3 * m * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;  // bisection
        }
        a = b, fa = fb;
        b += std::abs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
    }
    return b;
}

// One side of 0 walked outward step by step: the terms are kept and multiplied by their
// factor for one step, so a step costs no exponential.
class SideWalk {
  public:
    SideWalk(const std::vector<double>& amounts, const std::vector<double>& years, double reference,
             double end, double start)
        : value_(amounts, years, reference), amounts_(amounts), end_(end), previous_(start) {
        const int steps = static_cast<int>(std::ceil(std::abs(end) / kGridStep));
        step_ = end / steps;
        terms_.assign(amounts.size(), 1.0);
        factors_.resize(amounts.size());
        weights_.resize(amounts.size());
        for (std::size_t i = 0; i < years.size(); ++i) {
            factors_[i] = std::exp(step_ * (years[i] - reference));
            weights_[i] = amounts[i] * (years[i] - reference);
            previousSlope_ += weights_[i];
        }
        stepsLeft_ = steps;
    }
    bool open() const { return stepsLeft_ > 0; }
    // A step held a root beyond the one it gave.
    bool twoInOneStep() const { return twoInOneStep_; }
    // |R| at the near end of the next step.
    double nearRate() const { return std::abs(std::expm1(g_)); }
    // Takes the next step; the rate when the value has a root inside it.
    std::optional<double> next() {
        const double from = g_;
        const double to = --stepsLeft_ == 0 ? end_ : g_ + step_;
        double sum = 0, slope = 0;
        for (std::size_t i = 0; i < terms_.size(); ++i) {
            terms_[i] *= factors_[i];
            sum += amounts_[i] * terms_[i];
            slope += weights_[i] * terms_[i];
        }
        g_ = to;
        const bool changed = (sum > 0) != (previous_ > 0) || sum == 0;
        const bool turned = (slope > 0) != (previousSlope_ > 0) || slope == 0;
        previous_ = sum;
        previousSlope_ = slope;
        if (!changed && !turned) return std::nullopt;
        // The walked sums only point at the step; the exact values decide.
        const double fFrom = value_(from);
        if (changed) {
            const double fTo = value_(to);
            if (fTo == 0) return found(to);
            if ((fFrom > 0) != (fTo > 0)) return found(brentRoot(value_, from, to, fFrom, fTo));
        }
        return rootBeforeTurn(from, to, fFrom);
    }

  private:
    std::optional<double> found(double g) { return std::expm1(g); }
    // Two roots inside one step leave both ends of one sign: between them the value turns
    // back across 0. The root before the turn is the one nearer 0.
    std::optional<double> rootBeforeTurn(double from, double to, double fFrom) {
        const double sFrom = value_.slope(from), sTo = value_.slope(to);
        if ((sFrom > 0) == (sTo > 0) || sFrom == 0 || sTo == 0) return std::nullopt;
        const auto slope = [this](double g) { return value_.slope(g); };
        const double turn = brentRoot(slope, from, to, sFrom, sTo);
        const double fTurn = value_(turn);
        if (fTurn == 0) return found(turn);
        if ((fTurn > 0) == (fFrom > 0)) return std::nullopt;
        twoInOneStep_ = true;
        return found(brentRoot(value_, from, turn, fFrom, fTurn));
    }

    ScaledValue value_;
    const std::vector<double>& amounts_;
    double end_;
    double previous_;
    double previousSlope_ = 0;
    double step_ = 0;
    double g_ = 0;
    int stepsLeft_ = 0;
    bool twoInOneStep_ = false;
    std::vector<double> terms_, factors_, weights_;
};

// How many rates above 0, and below 0, the flows can have at most: by Laguerre's rule of
// signs, no more than the sign changes of the flows' running sums taken from the oldest flow,
// and from the newest. Flows of one day count as one.
struct RateBounds {
    int above = 0, below = 0;
};

// Counts the sign changes of a run of sums, zeros passed over.
class SignChanges {
  public:
    void add(double sum) {
        const int s = (sum > 0) - (sum < 0);
        if (s == 0) return;
        if (sign_ != 0 && s != sign_) ++changes_;
        sign_ = s;
    }
    int count() const { return changes_; }

  private:
    int sign_ = 0, changes_ = 0;
};

// byDay: the flows' days and amounts, in any order; sorted here.
RateBounds rateBounds(std::vector<std::pair<long, double>>& byDay) {
    const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Records are mostly kept in date order already.
    if (!std::is_sorted(byDay.begin(), byDay.end(), earlier))
        std::sort(byDay.begin(), byDay.end(), earlier);
    const std::size_t n = byDay.size();
    SignChanges fromOldest, fromNewest;
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += byDay[i].second;
        if (i + 1 == n || byDay[i + 1].first != byDay[i].first) fromOldest.add(sum);
    }
    sum = 0;
    for (std::size_t i = n; i-- > 0;) {
        sum += byDay[i].second;
        if (i == 0 || byDay[i - 1].first != byDay[i].first) fromNewest.add(sum);
    }
    return {fromOldest.count(), fromNewest.count()};
}

// Rates nearer each other than this are one rate found twice.
constexpr double kSameRate = 1e-9;

}  // namespace

AnnualRate AnnualReturn(std::span<const CashFlow> flows, long valuationDay) {
    std::vector<double> amounts, years;
    std::vector<std::pair<long, double>> byDay;
    amounts.reserve(flows.size());
    years.reserve(flows.size());
    byDay.reserve(flows.size());
    long first = 0, last = 0;
    bool paidIn = false, received = false;
    for (const CashFlow& flow : flows) {
        if (flow.amount == 0) continue;
        if (amounts.empty()) first = last = flow.day;
        first = std::min(first, flow.day);
        last = std::max(last, flow.day);
        (flow.amount > 0 ? paidIn : received) = true;
        amounts.push_back(flow.amount);
        years.push_back(static_cast<double>(valuationDay - flow.day) / kDaysPerYear);
        byDay.emplace_back(flow.day, flow.amount);
    }
    // Money only paid in or only received has no rate; nor has money that stays a day.
    if (!paidIn || !received || last - first < 1) return {};

    double atZero = 0;
    for (double amount : amounts) atZero += amount;
    const auto [oldest, newest] =
        std::minmax_element(years.begin(), years.end(), [](double a, double b) { return a > b; });
    SideWalk up(amounts, years, *oldest, std::log1p(kHighestRate), atZero);
    SideWalk down(amounts, years, *newest, std::log1p(kLowestRate), atZero);
    std::optional<double> nearest;
    if (atZero == 0) nearest = 0.0;
    // The rates found on each side; the 0 % of flows that cancel is counted apart.
    int upFound = 0, downFound = 0;
    const auto take = [&](SideWalk& side, int& count) {
        const std::optional<double> rate = side.next();
        if (!rate) return;
        if (nearest && std::abs(*rate - *nearest) <= kSameRate) return;
        ++count;
        if (!nearest || std::abs(*rate) < std::abs(*nearest)) nearest = rate;
    };
    const auto nearer = [&nearest](SideWalk& side) {
        return side.open() && (!nearest || side.nearRate() < std::abs(*nearest));
    };
    while (nearer(up) || nearer(down)) {
        // The side whose next step starts nearer 0 goes first.
        const bool upNext = !nearer(down) || (nearer(up) && up.nearRate() <= down.nearRate());
        upNext ? take(up, upFound) : take(down, downFound);
    }
    if (!nearest) return {};

    // Only where the signs leave room for another rate is the rest of the range walked.
    const RateBounds bounds = rateBounds(byDay);
    const auto several = [&] {
        return up.twoInOneStep() || down.twoInOneStep() ||
               upFound + downFound + (atZero == 0 ? 1 : 0) >= 2;
    };
    const auto mayHoldMore = [&](SideWalk& side, int found, int bound) {
        return side.open() && found < bound;
    };
    while (!several() &&
           (mayHoldMore(up, upFound, bounds.above) || mayHoldMore(down, downFound, bounds.below))) {
        if (mayHoldMore(up, upFound, bounds.above)) take(up, upFound);
        if (mayHoldMore(down, downFound, bounds.below)) take(down, downFound);
    }
    return {nearest, several()};
}

FundReturns ComputeFundReturns(const FundStore& store, const Table<Currency>& FundTotals,
                               long valuationDay) {
    std::array<std::vector<CashFlow>, kAllFundsRow + 1> flows;
    std::array<bool, kAllFundsRow + 1> unreadable{};
    for (int r = 1; r <= store.RecCount; ++r) {
        const int k = store.fundOf(r);
        if (k == 0) continue;
        const auto f = static_cast<std::size_t>(k);
        long day = 0;
        try {
            day = tk::dateValue(store.RecText(r, ColTradeDate));
        } catch (const Failure&) {
            unreadable[f] = unreadable[kAllFundsRow] = true;
            continue;
        }
        const CashFlow flow{day, store.NumTable(r, ColBookValue).toDouble()};
        flows[f].push_back(flow);
        flows[kAllFundsRow].push_back(flow);
    }
    FundReturns returns;
    for (int f = 1; f <= kAllFundsRow; ++f) {
        if (f > store.ItemCount && f != kAllFundsRow) continue;
        if (unreadable[f]) continue;
        // The value on the valuation day is cash received when the fund is sold then.
        flows[f].push_back({valuationDay, -FundTotals(f, TotCurTotal).toDouble()});
        returns[f] = AnnualReturn(flows[f], valuationDay);
    }
    return returns;
}

bool anyOfSeveral(const FundReturns& returns) {
    return std::any_of(returns.begin(), returns.end(),
                       [](const AnnualRate& r) { return r.oneOfSeveral; });
}

std::string returnText(const AnnualRate& annual) {
    if (!annual.rate) return "n/a";
    // The mask's percent shifts the digits, as the export's percent does: the same figure.
    const std::string text = formatMask(*annual.rate, NumKind::Double, "##0.00%");
    return annual.oneOfSeveral ? text + "*" : text;
}
