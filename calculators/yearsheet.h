// The deposits-within-a-year worksheet: the total at the end of a year of equal deposits
// earning simple interest, as shown by the Calcyear window and inserted into the savings screen.
#pragma once

#include <string>
#include <string_view>

#include "shell/numbers.h"

inline constexpr std::string_view kYearSheetCaption = "Investments made during each Year";

// Deposits a year for the selected option: 12 monthly, 4 quarterly, 2 half-yearly, 0 for none.
int DepositPeriods(bool monthly, bool quarterly, bool semiAnnually);

struct YearSheetOutcome {
    Currency yearAmount;  // YearAmount, in whole cents; 0 when the rate is 0
    std::string shown;    // ResultAnt's text; empty when the rate is 0
};

// `deposit` and `ratePercent` are slots 6 and 7. Amounts whose total leaves the Currency range
// raise a Failure, which the worksheet traps.
YearSheetOutcome CalcYearAmount(Currency deposit, Currency ratePercent, int periods);

// The text Insert puts into the savings screen's first-year and yearly amount fields.
std::string YearAmountFieldText(Currency yearAmount);
