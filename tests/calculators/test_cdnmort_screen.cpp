// The loan and mortgage screen as a person uses it from the main menu: the worked payments of
// each compounding period, the loan's groups of twelve months with Next, the term limits, the
// failure path, help, graph, the printed report over two pages and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/loans.h"
#include "calculators/vmortgag.h"
#include "screen_test_support.h"
#include "shell/calcframe.h"
#include "shell/masks.h"
#include "shell/settings.h"
#include "support/screen_model.h"
#include "toolkit/session.h"
#include "windows/vgraphs.h"

namespace {

using screen_test::crlfLines;
using screen_test::placed;
using screen_test::rj;
using screen_test::sp;

// A table row on screen: the row number in 5, then the three figures in 15, 8 blanks apart.
std::string screenRow(const std::string& row, const std::string& interest,
                      const std::string& principal, const std::string& balance) {
    // The widths add up to 5 + 8+15 + 8+15 + 8+15 = 74, the same as the rule under the table.
    // Figures are passed without padding; one longer than 15 is not cut and pushes the rest to the
    // right.
    return rj(row, 5) + sp(8) + rj(interest, 15) + sp(8) + rj(principal, 15) + sp(8) +
           rj(balance, 15);
}

// A printed table row: the first cell at column 3, the three amounts in 14 at 16, 41 and 65.
std::string printedRow(const std::string& first, const std::string& interest,
                       const std::string& principal, const std::string& balance) {
    // The amounts end at columns 29, 54 and 78. The first cell is not justified here, so a row
    // number has to arrive padded to 3, as in "  1", while "Total:" is passed as it is.
    return placed(
        {{3, first}, {16, rj(interest, 14)}, {41, rj(principal, 14)}, {65, rj(balance, 14)}});
}

class CdnMortScreen : public ::testing::Test {
  protected:
    // "Canadian" opens the mortgage tables, "LoanPmt" the loan payments.
    void open(const char* button) { s.click(button); }
    void enter(const char* field, const char* keys) {
        s.click(field);
        s.type(keys);
        s.tab();
    }
    void pickPeriod(int item) { s.pickItem("Comperiod", item); }
    void calculate() { s.click("Calc3"); }
    void next() {
        ASSERT_EQ(s.control("Help4").caption, "&Next");
        s.click("Help4");
    }
    std::string text(const char* name) { return s.control(name).text(); }
    std::string caption(const char* name) { return s.control(name).caption; }
    const CdnMort& screen() { return screenOf<CdnMort>(s, "CdnMort"); }
    const CalcModel& model() { return screen().model(); }
    Currency slot(int i) { return screen().inputValues()(i); }
    std::vector<std::string> rows() { return crlfLines(text("TxtBox")); }
    // The payoff line under the totals, its lines joined again. Each fits the result box's 77
    // columns (so the box never breaks one of them itself) and each after the first starts
    // under the first one's text.
    std::string payoffLine() {
        const std::vector<std::string> lines = rows();
        auto at = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.starts_with(" Total:"); });
        if (at == lines.end()) return "";
        std::string joined;
        for (++at; at != lines.end(); ++at) {
            EXPECT_LE(at->size(), 77u) << *at;
            EXPECT_TRUE(at->size() > 1 && (*at)[0] == ' ' && (*at)[1] != ' ') << *at;
            joined += *at;  // the blank broken at leads the next line
        }
        return joined;
    }
    bool commandsShown() { return s.control("Ptr3").visible && s.control("Graph").visible; }
    // The table drawn (the graph window opens and is closed), then printed: its first page.
    std::vector<std::string> drawnThenPrinted() {
        s.click("Graph");
        EXPECT_EQ(s.app().topForm()->name(), "Fundgraph");
        if (s.app().topForm()->name() == "Fundgraph") s.app().topForm()->unload();
        s.queueKeys("y");
        s.click("Ptr3");
        if (s.printed().size() != 1) return {};
        return screen_test::pages(s.printed()[0])[0];
    }

    tk::Session s{registerAllForms, "Menu"};
};

TEST_F(CdnMortScreen, MortgageOfTwentyFiveYearsCompoundedSemiAnnually) {
    open("Canadian");
    EXPECT_EQ(s.app().topForm()->caption, "Mortgage Tables");
    EXPECT_EQ(caption("Label1"), " Amount of Mortgage");
    EXPECT_EQ(caption("Label3"), " Term in Years");
    EXPECT_EQ(text("InPrincipal"), "  $100,000.00");
    EXPECT_EQ(text("InTerm"), "           25");
    pickPeriod(3);
    EXPECT_EQ(text("Comperiod"), " SemiAnnually");
    calculate();

    EXPECT_EQ(caption("InMonthPI"), "     $894.49");
    EXPECT_EQ(caption("TotYear"), "  $10,733.88");
    EXPECT_EQ(text("Header4"),
              "   Year             Interest              Principal            Outstanding\r\n"
              "    #                Payment                Payment                Balance");
    const auto lines = rows();
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], screenRow("1", "9,754.62", "979.23", "99,020.77"));
    EXPECT_EQ(lines[25], " " + std::string(73, '\xC4'));
    EXPECT_EQ(lines[26].substr(0, 16), " Total:" + sp(9));
    EXPECT_EQ(lines[26].substr(lines[26].size() - 15), rj("$0.00", 15));
    // Summed in single precision, the principal comes to the amount within a cent.
    EXPECT_NEAR(model().NumTable(26, 3).toDouble(), 100000, 0.01);
    EXPECT_LE(model().NumTable(26, 3), money(100000));
    EXPECT_EQ(caption("Help4"), "&Help ");
    EXPECT_TRUE(commandsShown());
    EXPECT_EQ(model().ItemCount, 25);
    EXPECT_EQ(screen().chartKind(), ChartKind::YearStartValues);
    EXPECT_EQ(model().NumTable(26, 1), money(25));
}

// The texts are compared with their padding: the period fills 13 characters, and the yearly figure
// is 12 times the rounded payment, for example 12 x 908.70 = 10,904.40.
struct PeriodCase {
    int item;
    const char* text;
    const char* payment;
    const char* year;
};

// Amount, rate and term stay the same, and only the period changes. The fewer times a year the
// same 10% is compounded, the lower the payment, from 908.70 monthly to 878.50 annually.
TEST_F(CdnMortScreen, EachCompoundingPeriodGivesItsOwnPayment) {
    const PeriodCase cases[] = {
        {0, "      Monthly", "     $908.70", "  $10,904.40"},
        {1, "    BiMonthly", "     $905.79", "  $10,869.48"},
        {2, "    Quarterly", "     $902.91", "  $10,834.92"},
        {3, " SemiAnnually", "     $894.49", "  $10,733.88"},
        {4, "     Annually", "     $878.50", "  $10,542.00"},
    };
    open("Canadian");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        pickPeriod(c.item);
        EXPECT_EQ(text("Comperiod"), c.text);
        // In the first round nothing has been calculated yet; from the second on this shows that
        // the pick removed the payment of the period before.
        EXPECT_EQ(caption("InMonthPI"), "") << "a pick clears the payment";
        calculate();
        EXPECT_EQ(caption("InMonthPI"), c.payment);
        EXPECT_EQ(caption("TotYear"), c.year);
    }
}

TEST_F(CdnMortScreen, TwelveMonthLoanIsOneCompleteGroup) {
    open("LoanPmt");
    EXPECT_EQ(s.app().topForm()->caption, "Monthly Payments on a Loan");
    EXPECT_EQ(caption("Label1"), " Amount of Loan");
    EXPECT_EQ(caption("Label3"), " Term in Months");
    EXPECT_EQ(text("InPrincipal"), "   $10,000.00");
    EXPECT_EQ(text("InTerm"), "           12");
    calculate();
    EXPECT_EQ(caption("InMonthPI"), "     $879.16");
    EXPECT_EQ(text("Header4").substr(0, 8), "   Month");
    const auto lines = rows();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], screenRow("1", "83.33", "795.83", "9,204.17"));
    EXPECT_EQ(lines[11].substr(0, 5), "   12");
    EXPECT_EQ(caption("Help4"), "&Help ");
    EXPECT_TRUE(commandsShown());
    EXPECT_EQ(model().ItemCount, 12);
}

// The counts cover month rows only; the rule and the totals line come on top of them.
struct GroupCase {
    const char* months;
    std::vector<int> groupRows;  // rows shown by Calculate and by each Next after it
};

TEST_F(CdnMortScreen, LoanShowsTwelveMonthsAtATimeWithTotalsFromMonthOne) {
    const GroupCase cases[] = {
        {"24", {12, 12}},
        {"30", {12, 12, 6}},
        {"480", std::vector<int>(40, 12)},  // the longest loan
    };
    open("LoanPmt");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.months) + " months");
        const int months = std::stoi(c.months);
        enter("InTerm", c.months);
        calculate();
        const std::string header = text("Header4");
        const std::string payment = caption("InMonthPI");
        int first = 1;
        for (std::size_t g = 0; g < c.groupRows.size(); ++g) {
            SCOPED_TRACE(testing::Message() << "group " << g + 1);
            if (g > 0) next();
            const bool last = g + 1 == c.groupRows.size();
            const int shown = c.groupRows[g];
            const auto lines = rows();
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(shown) + 2);
            EXPECT_EQ(lines[0].substr(0, 5), rj(std::to_string(first), 5));
            EXPECT_EQ(caption("Help4"), last ? "&Help " : "&Next");
            EXPECT_EQ(commandsShown(), last);
            // The totals row stands after the group and sums every month from the first.
            const int totals = first + shown;
            double interest = 0;
            for (int k = 1; k < totals; ++k) interest += model().NumTable(k, 2).toDouble();
            EXPECT_EQ(model().NumTable(totals, 1), money(totals - 1));
            EXPECT_NEAR(model().NumTable(totals, 2).toDouble(), interest, 0.05);
            EXPECT_EQ(text("Header4"), header) << "Next keeps the column titles";
            EXPECT_EQ(caption("InMonthPI"), payment);
            first = totals;
        }
        EXPECT_EQ(first, months + 1);
        EXPECT_EQ(model().ItemCount, months);
        EXPECT_LE(model().NumTable(months + 1, 3), money(10000));
        EXPECT_NEAR(model().NumTable(months + 1, 3).toDouble(), 10000, 0.01);
        EXPECT_NEAR(model().NumTable(months, 4).toDouble(), 0, 0.01);
    }
}

// A plain function pointer is enough because the lambdas capture nothing; each gets the session as
// its argument.
struct PendingNextCase {
    const char* what;
    void (*act)(tk::Session&);
};

TEST_F(CdnMortScreen, AnyNewEntryTakesBackAPendingNext) {
    const PendingNextCase cases[] = {
        {"typing a rate",
         [](tk::Session& s) {
             s.click("InRate");
             s.type("8");
         }},
        {"picking a period", [](tk::Session& s) { s.pickItem("Comperiod", 2); }},
        {"a key in the period",
         [](tk::Session& s) {
             s.click("Comperiod");
             s.type("x");
         }},
        {"picking a term", [](tk::Session& s) { s.pickItem("InTerm", 1); }},
    };
    open("LoanPmt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter("InTerm", "36");
        calculate();
        ASSERT_EQ(caption("Help4"), "&Next");
        ASSERT_FALSE(commandsShown());
        c.act(s);
        EXPECT_EQ(caption("Help4"), "&Help ");
        EXPECT_TRUE(commandsShown());
        EXPECT_EQ(text("TxtBox"), "");
        EXPECT_EQ(caption("InMonthPI"), "");
        EXPECT_EQ(model().ItemCount, 0);
    }
}

TEST_F(CdnMortScreen, PeriodBoxTakesNoTypingAndEnterMovesToCalculate) {
    open("Canadian");
    calculate();
    s.click("Comperiod");
    const int before = s.beeps();
    s.type("q");
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_EQ(text("Comperiod"), "      Monthly");
    EXPECT_EQ(text("TxtBox"), "");
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("Calc3"));
    s.enter();  // Enter on the focused button calculates
    EXPECT_EQ(model().ItemCount, 25);
}

TEST_F(CdnMortScreen, TypingAfterAPeriodPickReplacesTheTerm) {
    open("Canadian");
    pickPeriod(3);
    enter("InTerm", "30");
    EXPECT_EQ(text("InTerm"), "           30");
    EXPECT_EQ(slot(3), money(30));
}

TEST_F(CdnMortScreen, EnterWalksTheFields) {
    open("Canadian");
    s.click("InPrincipal");
    s.type("250000");
    s.enter();
    s.type("7");
    s.enter();
    s.type("30");
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("Comperiod"));
    EXPECT_EQ(text("InPrincipal"), "  $250,000.00");
    EXPECT_EQ(text("InRate"), "         7.00%");
    EXPECT_EQ(text("InTerm"), "           30");
    EXPECT_EQ(slot(1), money(250000));
    EXPECT_EQ(slot(2), money(7));
    EXPECT_EQ(slot(3), money(30));
}

struct LimitCase {
    const char* button;
    const char* term;
    const char* refusal;  // "" when the term is accepted
};

TEST_F(CdnMortScreen, TermLimitsOfFiftyYearsAndFourHundredEightyMonths) {
    const LimitCase cases[] = {
        {"Canadian", "50", ""}, {"Canadian", "51", "Wrong entry, 50 Years limit."},
        {"LoanPmt", "60", ""},  // months are not held to the 50-year test
        {"LoanPmt", "480", ""}, {"LoanPmt", "481", "Wrong entry, 40 Years limit."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " term " + c.term);
        open(c.button);
        const std::string title = s.app().topForm()->caption;
        calculate();  // a table on screen first
        enter("InTerm", c.term);
        const auto before = s.messages().size();
        if (*c.refusal) s.queueKey(tk::KeyEnter);
        calculate();
        if (*c.refusal) {
            ASSERT_EQ(s.messages().size(), before + 1);
            EXPECT_EQ(s.lastMessage().text, c.refusal);
            EXPECT_EQ(s.lastMessage().title, title);
            EXPECT_EQ(text("TxtBox"), "");
            EXPECT_EQ(caption("InMonthPI"), "");
            EXPECT_EQ(model().ItemCount, 0) << "a refusal runs no closing steps";
        } else {
            EXPECT_EQ(s.messages().size(), before);
            EXPECT_NE(text("TxtBox"), "");
            EXPECT_EQ(model().ItemCount, std::stoi(c.term));
            EXPECT_EQ(screen().chartKind(), ChartKind::YearStartValues);
        }
        s.click("ExitButt");
    }
}

TEST_F(CdnMortScreen, FailureShowsWrongEntryAndStillRunsTheClosingSteps) {
    open("Canadian");
    enter("InPrincipal", "900000000000000");  // 25 years of interest leave the Currency range
    s.queueKey(tk::KeyEnter);
    calculate();
    EXPECT_EQ(s.lastMessage().text, "Wrong entry, try again");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(screen().chartKind(), ChartKind::YearStartValues);
    EXPECT_EQ(model().ItemCount, 25);  // the term, though no table was built
    EXPECT_EQ(caption("Help4"), "&Help ");
    enter("InPrincipal", "100000");  // and the screen goes on
    calculate();
    EXPECT_EQ(caption("InMonthPI"), "     $908.70");
}

// The figure of a table line whose last character is at `end`: back to the blank before it.
std::string figureEndingAt(const std::string& line, std::size_t end) {
    if (end >= line.size()) return "";
    const std::size_t blank = line.rfind(' ', end);
    return line.substr(blank + 1, end - blank);
}

struct WholeFigureCase {
    const char* button;
    const char* amount;
    const char* extra;
    std::vector<std::pair<const char*, const char*>> shown;  // a field's text or a caption
    const char* totalInterest;
};

// Every figure shows whole, in room its line has free where the field's usual width is too
// small, or else as a row of "*": never cut. The table's figures keep their right edges.
TEST_F(CdnMortScreen, FiguresShowWholeOrAsARowOfStars) {
    const WholeFigureCase cases[] = {
        {"Canadian", "1000000", "0", {{"InMonthPI", "   $8,491.46"}}, "$3,075,900.75"},
        {"LoanPmt",
         "123456789.5",
         "12345678.9",
         {{"InPrincipal", "$123,456,789.50"},
          {"InExtra", "$12,345,678.90"},
          {"InMonthPI", "$10,853,813.19"},
          {"TotYear", "$130,245,800.00"}},
         "$3,370,518.00"},
        {"LoanPmt",
         "20000000000",
         "0",
         {{"InPrincipal", "*************"},
          {"InMonthPI", "$1,758,317,745.99"},
          {"TotYear", "************"}},
         "$1,099,812,864.00"},
        {"LoanPmt", "1000", "1234567890", {{"InExtra", "*************"}}, "$8.33"},
    };
    for (const WholeFigureCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.amount + " extra " + c.extra);
        open(c.button);
        enter("InPrincipal", c.amount);
        enter("InTerm", *c.button == 'C' ? "40" : "12");
        enter("InExtra", c.extra);
        calculate();
        for (const auto& [name, expected] : c.shown) {
            const tk::Control& shown = s.control(name);
            EXPECT_EQ(shown.kind() == tk::ControlKind::Label ? shown.caption : shown.text(),
                      expected)
                << name;
        }
        const std::vector<std::string> lines = rows();
        const int rowCount = model().ItemCount;
        ASSERT_GT(lines.size(), static_cast<std::size_t>(rowCount + 1));
        for (int k = 1; k <= rowCount; ++k) {
            for (int col = 2; col <= 4; ++col) {
                const std::size_t end = 27 + 23 * static_cast<std::size_t>(col - 2);
                EXPECT_EQ(figureEndingAt(lines[k - 1], end),
                          formatMask(model().NumTable(k, col), "#,###,##0.00"))
                    << "row " << k << " column " << col;
            }
        }
        const std::string& totals = lines[rowCount + 1];
        EXPECT_EQ(figureEndingAt(totals, 27), c.totalInterest) << totals;
        EXPECT_EQ(figureEndingAt(totals, 50),
                  formatMask(model().NumTable(rowCount + 1, 3), "$#,###,##0.00"))
            << totals;
        s.click("ExitButt");
    }
}

struct OverRangeCase {
    const char* button;
    const char* rate;
    const char* term;
};

// A table one of whose figures, however far on, would leave the Currency range is refused at
// Calculate: no rows, no payment, no Next that would fail later.
TEST_F(CdnMortScreen, AnOverRangeTableIsRefusedOnceAtCalculate) {
    const OverRangeCase cases[] = {{"LoanPmt", "99", "480"}, {"Canadian", "99", "40"}};
    for (const OverRangeCase& c : cases) {
        SCOPED_TRACE(c.button);
        open(c.button);
        calculate();  // a table of the sample values on screen first
        enter("InPrincipal", "900000000000000");
        enter("InRate", c.rate);
        enter("InTerm", c.term);
        const auto before = s.messages().size();
        s.queueKey(tk::KeyEnter);
        calculate();
        ASSERT_EQ(s.messages().size(), before + 1);
        EXPECT_EQ(s.lastMessage().text, "Wrong entry, try again");
        for (const char* box : {"TxtBox", "Header4"}) EXPECT_EQ(text(box), "") << box;
        for (const char* label : {"InMonthPI", "TotYear"}) EXPECT_EQ(caption(label), "") << label;
        EXPECT_EQ(caption("Help4"), "&Help ");
        s.queueKey(tk::KeyEnter);
        s.click("Graph");
        EXPECT_EQ(s.lastMessage().text, "No Data, Calculate");
        s.click("ExitButt");
    }
}

// 12,000 over 12 months without interest: twelve payments of 1,000, drawn and printed.
TEST_F(CdnMortScreen, InterestFreeLoanIsAnOrdinaryTable) {
    open("LoanPmt");
    enter("InPrincipal", "12000");
    enter("InRate", "0");
    calculate();
    // The streamed text is evaluated only if the check fails, so the last message is not asked for
    // when there is none.
    EXPECT_TRUE(s.messages().empty()) << s.lastMessage().text;
    EXPECT_EQ(caption("InMonthPI"), "   $1,000.00");
    EXPECT_EQ(caption("TotYear"), "  $12,000.00");
    const auto lines = rows();
    ASSERT_EQ(lines.size(), 14u);
    for (int month = 1; month <= 12; ++month) {
        // Month 1 leaves 11,000.00. The last month is written apart because the pattern would give
        // "0,000.00".
        const std::string balance = month == 12 ? "0.00" : std::to_string(12 - month) + ",000.00";
        EXPECT_EQ(lines[month - 1], screenRow(std::to_string(month), "0.00", "1,000.00", balance));
    }
    // The label part is 16 wide and the interest 12, which makes 28 = 5 + 8 + 15, so the figure
    // ends under the interest column of the rows.
    EXPECT_EQ(lines[13], " Total:" + sp(9) + rj("$0.00", 12) + sp(8) + rj("$12,000.00", 15) +
                             sp(8) + rj("$0.00", 15));
    EXPECT_EQ(caption("Help4"), "&Help ");
    EXPECT_TRUE(commandsShown());

    const auto printed = drawnThenPrinted();
    ASSERT_FALSE(printed.empty());
    // The page starts with 19 heading lines, index 0 to 18, with the payment at 11. Month 1 is
    // therefore at 19 and month 12 at 30. Paper writes zero as "$.00" where the screen shows
    // "$0.00".
    EXPECT_EQ(printed[11],
              placed({{3, "Monthly Principal and Interest Payment"}, {50, rj("$1,000.00", 14)}}));
    EXPECT_EQ(printed[19], printedRow("  1", "$.00", "$1,000.00", "$11,000.00"));
    EXPECT_EQ(printed[30], printedRow(" 12", "$.00", "$1,000.00", "$.00"));
    EXPECT_EQ(printed.back(), printedRow("Total:", "$.00", "$12,000.00", "$.00"));
}

TEST_F(CdnMortScreen, HelpTextsOfBothModesAndExitHelp) {
    open("Canadian");
    s.click("Help4");
    EXPECT_EQ(caption("Help4"), "Exit &Help");
    EXPECT_FALSE(s.control("Ptr3").visible);
    EXPECT_FALSE(s.control("Graph").visible);
    EXPECT_EQ(text("Header4"), "\r\nSample entry shown below.");
    auto help = crlfLines(text("TxtBox"));
    ASSERT_EQ(help.size(), 18u);
    EXPECT_EQ(help[1], " Amount of Mortgage.      $100,000.00");
    EXPECT_EQ(help[7], " Compounding Period.     SemiAnnually");
    EXPECT_EQ(help[8], " Extra each Month.              $0.00  or more, to pay it off sooner");
    EXPECT_EQ(help[11], " and the remaining Balance of the Mortgage.");
    EXPECT_EQ(help[15], " American = Monthly, Canadian = SemiAnnually.");
    EXPECT_EQ(help[17], sp(35) + "End");
    s.click("Help4");
    EXPECT_EQ(caption("Help4"), "&Help ");
    EXPECT_TRUE(commandsShown());
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(text("Header4"), "");
    s.click("ExitButt");

    open("LoanPmt");
    s.click("Help4");
    help = crlfLines(text("TxtBox"));
    ASSERT_EQ(help.size(), 19u);
    EXPECT_EQ(help[1], " Principal Amount of Loan.  $10,000.00");
    EXPECT_EQ(help[5], " Term in Months.                    48");
    EXPECT_EQ(help[8], " Extra each Month.               $0.00  or more, to pay it off sooner");
    EXPECT_EQ(help[12],
              " with accumulated totals. Press Next button, changed from Help, for more.");
    EXPECT_EQ(help[14],
              " Open Compounding Periods for Interest Compounding Periods. See How to use");
    EXPECT_EQ(help[18], sp(35) + "End");
    calculate();  // Calculate ends the help
    EXPECT_EQ(caption("Help4"), "&Help ");
    EXPECT_FALSE(model().HelpShown);
    EXPECT_EQ(model().ItemCount, 12);
}

// Three outcomes in turn: no table, a table over 30 rows, and one of 25 years that is drawn.
TEST_F(CdnMortScreen, GraphTakesAtMostThirtyRows) {
    open("LoanPmt");
    s.queueKey(tk::KeyEnter);
    s.click("Graph");
    EXPECT_EQ(s.lastMessage().text, "No Data, Calculate");
    EXPECT_EQ(s.lastMessage().title, "Help");

    enter("InTerm", "36");
    calculate();
    // 36 months are three groups, and the graph button is hidden until the last one, so Next is
    // pressed twice before the limit can be tried.
    next();
    next();
    s.queueKey(tk::KeyEnter);
    s.click("Graph");
    EXPECT_EQ(s.lastMessage().text, "30 Year/Month limit.");
    EXPECT_EQ(s.lastMessage().title, "Graph");
    s.click("ExitButt");

    open("Canadian");
    calculate();
    s.click("Graph");
    EXPECT_EQ(s.app().topForm()->name(), "Fundgraph");
}

TEST_F(CdnMortScreen, ExitGoesBackToTheMenu) {
    open("LoanPmt");
    calculate();
    s.click("ExitButt");
    EXPECT_EQ(s.app().topForm()->name(), "Menu");
    open("Canadian");  // opened again, in the other mode, from its Load
    EXPECT_EQ(text("InTerm"), "           25");
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(slot(1), money(100000));
}

// --- the printed report ---

struct YearRow {
    // The amounts are the printed texts with their dollar sign and without padding; the test adds
    // the padding when it builds the rows.
    int year;
    const char* interest;
    const char* principal;
    const char* balance;
};

// 100,000 at 10% over 50 years compounded semi-annually, worked out year by year from the
// payment formula (monthly rate 1.05^(1/6) - 1, payment $822.74).
const YearRow kFiftyYears[] = {
    {1, "$9,794.35", "$78.54", "$99,921.46"},     {2, "$9,786.30", "$86.59", "$99,834.86"},
    {3, "$9,777.42", "$95.47", "$99,739.39"},     {4, "$9,767.64", "$105.26", "$99,634.14"},
    {5, "$9,756.85", "$116.04", "$99,518.09"},    {6, "$9,744.96", "$127.94", "$99,390.15"},
    {7, "$9,731.84", "$141.05", "$99,249.10"},    {8, "$9,717.38", "$155.51", "$99,093.59"},
    {9, "$9,701.44", "$171.45", "$98,922.14"},    {10, "$9,683.87", "$189.02", "$98,733.12"},
    {11, "$9,664.49", "$208.40", "$98,524.72"},   {12, "$9,643.13", "$229.76", "$98,294.96"},
    {13, "$9,619.58", "$253.31", "$98,041.65"},   {14, "$9,593.62", "$279.27", "$97,762.37"},
    {15, "$9,564.99", "$307.90", "$97,454.47"},   {16, "$9,533.43", "$339.46", "$97,115.02"},
    {17, "$9,498.64", "$374.25", "$96,740.76"},   {18, "$9,460.28", "$412.62", "$96,328.15"},
    {19, "$9,417.99", "$454.91", "$95,873.24"},   {20, "$9,371.36", "$501.54", "$95,371.70"},
    {21, "$9,319.95", "$552.94", "$94,818.76"},   {22, "$9,263.27", "$609.62", "$94,209.14"},
    {23, "$9,200.79", "$672.11", "$93,537.03"},   {24, "$9,131.90", "$741.00", "$92,796.03"},
    {25, "$9,055.94", "$816.95", "$91,979.08"},   {26, "$8,972.21", "$900.69", "$91,078.39"},
    {27, "$8,879.89", "$993.01", "$90,085.39"},   {28, "$8,778.10", "$1,094.79", "$88,990.60"},
    {29, "$8,665.89", "$1,207.01", "$87,783.59"}, {30, "$8,542.17", "$1,330.73", "$86,452.86"},
    {31, "$8,405.77", "$1,467.13", "$84,985.74"},  // 1,467.125: a half cent goes up
    {32, "$8,255.39", "$1,617.51", "$83,368.23"}, {33, "$8,089.59", "$1,783.30", "$81,584.93"},
    {34, "$7,906.81", "$1,966.09", "$79,618.84"}, {35, "$7,705.28", "$2,167.61", "$77,451.23"},
    {36, "$7,483.10", "$2,389.79", "$75,061.44"}, {37, "$7,238.15", "$2,634.75", "$72,426.70"},
    {38, "$6,968.09", "$2,904.81", "$69,521.89"}, {39, "$6,670.34", "$3,202.55", "$66,319.34"},
    {40, "$6,342.08", "$3,530.81", "$62,788.53"}, {41, "$5,980.17", "$3,892.72", "$58,895.81"},
    {42, "$5,581.17", "$4,291.72", "$54,604.08"}, {43, "$5,141.27", "$4,731.62", "$49,872.46"},
    {44, "$4,656.28", "$5,216.62", "$44,655.84"}, {45, "$4,121.57", "$5,751.32", "$38,904.52"},
    {46, "$3,532.06", "$6,340.83", "$32,563.69"}, {47, "$2,882.13", "$6,990.76", "$25,572.93"},
    {48, "$2,165.58", "$7,707.32", "$17,865.61"}, {49, "$1,375.58", "$8,497.32", "$9,368.29"},
    {50, "$504.60", "$9,368.29", "$.00"},
};

// Printed at the top of the rows on both pages, so it stands here once.
const std::string kYearTitles =
    "  Year          Interest Paid           Principal Paid                 Balance";
// Two blanks and 76 dashes reach column 78, where the balance column ends.
const std::string kPrintRule = "  " + std::string(76, '-');

// --- an extra each month ---

struct ExtraCase {
    // The entries are kept as the keys to type, and the payment as the caption with its padding.
    const char* button;
    const char* amount;
    const char* rate;
    const char* term;
    const char* extra;
    const char* payment;
    std::vector<int> groupRows;  // rows shown by Calculate and by each Next after it
    const char* line;            // under the totals of the last group
};

TEST_F(CdnMortScreen, AnExtraEachMonthShowsTheShorterTableAndWhatItSaved) {
    const ExtraCase cases[] = {
        {"Canadian",
         "200000",
         "6",
         "30",
         "200",
         "   $1,199.10",
         {21},
         " Extra $200.00 a month: paid off in 21 years, 9 years early; interest saved "
         "$79,800.50."},
        {"LoanPmt",
         "15000",
         "8",
         "60",
         "100",
         "     $304.15",
         {12, 12, 12, 7},
         " Extra $100.00 a month: paid off in 43 months, 17 months early; interest saved "
         "$958.26."},
        {"LoanPmt",
         "12000",
         "0",
         "12",
         "500",
         "   $1,000.00",
         {8},
         " Extra $500.00 a month: paid off in 8 months, 4 months early; interest saved $0.00."},
        // More than the amount: one row.
        {"Canadian",
         "100000",
         "10",
         "25",
         "150000",
         "     $908.70",
         {1},
         " Extra $150,000.00 a month: paid off in 1 month, 24 years 11 months early; interest "
         "saved $171,776.89."},
        {"LoanPmt",
         "10000",
         "10",
         "12",
         "20000",
         "     $879.16",
         {1},
         " Extra $20,000.00 a month: paid off in 1 month, 11 months early; interest saved "
         "$466.57."},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.amount + " extra " + c.extra);
        open(c.button);
        enter("InPrincipal", c.amount);
        enter("InRate", c.rate);
        enter("InTerm", c.term);
        enter("InExtra", c.extra);
        calculate();
        EXPECT_EQ(caption("InMonthPI"), c.payment);
        int first = 1;
        for (std::size_t g = 0; g < c.groupRows.size(); ++g) {
            if (g > 0) next();
            const bool last = g + 1 == c.groupRows.size();
            const auto lines = rows();
            const auto totalsLine = static_cast<std::size_t>(c.groupRows[g]) + 1;
            ASSERT_GT(lines.size(), totalsLine);
            EXPECT_EQ(lines[0].substr(0, 5), rj(std::to_string(first), 5));
            EXPECT_EQ(lines[totalsLine].substr(0, 7), " Total:");
            EXPECT_EQ(caption("Help4"), last ? "&Help " : "&Next");
            EXPECT_EQ(commandsShown(), last);
            EXPECT_EQ(payoffLine(), last ? c.line : "");
            first += c.groupRows[g];
        }
        EXPECT_EQ(model().ItemCount, first - 1) << "the rows shown";
        EXPECT_NEAR(model().NumTable(first - 1, 4).toDouble(), 0, 0.00005);
        s.click("ExitButt");
    }
}

TEST_F(CdnMortScreen, ExtraFieldTakesAnAmountAsTheAmountFieldDoes) {
    open("Canadian");
    EXPECT_EQ(text("InExtra"), sp(8) + "$0.00");
    EXPECT_EQ(slot(kExtraSlot), money(0));
    // In the tab order after the period, before Calculate.
    s.click("Comperiod");
    s.tab();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("InExtra"));
    s.tab();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("Calc3"));

    calculate();
    s.click("InExtra");
    const int before = s.beeps();
    s.type("-");  // refused, and still the first key of an entry
    EXPECT_EQ(s.beeps() - before, 1);
    EXPECT_EQ(text("TxtBox"), "");
    EXPECT_EQ(caption("InMonthPI"), "");
    s.type("1234.5");
    s.enter();
    EXPECT_EQ(s.app().topForm()->focused(), &s.control("Calc3"));
    EXPECT_EQ(text("InExtra"), sp(4) + "$1,234.50");
    EXPECT_EQ(slot(kExtraSlot), money(1234.5));
    s.enter();  // Calculate
    EXPECT_EQ(model().ItemCount, 5);
    EXPECT_EQ(payoffLine().substr(0, 28), " Extra $1,234.50 a month: pa");
}

// An extra of $0.00, typed or left as loaded, changes no figure and adds no line.
TEST_F(CdnMortScreen, NoExtraIsTheTableAsBefore) {
    for (const char* button : {"Canadian", "LoanPmt"}) {
        SCOPED_TRACE(button);
        open(button);
        enter("InTerm", "30");
        calculate();
        const std::string table = text("TxtBox");
        const Table<Currency> numbers = model().NumTable;
        enter("InExtra", "0");
        EXPECT_EQ(text("InExtra"), sp(8) + "$0.00");
        calculate();
        EXPECT_EQ(text("TxtBox"), table);
        EXPECT_EQ(rows().back().substr(0, 7), " Total:");
        EXPECT_EQ(model().ItemCount, 30);
        for (int row = 1; row <= 31; ++row)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(model().NumTable(row, col), numbers(row, col)) << row << " " << col;
        s.click("ExitButt");
    }
}

// 10,000 at 10% over 36 months with $200.00 more each month: paid off in month 21, so the
// table can be drawn, and the report prints the rows shown and the payoff.
TEST_F(CdnMortScreen, GraphAndReportFollowTheRowsShown) {
    open("LoanPmt");
    enter("InTerm", "36");
    enter("InExtra", "200");
    calculate();
    next();
    ASSERT_EQ(caption("Help4"), "&Help ");
    const int shown = model().ItemCount;
    ASSERT_EQ(shown, 21);
    EXPECT_EQ(payoffLine(),
              " Extra $200.00 a month: paid off in 21 months, 15 months early; interest saved "
              "$677.17.");
    const auto printed = drawnThenPrinted();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[15], placed({{3, "Extra Payment each Month"}, {50, rj("$200.00", 14)}}));
    EXPECT_EQ(printed[21].substr(0, 5), "    1");
    EXPECT_EQ(printed[20 + shown].substr(0, 5), "   21");
    EXPECT_EQ(printed[21 + shown], kPrintRule);
    EXPECT_EQ(printed[23 + shown].substr(0, 8), "  Total:");
    // Wider than the paper's 80 columns, the payoff line breaks after "early;".
    EXPECT_EQ(printed[24 + shown],
              "  Extra $200.00 a month: paid off in 21 months, 15 months early;");
    EXPECT_EQ(printed[25 + shown], "  interest saved $677.17.");
    EXPECT_EQ(printed.size(), 26u + shown);
}

TEST_F(CdnMortScreen, MortgageReportRunsOverTwoPagesWithItsHeadingRepeated) {
    open("Canadian");
    enter("InTerm", "50");
    pickPeriod(3);
    calculate();
    ASSERT_EQ(settings().PrintLinesPerPage, 59);
    s.queueKeys("y");
    s.click("Ptr3");
    ASSERT_EQ(s.printed().size(), 1u);
    const auto pages = screen_test::pages(s.printed()[0]);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[2].empty()) << "the document ends with a new page";

    std::vector<std::string> first = {
        "",
        sp(34) + " Mortgage Table",
        "",
        placed({{3, "Amount of Mortgage"}, {50, rj("$100,000.00", 14)}}),
        "",
        placed({{3, "Annual Interest Rate (%)"}, {50, rj("10.00%", 15)}}),
        "",
        placed({{3, "Term in Years"}, {50, rj("50", 14)}}),
        "",
        placed({{3, "Compounding Periods"}, {50, rj("SemiAnnually", 14)}}),
        "",
        placed({{3, "Monthly Principal and Interest Payment"}, {50, rj("$822.74", 14)}}),
        "",
        placed({{3, "Total of Monthly Payments over One Year"}, {50, rj("$9,872.88", 14)}}),
        "",
        "",
        kYearTitles,
        kPrintRule,
        "",
    };
    std::vector<std::string> second = {"", kYearTitles, kPrintRule};
    for (const YearRow& r : kFiftyYears) {
        auto& page = r.year <= 41 ? first : second;
        page.push_back(
            printedRow(rj(std::to_string(r.year), 3), r.interest, r.principal, r.balance));
    }
    second.push_back(kPrintRule);
    second.push_back("");
    second.push_back(printedRow("Total:", "$393,644.66", "$100,000.00", "$.00"));

    ASSERT_EQ(first.size(), 60u);  // 19 heading lines and 41 rows
    ASSERT_EQ(pages[0].size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) EXPECT_EQ(pages[0][k], first[k]) << k;
    ASSERT_EQ(pages[1].size(), second.size());
    for (std::size_t k = 0; k < second.size(); ++k) EXPECT_EQ(pages[1][k], second[k]) << k;
}

TEST_F(CdnMortScreen, AnsweringNoPrintsNothing) {
    open("Canadian");
    calculate();
    s.queueKeys("n");
    s.click("Ptr3");
    EXPECT_EQ(s.lastMessage().text, "Want to continue printout");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_EQ(model().ItemCount, 25);
}

}  // namespace
