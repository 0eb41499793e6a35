// The graph window: captions, scale, bars, labels, the no-positive-value failure and Exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/vfndcmpd.h"
#include "shell/chart.h"
#include "shell/table.h"
#include "support/screen_model.h"
#include "toolkit/looks.h"
#include "toolkit/session.h"
#include "windows/vgraphs.h"

namespace {

// Exercises the graph window through a scripted tk::Session. Most tests build the session, fill
// the shared state (a table, ItemCount and GraphKind) and then show "Fundgraph"; that order
// matters because the window draws from the state while it is being shown. The results are read
// back as cells of Picture1, as the text of Text1 and as recorded messages. The helpers work in
// grid coordinates, where row 0 is the top of the scale, row 16 its zero line and row 17 the place
// for losses. The last test reaches the chart through the calculator's own buttons instead.
constexpr char kBlock = static_cast<char>(219);
const char* const kNoGain = "Cannot complete Graph, must have one positive gain.";

// Grid row r of the chart (inside the picture's border), 76 characters.
std::string gridRow(tk::Session& s, int r) {
    // The border takes picture row 0, so grid row 0 is picture row 1.
    const auto& cells = s.control("Fundgraph", "Picture1", -1).picture[r + 1];
    std::string text;
    // Skipping the border column makes an index into the returned string equal to the grid column.
    // The cast to char lets code 219 compare equal to kBlock even where char is signed.
    for (int c = 1; c <= 76; ++c) text += static_cast<char>(cells[c].ch);
    return text;
}

// Gives the cell itself, so a test can read its colours as well as its character. The reference
// points into the control's picture and must not be kept after the form is gone.
const tk::Cell& gridCell(tk::Session& s, int r, int c) {
    return s.control("Fundgraph", "Picture1", -1).picture[r + 1][c + 1];
}

// Rows of the grid (0..17) holding a block in column c.
std::vector<int> blockRows(tk::Session& s, int c) {
    // Rows are collected from the top down, so the result compares directly with range(). A column
    // without a bar gives an empty vector.
    std::vector<int> rows;
    for (int r = 0; r < 18; ++r)
        if (gridRow(s, r)[c] == kBlock) rows.push_back(r);
    return rows;
}

// Both ends are included: range(9, 16) holds eight rows. A start beyond the end gives an empty
// vector.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int r = from; r <= to; ++r) out.push_back(r);
    return out;
}

// Row 17 is searched too, so a false result also rules out the block drawn for a loss.
bool anyBlock(tk::Session& s) {
    for (int r = 0; r < 18; ++r)
        if (gridRow(s, r).find(kBlock) != std::string::npos) return true;
    return false;
}

// The figures as the record display holds them, and the chart it builds from them.
ChartData setFundGains(const std::vector<double>& gains, const std::vector<std::string>& names) {
    Table<Currency> totals;
    Table<std::string> funds;
    totals.redim(31, 6);
    funds.redim(31, 1);
    for (std::size_t i = 0; i < gains.size(); ++i) {
        totals(static_cast<int>(i) + 1, 5) = money(gains[i]);
        funds(static_cast<int>(i) + 1, 0) = names[i];
    }
    return FundGainsChart(totals, funds, static_cast<int>(gains.size()));
}

// The rows as a calculator holds them, and the chart its frame builds from them.
ChartData setYearValues(ChartKind kind, const std::vector<double>& values, double start = 0) {
    Table<Currency> rows;
    rows.redim(101, 5);
    for (std::size_t i = 0; i < values.size(); ++i)
        rows(static_cast<int>(i) + 1, 4) = money(values[i]);
    return YearValuesChart(kind, rows, static_cast<int>(values.size()), money(start));
}

// End-of-year values 1,000 to 30,000, one bar each.
ChartData setThirtyYears() {
    std::vector<double> values;
    for (int i = 1; i <= 30; ++i) values.push_back(1000.0 * i);
    return setYearValues(ChartKind::YearEndValues, values);
}

TEST(GraphWindow, FundGainsScaleBarsAndNames) {
    tk::Session s(registerAllForms, "Menu");
    OpenChart(setFundGains({10, 20, -5}, {"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(s.app().form("Fundgraph").caption, "Fund Profit Trend Indicator");

    struct ScaleRow {
        int row;
        const char* label;
    };
    // max 20, step 1.25 shown to one decimal
    for (const ScaleRow& c :
         {ScaleRow{16, "  0.0%"}, ScaleRow{15, "  1.3%"}, ScaleRow{14, "  2.5%"},
          ScaleRow{8, " 10.0%"}, ScaleRow{1, " 18.8%"}, ScaleRow{0, " 20.0%"}})
        EXPECT_EQ(gridRow(s, c.row).substr(2, 6), c.label) << "row " << c.row;

    // Grid line of 64 from column 8, broken only by the bars.
    const std::string top = gridRow(s, 0);
    EXPECT_EQ(top.substr(8, 64), std::string(64, '_'));
    EXPECT_EQ(top.substr(72), std::string(4, ' '));

    EXPECT_EQ(blockRows(s, 10), range(9, 16)) << "10% is half of the maximum";
    EXPECT_EQ(blockRows(s, 12), range(1, 16)) << "the maximum fills rows 16 to 1";
    EXPECT_EQ(blockRows(s, 14), std::vector<int>{17}) << "a loss is one block under the scale";
    EXPECT_EQ(gridRow(s, 16)[14], '_');

    EXPECT_EQ(gridCell(s, 16, 10).fg, tk::Blue);
    EXPECT_EQ(gridCell(s, 16, 12).fg, tk::Red);
    EXPECT_EQ(gridCell(s, 17, 14).fg, tk::Green);
    EXPECT_EQ(gridCell(s, 16, 10).bg, tk::White);

    EXPECT_EQ(s.control("Text1").text(), "Alpha\r\n  Beta\r\n    Gamma\r\n\r\n\r\n");
    // On screen each name starts under its bar (screen column = grid column + 2).
    const std::string screen = s.screenText();
    EXPECT_EQ(s.app().screen().at(18, 12).ch, 219) << screen;
    EXPECT_EQ(s.row(21).substr(12, 5), "Alpha") << screen;
    EXPECT_EQ(s.row(22).substr(14, 4), "Beta") << screen;
}

TEST(GraphWindow, ThirtyYearEndValuesFillEveryBar) {
    tk::Session s(registerAllForms, "Menu");
    OpenChart(setThirtyYears());
    EXPECT_EQ(s.app().form("Fundgraph").caption, "Value at end of each Year");

    struct ScaleRow {
        int row;
        const char* label;
    };
    for (const ScaleRow& c : {ScaleRow{16, "        0"}, ScaleRow{15, "    1,875"},
                              ScaleRow{8, "   15,000"}, ScaleRow{0, "   30,000"}})
        EXPECT_EQ(gridRow(s, c.row).substr(1, 9), c.label) << "row " << c.row;
    EXPECT_EQ(gridRow(s, 0).substr(11, 60), std::string(60, '_'));

    struct Bar {
        int item;
        int blocks;
    };
    for (const Bar& b : {Bar{1, 1}, Bar{2, 2}, Bar{15, 8}, Bar{30, 16}})
        EXPECT_EQ(blockRows(s, 2 * b.item + 9), range(17 - b.blocks, 16)) << "item " << b.item;
    EXPECT_EQ(blockRows(s, 69), range(1, 16)) << "the last bar stands in column 69";
    EXPECT_EQ(gridRow(s, 16).substr(70), "_     ") << "nothing right of the last bar";

    // Odd years on the first line, even on the second; year n ends at character 2n.
    const std::string labels = s.control("Text1").text();
    const auto split = labels.find("\r\n");
    ASSERT_NE(split, std::string::npos);
    const std::string odd = labels.substr(0, split), even = labels.substr(split + 2);
    EXPECT_EQ(odd.substr(0, 26), " 1   3   5   7   9  11  13");
    EXPECT_EQ(even.substr(0, 24), "   2   4   6   8  10  12");
    EXPECT_EQ(odd.size(), 58u);   // year 29
    EXPECT_EQ(even.size(), 60u);  // year 30
    EXPECT_EQ(even.substr(57), " 30");
    // Year 30 ends on screen in the column of its bar.
    s.screenText();
    EXPECT_EQ(s.app().screen().at(17, 69 + 2).ch, 219);
    EXPECT_EQ(s.row(22)[11 + 60], '0');
}

// On every terminal each of the 30 bars stands out from the white picture and from the bars
// beside it: a dark colour that differs from its neighbours in 16 and in 8 colours, drawn as a
// solid block, which shows in the text colour where there are no colours.
TEST(GraphWindow, EveryBarStandsOutFromTheChartAndItsNeighbours) {
    tk::Session s(registerAllForms, "Menu");
    OpenChart(setThirtyYears());
    const auto light = [](int colour) {
        return colour == tk::LightGray || colour >= tk::LightGreen;
    };
    for (const tk::ColourMode mode : {tk::ColourMode::Sixteen, tk::ColourMode::Eight}) {
        const tk::Look chart = tk::lookFor(gridCell(s, 5, 0), mode);
        ASSERT_TRUE(light(chart.bg)) << "the chart's background is light";
        for (int item = 1; item <= 30; ++item) {
            const tk::Cell& bar = gridCell(s, 16, 2 * item + 9);
            ASSERT_EQ(bar.ch, 219) << "item " << item;
            const tk::Look look = tk::lookFor(bar, mode);
            EXPECT_FALSE(light(look.fg)) << "item " << item << " in mode " << int(mode);
            if (item == 1) continue;
            const tk::Look before = tk::lookFor(gridCell(s, 16, 2 * item + 7), mode);
            EXPECT_NE(look.fg, before.fg) << "items " << item - 1 << " and " << item;
        }
    }
}

TEST(GraphWindow, StartOfYearValuesBeginWithTheFirstAmount) {
    tk::Session s(registerAllForms, "Menu");
    const ChartData chart = setYearValues(ChartKind::YearStartValues, {6000, 7000, 8000}, 5000);
    EXPECT_EQ(chart.bars, (std::vector<float>{5000, 6000, 7000}));
    OpenChart(chart);
    EXPECT_EQ(s.app().form("Fundgraph").caption, "Value at start of each Year");

    EXPECT_EQ(gridRow(s, 0).substr(1, 9), "    7,000") << "the last year-end value is not drawn";
    EXPECT_EQ(blockRows(s, 11), range(5, 16));  // 5000 / 7000 * 16 = 11.4
    EXPECT_EQ(blockRows(s, 13), range(3, 16));  // 6000 / 7000 * 16 = 13.7
    EXPECT_EQ(blockRows(s, 15), range(1, 16));
    EXPECT_TRUE(blockRows(s, 17).empty());
    EXPECT_EQ(s.control("Text1").text(), " 1   3\r\n   2");
}

TEST(GraphWindow, NoPositiveValueGivesTheMessageAndNoBars) {
    struct Case {
        ChartKind kind;
        std::vector<double> values;
        double start;
        const char* caption;
        const char* zeroLabel;
        int labelCol;
    };
    const Case cases[] = {
        {ChartKind::FundGains, {0, -5}, 0, "Fund Profit Trend Indicator", "  0.0%", 2},
        {ChartKind::YearEndValues, {0, 0, 0}, 0, "Value at end of each Year", "        0", 1},
        {ChartKind::YearStartValues,
         {-100, -200},
         0,
         "Value at start of each Year",
         "        0",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        tk::Session s(registerAllForms, "Menu");
        s.queueKey(tk::KeyEnter);
        OpenChart(c.kind == ChartKind::FundGains ? setFundGains(c.values, {"One", "Two"})
                                                 : setYearValues(c.kind, c.values, c.start));
        ASSERT_FALSE(s.messages().empty());
        EXPECT_EQ(s.lastMessage().text, kNoGain);
        EXPECT_EQ(s.lastMessage().title, c.caption);
        EXPECT_EQ(s.lastMessage().kind, tk::MbOk);
        EXPECT_FALSE(anyBlock(s));
        for (int r = 0; r <= 16; ++r)
            EXPECT_EQ(gridRow(s, r).substr(c.labelCol, std::string(c.zeroLabel).size()),
                      c.zeroLabel)
                << "row " << r;
        EXPECT_EQ(s.control("Text1").text(), "");
        EXPECT_TRUE(s.app().isLoaded("Fundgraph"));
    }
}

TEST(GraphWindow, LabelsAreReadOnlyAndExitCloses) {
    tk::Session s(registerAllForms, "Menu");
    OpenChart(setYearValues(ChartKind::YearEndValues, {100, 200}));
    const std::string labels = s.control("Text1").text();
    s.click("Text1");
    const int before = s.beeps();
    s.type("x9");
    s.enter();
    EXPECT_EQ(s.beeps() - before, 3);
    EXPECT_EQ(s.control("Text1").text(), labels);
    s.click("Command2");
    EXPECT_FALSE(s.app().isLoaded("Fundgraph"));
    EXPECT_EQ(s.app().topForm()->name(), "Menu");
}

// The real program: the capital-required calculator draws its year-end values.
TEST(GraphWindow, CapitalRequiredCalculatorShowsItsChart) {
    tk::Session s(registerAllForms, "Menu");
    s.click("HowMuch");
    ASSERT_EQ(s.app().topForm()->name(), "FindComp");
    s.click("Calc1");
    const CalcModel& calculator = screenOf<FindComp>(s, "FindComp").model();
    ASSERT_EQ(calculator.ItemCount, 25);
    s.click("Graph");
    ASSERT_EQ(s.app().topForm()->name(), "Fundgraph") << s.screenText();
    EXPECT_NE(s.row(0).find("Value at end of each Year"), std::string::npos) << s.screenText();
    EXPECT_EQ(gridRow(s, 0).substr(1, 9), "  100,000") << "the capital wanted, after 25 years";
    EXPECT_EQ(blockRows(s, 2 * 25 + 9), range(1, 16));
    EXPECT_EQ(blockRows(s, 2 * 1 + 9), std::vector<int>{16});
    EXPECT_TRUE(blockRows(s, 2 * 26 + 9).empty());
    s.click("Command2");
    EXPECT_FALSE(s.app().isLoaded("Fundgraph"));
    EXPECT_EQ(s.app().topForm()->name(), "FindComp");
    EXPECT_EQ(calculator.ItemCount, 25) << "the calculator's results stay for another graph";
}

}  // namespace
