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

}  // namespace

bool RecordDisplayShows(const FundStore& store, int fund, int r) {
    return fund == kAllFundsRow || store.NumTable(r, ColFundNo) == Currency::fromInt(fund);
}

Currency AverageCostPerShare(Currency shares, Currency cost) {
    if (shares <= kThousandth || cost < kThousandth) return kZero;
    return Currency::fromDouble(cost.toDouble() / shares.toDouble());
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
