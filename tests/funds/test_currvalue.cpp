// The current value form and report: price boxes and their keys, kept prices, the missing
// price check, the summary with its percents and weights, its printout and its graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "funds/fundexport.h"
#include "report_fixture.h"
#include "toolkit/dates.h"

namespace {

using Lines = std::vector<std::string>;

class CurrentValueReport : public fundtest::FundReports {
  protected:
    // Types a price into box i; the box is left (and the price kept) by the next click.
    void typePrice(int i, const std::string& price) {
        s().click("InCurrVal", i);
        s().type(price);
    }
    void calculate(const std::vector<std::pair<int, std::string>>& prices) {
        openCurrentValue();
        for (const auto& [box, price] : prices) typePrice(box, price);
        s().click("CurValOK");
    }
    std::string box(int i) { return s().control("CurrValue", "InCurrVal", i).text(); }
    // A fresh store for the next case, as the fund menu makes it.
    void newStore() {
        store() = FundStore{};
        fundSession().ClearFundTotals();
    }
    // Alpha was bought for 1,000.00 and is priced at 12.50; Beta was bought and sold again.
    void alphaAndBeta() {
        const int alpha = addFund("Alpha");
        const int beta = addFund("Beta");
        addRecord(alpha, "B", "01/02/2001", 10, 100);
        addRecord(beta, "B", "01/03/2001", 8, 50);
        addRecord(beta, "S", "01/04/2001", 9, 50);
    }
};

TEST_F(CurrentValueReport, SummaryOfAllFundsOnScreenAndOnPaper) {
    alphaAndBeta();
    calculate({{0, "12.5"}});
    ASSERT_FALSE(s().app().isLoaded("CurrValue"));
    EXPECT_EQ(nameHeader(), "Current Value of all Funds");
    EXPECT_EQ(headings(),
              "Name of    Number         Book     Current     Current        Gain/   Gain/\r\n"
              "   Fund    Shares         Cost       Price       Total       Loss $  Loss %");
    const Lines screen = {
        // 1,000.00 grown to 1,250.00 over the 9,483 days to the report's day
        "Alpha (100%)  Annual return 0.86% Time-weighted 0.86%",
        blanks(8) + "100.0000" + blanks(6) + "1,000.00" + blanks(5) + "12.5000" + blanks(4) +
            "1,250.00" + blanks(7) + "250.00" + blanks(3) + "25.00",
        "",
        // Every share sold: no price needed (the sale's shows), the percent is over the
        // purchases; 12.5 % in one day is beyond any annual rate the report shows, and no
        // period of the fund starts at a value.
        "Beta (0%)  Annual return n/a Time-weighted n/a",
        blanks(11) + ".0000" + blanks(8) + "-50.00" + blanks(6) + "9.0000" + blanks(9) + ".00" +
            blanks(8) + "50.00" + blanks(3) + "12.50",
        "",
        screenRule(0, 75),
        "Total" + blanks(3) + "100.0000" + blanks(7) + "$950.00" + blanks(11) + blanks(4) +
            "$1,250.00" + blanks(6) + "$300.00" + blanks(3) + "31.58",
        "",
        "Annual return of all funds 1.06% (money-weighted, valued 12/20/2026)",
        // 1,000.00 to 1,000.00, 1,400.00 to 1,450.00 with Beta's sale, 1,000.00 to 1,250.00
        "Time-weighted return of all funds 1.00% a year",
    };
    EXPECT_EQ(tableLines(), screen);
    EXPECT_FALSE(visible("Continue"));
    EXPECT_TRUE(visible("DrwGraph"));
    EXPECT_EQ(s().control("Table", "DrwGraph", -1).caption, "&Graphs");

    const Lines paper = {
        "",
        "Our Funds",
        "",
        "",
        blanks(28) + "Current Value of all Funds.",
        "",
        "",
        "Name of      Number          Book   Current      Current        Gain/    Gain/",
        "   Fund      Shares          Cost     Price        Total       Loss $   Loss %",
        dashes(78),
        "",
        "Alpha (100%)  Annual return 0.86% Time-weighted 0.86%",
        "",
        blanks(7) + blanks(5) + "100.000" + blanks(6) + "1,000.00" + blanks(3) + "12.5000" +
            blanks(5) + "1,250.00" + blanks(7) + "250.00" + blanks(4) + "25.00",
        "",
        "Beta (0%)  Annual return n/a Time-weighted n/a",
        "",
        blanks(7) + blanks(8) + ".000" + blanks(8) + "-50.00" + blanks(4) + "9.0000" + blanks(10) +
            ".00" + blanks(8) + "50.00" + blanks(4) + "12.50",
        "",
        dashes(78),
        "",
        "Total" + blanks(6) + "100.0000" + blanks(7) + "$950.00" + blanks(9) + blanks(5) +
            "$1,250.00" + blanks(6) + "$300.00" + blanks(4) + "31.58",
        "",
        "Annual return of all funds 1.06% (money-weighted, valued 12/20/2026)",
        "Time-weighted return of all funds 1.00% a year",
        "",
        "\f",
    };
    EXPECT_EQ(printPage("Our Funds"), paper);
}

// 1,000 paid in two years before the report's day, 2,300 received a year later, 1,320 more paid
// in on the day than the holding is worth: 10 % and 20 % both fit. The report shows the rate
// nearest 0, marked, with a line saying so; the exported table keeps a plain number. The
// time-weighted return has one rate: 1,000.00 grown to 2,300.00 in the year the fund held
// shares (the period after the sale starts at nothing and is left out).
TEST_F(CurrentValueReport, AReturnThatIsOneOfSeveralIsMarked) {
    const int swing = addFund("Swing");
    addRecord(swing, "B", "12/20/2024", 10, 100);
    addRecord(swing, "S", "12/20/2025", 23, 100);
    addRecord(swing, "B", "12/20/2026", 23.2, 100);
    calculate({{0, "10"}});
    const std::string note = "* more than one rate fits these flows; the one nearest 0 is shown";
    const Lines screen = tableLines();
    ASSERT_GE(screen.size(), 3u);
    EXPECT_EQ(screen.front(), "Swing (100%)  Annual return 10.00%* Time-weighted 130.00%");
    EXPECT_EQ(screen[screen.size() - 3],
              "Annual return of all funds 10.00%* (money-weighted, valued 12/20/2026)");
    EXPECT_EQ(screen[screen.size() - 2], "Time-weighted return of all funds 130.00% a year");
    EXPECT_EQ(screen.back(), note);
    const Lines paper = printPage("Swing");
    EXPECT_EQ(std::count(paper.begin(), paper.end(), note), 1);
    EXPECT_EQ(std::count(paper.begin(), paper.end(),
                         "Swing (100%)  Annual return 10.00%* Time-weighted 130.00%"),
              1);
    const CsvTable table = reportTable(tk::todayValue());
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][8], "10.00");
    EXPECT_EQ(table.rows[1][8], "10.00");
    EXPECT_EQ(table.rows[1][9], "130.00");

    // One rate alone is not marked, and the line is not there.
    s().click("ExitBut");
    newStore();
    alphaAndBeta();
    calculate({{0, "12.5"}});
    EXPECT_EQ(tableLines().front(), "Alpha (100%)  Annual return 0.86% Time-weighted 0.86%");
    EXPECT_EQ(tableLines().back().find("* more"), std::string::npos);
}

TEST_F(CurrentValueReport, EachFundsWeightInTheWhole) {
    struct Case {
        const char* what;
        RecordEntryValues first;
        RecordEntryValues second;
        const char* firstTitle;
        const char* secondTitle;
    };
    // Both funds are priced at 10.00 a share.
    const Case cases[] = {
        {"300 and 100",
         {"B", "02/02/2002", money(10), money(30), {}, {}},
         {"B", "02/03/2002", money(10), money(10), {}, {}},
         "A (75%)  Annual return 0.00% Time-weighted 0.00%",
         "B (25%)  Annual return 0.00% Time-weighted 0.00%"},
        {"100 and 200",
         {"B", "02/02/2002", money(10), money(10), {}, {}},
         {"B", "02/03/2002", money(10), money(20), {}, {}},
         "A (33.33%)  Annual return 0.00% Time-weighted 0.00%",
         "B (66.66%)  Annual return 0.00% Time-weighted 0.00%"},
        // Shares held below 0 cancel the whole value: there is nothing to divide by.
        {"100 and -100",
         {"B", "02/02/2002", money(10), money(10), {}, {}},
         {"U", "02/03/2002", money(1), money(10), {}, {}},
         "A (0%)  Annual return 0.00% Time-weighted 0.00%",
         // No cash went in or out: no rate.
         "B (0%)  Annual return n/a Time-weighted n/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newStore();
        store().putRecord(++store().RecCount, makeRecord(addFund("A"), c.first));
        store().putRecord(++store().RecCount, makeRecord(addFund("B"), c.second));
        calculate({{0, "10"}, {1, "10"}});
        ASSERT_TRUE(s().app().isLoaded("Table"));
        const Lines lines = tableLines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], c.firstTitle);
        EXPECT_EQ(lines[3], c.secondTitle);
        s().click("ExitBut");
    }
}

TEST_F(CurrentValueReport, PercentsOverCostOverPurchasesOrAHundred) {
    struct Case {
        const char* fund;
        RecordEntryValues record;
        const char* percent;  // the last column of the fund's figures
    };
    const Case cases[] = {
        // 29.00 gained on 49.00 received: no purchases to take the percent over
        {"Only sales", {"S", "03/01/2003", money(5), money(10), money(1), {}}, "  -59.18"},
        // no cost at all
        {"Shares as dividend", {"D", "03/01/2003", money(5), money(10), {}, {}}, "  100.00"},
        {"Cash dividend", {"C", "03/01/2003", {}, {}, {}, money(30)}, " -100.00"},
    };
    for (const Case& c : cases)
        store().putRecord(++store().RecCount, makeRecord(addFund(c.fund), c.record));
    calculate({{0, "2"}, {1, "5"}});
    const Lines lines = tableLines();
    ASSERT_EQ(lines.size(), 14u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(cases[k].fund);
        EXPECT_EQ(lines[3 * k + 1].substr(67), cases[k].percent);
    }
    // More received than paid in total: the 109.00 gained is taken over the 30.00 of
    // dividends, the only book value that is not a sale.
    EXPECT_EQ(lines[10].substr(67), " -363.33");
    s().click("ExitBut");

    // A total cost of 0 never shows 100 percent, unlike the fund.
    newStore();
    store().putRecord(++store().RecCount, makeRecord(addFund("Dividends"), cases[1].record));
    calculate({{0, "5"}});
    const Lines zero = tableLines();
    ASSERT_EQ(zero.size(), 8u);
    EXPECT_EQ(zero[1].substr(67), "  100.00");
    EXPECT_EQ(zero[4].substr(67), "    0.00");
}

TEST_F(CurrentValueReport, CalculateKeepsThePricesAndTheFormShowsThemAgain) {
    alphaAndBeta();
    openCurrentValue();
    // Each box starts at the fund's latest record price: Alpha's purchase, Beta's sale.
    EXPECT_EQ(box(0), "   10.0000");
    EXPECT_EQ(box(1), "    9.0000");
    EXPECT_FALSE(s().control("CurrValue", "InCurrVal", 2).visible);
    s().click("CancButt");
    EXPECT_TRUE(fundSession().Prices.empty()) << "nothing is kept without a Calculate";
    EXPECT_FALSE(fundSession().FileChanged);

    calculate({{0, "12.5"}, {1, "7"}});
    const long today = tk::dateValue(kReportDay);
    EXPECT_EQ(fundSession().Prices.pricesOf("Alpha")[0], (DayPrice{today, money(12.5)}));
    EXPECT_EQ(fundSession().Prices.pricesOf("Beta")[0], (DayPrice{today, money(7)}));
    EXPECT_TRUE(fundSession().FileChanged);
    s().click("ExitBut");

    // A price typed but not calculated is not kept: the kept one comes back.
    fundSession().FileChanged = false;
    openCurrentValue();
    EXPECT_EQ(s().control("CurrValue", "CFund", 0).caption, "Alpha");
    EXPECT_EQ(box(0), "   12.5000");
    EXPECT_EQ(box(1), "    7.0000");
    s().click("InCurrVal", 0);
    s().key(tk::KeyBackspace);  // as the first key, it empties the box
    EXPECT_EQ(box(0), "");
    s().click("CancButt");
    EXPECT_EQ(fundSession().FundTotals(1, 2), Currency());
    openCurrentValue();
    EXPECT_EQ(box(0), "   12.5000");

    // The same prices again are nothing new to save.
    s().click("CurValOK");
    EXPECT_EQ(fundSession().Prices.size(), 2u);
    EXPECT_FALSE(fundSession().FileChanged);
}

TEST_F(CurrentValueReport, EnterMovesOnAndTheFirstKeyReplacesThePrice) {
    for (const char* name : {"One", "Two", "Three"})
        addRecord(addFund(name), "B", "04/04/2004", 1, 1);
    openCurrentValue();
    s().click("InCurrVal", 0);
    for (int i = 0; i < 3; ++i) {
        s().type(std::to_string(5 + i));
        s().enter();
    }
    EXPECT_TRUE(s().control("CurrValue", "CurValOK", -1).hasFocus());
    EXPECT_EQ(box(0), "    5.0000");
    EXPECT_EQ(box(2), "    7.0000");

    const int beeps = s().beeps();
    s().click("InCurrVal", 0);
    s().type("x");
    EXPECT_EQ(s().beeps(), beeps + 1);
    EXPECT_EQ(box(0), "") << "a refused first key still empties the box";
    s().click("InCurrVal", 1);
    EXPECT_EQ(box(0), "     .0000");
    s().type("8.25");
    EXPECT_EQ(box(1), "8.25");
    s().tab();
    EXPECT_EQ(box(1), "    8.2500");
    EXPECT_EQ(fundSession().FundTotals(2, 2), money(8.25));
    EXPECT_EQ(fundSession().FundTotals(3, 2), money(7));
}

TEST_F(CurrentValueReport, AMissingPriceIsRefusedAndTheNextCalculateStartsAfresh) {
    addRecord(addFund("Priced"), "B", "05/05/2005", 10, 10);
    // Shares given as a dividend tell no price.
    addRecord(addFund("Unpriced"), "D", "05/05/2005", 0, 10);
    openCurrentValue();
    typePrice(0, "10");
    s().queueKey(tk::KeyEnter);
    s().click("CurValOK");
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().lastMessage().text, "Check missing entry");
    EXPECT_EQ(s().lastMessage().title, "Entry Error");
    EXPECT_EQ(s().lastMessage().kind, 0);
    EXPECT_FALSE(s().app().isLoaded("Table"));
    EXPECT_TRUE(s().control("CurrValue", "InCurrVal", 0).hasFocus());
    EXPECT_EQ(fundSession().FundTotals(1, 0), Currency());
    EXPECT_EQ(fundSession().FundTotals(1, 2), money(10));

    typePrice(1, "20");
    s().click("CurValOK");
    ASSERT_TRUE(s().app().isLoaded("Table"));
    EXPECT_EQ(fundSession().FundTotals(1, 0), money(10)) << "shares summed once";
    EXPECT_EQ(fundSession().FundTotals(31, 3), money(300));
}

TEST_F(CurrentValueReport, GraphOfTheGainsAndBackToTheFundMenu) {
    alphaAndBeta();
    calculate({{0, "12.5"}});
    s().click("DrwGraph");
    ASSERT_TRUE(s().app().isLoaded("Fundgraph"));
    EXPECT_EQ(s().app().form("Fundgraph").caption, "Fund Profit Trend Indicator");
    EXPECT_TRUE(s().messages().empty()) << "the gains hold a positive value";
    s().click("Command2");
    s().click("ExitBut");
    EXPECT_EQ(s().app().topForm()->name(), "FundMenu");
    EXPECT_FALSE(s().app().isLoaded("Table"));
}

}  // namespace

namespace {

TEST_F(CurrentValueReport, AValueBeyondTheNumberRangeLeavesTheFormToTryAgain) {
    addRecord(addFund("Large"), "B", "06/06/2006", 1, 10000);
    openCurrentValue();
    // Beyond any amount: refused on leaving the box, the price stays as it was.
    typePrice(0, "123456789012345678901");
    s().tab();
    EXPECT_EQ(box(0), "    1.0000");  // the purchase's
    EXPECT_EQ(fundSession().FundTotals(1, 2), money(1));

    // 10,000 shares at 99,999,999,999.00 are worth more than an amount can hold.
    typePrice(0, "99999999999");
    s().queueKey(tk::KeyEnter);
    s().click("CurValOK");
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().lastMessage().text, "Overflow");
    EXPECT_EQ(s().lastMessage().title, "Error");
    EXPECT_TRUE(s().app().isLoaded("CurrValue"));
    EXPECT_FALSE(s().app().isLoaded("Table"));
    EXPECT_EQ(fundSession().FundTotals(1, 0), Currency());

    typePrice(0, "2");
    s().click("CurValOK");
    ASSERT_TRUE(s().app().isLoaded("Table"));
    EXPECT_EQ(fundSession().FundTotals(31, 3), money(20000)) << "shares summed once";
}

}  // namespace

namespace {

// The report's figures at the limits of their fields: whole, or a row of "*" as wide as the
// field, never cut. One fund bought 1,000 shares for 1,000.00 (or a million for a million).
TEST_F(CurrentValueReport, FiguresShowWholeOrAsARowOfStars) {
    struct Case {
        const char* what;
        double shares;
        const char* price;
        const char* screenFund;
        const char* screenTotal;
        const char* paperFund;
        const char* paperTotal;
    };
    const Case cases[] = {
        // Every figure fills its field or less: whole, even where it meets the one before.
        {"a gain of 1,500,000.00", 1000, "1501",
         "      1,000.0000      1,000.00  1,501.00001,501,000.00 1,500,000.00********",
         "Total 1,000.0000     $1,000.00           $1,501,000.00$1,500,000.00********",
         "          1,000.000      1,000.00 1501.0000 1,501,000.00 1,500,000.00150000.00",
         "Total    1,000.0000     $1,000.00          $1,501,000.00$1,500,000.00150000.00"},
        {"a gain of 15,000,000.00", 1000, "15001",
         "      1,000.0000      1,000.00 15,001.0000************15,000,000.00********",
         "Total 1,000.0000     $1,000.00           **********************************",
         "          1,000.000      1,000.0015001.000015,001,000.0015,000,000.00*********",
         "Total    1,000.0000     $1,000.00         $15,001,000.00**********************"},
        {"a value of 12,345,670,000.00", 1000000, "12345.67",
         "  1,000,000.0000  1,000,000.00 12,345.6700*********************************",
         "Total*********** $1,000,000.00           **********************************",
         "       ************  1,000,000.0012345.6700***********************************",
         "Total1,000,000.0000 $1,000,000.00         ************************************"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newStore();
        addRecord(addFund("Limit"), "B", "12/20/2016", 1, c.shares);
        calculate({{0, c.price}});
        ASSERT_TRUE(s().app().isLoaded("Table"));
        const Lines screen = tableLines();
        ASSERT_EQ(screen.size(), 8u);
        EXPECT_EQ(screen[1], c.screenFund);
        EXPECT_EQ(screen[4], c.screenTotal);
        const Lines paper = printPage("Limits");
        ASSERT_GE(paper.size(), 21u);
        EXPECT_EQ(paper[13], c.paperFund);
        EXPECT_EQ(paper[17], c.paperTotal);
        s().click("ExitBut");
    }
}

}  // namespace

namespace {

// A name too long for the line is cut so that its weight and its return stay whole: 1,000.00
// paid in 730 days before the report's day and worth 1,210.00 returns 10 % a year.
TEST_F(CurrentValueReport, ALongNameIsCutAndTheReturnStaysWhole) {
    const std::string name(90, 'N');
    addRecord(addFund(name), "B", "12/20/2024", 10, 100);
    calculate({{0, "12.1"}});
    const std::string tail = " (100%)  Annual return 10.00% Time-weighted 10.00%";
    EXPECT_EQ(tableLines()[0], name.substr(0, 77 - tail.size()) + tail);
    const Lines paper = printPage("Cut");
    ASSERT_GE(paper.size(), 12u);
    EXPECT_EQ(paper[11], name.substr(0, 78 - tail.size()) + tail);
}

}  // namespace
