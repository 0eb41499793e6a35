/*
 * Checks the yearly total that regular deposits reach with interest, and the two texts made from
 * it. The yearAmount helper turns plain numbers into Currency, runs CalcYearAmount on a fresh
 * result and hands that back, so the cases share no state. The result text, when there is one, is
 * 12 characters wide and the text for insertion 11, with blanks on the left, and the expected
 * strings count on those widths.
 */
#include <gtest/gtest.h>

#include "calculators/yearsheet.h"

namespace {

Currency cur(double value) {
    return Currency::fromDouble(value);
}

YearSheetResult yearAmount(double deposit, double rate, int periods) {
    YearSheetResult out;
    CalcYearAmount({cur(deposit), cur(rate), periods}, out);
    return out;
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
    // The totals fit deposits that earn simple interest for the periods left: 100 at 12% monthly
    // gives 1,200 plus 1.00 x (12 + 11 + ... + 1) = 78, so 1,278.00.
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
        const YearSheetResult out = yearAmount(c.deposit, c.rate, c.periods);
        EXPECT_TRUE(out.totals.worked);
        EXPECT_EQ(out.totals.yearAmount, cur(c.total));
        EXPECT_EQ(YearAmountText(out), c.shown);
    }
}

TEST(GrowthYearSheet, ZeroRateShowsNothingAndInsertsZero) {
    const YearSheetResult out = yearAmount(100, 0, 12);
    EXPECT_FALSE(out.totals.worked);
    EXPECT_EQ(out.totals.yearAmount, Currency());
    EXPECT_EQ(YearAmountText(out), "");
    EXPECT_EQ(YearAmountFieldText(out.totals.yearAmount), "       $.00");
    EXPECT_EQ(YearAmountText(yearAmount(0, 12, 12)), "        $.00") << "a zero deposit shows";
}

TEST(GrowthYearSheet, InsertUsesTheWorksheetMask) {
    EXPECT_EQ(YearAmountFieldText(cur(3121.88)), "  $3,121.88");
    EXPECT_EQ(YearAmountFieldText(cur(1234567.5)), "$1,234,567.");  // cut to the field's width
}

TEST(GrowthYearSheet, TotalsBeyondCurrencyFail) {
    // Twelve deposits of 900e12 already come to 10.8e15 before interest.
    EXPECT_THROW(yearAmount(900e12, 12, 12), Failure);
    EXPECT_THROW(yearAmount(100, 12, 0), Failure);  // no period chosen
}

}  // namespace
