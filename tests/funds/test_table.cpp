// The table window's record display: lines and headings, pages of 50 with running totals,
// the average cost, a fund's current value, printing a page and leaving the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "funds/vtexttbl.h"
#include "report_fixture.h"

namespace {

using fundtest::FundReports;
using Lines = std::vector<std::string>;

// Each heading stands right-aligned over its column, the screen's in 77 columns.
const std::string kScreenHeading1 =
    " Trans-        Trade      Share       Number      Comm  Cash Div         Book";
// Both heading lines end their words at the same columns as the record values: date 20, price 31,
// shares 44, fees 54, cash 64 and book value 77. Changing a column's width means changing both
// lines and the expected records below.
const std::string kScreenHeading2 =
    " action         Date      Price       Shares      Fees     Total        Value";
// On paper the columns end at 19, 30, 42, 53, 64 and 78, because there is no leading blank, shares
// have three decimals and amounts carry a dollar sign. The dashed rule of 78 matches the last of
// them.
const std::string kPrintHeading1 =
    "Transaction   Trade      Share      Number       Comm   Cash Div          Book";
const std::string kPrintHeading2 =
    "Type           Date      Price      Shares       Fees      Total         Value";
// The last record's line end and two more leave two empty lines above the advice.
const std::string kAdvice[] = {"",
                               "",
                               " Display shows Pages of 50 records each.",
                               "",
                               " To see next Page, press Next Page.",
                               "",
                               " For printout, press To Printer and current Page will be printed."};

// The print text's opening for a fund, after the blank line and the header.
Lines printOpening(const std::string& header, const std::string& fund) {
    // These are ten lines, so a page's first record stands at index 10 of the printed text. The
    // tests below count on that when they index into a page. The fund name has a fixed indent of
    // 25 and is not centred.
    return {"",         header, "", "", blanks(25) + fund, "", kPrintHeading1, kPrintHeading2,
            dashes(78), ""};
}

// The first list is taken by value, so the caller's list stays as it was and the extended copy is
// returned.
Lines joined(Lines first, const Lines& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Tests fill the store, open the window with display and then read its boxes or print it. display
// takes a choice counted from 0, so fund 1 is display(0), and -1 stands for all records.
class TableWindow : public FundReports {
  protected:
    // Alpha holds a purchase, a sale and a cash dividend; Beta's purchase lies between them.
    void alphaAndBeta() {
        // addFund returns the fund's number, which its records must carry. With Beta's record
        // second in the store, the display has to pick records by fund and cannot take a
        // consecutive run.
        const int alpha = addFund("Alpha Growth");
        const int beta = addFund("Beta");
        addRecord(alpha, "B", "01/15/1995", 10, 100, 25);
        addRecord(beta, "B", "03/01/1995", 5, 10);
        addRecord(alpha, "S", "06/30/1995", 12.5, 40, 10);
        addRecord(alpha, "C", "12/31/1995", 0, 0, 0, 30);
    }
};

TEST_F(TableWindow, OneFundsRecordsOnScreenAndOnPaper) {
    alphaAndBeta();
    display(0);
    EXPECT_EQ(nameHeader(), "Alpha Growth");
    EXPECT_EQ(headings(), kScreenHeading1 + "\r\n" + kScreenHeading2 + "\r\n");
    const Lines screen = {
        " Bought   01/15/1995    10.0000     100.0000     25.00      0.00     1,025.00",
        " Sold     06/30/1995    12.5000     -40.0000     10.00      0.00      -490.00",
        " Cash Div 12/31/1995     0.0000       0.0000      0.00     30.00       -30.00",
        screenRule(1, 76),
        " Total:" + blanks(23) + blanks(7) + "60.0000" + blanks(19) + blanks(7) + "$505.00",
        "",
        "",
        " Average Cost per Share   =   $8.4167",
    };
    EXPECT_EQ(tableLines(), screen);
    EXPECT_TRUE(visible("DrwGraph"));
    EXPECT_EQ(s().control("Table", "DrwGraph", -1).caption, "&Current Value");
    EXPECT_FALSE(visible("Continue"));

    const Lines paper = joined(
        printOpening("My Header", "Alpha Growth"),
        {
            "Bought   01/15/1995     $10.00     100.000     $25.00      $0.00     $1,025.00",
            "Sold     06/30/1995     $12.50     -40.000     $10.00      $0.00      -$490.00",
            "Cash Div 12/31/1995      $0.00       0.000      $0.00     $30.00       -$30.00",
            dashes(78),
            "",
            "Total:" + blanks(24) + blanks(5) + "60.0000" + blanks(23) + blanks(6) + "$505.00",
            "",
            "",
            "Average Cost per Share   =     $8.4167",
            "\f",
        });
    EXPECT_EQ(printPage("My Header"), paper);
}

TEST_F(TableWindow, FiftyRecordsFillAPageAndNextPageShowsOnlyTheTotals) {
    const int fund = addFund("Steady");
    const int other = addFund("Other");
    for (int i = 1; i <= 50; ++i) {
        addRecord(fund, "B", "02/01/1996", 1, 1);
        if (i % 10 == 0) addRecord(other, "B", "02/01/1996", 7, 7);
    }
    display(0);
    Lines page = tableLines();
    ASSERT_EQ(page.size(), 57u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(page[i].substr(0, 10), " Bought   ") << i;
    EXPECT_EQ(Lines(page.begin() + 50, page.end()), Lines(std::begin(kAdvice), std::end(kAdvice)));
    EXPECT_TRUE(visible("Continue"));
    EXPECT_FALSE(visible("DrwGraph"));

    // The first page prints without totals, under the header typed for it.
    const Lines first = printPage("Steady Page");
    ASSERT_EQ(first.size(), 10u + 50u + 2u);
    EXPECT_EQ(Lines(first.begin(), first.begin() + 10), printOpening("Steady Page", "Steady"));
    EXPECT_EQ(first[59],
              "Bought   02/01/1996      $1.00       1.000      $0.00      $0.00         $1.00");

    s().click("Continue");
    const Lines totals = {
        screenRule(1, 76),
        " Total:" + blanks(23) + blanks(7) + "50.0000" + blanks(19) + blanks(8) + "$50.00",
        "",
        "",
        " Average Cost per Share   =   $1.0000",
    };
    EXPECT_EQ(tableLines(), totals);
    EXPECT_FALSE(visible("Continue"));
    EXPECT_TRUE(visible("DrwGraph"));

    // After Next Page the header is not asked again: the first page's is printed.
    const Lines second = printPage("");
    EXPECT_EQ(second, joined(printOpening("Steady Page", "Steady"),
                             {dashes(78), "",
                              "Total:" + blanks(24) + blanks(5) + "50.0000" + blanks(23) +
                                  blanks(7) + "$50.00",
                              "", "", "Average Cost per Share   =     $1.0000", "\f"}));
}

TEST_F(TableWindow, AllRecordsInPagesOf50_50And20WithTotalsOverAll) {
    for (const char* name : {"One", "Two", "Three"}) addFund(name);
    // Each record holds as many shares as its own number, so the share figure tells which record a
    // line shows. i % 3 + 1 spreads the records over the three funds in turn.
    for (int i = 1; i <= 120; ++i) addRecord(i % 3 + 1, "B", "03/03/1997", 2, i);
    display(-1);
    EXPECT_EQ(nameHeader(), "All Records");

    struct Page {
        int records;
        std::string firstShares;
    };
    // The running position must carry over between pages: after 50 records the next page opens
    // with record 51, and the one after that with record 101.
    const Page pages[] = {{50, "       1.0000"}, {50, "      51.0000"}, {20, "     101.0000"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.firstShares);
        const Lines lines = tableLines();
        EXPECT_EQ(fundtest::countHolding(lines, " Bought  "), page.records);
        // lines[0] is read next, so an empty page has to stop the test here.
        ASSERT_FALSE(lines.empty());
        // A page starts with the record after the last one of the page before.
        EXPECT_EQ(lines[0].substr(31, 13), page.firstShares);
        // Only a full page has a Next Page button to click. The last page, with 20 records, ends
        // the loop without a click.
        if (page.records == 50) {
            EXPECT_TRUE(visible("Continue"));
            s().click("Continue");
        }
    }
    const Lines last = tableLines();
    // 20 records, the rule, the total, two empty lines and the average make 25, which puts the
    // total at index 21 and the average at 24.
    ASSERT_EQ(last.size(), 25u);
    // 1 + 2 + ... + 120 shares at 2.00 each
    EXPECT_EQ(last[21], " Total:" + blanks(23) + blanks(4) + "7,260.0000" + blanks(19) + blanks(4) +
                            "$14,520.00");
    EXPECT_EQ(last[24], " Average Cost per Share   =   $2.0000");
    EXPECT_FALSE(visible("Continue"));
    EXPECT_FALSE(visible("DrwGraph")) << "no current value over several funds";
}

TEST_F(TableWindow, AverageCostOnlyForSharesHeldAtAPositiveCost) {
    struct Case {
        const char* fund;
        std::vector<RecordEntryValues> records;
        const char* average;
    };
    const Case cases[] = {
        {"Only sales",
         {{"S", "04/01/1998", money(5), money(10), money(1), {}},
          {"S", "04/02/1998", money(4), money(5), {}, {}}},
         "    $.0000"},
        {"Sold above cost",
         {{"B", "04/01/1998", money(1), money(10), {}, {}},
          {"S", "04/02/1998", money(10), money(5), {}, {}}},
         "    $.0000"},
        {"All sold",
         {{"B", "04/01/1998", money(10), money(10), {}, {}},
          {"S", "04/02/1998", money(8), money(10), {}, {}}},
         "    $.0000"},
        {"Held", {{"B", "04/01/1998", money(10), money(3), money(1), {}}}, "  $10.3333"},
        // Held means more than 0.001 shares: 0.01 paid for exactly 0.001 shares is no average.
        {"0.001 left",
         {{"B", "04/01/1998", money(10), money(10), {}, {}},
          {"S", "04/02/1998", money(10), money(9.999), {}, {}}},
         "    $.0000"},
        {"0.002 left",
         {{"B", "04/01/1998", money(10), money(10), {}, {}},
          {"S", "04/02/1998", money(10), money(9.998), {}, {}}},
         "  $10.0000"},
    };
    const int funds = static_cast<int>(std::size(cases));
    for (const Case& c : cases) addFund(c.fund);
    for (int k = 1; k <= funds; ++k)
        for (const auto& entry : cases[k - 1].records) {
            const int r = ++store().RecCount;
            store().putRecord(r, makeRecord(k, entry));
        }
    for (int k = 1; k <= funds; ++k) {
        SCOPED_TRACE(cases[k - 1].fund);
        display(k - 1);
        EXPECT_EQ(tableLines().back(),
                  std::string(" Average Cost per Share   =") + cases[k - 1].average);
        s().click("ExitBut");
    }
    // The sales alone: 15 shares out for 69.00 in.
    display(0);
    EXPECT_EQ(tableLines()[3],
              " Total:" + blanks(23) + blanks(6) + "-15.0000" + blanks(19) + blanks(7) + "-$69.00");
}

// Large values keep a blank between them on screen and on paper: a book value of a million,
// a sale of ten thousand shares, a five-figure dividend and price, each whole.
TEST_F(TableWindow, ValuesNeverRunIntoEachOther) {
    const int fund = addFund("Large");
    addRecord(fund, "B", "01/15/1995", 1219.32, 1000, 26.19);  // 1,219,320.00 + 26.19
    addRecord(fund, "S", "11/02/1995", 25, 10000, 50);         // -250,000.00 + 50.00
    addRecord(fund, "C", "12/31/1995", 0, 0, 0, 12345.67);
    addRecord(fund, "B", "02/01/1996", 12345.67, 1);
    display(0);
    const Lines screen = {
        " Bought   01/15/1995 1,219.3200   1,000.0000     26.19      0.00 1,219,346.19",
        " Sold     11/02/1995    25.0000 -10,000.0000     50.00      0.00  -249,950.00",
        " Cash Div 12/31/1995     0.0000       0.0000      0.00 12,345.67   -12,345.67",
        " Bought   02/01/1996 12,345.6700      1.0000      0.00      0.00    12,345.67",
        screenRule(1, 76),
        // 1,000 - 10,000 + 1 shares; 1,219,346.19 - 249,950.00 - 12,345.67 + 12,345.67
        " Total:" + blanks(23) + "   -8,999.0000" + blanks(19) + "   $969,396.19",
        "",
        "",
        " Average Cost per Share   =    $.0000",
    };
    EXPECT_EQ(tableLines(), screen);
    // The box shows each line whole: client row 3 of the window is screen row 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s().row(4 + i).substr(1, 77), screen[i]) << i;

    const Lines paper = printPage("Big");
    // After the opening and four records come seven lines: rule, blank, total, two blanks, average
    // and form feed. That places the total at index 16.
    ASSERT_EQ(paper.size(), 10u + 4u + 7u);
    EXPECT_EQ(Lines(paper.begin() + 10, paper.begin() + 14),
              (Lines{
                  "Bought   01/15/1995  $1,219.32   1,000.000     $26.19      $0.00 $1,219,346.19",
                  "Sold     11/02/1995     $25.00 -10,000.000     $50.00      $0.00  -$249,950.00",
                  "Cash Div 12/31/1995      $0.00       0.000      $0.00 $12,345.67   -$12,345.67",
                  "Bought   02/01/1996 $12,345.67       1.000      $0.00      $0.00    $12,345.67",
              }));
    EXPECT_EQ(paper[16], "Total:" + blanks(24) + " -8,999.0000" + blanks(23) + "  $969,396.19");
}

TEST_F(TableWindow, CurrentValueOfTheFundIsAppendedEachTimeItIsAsked) {
    const int fund = addFund("Income Fund");
    addRecord(fund, "B", "05/05/1999", 10, 100);
    display(0);
    const std::string page = tableText();

    // Cancelled: nothing is appended.
    s().queueClick("InCurVal", "NoAccept");
    s().click("DrwGraph");
    EXPECT_EQ(tableText(), page);

    // Bought for 1,000.00, worth 1,250.00 at 12.50.
    const std::string valueLine = blanks(5) + " $12.5000" + blanks(8) + "   $1,250.00" +
                                  blanks(11) + "   $250.00" + blanks(11) + " 25.00";
    const std::string block =
        "\r\n\r\n\r\n"
        " Current Price               Value               Gain $           "
        "Gain %\r\n" +
        screenRule(1, 71) + "\r\n" + valueLine + "\r\n";
    currentValueAt("12.5");
    EXPECT_EQ(tableText(), page + block);
    EXPECT_TRUE(s().control("Table", "TextBox", -1).hasFocus());
    currentValueAt("12.5");
    EXPECT_EQ(tableText(), page + block + block);

    const Lines paper = printPage("Value");
    const std::string printed = blanks(6) + " $12.5000" + blanks(12) + "   $1,250.00" + blanks(12) +
                                "   $250.00" + blanks(13) + " 25.00";
    EXPECT_EQ(fundtest::countHolding(paper, "Current Price                   Value"), 2);
    EXPECT_EQ(fundtest::countHolding(paper, printed), 2);
    EXPECT_EQ(paper.end()[-3], printed);
}

TEST_F(TableWindow, CurrentValuePercentsAndWhatCannotBeCalculated) {
    const int sales = addFund("Sales only");
    // The book value is -10 x 5 + 1 = -49, with no purchase behind it.
    addRecord(sales, "S", "06/01/2000", 5, 10, 1);
    const int sold = addFund("Sold at a loss");
    addRecord(sold, "B", "06/01/2000", 10, 10);
    addRecord(sold, "S", "06/02/2000", 8, 10);

    // Sales alone leave no book value of purchases to take a percent over.
    display(0);
    const std::string page = tableText();
    currentValueAt("3", true);
    // The message comes in place of a result, so the page must stay untouched.
    EXPECT_EQ(tableText(), page);
    ASSERT_FALSE(s().messages().empty());
    EXPECT_EQ(s().lastMessage().text, "Cannot Calculate");
    EXPECT_EQ(s().lastMessage().title, "Error");
    EXPECT_EQ(s().lastMessage().kind, 0);
    s().click("ExitBut");

    // Every share sold for 20.00 less than was paid: all of the cost is lost; -100.00 is
    // one more than the percent's six characters, and the end of the line has room for it.
    display(1);
    // No shares remain, so the price does not matter and the value is 0. The cost left over is 100
    // - 80 = 20, the gain is 0 - 20 = -20, and -20 over 20 is -100.00 percent.
    currentValueAt("9");
    EXPECT_EQ(tableLines().back(), blanks(5) + "  $9.0000" + blanks(8) + "        $.00" +
                                       blanks(11) + "   -$20.00" + blanks(11) + "-100.00");
}

TEST_F(TableWindow, PrintingStopsAtNoACancelledHeaderOrAFailingPrinter) {
    alphaAndBeta();
    display(0);

    s().queueKeys("n");
    s().click("Printr");
    s().queueKeys("y");
    s().queueClick("NamInput", "NAcept");
    s().click("Printr");
    EXPECT_TRUE(s().printed().empty());

    s().printer().failing = true;
    s().queueKeys("y");
    s().queueKeys("Header");
    s().queueClick("NamInput", "Acept");
    s().queueKey(tk::KeyEnter);  // the printer's message
    s().click("Printr");
    EXPECT_TRUE(s().printed().empty());
    EXPECT_EQ(s().lastMessage().text, "Printer not ready");
}

TEST_F(TableWindow, BoxesTakeNoTypingAndExitGoesBackToTheFundMenu) {
    alphaAndBeta();
    display(0);
    const std::string page = tableText();
    const int beeps = s().beeps();
    s().click("TextBox");
    s().type("x");
    s().click("Header5");
    s().type("7");
    EXPECT_EQ(s().beeps(), beeps + 2);
    EXPECT_EQ(tableText(), page);
    EXPECT_EQ(headings(), kScreenHeading1 + "\r\n" + kScreenHeading2 + "\r\n");

    s().click("ExitBut");
    EXPECT_FALSE(s().app().isLoaded("Table"));
    EXPECT_EQ(s().app().topForm()->name(), "FundMenu");

    // The next opening starts again from its load and its first page.
    display(1);
    EXPECT_EQ(nameHeader(), "Beta");
    EXPECT_EQ(tableLines()[0],
              " Bought   03/01/1995     5.0000      10.0000      0.00      0.00        50.00");
}

}  // namespace

namespace {

// Each value at the longest its own column of the record shows, alone and together: whole,
// one blank at least from the next, within 77 columns on screen and 78 on paper; one longer
// than its column's own width shows as a row of "*".
TEST_F(TableWindow, EveryValueTheColumnsAllowShowsWhole) {
    struct Case {
        const char* what;
        double price, shares, fees, cash, book;
        const char* screen;
        const char* paper;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0,
         " Bought   01/15/1995     0.0000       0.0000      0.00      0.00         0.00",
         "Bought   01/15/1995      $0.00       0.000      $0.00      $0.00         $0.00"},
        {"price 99,999.9999", 99999.9999, 0, 0, 0, 0,
         " Bought   01/15/1995 99,999.9999      0.0000      0.00      0.00         0.00",
         "Bought   01/15/1995 $100,000.00      0.000      $0.00      $0.00         $0.00"},
        {"price 100,000", 100000, 0, 0, 0, 0,
         " Bought   01/15/1995 ***********      0.0000      0.00      0.00         0.00",
         "Bought   01/15/1995 $100,000.00      0.000      $0.00      $0.00         $0.00"},
        {"price 1,000,000", 1000000, 0, 0, 0, 0,
         " Bought   01/15/1995 ***********      0.0000      0.00      0.00         0.00",
         "Bought   01/15/1995 ***********      0.000      $0.00      $0.00         $0.00"},
        {"price -10,000", -10000, 0, 0, 0, 0,
         " Bought   01/15/1995 ***********      0.0000      0.00      0.00         0.00",
         "Bought   01/15/1995 -$10,000.00      0.000      $0.00      $0.00         $0.00"},
        {"shares -99,999.9999", 0, -99999.9999, 0, 0, 0,
         " Bought   01/15/1995     0.0000 -99,999.9999      0.00      0.00         0.00",
         "Bought   01/15/1995      $0.00 -100,000.000     $0.00      $0.00         $0.00"},
        {"shares 999,999.9999", 0, 999999.9999, 0, 0, 0,
         " Bought   01/15/1995     0.0000 999,999.9999      0.00      0.00         0.00",
         "Bought   01/15/1995      $0.00 ************     $0.00      $0.00         $0.00"},
        {"fees 10,000", 0, 0, 10000, 0, 0,
         " Bought   01/15/1995     0.0000       0.0000 10,000.00      0.00         0.00",
         "Bought   01/15/1995      $0.00       0.000 $10,000.00      $0.00         $0.00"},
        {"fees 999,999.99", 0, 0, 999999.99, 0, 0,
         " Bought   01/15/1995     0.0000       0.0000 999,999.99     0.00         0.00",
         "Bought   01/15/1995      $0.00       0.000 $999,999.99     $0.00         $0.00"},
        {"fees -100,000", 0, 0, -100000, 0, 0,
         " Bought   01/15/1995     0.0000       0.0000 -100,000.00    0.00         0.00",
         "Bought   01/15/1995      $0.00       0.000 -$100,000.00    $0.00         $0.00"},
        {"fees 1,000,000", 0, 0, 1000000, 0, 0,
         " Bought   01/15/1995     0.0000       0.0000 ***********    0.00         0.00",
         "Bought   01/15/1995      $0.00       0.000 ************    $0.00         $0.00"},
        {"cash 99,999.99", 0, 0, 0, 99999.99, 0,
         " Bought   01/15/1995     0.0000       0.0000      0.00 99,999.99         0.00",
         "Bought   01/15/1995      $0.00       0.000      $0.00 $99,999.99         $0.00"},
        {"cash 100,000", 0, 0, 0, 100000, 0,
         " Bought   01/15/1995     0.0000       0.0000      0.00 100,000.00        0.00",
         "Bought   01/15/1995      $0.00       0.000      $0.00 **********         $0.00"},
        {"book 9,999,999.99", 0, 0, 0, 0, 9999999.99,
         " Bought   01/15/1995     0.0000       0.0000      0.00      0.00 9,999,999.99",
         "Bought   01/15/1995      $0.00       0.000      $0.00      $0.00 $9,999,999.99"},
        {"book -10,000,000", 0, 0, 0, 0, -10000000,
         " Bought   01/15/1995     0.0000       0.0000      0.00      0.00 ************",
         "Bought   01/15/1995      $0.00       0.000      $0.00     $0.00 **************"},
        {"book 10,000,000", 0, 0, 0, 0, 10000000,
         " Bought   01/15/1995     0.0000       0.0000      0.00      0.00 ************",
         "Bought   01/15/1995      $0.00       0.000      $0.00     $0.00 $10,000,000.00"},
        {"price, shares and fees long together", 99999.99, -99999.9999, -100000, 0, 0,
         " Bought   01/15/1995 99,999.9900 -99,999.9999 -100,000.00   0.00         0.00",
         "Bought   01/15/1995 $99,999.99 -100,000.000 -$100,000.00   $0.00         $0.00"},
        {"every one at its longest", 99999.9999, -99999.9999, -100000, 100000, 9999999.99,
         " Bought   01/15/1995 ********** -99,999.9999 ********* ********* 9,999,999.99",
         "Bought   01/15/1995 ********** *********** ********** ********** $9,999,999.99"},
    };
    const int fund = addFund("Limits");
    for (const Case& c : cases) {
        FundRecord rec;
        rec.fundNo = Currency::fromInt(fund);
        rec.typeCode = "B";
        rec.tradeDate = "01/15/1995";
        rec.sharePrice = money(c.price);
        rec.shares = money(c.shares);
        rec.fees = money(c.fees);
        rec.cashDiv = money(c.cash);
        rec.bookValue = money(c.book);
        store().putRecord(++store().RecCount, rec);
    }
    display(0);
    const Lines screen = tableLines();
    const Lines paper = printPage("Limits");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(screen[i], cases[i].screen);
        EXPECT_EQ(paper[10 + i], cases[i].paper);
    }
}

}  // namespace

namespace {

// The totals of the shown records at the limits of their fields: whole, or a row of "*" as
// wide as the field, never cut; the average cost ends its line and has room to grow.
TEST_F(TableWindow, TotalsShowWholeOrAsARowOfStars) {
    struct Case {
        const char* what;
        double shares, cost;
        const char* screenTotal;
        const char* screenAverage;
        const char* paperTotal;
        const char* paperAverage;
    };
    const Case cases[] = {
        {"the widest whole on screen", 9999999, 99999999.99,
         " Total:                       9,999,999.0000                   $99,999,999.99",
         " Average Cost per Share   =  $10.0000",
         "Total:                        ************                       *************",
         "Average Cost per Share   =    $10.0000"},
        {"the widest whole on paper", 999999, 9999999.99,
         " Total:                         999,999.0000                    $9,999,999.99",
         " Average Cost per Share   =  $10.0000",
         "Total:                        999,999.0000                       $9,999,999.99",
         "Average Cost per Share   =    $10.0000"},
        {"a total cost of 12,345,670,000.00", 1000, 12345670000,
         " Total:                           1,000.0000                   **************",
         " Average Cost per Share   =$12,345,670.0000",
         "Total:                          1,000.0000                       *************",
         "Average Cost per Share   =$12,345,670.0000"},
        {"shares beyond both", -99999999, 1000,
         " Total:                       **************                        $1,000.00",
         " Average Cost per Share   =    $.0000",
         "Total:                        ************                           $1,000.00",
         "Average Cost per Share   =      $.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FundRecord rec;
        rec.fundNo = Currency::fromInt(addFund(c.what));
        rec.typeCode = "B";
        rec.tradeDate = "01/15/1995";
        rec.shares = money(c.shares);
        rec.bookValue = money(c.cost);
        store().putRecord(++store().RecCount, rec);
        display(store().ItemCount - 1);
        const Lines screen = tableLines();
        ASSERT_EQ(screen.size(), 6u);
        EXPECT_EQ(screen[2], c.screenTotal);
        EXPECT_EQ(screen[5], c.screenAverage);
        const Lines paper = printPage("Totals");
        ASSERT_EQ(paper.size(), 10u + 8u);
        EXPECT_EQ(paper[13], c.paperTotal);
        EXPECT_EQ(paper[16], c.paperAverage);
        s().click("ExitBut");
    }
}

}  // namespace
