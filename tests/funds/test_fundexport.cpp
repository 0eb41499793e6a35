// The fund screens' tables as CSV: every value the record display and the current value
// report show, read back from the written file by the tests' own reader.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "funds/fundexport.h"
#include "report_fixture.h"
#include "shell/test_csv_reader.h"
#include "support/export_support.h"

namespace {

using Fields = std::vector<std::string>;

// A masked screen number as plain text: no "$", no grouping, a 0 before a bare point.
std::string plain(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '$' && c != ',') out += c;
    const std::size_t point = out.find('.');
    if (point == 0 || (point == 1 && out[0] == '-')) out.insert(point, "0");
    return out;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::vector<std::string> plainNumbers(const std::string& line) {
    std::vector<std::string> out;
    for (const std::string& w : words(line)) out.push_back(plain(w));
    return out;
}

std::vector<std::optional<Currency>> amounts(const std::vector<std::string>& texts) {
    std::vector<std::optional<Currency>> out;
    for (const std::string& text : texts) out.push_back(readCsvNumber(text));
    return out;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The file the table makes, read back.
csvtest::Rows written(const CsvTable& table) {
    return csvtest::parseStrict(writeCsv(table));
}

class FundExport : public fundtest::FundReports {
  protected:
    // A fund whose name needs quotes, with every type, and a second fund between its dates.
    void twoFunds() {
        const int odd = addFund("Smith, \"Big\" Growth");
        const int plainFund = addFund("Beta");
        addRecord(odd, "B", "01/15/1995", 10.125, 100, 25);
        addRecord(plainFund, "B", "03/01/1995", 5, 10);
        addRecord(odd, "S", "06/30/1995", 12.5, 40, 10);
        addRecord(odd, "C", "12/31/1995", 0, 0, 0, 30.55);
        addRecord(odd, "D", "01/31/1996", 11, 2.5);
        addRecord(odd, "F", "02/01/1996", 0, 0, 12.34);
        addRecord(odd, "U", "03/01/1996", 11.5, 1.25);
    }

    // Each record line of the display against the row of the same record; the count of lines.
    std::size_t expectRowsAsShown(const csvtest::Rows& rows, const std::string& fund) {
        const std::vector<std::string> lines = tableLines();
        std::size_t row = 1;
        for (const std::string& line : lines) {
            // Record lines are as wide as the rule and the totals line, which are not records.
            if (line.size() != 77 || line[1] == '\xC4' || line.find("Total") != std::string::npos)
                continue;
            if (row >= rows.size()) break;
            const Fields& cells = rows[row++];
            EXPECT_EQ(cells.size(), 8u);
            if (cells.size() != 8u) break;
            if (!fund.empty()) {
                EXPECT_EQ(cells[0], fund);
            }
            EXPECT_EQ(cells[1], trimmed(line.substr(1, 8))) << line;
            EXPECT_EQ(cells[2], trimmed(line.substr(9, 11))) << line;
            // The same values; the file writes each with all its stored decimals.
            EXPECT_EQ(amounts(Fields(cells.begin() + 3, cells.end())),
                      amounts(plainNumbers(line.substr(20))))
                << line;
        }
        return row - 1;
    }
};

TEST_F(FundExport, RecordDisplayOfOneFundHoldsWhatTheScreenShows) {
    twoFunds();
    display(0);
    const int fund = 1;
    ASSERT_EQ(nameHeader(), store().FundNames(fund, 0));
    const csvtest::Rows rows = written(RecordDisplayTable(store(), fund));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0],
              (Fields{"Fund", "Type", "Date", "Price", "Shares", "Fees", "Cash", "Book Value"}));
    EXPECT_EQ(expectRowsAsShown(rows, store().FundNames(fund, 0)), 6u);

    // The totals: average cost, shares held and book cost as the two total lines show them.
    const std::vector<std::string> lines = tableLines();
    std::string totals, average;
    for (const std::string& line : lines) {
        if (line.rfind(" Total:", 0) == 0) totals = line.substr(7);
        if (line.rfind(" Average Cost per Share   =", 0) == 0) average = line.substr(27);
    }
    const Fields& total = rows.back();
    const std::vector<std::string> shown = plainNumbers(totals);
    ASSERT_EQ(shown.size(), 2u) << totals;
    EXPECT_EQ(total,
              (Fields{"Total", "", "", plain(trimmed(average)), shown[0], "", "", shown[1]}));
}

TEST_F(FundExport, AFundNameWithACommaAndAQuoteComesBackWhole) {
    twoFunds();
    const csvtest::Rows rows = written(RecordDisplayTable(store(), 1));
    ASSERT_EQ(rows.size(), 8u);  // header, six records, totals
    for (std::size_t r = 1; r + 1 < rows.size(); ++r)
        EXPECT_EQ(rows[r][0], "Smith, \"Big\" Growth");
    // Sales and unit fees show their shares below 0, as the display does; money keeps two
    // decimals at least, shares only the decimals they hold.
    EXPECT_EQ(rows[1], (Fields{"Smith, \"Big\" Growth", "Bought", "01/15/1995", "10.125", "100",
                               "25.00", "0.00", "1037.50"}));
    EXPECT_EQ(rows[2], (Fields{"Smith, \"Big\" Growth", "Sold", "06/30/1995", "12.50", "-40",
                               "10.00", "0.00", "-490.00"}));
    EXPECT_EQ(rows[6], (Fields{"Smith, \"Big\" Growth", "Unit Fee", "03/01/1996", "11.50", "-1.25",
                               "0.00", "0.00", "0.00"}));
}

TEST_F(FundExport, AllRecordsOnEveryPageWithTotalsThatSumUp) {
    const int a = addFund("Alpha");
    const int b = addFund("Beta");
    for (int i = 0; i < 120; ++i)
        addRecord(i % 3 == 0 ? b : a, i % 4 == 3 ? "S" : "B", "05/06/2001", 1.25 + i, 3 + i % 7,
                  i % 5);
    display(-1);
    const csvtest::Rows rows = written(RecordDisplayTable(store(), 31));
    ASSERT_EQ(rows.size(), 122u);
    EXPECT_EQ(expectRowsAsShown(rows, ""), 50u);  // the first page

    // The last page's totals cover all 120, and so does the file's totals row.
    s().click("Continue");
    s().click("Continue");
    std::string totals;
    for (const std::string& line : tableLines())
        if (line.rfind(" Total:", 0) == 0) totals = line.substr(7);
    const std::vector<std::string> shown = plainNumbers(totals);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(rows.back()[4], shown[0]);
    EXPECT_EQ(rows.back()[7], shown[1]);

    // Every amount has two decimals, so a spreadsheet's column sums are the totals row.
    long long shares = 0, book = 0;
    for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
        EXPECT_EQ(rows[r][0], (r - 1) % 3 == 0 ? "Beta" : "Alpha") << r;
        shares += csvtest::plainNumber(rows[r][4]);
        book += csvtest::plainNumber(rows[r][7]);
    }
    EXPECT_EQ(shares, csvtest::plainNumber(rows.back()[4]));
    EXPECT_EQ(book, csvtest::plainNumber(rows.back()[7]));
}

TEST_F(FundExport, CurrentValueReportHoldsWhatTheScreenShows) {
    const int alpha = addFund("Alpha, Inc");
    const int beta = addFund("Beta");
    const int gamma = addFund("Gamma");
    addRecord(alpha, "B", "01/02/2001", 10, 100);
    addRecord(beta, "B", "01/03/2001", 8, 50);
    addRecord(beta, "S", "01/04/2001", 9, 50);
    addRecord(gamma, "B", "01/05/2001", 3.3333, 30, 1.5);
    openCurrentValue();
    for (auto [box, price] : {std::pair{0, "12.5"}, {2, "4.1234"}}) {
        s().click("InCurrVal", box);
        s().type(price);
    }
    s().click("CurValOK");
    ASSERT_TRUE(s().app().isLoaded("Table"));

    const csvtest::Rows rows = written(reportTable(tk::todayValue()));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Fields{"Name of Fund", "Weight %", "Number Shares", "Book Cost",
                               "Current Price", "Current Total", "Gain/Loss $", "Gain/Loss %",
                               "Annual Return %", "Time-weighted %"}));
    const std::vector<std::string> lines = tableLines();
    // The screen's return after `label`, without its "%"; empty for "n/a".
    const auto shownReturn = [](const std::string& line, const std::string& label) {
        const std::size_t at = line.find(label);
        if (at == std::string::npos) return std::string("missing");
        std::string figure = words(line.substr(at + label.size()))[0];
        return figure == "n/a" ? std::string() : figure.substr(0, figure.size() - 1);
    };
    for (int f = 0; f < 3; ++f) {
        const Fields& cells = rows[f + 1];
        const std::string& title = lines[3 * f];
        const std::size_t open = title.rfind(" (");
        const std::size_t close = title.find("%)", open);
        EXPECT_EQ(cells[0], title.substr(0, open));
        // The weight as its number: 33.33 on screen is 33.33 in the file.
        EXPECT_EQ(csvtest::plainNumber(cells[1]),
                  csvtest::plainNumber(title.substr(open + 2, close - open - 2)))
            << title;
        EXPECT_EQ(Fields(cells.begin() + 2, cells.end() - 2), plainNumbers(lines[3 * f + 1]))
            << lines[3 * f + 1];
        EXPECT_EQ(cells[8], shownReturn(title, "Annual return ")) << title;
        EXPECT_EQ(cells[9], shownReturn(title, "Time-weighted ")) << title;
    }
    // Beta was bought and sold on two days in a row: no rate, an empty cell.
    EXPECT_EQ(rows[2][8], "");
    EXPECT_EQ(rows[1][8], "0.86");
    ASSERT_EQ(lines[10].rfind("Total", 0), 0u) << lines[10];
    const std::vector<std::string> total = plainNumbers(lines[10].substr(5));
    ASSERT_EQ(total.size(), 5u) << lines[10];
    EXPECT_EQ(rows[4],
              (Fields{"Total", "", total[0], total[1], "", total[2], total[3], total[4],
                      shownReturn(lines[12], "all funds "), shownReturn(lines[13], "all funds ")}));
    EXPECT_NE(rows[4][8], "");
    EXPECT_NE(rows[4][9], "");
    // The shares column sums to the total, as on screen.
    long long shares = 0;
    for (int f = 1; f <= 3; ++f) shares += csvtest::plainNumber(rows[f][2]);
    EXPECT_EQ(shares, csvtest::plainNumber(rows[4][2]));
}

// Ctrl+E in the table window writes the table it shows: every record of the display on all
// its pages, whichever page is on screen, or the current value report.
TEST_F(FundExport, CtrlEWritesTheTableOfTheWindow) {
    exporttest::WorkDir dir;
    twoFunds();
    for (int i = 0; i < 60; ++i) addRecord(2, "B", "04/01/1995", 5 + i, 1);
    display(0);
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "7 rows written to RECORDS.CSV");
    EXPECT_EQ(dir.read("RECORDS.CSV"), writeCsv(RecordDisplayTable(store(), 1)));
    s().click("ExitBut");

    display(-1);
    s().click("Continue");  // the second page of 67 records
    exporttest::WorkDir second;
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "68 rows written to RECORDS.CSV");
    const csvtest::Rows rows = second.rows("RECORDS.CSV");
    ASSERT_EQ(rows.size(), 69u);
    EXPECT_EQ(rows[1][0], "Smith, \"Big\" Growth");
    EXPECT_EQ(rows[67][3], "64.00");
    EXPECT_EQ(rows[68][0], "Total");
    EXPECT_EQ(second.read("RECORDS.CSV"), writeCsv(RecordDisplayTable(store(), 31)));
    s().click("ExitBut");

    openCurrentValue();
    for (int box : {0, 1}) {
        s().click("InCurrVal", box);
        s().type("20");
    }
    s().click("CurValOK");
    // The clock moves on while the report is on screen (far enough here for the rates to
    // differ): its export is still valued on the report's day.
    const long reportDay = tk::todayValue();
    const long later = reportDay + 3650;
    tk::fixToday(later);
    exporttest::WorkDir third;
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "3 rows written to CURVALUE.CSV");
    EXPECT_EQ(third.read("CURVALUE.CSV"), writeCsv(reportTable(reportDay)));
    EXPECT_NE(third.read("CURVALUE.CSV"), writeCsv(reportTable(later)));
    EXPECT_EQ(third.rows("CURVALUE.CSV")[1][4], "20.0000");
}

// A fund without records shows only its totals: nothing to save, and nothing written.
TEST_F(FundExport, ADisplayWithoutRecordsIsNothingToSave) {
    exporttest::WorkDir dir;
    addFund("Alpha");
    addFund("Empty");
    addRecord(1, "B", "01/15/1995", 10, 5);
    display(1);
    s().queueKey(tk::KeyEnter);
    s().key(tk::KeyCtrlE);
    EXPECT_EQ(s().lastMessage().text, "No Records to Save");
    EXPECT_EQ(s().lastMessage().title, "Help");
    EXPECT_TRUE(dir.files().empty());
}

}  // namespace
