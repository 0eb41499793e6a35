// The deposits-within-a-year worksheet: the total at the end of a year of equal deposits
// earning simple interest, as shown by the Calcyear window and inserted into the savings screen.
#pragma once

#include <string>
#include <string_view>

#include "calculators/calculation.h"

inline constexpr std::string_view kYearSheetCaption = "Investments made during each Year";

// Deposits a year for the selected option: 12 monthly, 4 quarterly, 2 half-yearly, 0 for none.
int DepositPeriods(bool monthly, bool quarterly, bool semiAnnually);

struct YearSheetInputs {
    Currency deposit;      // slot 6
    Currency ratePercent;  // slot 7
    int periods = 0;       // DepositPeriods
};

struct YearSheetTotal {
    bool worked = false;  // a zero rate works out nothing, and shows nothing
    Currency yearAmount;  // YearAmount, in whole cents; 0 when nothing was worked out
};
using YearSheetResult = Calculation<NoRows, YearSheetTotal>;

// Amounts whose total leaves the Currency range raise a Failure, which the worksheet traps.
void CalcYearAmount(const YearSheetInputs& in, YearSheetResult& out);

// ResultAnt's text: the total, or nothing.
std::string YearAmountText(const YearSheetResult& result);

// The text Insert puts into the savings screen's first-year and yearly amount fields.
std::string YearAmountFieldText(Currency yearAmount);
