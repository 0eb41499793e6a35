// Date texts in the order of the computer's settings, read into day numbers.
#include "toolkit/dates.h"

#include <langinfo.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "toolkit/failure.h"

namespace tk {
namespace {

// Turns date texts into day numbers and back, in the field order in force. Reading cuts a text
// into three runs of digits, gives each its role by that order and lets the calendar types refuse
// impossible dates; writing goes from the day number to the calendar and then to text. The order
// and the fixed day outlast a call, so changing either one changes what later calls give. A
// start-up that wants the locale's order must set it before dates are read or shown.
DateOrder orderInForce = DateOrder::MonthDayYear;
long fixedToday = 0;

// Counting from here makes 31 Dec 1899 day 1 and 1 Jan 1900 day 2; reading, writing and today's
// date must all use the same zero.
constexpr std::chrono::sys_days kDayZero =
    std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / std::chrono::day{30}};

bool isSeparator(char c) {
    return c == '/' || c == '-' || c == '.' || c == ' ';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notADate() {
    throw Failure(FailureKind::TypeMismatch);
}

// The three runs of digits of a date text; any other shape is not a date.
std::array<std::string_view, 3> dateParts(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The parts are views into the caller's text, so they hold only as long as that text does.
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // Exactly one separator stands between two parts, and the two need not be alike:
            // "3/4-2024" passes, while "3//4" fails below because its second part has no digits.
            if (text.empty() || !isSeparator(text.front())) notADate();
            text.remove_prefix(1);
        }
        std::size_t digits = 0;
        while (digits < text.size() && isDigit(text[digits])) ++digits;
        // The limit of four digits also keeps numberOf far from overflowing an int.
        if (digits == 0 || digits > 4) notADate();
        parts[i] = text.substr(0, digits);
        text.remove_prefix(digits);
    }
    if (!text.empty()) notADate();
    return parts;
}

int numberOf(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

int dayOrMonth(std::string_view digits) {
    if (digits.size() > 2) notADate();
    return numberOf(digits);
}

// Short years fall in 1930..2029; longer ones are taken as written.
int yearOf(std::string_view digits) {
    const int value = numberOf(digits);
    if (digits.size() <= 2) return value < 30 ? 2000 + value : 1900 + value;
    // A year of three or four digits below 100, such as "0099", is refused rather than read as a
    // short year.
    if (value < 100) notADate();
    return value;
}

}  // namespace

DateOrder dateOrder() {
    return orderInForce;
}
void setDateOrder(DateOrder order) {
    orderInForce = order;
}

// Notes where each field first occurs and compares the positions. For "%d.%m.%Y" these are day 1,
// month 4 and year 7, so the day comes first.
DateOrder dateOrderFromFormat(std::string_view format) {
    std::optional<std::size_t> day, month, year;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Stepping over the field letter also consumes the second sign of "%%", so the "d" in
        // "%%d" is not taken for a day.
        const char field = format[++i];
        if (field == 'D') return DateOrder::MonthDayYear;
        if (field == 'F') return DateOrder::YearMonthDay;
        if ((field == 'd' || field == 'e') && !day) day = i;
        if ((field == 'm' || field == 'b' || field == 'B' || field == 'h') && !month) month = i;
        if ((field == 'y' || field == 'Y') && !year) year = i;
    }
    if (!day || !month || !year) return DateOrder::MonthDayYear;
    if (*year < *month && *year < *day) return DateOrder::YearMonthDay;
    return *day < *month ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

void setDateOrderFromLocale() {
    // The answer follows the locale the process has set; without a setlocale call it is the "C"
    // locale, which puts the month first.
    const char* format = nl_langinfo(D_FMT);
    setDateOrder(dateOrderFromFormat(format ? format : ""));
}

long dateValue(std::string_view text) {
    const auto parts = dateParts(text);
    int year = 0, month = 0, day = 0;
    switch (orderInForce) {
        case DateOrder::MonthDayYear:
            month = dayOrMonth(parts[0]), day = dayOrMonth(parts[1]), year = yearOf(parts[2]);
            break;
        case DateOrder::DayMonthYear:
            day = dayOrMonth(parts[0]), month = dayOrMonth(parts[1]), year = yearOf(parts[2]);
            break;
        case DateOrder::YearMonthDay:
            year = yearOf(parts[0]), month = dayOrMonth(parts[1]), day = dayOrMonth(parts[2]);
            break;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month(month),
                              std::chrono::day(day)};
    // Parts such as month 13 or 31 February get this far as plain numbers and are refused here,
    // before the conversion to days.
    if (!date.ok()) notADate();
    return (sys_days{date} - kDayZero).count();
}

long todayValue() {
    if (fixedToday != 0) return fixedToday;
    // The day is taken from local time, so it changes at local midnight and not at midnight UTC.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    const year_month_day date{std::chrono::year{local.tm_year + 1900},
                              std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                              std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return (sys_days{date} - kDayZero).count();
}

void fixToday(long dayNumber) {
    fixedToday = dayNumber;
}

void resetDates() {
    setDateOrder(DateOrder::MonthDayYear);
    fixToday(0);
}

std::string todayText() {
    return dateText(todayValue());
}

std::string dateText(long dayNumber) {
    using namespace std::chrono;
    const year_month_day date{kDayZero + days{dayNumber}};
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int year = static_cast<int>(date.year());
    // Room for three ints of any size, the two slashes and the closing zero.
    char text[40];
    switch (orderInForce) {
        case DateOrder::MonthDayYear:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
            break;
        case DateOrder::DayMonthYear:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
            break;
        case DateOrder::YearMonthDay:
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
            break;
    }
    return text;
}

}  // namespace tk
