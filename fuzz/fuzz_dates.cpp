// Fuzzes the date conversion in each date order: only a Failure may come out, and a date it
// takes is a real calendar day that, written back in the same order, gives the same number.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "toolkit/dates.h"

namespace {

std::string writeDate(long dayNumber, tk::DateOrder order) {
    using namespace std::chrono;
    constexpr sys_days kDayZero = 1899y / December / 30;
    const year_month_day date{kDayZero + days{dayNumber}};
    const int y = int{date.year()};
    const unsigned m = unsigned{date.month()}, d = unsigned{date.day()};
    char text[48];
    switch (order) {
        case tk::DateOrder::MonthDayYear:
            std::snprintf(text, sizeof text, "%02u/%02u/%04d", m, d, y);
            break;
        case tk::DateOrder::DayMonthYear:
            std::snprintf(text, sizeof text, "%02u/%02u/%04d", d, m, y);
            break;
        case tk::DateOrder::YearMonthDay:
            std::snprintf(text, sizeof text, "%04d/%02u/%02u", y, m, d);
            break;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    for (tk::DateOrder order :
         {tk::DateOrder::MonthDayYear, tk::DateOrder::DayMonthYear, tk::DateOrder::YearMonthDay}) {
        tk::setDateOrder(order);
        try {
            const long day = tk::dateValue(text);
            // Years beyond four digits cannot be typed, so the numbers stay in that span.
            fuzzCheck(day > -700000 && day < 3000000, "a date far outside the typed years");
            fuzzCheck(tk::dateValue(writeDate(day, order)) == day,
                      "a date written back in its order reads as another day");
        } catch (const Failure&) {
        }
    }
    return 0;
}
