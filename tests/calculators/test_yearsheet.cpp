#include <gtest/gtest.h>

#include "calculators/yearsheet.h"

namespace {

Currency cur(double value) {
    return Currency::fromDouble(value);
}

TEST(GrowthYearSheet, PeriodsOfTheOptions) {
    EXPECT_EQ(DepositPeriods(true, false, false), 12);
    EXPECT_EQ(DepositPeriods(false, true, false), 4);
    EXPECT_EQ(DepositPeriods(false, false, true), 2);
    EXPECT_EQ(DepositPeriods(false, false, false), 0);
}

TEST(GrowthYearSheet, TotalsToWholeCentsHalfUp) {
    struct Case {
        double deposit, rate;
        int periods;
        double total;
        const char* shown;
    };
    const Case cases[] = {
        {100, 12, 12, 1278.00, "   $1,278.00"},
        {100, 12, 4, 430.00, "     $430.00"},
        {100, 12, 2, 218.00, "     $218.00"},
        {250, 7.5, 12, 3121.88, "   $3,121.88"},  // 3,121.875: the half cent goes up
        {10, 12.5, 12, 128.13, "     $128.13"},   // 128.125: up, not to the even cent
        {10, 12.5, 4, 43.13, "      $43.13"},     // 43.125
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const YearSheetOutcome out = CalcYearAmount(cur(c.deposit), cur(c.rate), c.periods);
        EXPECT_EQ(out.yearAmount, cur(c.total));
        EXPECT_EQ(out.shown, c.shown);
    }
}

TEST(GrowthYearSheet, ZeroRateShowsNothingAndInsertsZero) {
    const YearSheetOutcome out = CalcYearAmount(cur(100), Currency(), 12);
    EXPECT_EQ(out.yearAmount, Currency());
    EXPECT_EQ(out.shown, "");
    EXPECT_EQ(YearAmountFieldText(out.yearAmount), "       $.00");
}

TEST(GrowthYearSheet, InsertUsesTheWorksheetMask) {
    EXPECT_EQ(YearAmountFieldText(cur(3121.88)), "  $3,121.88");
    EXPECT_EQ(YearAmountFieldText(cur(1234567.5)), "$1,234,567.");  // cut to the field's width
}

TEST(GrowthYearSheet, TotalsBeyondCurrencyFail) {
    EXPECT_THROW(CalcYearAmount(cur(900e12), cur(12), 12), Failure);
    EXPECT_THROW(CalcYearAmount(cur(100), cur(12), 0), Failure);  // no period chosen
}

}  // namespace
