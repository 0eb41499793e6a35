// The record display's and the current value report's figures of the records.
#include "funds/fundsums.h"

#include <cmath>
#include <limits>

namespace {

const Currency kZero;
const Currency kThousandth = Currency::fromRaw(10);  // 0.001

// The size of a stored amount, in ten-thousandths; the most negative count has none that fits.
bool addSize(std::int64_t& sum, Currency value) {
    const std::int64_t raw = value.raw();
    if (raw == std::numeric_limits<std::int64_t>::min()) return false;
    return !__builtin_add_overflow(sum, raw < 0 ? -raw : raw, &sum);
}

// A ratio in percent, worked in double precision and held as Currency.
Currency percentOf(Currency part, Currency whole) {
    return Currency::fromDouble(checkedDivide(part.toDouble(), whole.toDouble()) * 100);
}

}  // namespace

bool RecordDisplayShows(const FundStore& store, int fund, int r) {
    return fund == kAllFundsRow || store.NumTable(r, ColFundNo) == Currency::fromInt(fund);
}

Currency AverageCostPerShare(Currency shares, Currency cost) {
    if (shares <= kThousandth || cost < kThousandth) return kZero;
    return Currency::fromDouble(cost.toDouble() / shares.toDouble());
}

void ClearSummary(Table<Currency>& totals) {
    for (int row = 1; row <= kAllFundsRow; ++row)
        for (int col = 0; col <= TotBookExSales; ++col)
            if (col != TotCurPrice) totals(row, col) = kZero;
}

void SumRecords(const FundStore& s, Table<Currency>& t) {
    for (int r = 1; r <= s.RecCount; ++r) {
        const int f = s.fundOf(r);
        if (f == 0) continue;
        t(f, TotSharesHeld) += s.NumTable(r, ColShares);
        t(f, TotBookCost) += s.NumTable(r, ColBookValue);
        if (s.RecText(r, ColTypeCode) != "S") t(f, TotBookExSales) += s.NumTable(r, ColBookValue);
    }
}

bool PriceMissing(const FundStore& s, const Table<Currency>& t) {
    for (int f = 1; f <= s.ItemCount; ++f) {
        if (s.FundNames(f, ColFundName).empty()) continue;
        if (t(f, TotCurPrice) <= kZero && t(f, TotSharesHeld) != kZero) return true;
    }
    return false;
}

void ComputeSummary(const FundStore& s, Table<Currency>& t) {
    for (int f = 1; f <= s.ItemCount; ++f) {
        t(f, TotCurTotal) = t(f, TotSharesHeld) * t(f, TotCurPrice);
        t(f, TotGainLoss) = t(f, TotCurTotal) - t(f, TotBookCost);
        t(f, TotGainPct) = t(f, TotBookCost) != kZero
                               ? percentOf(t(f, TotGainLoss), t(f, TotBookCost))
                               : Currency::fromInt(100);
        if (t(f, TotBookCost) < kThousandth && t(f, TotBookExSales) != kZero)
            t(f, TotGainPct) = percentOf(t(f, TotGainLoss), t(f, TotBookExSales));
        for (int col : {TotCurTotal, TotSharesHeld, TotBookCost, TotGainLoss, TotBookExSales})
            t(kAllFundsRow, col) += t(f, col);
    }
    const Currency cost = t(kAllFundsRow, TotBookCost);
    const Currency exSales = t(kAllFundsRow, TotBookExSales);
    Currency& pct = t(kAllFundsRow, TotGainPct);
    // Unlike a fund row, the totals never claim 100 percent for a zero cost.
    if (cost >= kThousandth)
        pct = percentOf(t(kAllFundsRow, TotGainLoss), cost);
    else if (cost != kZero && exSales != kZero)
        pct = percentOf(t(kAllFundsRow, TotGainLoss), exSales);
}

// With no current value in total (other funds' shares held below 0) there is nothing to
// share: 0.
float FundWeight(Currency fundTotal, Currency allTotal) {
    if (fundTotal <= kZero || allTotal == kZero) return 0;
    const float weight = toSingle(fundTotal.toDouble() / allTotal.toDouble() * 100);
    return toSingle(std::floor(static_cast<double>(weight) * 100) / 100);
}

bool RecordSumBound::take(const FundRecord& record) {
    std::int64_t shares = shares_, bookValues = bookValues_;
    if (!addSize(shares, record.shares) || !addSize(bookValues, record.bookValue)) return false;
    shares_ = shares;
    bookValues_ = bookValues;
    return true;
}
