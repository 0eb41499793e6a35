// Picture masks, plain number text and the number reader.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "shell/masks.h"
#include "shell/numread.h"
#include "shell/numtext.h"

namespace {

// Pins down how numbers become text and text becomes numbers. formatMask first takes a value's
// decimal digits at the precision of its kind and then lays them out under a picture mask;
// appendMask puts the same text into a cell of fixed width. fileText and messageText print without
// a mask, and readNumber and readCurrency go the other way, throwing a Failure when the number is
// out of range. Tables state the rules by example, while seeded random runs send the same number
// through two routes and expect one answer, which guards the short paths against drifting from the
// general ones.
struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

// The value is held as a double, so the kind has to be passed beside it: it decides how many
// digits are taken before the mask applies.
void expectMasked(const MaskCase& c, NumKind kind) {
    EXPECT_EQ(formatMask(c.value, kind, c.mask), c.expected) << c.value << " under " << c.mask;
}

// Every mask the screens use, each with zero, a negative, a value that rounds up across a digit
// boundary and one wider than the mask (values held in double precision).
TEST(MasksSystemMasks, ZeroNegativeCarryAndWidening) {
    // A "#" prints nothing for a missing digit, so 0 is empty under "###" and ".00" under
    // "###.00", while a "0" forces the digit. A comma among the integer places turns on grouping
    // by threes wherever it stands: "$##,####.00" still gives "$123,456,789.50". Digits beyond the
    // mask are never cut. "%" multiplies by 100, so 0.99995 becomes 99.995 and, at two places,
    // "100.00%". Halves round away from zero, as -1234.5 to -1235.
    const MaskCase cases[] = {
        {0, "$#,###,###.00", "$.00"},
        {-1234.5, "$#,###,###.00", "-$1,234.50"},
        {9.995, "$#,###,###.00", "$10.00"},
        {123456789.5, "$#,###,###.00", "$123,456,789.50"},
        {0, "###", ""},
        {-1234.5, "###", "-1235"},
        {9.5, "###", "10"},
        {123456789, "###", "123456789"},
        {0, "$###,###.00", "$.00"},
        {-1234.5, "$###,###.00", "-$1,234.50"},
        {9.995, "$###,###.00", "$10.00"},
        {123456789.5, "$###,###.00", "$123,456,789.50"},
        {0, "$#,###,##0.00", "$0.00"},
        {-1234.5, "$#,###,##0.00", "-$1,234.50"},
        {9.995, "$#,###,##0.00", "$10.00"},
        {123456789.5, "$#,###,##0.00", "$123,456,789.50"},
        {0, "#,###,##0.00", "0.00"},
        {-1234.5, "#,###,##0.00", "-1,234.50"},
        {9.995, "#,###,##0.00", "10.00"},
        {123456789.5, "#,###,##0.00", "123,456,789.50"},
        {0, "###.00", ".00"},
        {-1234.5, "###.00", "-1234.50"},
        {9.995, "###.00", "10.00"},
        {123456789.5, "###.00", "123456789.50"},
        {0, "#,###,###.00", ".00"},
        {-1234.5, "#,###,###.00", "-1,234.50"},
        {9.995, "#,###,###.00", "10.00"},
        {123456789.5, "#,###,###.00", "123,456,789.50"},
        {0, "###.00%", ".00%"},
        {-0.125, "###.00%", "-12.50%"},
        {0.99995, "###.00%", "100.00%"},
        {12345.678, "###.00%", "1234567.80%"},
        {0, "###,###.0000", ".0000"},
        {-1234.5, "###,###.0000", "-1,234.5000"},
        {9.99995, "###,###.0000", "10.0000"},
        {123456789.5, "###,###.0000", "123,456,789.5000"},
        {0, "$#,###,##0.0000", "$0.0000"},
        {-1234.5, "$#,###,##0.0000", "-$1,234.5000"},
        {9.99995, "$#,###,##0.0000", "$10.0000"},
        {123456789.5, "$#,###,##0.0000", "$123,456,789.5000"},
        {0, "#,###.0000%", ".0000%"},
        {-0.125, "#,###.0000%", "-12.5000%"},
        {0.9999995, "#,###.0000%", "100.0000%"},
        {12345.678, "#,###.0000%", "1,234,567.8000%"},
        {0, "##0.00", "0.00"},
        {-1234.5, "##0.00", "-1234.50"},
        {9.995, "##0.00", "10.00"},
        {123456789.5, "##0.00", "123456789.50"},
        {0, "#", ""},
        {-1234.5, "#", "-1235"},
        {9.5, "#", "10"},
        {123456789, "#", "123456789"},
        {0, "$#,##0.00", "$0.00"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {9.995, "$#,##0.00", "$10.00"},
        {123456789.5, "$#,##0.00", "$123,456,789.50"},
        {0, "$##,###.00", "$.00"},
        {-1234.5, "$##,###.00", "-$1,234.50"},
        {9.995, "$##,###.00", "$10.00"},
        {123456789.5, "$##,###.00", "$123,456,789.50"},
        {0, "##,###.00", ".00"},
        {-1234.5, "##,###.00", "-1,234.50"},
        {9.995, "##,###.00", "10.00"},
        {123456789.5, "##,###.00", "123,456,789.50"},
        {0, "#,##,###.00", ".00"},
        {-1234.5, "#,##,###.00", "-1,234.50"},
        {9.995, "#,##,###.00", "10.00"},
        {123456789.5, "#,##,###.00", "123,456,789.50"},
        {0, "#,###,##0.0000", "0.0000"},
        {-1234.5, "#,###,##0.0000", "-1,234.5000"},
        {9.99995, "#,###,##0.0000", "10.0000"},
        {123456789.5, "#,###,##0.0000", "123,456,789.5000"},
        {0, "##.00%", ".00%"},
        {-0.125, "##.00%", "-12.50%"},
        {0.99995, "##.00%", "100.00%"},
        {12345.678, "##.00%", "1234567.80%"},
        {0, "##,##0.0000", "0.0000"},
        {-1234.5, "##,##0.0000", "-1,234.5000"},
        {9.99995, "##,##0.0000", "10.0000"},
        {123456789.5, "##,##0.0000", "123,456,789.5000"},
        {0, "##,##0.00", "0.00"},
        {-1234.5, "##,##0.00", "-1,234.50"},
        {9.995, "##,##0.00", "10.00"},
        {123456789.5, "##,##0.00", "123,456,789.50"},
        {0, "##,###.0000", ".0000"},
        {-1234.5, "##,###.0000", "-1,234.5000"},
        {9.99995, "##,###.0000", "10.0000"},
        {123456789.5, "##,###.0000", "123,456,789.5000"},
        {0, "###,###.00", ".00"},
        {-1234.5, "###,###.00", "-1,234.50"},
        {9.995, "###,###.00", "10.00"},
        {123456789.5, "###,###.00", "123,456,789.50"},
        {0, "##", ""},
        {-1234.5, "##", "-1235"},
        {9.5, "##", "10"},
        {123456789, "##", "123456789"},
        {0, "$##,###.0000", "$.0000"},
        {-1234.5, "$##,###.0000", "-$1,234.5000"},
        {9.99995, "$##,###.0000", "$10.0000"},
        {123456789.5, "$##,###.0000", "$123,456,789.5000"},
        {0, "$#,###.0000", "$.0000"},
        {-1234.5, "$#,###.0000", "-$1,234.5000"},
        {9.99995, "$#,###.0000", "$10.0000"},
        {123456789.5, "$#,###.0000", "$123,456,789.5000"},
        {0, "$##,###,##0.00", "$0.00"},
        {-1234.5, "$##,###,##0.00", "-$1,234.50"},
        {9.995, "$##,###,##0.00", "$10.00"},
        {123456789.5, "$##,###,##0.00", "$123,456,789.50"},
        {0, "$##,###,###.00", "$.00"},
        {-1234.5, "$##,###,###.00", "-$1,234.50"},
        {9.995, "$##,###,###.00", "$10.00"},
        {123456789.5, "$##,###,###.00", "$123,456,789.50"},
        {0, "$##,####.00", "$.00"},
        {-1234.5, "$##,####.00", "-$1,234.50"},
        {9.995, "$##,####.00", "$10.00"},
        {123456789.5, "$##,####.00", "$123,456,789.50"},
        {0, "$###,##0.00", "$0.00"},
        {-1234.5, "$###,##0.00", "-$1,234.50"},
        {9.995, "$###,##0.00", "$10.00"},
        {123456789.5, "$###,##0.00", "$123,456,789.50"},
        {0, "#.00", ".00"},
        {-1234.5, "#.00", "-1234.50"},
        {9.995, "#.00", "10.00"},
        {123456789.5, "#.00", "123456789.50"},
        {0, "#,##0.000", "0.000"},
        {-1234.5, "#,##0.000", "-1,234.500"},
        {9.9995, "#,##0.000", "10.000"},
        {123456789.5, "#,##0.000", "123,456,789.500"},
        {0, "#,###.000", ".000"},
        {-1234.5, "#,###.000", "-1,234.500"},
        {9.9995, "#,###.000", "10.000"},
        {123456789.5, "#,###.000", "123,456,789.500"},
        {0, "#,###.00", ".00"},
        {-1234.5, "#,###.00", "-1,234.50"},
        {9.995, "#,###.00", "10.00"},
        {123456789.5, "#,###.00", "123,456,789.50"},
        {0, "#,###,###0", "0"},
        {-1234.5, "#,###,###0", "-1,235"},
        {9.5, "#,###,###0", "10"},
        {123456789, "#,###,###0", "123,456,789"},
        {0, "#,###,###.0000", ".0000"},
        {-1234.5, "#,###,###.0000", "-1,234.5000"},
        {9.99995, "#,###,###.0000", "10.0000"},
        {123456789.5, "#,###,###.0000", "123,456,789.5000"},
        {0, "##0.0", "0.0"},
        {-1234.5, "##0.0", "-1234.5"},
        {9.95, "##0.0", "10.0"},
        {123456789.5, "##0.0", "123456789.5"},
        {0, "##.00", ".00"},
        {-1234.5, "##.00", "-1234.50"},
        {9.995, "##.00", "10.00"},
        {123456789.5, "##.00", "123456789.50"},
        {0, "###.0000", ".0000"},
        {-1234.5, "###.0000", "-1234.5000"},
        {9.99995, "###.0000", "10.0000"},
        {123456789.5, "###.0000", "123456789.5000"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksPrecision, DigitsAtTheKindsPrecisionComeBeforeTheMask) {
    // Single keeps 7 digits, Double 15, Currency all 19.
    EXPECT_EQ(formatMask(1234567.891, "$#,###,###.00"), "$1,234,567.89");
    // At 7 digits the value is already 1234568, so the mask has no cents left to show.
    EXPECT_EQ(formatMask(1234567.891f, "$#,###,###.00"), "$1,234,568.00");
    EXPECT_EQ(formatMask(money(1234567.891), "$#,###,###.00"), "$1,234,567.89");
    EXPECT_EQ(formatMask(0.148698, "#,###.0000%"), "14.8698%");
    // The float nearest to 0.148698 has stray digits further on; taking 7 digits first keeps them
    // out of the four decimals.
    EXPECT_EQ(formatMask(0.148698f, "#,###.0000%"), "14.8698%");
    // 0.995 is stored a little below .995, but its 15 digits are 995000...: it rounds up.
    EXPECT_EQ(formatMask(0.995, "$#,###,##0.00"), "$1.00");
    EXPECT_EQ(formatMask(9.995f, "#.00"), "10.00");
    // A raw value counts ten-thousandths, so this is 1,234,567,890,123.4567, which is 17 digits
    // and more than the 15 taken from a double. The second check below loses the last two of them:
    // 13 integer digits leave room for ".46".
    Currency big = Currency::fromRaw(12345678901234567);
    EXPECT_EQ(formatMask(big, "#,###,###.0000"), "1,234,567,890,123.4567");
    EXPECT_EQ(formatMask(big.toDouble(), "#,###,###.0000"), "1,234,567,890,123.4600");
    // The magnitude of the lowest raw value is one more than the largest int64, so simply negating
    // the raw number would overflow.
    EXPECT_EQ(formatMask(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), "#,##0.0000"),
              "-922,337,203,685,477.5808");
    EXPECT_EQ(formatMask(1234567.891, NumKind::Currency, "#,##0.0000"), "1,234,567.8910");
    EXPECT_EQ(formatMask(32767, "#,###,###0"), "32,767");
    // The value becomes a whole number before the mask sees it, and 2.5 becomes 2. The mask's own
    // rounding would take the half up to 3.
    EXPECT_EQ(formatMask(2.5, NumKind::Integer, "0"), "2");
}

TEST(MasksRules, TheWrittenExamples) {
    // Rounding can create a digit where there was none: 0.996 under "#.00" has an empty integer
    // part until the carry makes it "1.00". Zeros in the mask set a least width, so 5 under "000"
    // is "005", while 1234 under "0" still shows in full. Places beyond a double's 15 digits are
    // filled with zeros, as for 1e20.
    const MaskCase cases[] = {
        {9.999, "#.00", "10.00"},
        {999.995, "###.00", "1000.00"},
        {0.996, "#.00", "1.00"},
        {99999.5, "#,###", "100,000"},
        {0, "$#,###,###.00", "$.00"},
        {0, "$#,###,##0.00", "$0.00"},
        {0.5, "#,###.00", ".50"},
        {0.5, "##0.00", "0.50"},
        {12345.6, "$##,####.00", "$12,345.60"},
        {5, "###", "5"},
        {-1234.5, "$#,###,###.00", "-$1,234.50"},
        {1234567.5, "#,##,###.00", "1,234,567.50"},
        {1e20, "#,###.00", "100,000,000,000,000,000,000.00"},
        {5, "000", "005"},
        {1234, "0", "1234"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksRules, OptionalDecimalsDropTrailingZeros) {
    // The value is rounded to all the places of the mask first, and then zeros at the end that
    // stand under "#" are dropped: 1.999 becomes 2.00 and prints as "2.", since the point stays. A
    // "0" further right protects the places before it, so 0.05 under "#.#0" keeps its first zero.
    const MaskCase cases[] = {
        {1.5, "#.##", "1.5"},   {1, "#.##", "1."},    {1.999, "#.##", "2."},
        {1.25, "0.0#", "1.25"}, {1.2, "0.0#", "1.2"}, {1, "0.0#", "1.0"},
        {0.05, "#.#0", ".05"},  {0.5, ".00", ".50"},  {12.5, ".00", "12.50"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksRules, LiteralsPrintWhereTheyStand) {
    // The sign goes in front of the whole text, literals included, as in "-Total: 5". Digits fill
    // the places from the right and the first place takes whatever is left over: with 1234567, the
    // three places after the quoted comma take 567 and the single "#" before it takes 1234. A
    // backslash prints the next character as it is.
    const MaskCase cases[] = {
        {1234.5, "\"Total: \"#,##0.00", "Total: 1,234.50"},
        {-5, "\"Total: \"#", "-Total: 5"},
        {5, "#0.0\\#", "5.0#"},
        {5, "\"#\"0", "#5"},
        {1234567, "#\",\"###", "1234,567"},  // a quoted comma neither groups nor divides
        {12.5, "(#.00) \\;x", "(12.50) ;x"},
        {7, "[ # ]", "[ 7 ]"},
        {0.25, "#0%", "25%"},
        {0.5, "#.0,0", ".5,0"},  // after the point a comma is just printed
        {3, ",#", ",3"},
        {4, "#.0.0", "4.0.0"},  // only the first point counts
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksRules, CommaNotFollowedByPlaceholderDividesByThousand) {
    // Each such comma divides once, and rounding follows the division: 1234567 becomes 1234.567
    // and then "1,235", or "1,234.6" with one decimal. Two commas divide by a million. 499 becomes
    // .499, which rounds to 0 and shows nothing under "#", while 500 becomes .5 and rounds up to
    // 1.
    const MaskCase cases[] = {
        {1234567, "#,##0,", "1,235"},
        {1234567, "#,##0,.0", "1,234.6"},
        {1234567890, "0,,", "1235"},
        {499, "#,", ""},
        {500, "0,", "1"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksRules, SectionsForNegativeAndZero) {
    // The section is chosen by the value before rounding, which is why 0.001 prints "0.00" and not
    // "nil". The negative section prints no minus of its own, so -2 under "#;#-" is "2-"; when
    // that section is empty, the first one is used and the minus comes back. With two sections a
    // zero takes the first. Anything after a third section has no effect.
    const char* mask = "#,##0.00;(#,##0.00);\"nil\"";
    const MaskCase cases[] = {
        {1234.5, mask, "1,234.50"},
        {-1234.5, mask, "(1,234.50)"},
        {0, mask, "nil"},
        {0.001, mask, "0.00"},            // not zero, so not the zero section
        {-7, "#.00;;\"zero\"", "-7.00"},  // an empty negative section falls back to the first
        {0, "#.00;;\"zero\"", "zero"},
        {-2, "#;#-", "2-"},
        {0, "#.00;(#.00)", ".00"},
        {-0.25, "#%;(#%)", "(25%)"},
        {-3, "#;(#);z;ignored", "(3)"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
}

TEST(MasksRules, NegativeShowingOnlyZerosHasNoSign) {
    // Whether the sign is shown is settled after rounding: -0.004 comes to zero at two places and
    // loses it, while -0.005 rounds to -.01 and keeps it. For percent the multiplication comes
    // first: -0.00001 is -0.001 percent, which still shows as zero. Under "$#,###" the value -0.4
    // leaves the bare "$".
    const MaskCase cases[] = {
        {-0.004, "#,##0.00", "0.00"},   {-0.004, "#.00", ".00"}, {-0.005, "#.00", "-.01"},
        {-0.00001, "##0.00%", "0.00%"}, {-0.4, "$#,###", "$"},   {-1e-10, "#.00", ".00"},
        {-0.0, "0.0", "0.0"},
    };
    for (const auto& c : cases) expectMasked(c, NumKind::Double);
    // Raw -49 is -0.0049 and rounds to zero; raw -50 is exactly half a cent and rounds away from
    // it.
    EXPECT_EQ(formatMask(Currency::fromRaw(-49), "#.00"), ".00");
    EXPECT_EQ(formatMask(Currency::fromRaw(-50), "#.00"), "-.01");
}

TEST(MasksRules, EmptyMaskAndNonFiniteValues) {
    // An empty mask gives the shortest plain text, with no zero before the point and no blank kept
    // for a sign. Infinities and NaN ignore the mask altogether.
    EXPECT_EQ(formatMask(12.5, ""), "12.5");
    EXPECT_EQ(formatMask(money(-0.5), ""), "-.5");
    EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "#.00"), "Inf");
    EXPECT_EQ(formatMask(-std::numeric_limits<double>::infinity(), "#.00"), "-Inf");
    EXPECT_EQ(formatMask(std::numeric_limits<double>::quiet_NaN(), "#.00"), "NaN");
}

// The width counts characters of the cell alone, and a width of zero or below appends nothing.
struct CellCase {
    double value;
    const char* mask;
    int width;
    const char* cell;
};

// A cell appended to a text already there: blanks in front, cut when too long, on the short
// path, the token printer (sections, quotes), the empty mask and the non-finite texts alike.
TEST(MasksCells, AppendedExactlyTheWidthAfterWhatWasThere) {
    // Text that is too long loses its right end: "1,234,567.50" in 8 places leaves "1,234,56". The
    // literal in front counts towards the width as well, so "x123456" in 4 places is "x123".
    const std::vector<CellCase> cases = {
        {1234.5, "#,###,##0.00", 13, "     1,234.50"},
        {-1234.5, "$#,###,###.00", 10, "-$1,234.50"},
        {1234567.5, "#,###,##0.00", 8, "1,234,56"},
        {0.125, "##.00%", 8, "  12.50%"},
        {-2, "#.00;(#.00)", 8, "  (2.00)"},
        {0, "#;-#;\"none\"", 6, "  none"},
        {123456, "\"x\"######", 4, "x123"},
        {12.5, "", 6, "  12.5"},
        {std::numeric_limits<double>::infinity(), "#.00", 5, "  Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "#.00", 2, "Na"},
        {5, "###", 0, ""},
        {5, "###", -3, ""},
    };
    for (const CellCase& c : cases) {
        // Text already in the string shows that it is neither overwritten nor counted when the
        // blanks are worked out.
        std::string text = "ab";
        appendMask(text, c.value, c.mask, c.width);
        EXPECT_EQ(text, std::string("ab") + c.cell) << c.value << " under " << c.mask;
    }
    std::string text = "ab";
    appendMask(text, money(-0.5), "", 4);
    appendMask(text, money(1234.5678), "$#,##0.00", 9);
    // "-.5" gets one blank to fill 4 places, and "$1,234.57" fills its 9 exactly, so the two cells
    // stand side by side with nothing between them.
    EXPECT_EQ(text, "ab -.5$1,234.57");
}

// Every kind and width against the mask text right-justified on its own.
TEST(MasksCells, AsTheMaskTextRightJustified) {
    // The fixed seed lets a failing run be repeated.
    std::mt19937_64 random(91);
    const std::vector<std::string> masks = {"#,###,##0.00", "$#,###,###.00", "###",        "##",
                                            "#,###.0000%",  "###.00%",       "#.00;(#.00)"};
    // Pads and cuts on its own, without the project's helper, so that a fault shared with
    // appendMask cannot hide. Its widths are at least 1 here, which makes the cast to an unsigned
    // size harmless.
    auto justified = [](const std::string& text, int width) {
        const auto w = static_cast<std::size_t>(width);
        return text.size() >= w ? text.substr(0, w) : std::string(w - text.size(), ' ') + text;
    };
    int differing = 0;
    auto compare = [&](const std::string& expected, const std::string& cell, const auto& mask) {
        // Counts every difference but prints the first ten, so a broken rule does not flood the
        // output.
        if (cell != expected && ++differing <= 10) {
            ADD_FAILURE() << "under " << mask << ": " << cell << " but " << expected;
        }
    };
    for (const std::string& mask : masks) {
        for (int i = 0; i < 500; ++i) {
            // Either sign, up to 99,999.99 scaled by a power of ten from -3 to 4: from fractions
            // of a cent to nearly a thousand million, so cells get padded as well as cut.
            const double value = (random() % 2 ? -1.0 : 1.0) *
                                 static_cast<double>(random() % 10000000) / 100 *
                                 std::pow(10.0, static_cast<int>(random() % 8) - 3);
            // Shifting a random 64-bit number right by 0 to 63 places keeps its sign and spreads
            // the sizes, from the full currency range down to a few ten-thousandths. Without the
            // shift nearly all amounts would be huge.
            const Currency currency =
                Currency::fromRaw(static_cast<std::int64_t>(random()) >> (random() % 64));
            const int width = 1 + static_cast<int>(random() % 20);
            std::string cell;
            appendMask(cell, value, mask, width);
            compare(justified(formatMask(value, mask), width), cell, mask);
            // appendMask adds to what is there, so the cell has to be emptied between the kinds.
            cell.clear();
            appendMask(cell, static_cast<float>(value), mask, width);
            compare(justified(formatMask(static_cast<float>(value), mask), width), cell, mask);
            cell.clear();
            appendMask(cell, currency, mask, width);
            compare(justified(formatMask(currency, mask), width), cell, mask);
        }
    }
    EXPECT_EQ(differing, 0);
}

// The expected text is the one for files; the message form is worked out from it in the test.
struct PlainCase {
    double value;
    NumKind kind;
    const char* file;
};

// Masks of the usual shape ("$#,###,###.00") are printed by a short path. An empty quoted
// literal at the end prints nothing but takes any mask through the token printer, so both
// must give the same text for every mask and value.
TEST(MasksRules, ShortPathPrintsAsTheTokenPrinter) {
    std::mt19937_64 random(437);
    // Picks one character at random. One that is repeated in the set comes up more often: in
    // "##0," half the picks are "#".
    auto pick = [&random](std::string_view from) { return from[random() % from.size()]; };
    std::vector<std::string> masks = {
        "$#,###,###.00", "###",         "$###,###.00",  "###.00",    "#,###,##0.00",
        "##0.00",        "###.00%",     "###,###.0000", "$#,##0.00", "#,###.0000%",
        "#,###,###0",    "#,##,###.00", "##.00%",       "0",         ".00",
        "#.##",          "0.0#",        "[ # ]",        "%#",        "#.",
    };
    // The usual shape with every kind of placeholder run, and any string of mask characters.
    for (int i = 0; i < 300; ++i) {
        std::string mask;
        // Builds up to two characters in front, up to eight integer places with commas among them,
        // a point three times out of four, up to five decimals and up to two characters behind.
        // Any part may be empty, so masks with no place for a digit occur too.
        for (int n = random() % 3; n > 0; --n) mask += pick("$ (%R");
        for (int n = random() % 9; n > 0; --n) mask += pick("##0,");
        if (random() % 4 != 0) mask += '.';
        for (int n = random() % 6; n > 0; --n) mask += pick("#0");
        for (int n = random() % 3; n > 0; --n) mask += pick(" )%-");
        masks.push_back(mask);
    }
    for (int i = 0; i < 300; ++i) {
        std::string mask;
        // Here the characters come in any order, which yields masks with several points, commas at
        // the end or "%" in the middle. Such shapes show whether the short path leaves alone what
        // it cannot print.
        for (int n = 1 + random() % 10; n > 0; --n) mask += pick("#0.,%$ x");
        masks.push_back(mask);
    }
    int differing = 0;
    auto compare = [&differing](const std::string& mask, auto format) {
        const std::string shortPath = format(mask);
        const std::string tokenPath = format(mask + "\"\"");
        if (shortPath != tokenPath && ++differing <= 10) {
            ADD_FAILURE() << "under " << mask << ": " << shortPath << " but " << tokenPath;
        }
    };
    for (const std::string& mask : masks) {
        for (int i = 0; i < 200; ++i) {
            // Any sign and digits, from far below a cent to far beyond the integer places.
            const double magnitude = std::pow(10.0, static_cast<int>(random() % 30) - 10);
            const double value = (random() % 2 ? -1.0 : 1.0) *
                                 static_cast<double>(random() % 100000) / 1000 * magnitude;
            const auto raw = static_cast<std::int64_t>(random()) >> (random() % 64);
            // The same mask is tried with all four kinds, because each takes its digits
            // differently before the mask is laid over them. With 620 masks and 200 values that
            // makes 496,000 comparisons.
            compare(mask, [&](const std::string& m) { return formatMask(value, m); });
            compare(mask,
                    [&](const std::string& m) { return formatMask(static_cast<float>(value), m); });
            compare(mask,
                    [&](const std::string& m) { return formatMask(value, NumKind::Integer, m); });
            compare(mask,
                    [&](const std::string& m) { return formatMask(Currency::fromRaw(raw), m); });
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(PlainText, FileFormAtTheKindsPrecision) {
    // The plain form is kept as long as the places fit the precision, 7 for Single and 15 for
    // Double. 1e14 has 15 digits and is written out, while 1e15 needs 16 and becomes "1D+15"; in
    // the same way 1e-7 fills seven decimals and 1e-8 turns into "1E-8". Single marks its exponent
    // with E, Double with D. A zero before the point is left out, and negative zero prints as "0".
    const PlainCase cases[] = {
        {12.5, NumKind::Double, "12.5"},
        {0, NumKind::Double, "0"},
        {-0.0, NumKind::Double, "0"},
        {0.5, NumKind::Double, ".5"},
        {-0.25, NumKind::Double, "-.25"},
        {100, NumKind::Single, "100"},
        {0.1f, NumKind::Single, ".1"},  // 0.100000001490116... at 7 digits
        {1.0 / 3, NumKind::Single, ".3333333"},
        {1.0 / 3, NumKind::Double, ".333333333333333"},
        {2.0 / 3, NumKind::Double, ".666666666666667"},
        {1234567, NumKind::Single, "1234567"},
        {123456.7, NumKind::Single, "123456.7"},
        {12345678, NumKind::Single, "1.234568E+7"},
        {1e20f, NumKind::Single, "1E+20"},
        {1e-7, NumKind::Single, ".0000001"},
        {1e-8, NumKind::Single, "1E-8"},
        {1.5e-10, NumKind::Single, "1.5E-10"},
        {-2.5e-12, NumKind::Single, "-2.5E-12"},
        {1e14, NumKind::Double, "100000000000000"},
        {1e15, NumKind::Double, "1D+15"},
        {123456789012345.6, NumKind::Double, "123456789012346"},
        {1.5e-10, NumKind::Double, ".00000000015"},  // 11 places after the point: no exponent
        {1.5e-20, NumKind::Double, "1.5D-20"},
        {-1.5e300, NumKind::Double, "-1.5D+300"},
        {-32768, NumKind::Integer, "-32768"},
        {2.5, NumKind::Integer, "2"},
        {1234567.891, NumKind::Currency, "1234567.891"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(fileText(c.value, c.kind), c.file);
        // A message keeps one place for the sign: a blank stands there unless the number is
        // negative.
        std::string message = c.file[0] == '-' ? c.file : std::string(" ") + c.file;
        EXPECT_EQ(messageText(c.value, c.kind), message);
    }
}

TEST(PlainText, CurrencyKeepsAllItsDigitsWithoutExponent) {
    // The raw number divided by 10,000 is the value, so 2500 is ".25" and 1 is ".0001". Zeros at
    // the end of the decimals are dropped, but those of a whole number stay, and even 10 to the
    // 12th is written out.
    const struct {
        std::int64_t raw;
        const char* file;
        const char* message;
    } cases[] = {
        {125000, "12.5", " 12.5"},
        {0, "0", " 0"},
        {2500, ".25", " .25"},
        {-5000, "-.5", "-.5"},
        {1, ".0001", " .0001"},
        {12345678901234567, "1234567890123.4567", " 1234567890123.4567"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807", " 922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808",
         "-922337203685477.5808"},
        {10000000000000000, "1000000000000", " 1000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(fileText(Currency::fromRaw(c.raw)), c.file);
        EXPECT_EQ(messageText(Currency::fromRaw(c.raw)), c.message);
    }
}

TEST(ReadNumber, TakesTheLeadingNumber) {
    // Blanks and tabs in front are skipped, then the longest run that makes a number is read and
    // the rest ignored: "1,234" stops at the comma and gives 1. The minus has to touch the digits,
    // and a plus in front is not taken, so "- 5" and "+5" both give 0. E and D both start an
    // exponent, but without digits after it the letter is treated as following text, so "1e+" is
    // 1. A number too small for a double becomes 0 without a failure.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"   12.5", 12.5},
        {"\t7", 7},
        {"-3", -3},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"12abc", 12},
        {"abc", 0},
        {"1,234", 1},
        {"12 34", 12},
        {"- 5", 0},
        {"-", 0},
        {".", 0},
        {"+5", 0},
        {"0.1", 0.1},
        {"1E+20", 1e20},
        {"1.5D-10", 1.5e-10},
        {"2e3x", 2000},
        {"1e", 1},
        {"1e+", 1},
        {"3D", 3},
        {"1e-400", 0},
        {"1234567890123.4567", 1234567890123.4567},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, BeyondDoubleRangeIsOverflow) {
    // Covers the ways to leave the range: an exponent just past it, one far past it with a sign
    // and the letter D, and 400 plain digits with no exponent at all.
    for (std::string text :
         {std::string("1e400"), std::string("-2D+999999999"), std::string(400, '9')}) {
        try {
            readNumber(text);
            // Reached only when the reader returns a value; without this line a missing failure
            // would pass unnoticed.
            ADD_FAILURE() << text << " read without a failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.kind(), FailureKind::Overflow);
        }
    }
}

TEST(ReadCurrency, ParsesTheDecimalDigitsExactly) {
    // The text is scaled to ten-thousandths and rounded there, exact halves to the even neighbour:
    // 0.00015 is 1.5 and gives 2, 0.00025 is 2.5 and gives 2 as well. Any further digit breaks the
    // tie, so 0.000250001 gives 3. The masks differ, as they round halves away from zero. Leading
    // zeros do not count as digits, and a zero stays zero whatever its exponent, so "0e99999" is
    // no overflow.
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"1234567890123.4567", 12345678901234567},  // through a double this comes out ...568
        {"12.5", 125000},
        {"-.5", -5000},
        {"", 0},
        {"abc", 0},
        {"0.00005", 0},  // an exact half goes to the even neighbour
        {"0.00015", 2},
        {"0.00025", 2},
        {"0.000250001", 3},
        {"-0.00035", -4},
        {"0.00004999", 0},
        {"1.2.3", 12000},
        {"1E+3", 10000000},
        {"12.5D-1", 12500},
        {"5e-5", 0},
        {"0e99999", 0},
        {"00000000000000000000000012", 120000},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(readCurrency(c.text).raw(), c.raw) << c.text;
}

TEST(ReadCurrency, BeyondCurrencyRangeIsOverflow) {
    // The range check has to follow the rounding. "922337203685477.58075" lies half a unit above
    // the largest raw value, and the even neighbour is the one above, which no longer fits.
    // "922337203685477.5808" fails although its negative is allowed, since the range reaches one
    // unit further down than up.
    for (const char* text : {"922337203685477.5808", "-922337203685477.58086",
                             "99999999999999999999", "1e99999", "922337203685477.58075"}) {
        try {
            readCurrency(text);
            ADD_FAILURE() << text << " read without a failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.kind(), FailureKind::Overflow) << text;
        }
    }
}

// Random number texts of up to 19 digits, weighted to the digits that decide roundings.
std::string numberText(std::mt19937_64& random) {
    auto digits = [&random](int count) {
        std::string out;
        // Of the sixteen characters four are "5" and four are "0", against one for each other
        // digit, so halves and near halves such as 5000 turn up often.
        for (int i = 0; i < count; ++i) out += "0123456789555000"[random() % 16];
        return out;
    };
    std::string text = random() % 3 == 0 ? "-" : "";
    // Up to 14 digits before the point and up to 8 after it. Either part may be empty, so the text
    // can be "-5.", ".05", a lone "-" or nothing at all.
    text += digits(static_cast<int>(random() % 15));
    if (random() % 4 != 0) text += "." + digits(static_cast<int>(random() % 9));
    return text;
}

// Short decimals are read without the library parser; the value must be the same to the bit.
TEST(ReadNumber, ShortDecimalsReadAsTheLibraryParserReadsThem) {
    std::mt19937_64 random(1234);
    int differing = 0;
    for (int i = 0; i < 300'000; ++i) {
        const std::string text = numberText(random);
        // A text without a digit gives from_chars no number to read, so there would be nothing to
        // compare with.
        if (text.find_first_of("0123456789") == std::string::npos) continue;
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double got = readNumber(text);
        // Comparing the bits also tells 0 from negative zero, which == treats as equal; a text
        // such as "-0.0" needs that.
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected) &&
            ++differing <= 10) {
            ADD_FAILURE() << text << ": " << got << " but " << expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Up to 14 integer digits are read by a short path; leading zeros take the same number through
// the general one, and both must round the decimals alike.
TEST(ReadCurrency, ShortNumbersReadAsThroughTheGeneralPath) {
    std::mt19937_64 random(4321);
    int differing = 0;
    for (int i = 0; i < 300'000; ++i) {
        const std::string text = numberText(random);
        // The zeros go in after the sign, because a minus behind them would end the number.
        const std::size_t digitsAt = text.starts_with('-') ? 1 : 0;
        // Fifteen zeros push even an empty integer part past the 14 digits that the short path
        // takes, without changing the value. A text with no digits can stay in this run, as it
        // reads as 0 both ways. With at most 14 integer digits of its own the number stays inside
        // the currency range, so neither call throws.
        const std::string padded =
            text.substr(0, digitsAt) + "000000000000000" + text.substr(digitsAt);
        const Currency got = readCurrency(text);
        const Currency expected = readCurrency(padded);
        if (got != expected && ++differing <= 10) {
            ADD_FAILURE() << text << ": " << got.raw() << " but " << expected.raw();
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
