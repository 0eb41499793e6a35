/*
 * Checks how date text becomes a day number under three field orders, which text is refused, how a
 * strftime format selects an order, and that today's text reads back. The order in force is shared
 * state: setDateOrder changes it, and both dateValue and todayText follow it, so a case sets its
 * order before it reads or writes a date. The fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/numbers.h"
#include "toolkit/dates.h"

namespace {

// True when text has the shape, '9' standing for any digit.
bool hasShape(const std::string& text, const std::string& shape) {
    // Equal lengths keep shape[i] in range, and a missing leading zero already fails here:
    // "1/2/1994" has 8 characters, "99/99/9999" has 10.
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

// Puts the order back for the tests that follow.
class Dates : public ::testing::Test {
  protected:
    void TearDown() override { tk::resetDates(); }
};

// The order must be in force before text is read; day is signed because dates before 30 Dec 1899
// count downwards from 0.
struct GoodDate {
    tk::DateOrder order;
    const char* text;
    long day;
};

// The separator may be a slash, dash, dot or space, and outer spaces are ignored. Only short years
// are moved into a century: 0 reads as 2000, while the three-digit 100 is taken as written and
// gives -657375.
TEST_F(Dates, ReadsEachOrder) {
    using tk::DateOrder;
    // Day numbers count from 30 Dec 1899: 1 Jan 1900 is 2, 31 Dec 1994 is 34699.
    const GoodDate cases[] = {
        {DateOrder::MonthDayYear, "12/30/1899", 0},
        {DateOrder::MonthDayYear, "1/1/1900", 2},
        {DateOrder::MonthDayYear, "12/31/1994", 34699},
        {DateOrder::MonthDayYear, "12-31-94", 34699},
        {DateOrder::MonthDayYear, "12.31.94", 34699},
        {DateOrder::MonthDayYear, "12 31 1994", 34699},
        {DateOrder::MonthDayYear, "  12/31/1994  ", 34699},
        {DateOrder::MonthDayYear, "01/01/2000", 36526},
        {DateOrder::MonthDayYear, "1/1/29", 47119},  // two-digit 29 is 2029
        {DateOrder::MonthDayYear, "1/1/30", 10959},  // two-digit 30 is 1930
        {DateOrder::MonthDayYear, "1/1/0", 36526},
        {DateOrder::MonthDayYear, "2/29/2000", 36585},
        {DateOrder::MonthDayYear, "2/29/1996", 35124},
        {DateOrder::MonthDayYear, "3/1/100", -657375},
        {DateOrder::DayMonthYear, "31/12/1994", 34699},
        {DateOrder::DayMonthYear, "31.12.94", 34699},
        {DateOrder::DayMonthYear, "29-02-2000", 36585},
        {DateOrder::YearMonthDay, "1994-12-31", 34699},
        {DateOrder::YearMonthDay, "94/12/31", 34699},
        {DateOrder::YearMonthDay, "2000.2.29", 36585},
    };
    for (const GoodDate& c : cases) {
        tk::setDateOrder(c.order);
        EXPECT_EQ(tk::dateValue(c.text), c.day) << c.text;
    }
}

// Fields are never rearranged to make a date fit: "12/31/1994" is good month first but refused day
// first, where 31 would be the month. An empty field, a fourth field, a leading dash or trailing
// letters also refuse the text, and so does the year 0099, though 100 is accepted.
TEST_F(Dates, RefusesWhatIsNoDateInTheOrder) {
    using tk::DateOrder;
    const std::pair<DateOrder, const char*> cases[] = {
        {DateOrder::MonthDayYear, "02/30/1994"},
        {DateOrder::MonthDayYear, "2/29/1900"},  // a century that is no leap year
        {DateOrder::MonthDayYear, "2/29/1995"},
        {DateOrder::MonthDayYear, "4/31/1994"},
        {DateOrder::MonthDayYear, "13/1/1994"},
        {DateOrder::MonthDayYear, "0/1/1994"},
        {DateOrder::MonthDayYear, "1/0/1994"},
        {DateOrder::MonthDayYear, "31/12/1994"},  // day first, but month first is in force
        {DateOrder::MonthDayYear, "12/31"},
        {DateOrder::MonthDayYear, "12/31/1994/1"},
        {DateOrder::MonthDayYear, "12//31/1994"},
        {DateOrder::MonthDayYear, "12/31/19945"},
        {DateOrder::MonthDayYear, "1/1/0099"},
        {DateOrder::MonthDayYear, "12/31/94x"},
        {DateOrder::MonthDayYear, "Dec 31 1994"},
        {DateOrder::MonthDayYear, ""},
        {DateOrder::MonthDayYear, "   "},
        {DateOrder::MonthDayYear, "-1/2/1994"},
        {DateOrder::DayMonthYear, "12/31/1994"},
        {DateOrder::DayMonthYear, "29/02/1995"},
        {DateOrder::YearMonthDay, "31/12/1994"},
        {DateOrder::YearMonthDay, "1994/02/30"},
    };
    for (const auto& [order, text] : cases) {
        tk::setDateOrder(order);
        try {
            // Reaching the next line means nothing was thrown. ADD_FAILURE records that without
            // leaving the loop, so the remaining cases still run.
            tk::dateValue(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::TypeMismatch) << text;
        }
    }
}

// %D is short for %m/%d/%y and %F for %Y-%m-%d, so they must give the same order as the long
// forms. An empty format falls back to month first.
TEST_F(Dates, OrderFromTheLocaleFormat) {
    using tk::DateOrder;
    const std::pair<const char*, DateOrder> cases[] = {
        {"%m/%d/%y", DateOrder::MonthDayYear}, {"%D", DateOrder::MonthDayYear},
        {"%d/%m/%Y", DateOrder::DayMonthYear}, {"%d.%m.%Y", DateOrder::DayMonthYear},
        {"%e %b %Y", DateOrder::DayMonthYear}, {"%Y-%m-%d", DateOrder::YearMonthDay},
        {"%F", DateOrder::YearMonthDay},       {"%y/%m/%d", DateOrder::YearMonthDay},
        {"", DateOrder::MonthDayYear},
    };
    for (const auto& [format, order] : cases) {
        EXPECT_EQ(tk::dateOrderFromFormat(format), order) << format;
    }
}

TEST_F(Dates, TodayReadsBackInEachOrder) {
    const std::pair<tk::DateOrder, const char*> cases[] = {
        {tk::DateOrder::MonthDayYear, "99/99/9999"},
        {tk::DateOrder::DayMonthYear, "99/99/9999"},
        {tk::DateOrder::YearMonthDay, "9999/99/99"},
    };
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    // Read once before the loop, so a later reading can be the same day or the next, but not an
    // earlier one.
    const long today = tk::dateValue(tk::todayText());
    for (const auto& [order, shape] : cases) {
        tk::setDateOrder(order);
        const std::string text = tk::todayText();
        // Reading back alone would miss lost zero padding or a two-digit year, since dateValue
        // accepts both. The shape in turn cannot tell month first from day first, which the value
        // check below does.
        EXPECT_TRUE(hasShape(text, shape)) << text;
        // The same day (a run across midnight may see the next one).
        const long value = tk::dateValue(text);
        EXPECT_TRUE(value == today || value == today + 1) << text;
    }
}

}  // namespace
