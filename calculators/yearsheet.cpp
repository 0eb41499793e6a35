// Deposits within a year: simple interest on each deposit for the periods left in the year.
#include "calculators/yearsheet.h"

#include "shell/entry.h"

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// To whole cents, a half cent up. Worked on the raw count so that no large amount overflows.
Currency toWholeCents(Currency amount) {
    constexpr std::int64_t perCent = Currency::kScale / 100;
    return Currency::fromRaw(floorDiv(amount.raw() + perCent / 2, perCent) * perCent);
}

}  // namespace

int DepositPeriods(bool monthly, bool quarterly, bool semiAnnually) {
    if (monthly) return 12;
    if (quarterly) return 4;
    if (semiAnnually) return 2;
    return 0;
}

void CalcYearAmount(const YearSheetInputs& in, YearSheetResult& out) {
    out = YearSheetResult{};
    const float d = toSingle(in.deposit.toDouble());
    const float r = toSingle(in.ratePercent.toDouble());
    const float p = static_cast<float>(in.periods);
    if (r == 0) return;
    const float i = toSingle(checkedDivide(r, static_cast<double>(p) * 100));
    // Deposit j earns n - j + 1 periods of interest; summed in reverse order it is j times.
    float interest = 0;
    const int n = toInteger(p);
    for (int j = 1; j <= n; ++j) {
        interest = toSingle(checkedFinite(interest + static_cast<double>(j) * d * i));
    }
    out.totals.yearAmount =
        toWholeCents(Currency::fromDouble(static_cast<double>(d) * p + interest));
    out.totals.worked = true;
}

std::string YearAmountText(const YearSheetResult& result) {
    if (!result.totals.worked) return {};
    return MaskCell(result.totals.yearAmount, "$#,###,###.00", 12);
}

std::string YearAmountFieldText(Currency yearAmount) {
    return MaskCell(yearAmount, "$###,###.00", 11);
}
