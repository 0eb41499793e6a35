// The record display's and the current value report's figures of the records.
#include "funds/fundsums.h"

#include <cmath>

#include "shell/shared_state.h"

namespace {

const Currency kZero;
const Currency kThousandth = Currency::fromRaw(10);  // 0.001

}  // namespace

bool RecordDisplayShows(int fundChoice, int r) {
    const SharedState& s = state();
    return s.FundNames(fundChoice, ColFundNumText) == "31" ||
           s.NumTable(r, ColFundNo) == Currency::fromInt(fundChoice);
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
