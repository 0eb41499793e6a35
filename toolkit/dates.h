// The platform's date conversion: date texts in the order of the computer's settings.
#pragma once

#include <string>
#include <string_view>

namespace tk {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order in force; from the locale's date format at start-up (setDateOrderFromLocale),
// settable by tests.
DateOrder dateOrder();
void setDateOrder(DateOrder order);
void setDateOrderFromLocale();
// The order a strftime date format puts its fields in ("%m/%d/%y", "%d.%m.%Y", "%F", ...);
// month first when the format does not tell.
DateOrder dateOrderFromFormat(std::string_view format);

// Reads a date text in the order in force, parts separated by "/", "-", "." or a blank;
// a two-digit year is 1930..2029, a four-digit year as it is. Returns a day number (days
// since 30 Dec 1899). Anything else, an impossible date included, is a Failure (TypeMismatch).
long dateValue(std::string_view text);

// Today's date as a short date text in the order in force (two-digit day and month,
// four-digit year, "/" between them).
std::string todayText();
// A day number as the same short date text.
std::string dateText(long dayNumber);
// Today as a day number (as dateValue counts), from the computer's clock.
long todayValue();
// Fixes what todayText and todayValue tell (a day number; 0 gives the clock back), so that
// tests of figures that depend on the date stay the same from day to day.
void fixToday(long dayNumber);
// Back to the state of a fresh start: dates read month first, today from the clock. Every
// headless session starts with it.
void resetDates();

}  // namespace tk
