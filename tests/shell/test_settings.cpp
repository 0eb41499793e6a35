// The run's settings and the reset every session starts with.
#include <gtest/gtest.h>

#include "shell/settings.h"
#include "toolkit/dates.h"

namespace {

// A session must not inherit what an earlier one set: the page length and the date order
// both go back to the start of a run.
TEST(RunSettings, ResetStateSetsThemBackToTheStartOfARun) {
    settings().PrintLinesPerPage = 40;
    settings().setDateOrder(tk::DateOrder::YearMonthDay);
    ASSERT_EQ(tk::dateOrder(), tk::DateOrder::YearMonthDay) << "the toolkit reads the same order";
    resetState();
    EXPECT_EQ(settings().PrintLinesPerPage, 0);
    EXPECT_EQ(settings().dateOrder(), tk::DateOrder::MonthDayYear);
    EXPECT_EQ(tk::dateText(tk::dateValue("03/15/1994")), "03/15/1994");
}

}  // namespace
