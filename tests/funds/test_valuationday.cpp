// The day the current value is worked on: the prices known by then fill the form, the report
// counts the records up to it, keeps the prices with it and shows both returns, and its value
// over time is drawn from the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "shell/chart.h"

namespace {

using Lines = std::vector<std::string>;
using fundtest::countHolding;

class ValuationDay : public fundtest::FundReports {
  protected:
    std::string box(int i) { return s().control("CurrValue", "InCurrVal", i).text(); }
    std::string dayBox() { return s().control("CurrValue", "InValDate", -1).text(); }
    std::string focused() {
        const tk::Control* c = s().app().focused();
        return c ? c->name() + (c->index() >= 0 ? std::to_string(c->index()) : "") : "";
    }
    // Types a day into the day box; the box is left by the next click or key.
    void typeDay(const std::string& day) {
        s().click("InValDate");
        for (int i = 0; i < 12; ++i) s().key(tk::KeyBackspace);
        s().type(day);
    }
    static long day(const char* date) { return tk::dateValue(date); }
    // The worked case: 100 shares at 10.00, 100 more at 12.00 a year later, and a purchase
    // after the day to value on; valued at 11.00 on 01/03/2022.
    void workedReport() {
        const int fund = addFund("Steady");
        addRecord(fund, "B", "01/02/2020", 10, 100);
        addRecord(fund, "B", "01/04/2021", 12, 100);
        addRecord(fund, "B", "06/01/2022", 15, 1000);
        openCurrentValue();
        typeDay("01/03/2022");
        s().click("InCurrVal", 0);
        s().type("11");
        s().click("CurValOK");
    }
};

TEST_F(ValuationDay, TheDayBoxStandsBeforeThePricesYetThePricesHaveTheFocus) {
    addRecord(addFund("One"), "B", "04/04/2004", 1, 1);
    addRecord(addFund("Two"), "B", "04/04/2004", 2, 1);
    openCurrentValue();
    EXPECT_EQ(dayBox(), kReportDay);
    EXPECT_EQ(s().control("CurrValue", "LabValDate", -1).caption, " &Valued on");
    EXPECT_EQ(focused(), "InCurrVal0");
    s().alt('v');
    EXPECT_EQ(focused(), "InValDate");
    s().tab();
    EXPECT_EQ(focused(), "InCurrVal0");
    s().key(tk::KeyBackTab);
    EXPECT_EQ(focused(), "InValDate");
    s().enter();
    EXPECT_EQ(focused(), "InCurrVal0");

    // A day that is no date is refused as a record's is: the day before comes back.
    typeDay("13/45/2020");
    s().queueKey(tk::KeyEnter);
    s().click("InCurrVal", 1);
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().lastMessage().title, "Invalid Date");
    EXPECT_EQ(dayBox(), kReportDay);
    EXPECT_EQ(focused(), "InValDate");
    const int beeps = s().beeps();
    s().type("x\"");
    EXPECT_EQ(s().beeps(), beeps + 2);
}

TEST_F(ValuationDay, ChangingTheDayShowsThePricesKnownOnIt) {
    const int alpha = addFund("Alpha");
    const int beta = addFund("Beta");
    const int gamma = addFund("Gamma");
    addRecord(alpha, "B", "01/10/2020", 10, 100);
    addRecord(alpha, "S", "03/10/2020", 11, 10);
    addRecord(beta, "B", "02/01/2020", 20, 10);
    addRecord(gamma, "C", "02/01/2020", 0, 0, 0, 30);  // cash: no price
    addRecord(alpha, "B", "05/10/2020", 0, 5);         // a zero price is no price
    fundSession().Prices.keep({{"Alpha", day("02/15/2020"), money(10.5)},
                               {"Beta", day("03/10/2020"), money(21)},  // beside a record
                               {"Gamma", day("06/30/2020"), money(4)}});
    openCurrentValue();
    struct Case {
        const char* day;
        const char* alpha;
        const char* beta;
        const char* gamma;
    };
    const Case cases[] = {
        {"01/09/2020", "", "", ""},  // before everything
        {"01/10/2020", "   10.0000", "", ""},
        {"02/20/2020", "   10.5000", "   20.0000", ""},  // kept, then the record's
        {"03/10/2020", "   11.0000", "   21.0000", ""},
        {"12/31/2020", "   11.0000", "   21.0000", "    4.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        typeDay(c.day);
        s().click("InCurrVal", 0);  // leaving the day box refills the prices
        EXPECT_EQ(dayBox(), c.day);
        EXPECT_EQ(box(0), c.alpha);
        EXPECT_EQ(box(1), c.beta);
        EXPECT_EQ(box(2), c.gamma);
    }

    // A price typed stays while the day stays; a new day shows the prices known on it.
    s().click("InCurrVal", 1);
    s().type("25");
    s().click("InValDate");
    s().click("InCurrVal", 0);
    EXPECT_EQ(box(1), "   25.0000");
    EXPECT_EQ(fundSession().FundTotals(beta, 2), money(25));
    typeDay("02/20/2020");
    s().click("InCurrVal", 0);
    EXPECT_EQ(box(1), "   20.0000");
    EXPECT_EQ(fundSession().FundTotals(beta, 2), money(20));
}

// The prices are kept by name: a sort renumbers the funds, each keeps its own prices.
TEST_F(ValuationDay, SortedFundsKeepTheirPrices) {
    addRecord(addFund("Zed"), "B", "01/10/2020", 10, 1);
    addRecord(addFund("Able"), "B", "01/10/2020", 20, 1);
    fundSession().Prices.keep(
        {{"Zed", day("12/31/2020"), money(11)}, {"Able", day("12/31/2020"), money(22)}});
    s().click("SortRec");
    ASSERT_EQ(fundNames(), (std::vector<std::string>{"Able", "Zed"}));
    EXPECT_EQ(fundSession().Prices.size(), 2u);
    openCurrentValue();
    EXPECT_EQ(box(0), "   22.0000");
    EXPECT_EQ(box(1), "   11.0000");
}

TEST_F(ValuationDay, TheReportCountsTheRecordsUpToTheDayAndShowsBothReturns) {
    workedReport();
    ASSERT_TRUE(s().app().isLoaded("Table"));
    const Lines lines = tableLines();
    // 2,200.00 paid in is worth 2,200.00: no money-weighted gain; the fund's price rose by
    // 20 % in the first year and fell by 1/12 in the second, 10 % over two years.
    const Lines expected = {
        "Steady (100%)  Annual return 0.00% Time-weighted 4.87%",
        "        200.0000      2,200.00     11.0000    2,200.00          .00     .00",
        "",
        screenRule(0, 75),
        "Total   200.0000     $2,200.00               $2,200.00         $.00    0.00",
        "",
        "Annual return of all funds 0.00% (money-weighted, valued 01/03/2022)",
        "Time-weighted return of all funds 4.87% a year",
    };
    EXPECT_EQ(lines, expected);
    const Lines paper = printPage("Worked");
    EXPECT_EQ(countHolding(paper, "Steady (100%)  Annual return 0.00% Time-weighted 4.87%"), 1);
    EXPECT_EQ(countHolding(paper, "Time-weighted return of all funds 4.87% a year"), 1);
    const CsvTable table = reportTable(day("01/03/2022"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][2], "200.0000");
    EXPECT_EQ(table.rows[0][8], "0.00");
    EXPECT_EQ(table.rows[0][9], "4.87");
    EXPECT_EQ(table.rows[1][9], "4.87");

    // The price is kept with the day, and marks the work unsaved.
    EXPECT_EQ(fundSession().Prices.pricesOf("Steady")[0], (DayPrice{day("01/03/2022"), money(11)}));
    EXPECT_TRUE(fundSession().FileChanged);
}

TEST_F(ValuationDay, NoPeriodThatCountsIsNotApplicable) {
    // Bought on the day valued: no period before it.
    addRecord(addFund("New"), "B", kReportDay, 10, 5);
    openCurrentValue();
    s().click("CurValOK");
    const Lines lines = tableLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "New (100%)  Annual return n/a Time-weighted n/a");
    EXPECT_EQ(lines.back(), "Time-weighted return of all funds n/a");
    EXPECT_EQ(reportTable(day(kReportDay)).rows[1][9], "");
}

TEST_F(ValuationDay, AFullHistoryIsToldAndTheReportStillShows) {
    addRecord(addFund("Alpha"), "B", "01/02/2020", 10, 100);
    std::vector<FundPrice> many;
    for (std::size_t i = 0; i < kMaxKeptPrices; ++i)
        many.push_back({"Other", day("01/01/1900") + static_cast<long>(i), money(1)});
    fundSession().Prices.keep(many);
    openCurrentValue();
    s().click("InCurrVal", 0);
    s().type("12");
    s().queueKey(tk::KeyEnter);
    s().click("CurValOK");
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().lastMessage().text, kPriceHistoryFullText);
    EXPECT_TRUE(s().app().isLoaded("Table"));
    EXPECT_EQ(fundSession().Prices.size(), kMaxKeptPrices);
    EXPECT_TRUE(fundSession().Prices.pricesOf("Alpha").empty());
    EXPECT_FALSE(fundSession().FileChanged);
}

TEST_F(ValuationDay, F5DrawsTheValueOverTimeUpToTheDay) {
    workedReport();
    s().app().refresh();
    EXPECT_NE(s().terminal().hint.find("F5 value chart"), std::string::npos) << s().terminal().hint;
    s().key(tk::KeyF5);
    ASSERT_TRUE(s().app().isLoaded("Fundgraph"));
    EXPECT_EQ(s().app().form("Fundgraph").caption, "Value of all Funds over Time");
    // Month ends from January 2020 (24 months before the day), then the day itself.
    const std::string labels = s().control("Fundgraph", "Text1", -1).text();
    const Lines names = splitLines(labels);
    ASSERT_GE(names.size(), 25u);
    EXPECT_EQ(names[0], " 01/2020");
    EXPECT_EQ(names[23], std::string(47, ' ') + "12/2021");
    EXPECT_EQ(names[24], std::string(49, ' ') + "01/03/2022");
    s().click("Command2");

    // The record display has no value chart.
    s().click("ExitBut");
    display(0);
    const int charts = s().app().isLoaded("Fundgraph");
    s().key(tk::KeyF5);
    EXPECT_EQ(s().app().isLoaded("Fundgraph"), charts);
}

}  // namespace

namespace {

// Thirty-odd years of year ends are more bars than the picture holds: the latest stay, the
// valuation day last.
TEST(ValueChart, ALongHistoryKeepsItsLatestBars) {
    std::vector<std::string> labels;
    std::vector<double> values;
    for (int year = 1980; year < 2026; ++year) {
        labels.push_back(std::to_string(year));
        values.push_back(year);
    }
    labels.push_back("12/20/2026");
    values.push_back(1);
    const ChartData chart = ValueOverTimeChart(labels, values);
    EXPECT_EQ(chart.kind, ChartKind::ValueOverTime);
    ASSERT_EQ(chart.bars.size(), kMostValueBars);
    ASSERT_EQ(chart.names.size(), kMostValueBars);
    EXPECT_EQ(chart.names.front(), std::to_string(2026 - static_cast<int>(kMostValueBars) + 1));
    EXPECT_EQ(chart.names.back(), "12/20/2026");
    EXPECT_EQ(chart.bars.back(), 1.0f);
    EXPECT_TRUE(ValueOverTimeChart({}, {}).bars.empty());
}

}  // namespace
