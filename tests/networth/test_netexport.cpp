// The net worth statement as CSV: the rows, sub-totals, totals and net worth the screen shows,
// read back from the written file by the tests' own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "net_fixture.h"
#include "networth/netexport.h"
#include "shell/test_csv_reader.h"

namespace {

using namespace nettest;
using Fields = std::vector<std::string>;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A masked value as plain text: no "$", no grouping, a 0 before a bare point.
std::string plain(const std::string& text) {
    std::string out;
    for (char c : trimmed(text))
        if (c != '$' && c != ',') out += c;
    if (!out.empty() && out.front() == '.') out.insert(0, "0");
    return out;
}

// A statement box's rows as (name, value) without its rules, blank line and total.
std::vector<Fields> shownRows(tk::Session& s, const char* box) {
    std::vector<Fields> rows;
    for (const std::string& line : boxLines(s, box)) {
        if (line.empty() || line == kRule || line.rfind("Total ", 0) == 0) continue;
        rows.push_back({trimmed(line.substr(0, 22)), plain(line.substr(22))});
    }
    return rows;
}

std::string shownTotal(tk::Session& s, const char* box) {
    return plain(boxLines(s, box).back().substr(22));
}

class NetExport : public NetWorthDir {
  protected:
    tk::Session s{registerAllForms, "Menu"};

    csvtest::Rows exported() { return csvtest::parseStrict(writeCsv(NetWorthTable(statement(s)))); }

    // Both sides of the file against the statement on screen, and the totals row.
    void expectAsShown(const csvtest::Rows& rows) {
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0], (Fields{"Assets", "Asset Value", "Liabilities", "Liability Value"}));
        const std::size_t body = rows.size() - 3;
        for (auto [box, column, count] : {std::tuple{"Asset", 0, statement(s).AssetCount},
                                          {"Liab", 2, statement(s).LiabCount}}) {
            const std::vector<Fields> shown = shownRows(s, box);
            ASSERT_EQ(shown.size(), static_cast<std::size_t>(count)) << box;
            for (std::size_t r = 0; r < body; ++r) {
                const Fields cell = {rows[r + 1][column], rows[r + 1][column + 1]};
                EXPECT_EQ(cell, r < shown.size() ? shown[r] : Fields(2)) << box << r;
            }
        }
        EXPECT_EQ(rows[rows.size() - 2],
                  (Fields{"Total", shownTotal(s, "Asset"), "Total", shownTotal(s, "Liab")}));
        EXPECT_EQ(rows.back(), (Fields{"Net Worth", plain(s.control("Net").caption), "", ""}));
    }
};

TEST_F(NetExport, TheSampleStatementAsShown) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    const csvtest::Rows rows = exported();
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(
                               std::max(statement(s).AssetCount, statement(s).LiabCount) + 3));
    expectAsShown(rows);
    EXPECT_EQ(rows.back()[1], "228570.00");
}

TEST_F(NetExport, SubTotalsEmptyValuesAndUnevenSides) {
    writeBytes(path("MINE.TVN"), netFile("5,2", {{"Cash, in hand", "1000", "Loan, car", "850.5"},
                                                 {"Bonds", "500.255", "Card", ""},
                                                 {"Sub Total", " 1500.255", "", ""},
                                                 {"Notes", "", "", ""},
                                                 {"House", "200000", "", ""}}));
    openStatement(s);
    loadFile(s, "MINE.TVN");
    const csvtest::Rows rows = exported();
    ASSERT_EQ(rows.size(), 8u);
    expectAsShown(rows);
    EXPECT_EQ(rows[1], (Fields{"Cash, in hand", "1000.00", "Loan, car", "850.50"}));
    EXPECT_EQ(rows[2], (Fields{"Bonds", "500.26", "Card", ""}));
    EXPECT_EQ(rows[3], (Fields{"Sub Total", "1500.26", "", ""}));
    EXPECT_EQ(rows[4], (Fields{"Notes", "", "", ""}));
}

TEST_F(NetExport, ColumnSumsAreTheTotalsWithoutSubTotals) {
    writeBytes(path("SUM.TVN"), netFile("3,3", {{"A", "0.10", "X", "1234.56"},
                                                {"B", "0.20", "Y", "0.01"},
                                                {"C", "99.70", "Z", "10"}}));
    openStatement(s);
    loadFile(s, "SUM.TVN");
    const csvtest::Rows rows = exported();
    ASSERT_EQ(rows.size(), 6u);
    expectAsShown(rows);
    for (int column : {1, 3}) {
        long long sum = 0;
        for (std::size_t r = 1; r <= 3; ++r) sum += csvtest::plainNumber(rows[r][column]);
        EXPECT_EQ(sum, csvtest::plainNumber(rows[4][column])) << column;
    }
}

TEST(NetExportTable, SinglePrecisionTotalsAsTheScreenShowsThem) {
    NetStatement land;
    land.NetLines(1, ColAssetName) = "Land";
    land.NetLines(1, ColAssetValue) = "12345678.91";
    land.AssetCount = 1;
    // The statement's 12-character value field cuts these figures; the file keeps them whole.
    const csvtest::Rows rows = csvtest::parseStrict(writeCsv(NetWorthTable(land)));
    ASSERT_EQ(rows.size(), 4u);
    // The row has its typed value; the total and the net worth keep seven digits.
    EXPECT_EQ(rows[1], (Fields{"Land", "12345678.91", "", ""}));
    EXPECT_EQ(rows[2], (Fields{"Total", "12345680.00", "Total", "0.00"}));
    EXPECT_EQ(rows[3], (Fields{"Net Worth", "12345680.00", "", ""}));
}

// Ctrl+E on the statement writes NETWORTH.CSV in the current directory; an empty statement
// has nothing to save and writes nothing.
TEST_F(NetExport, CtrlEOnTheStatement) {
    openStatement(s);
    s.queueKey(tk::KeyEnter);
    s.key(tk::KeyCtrlE);
    EXPECT_EQ(s.lastMessage().text, "No Records to Save");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_FALSE(fs::exists(path("NETWORTH.CSV")));

    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    loadFile(s, "Netsampl.TVN");
    s.queueClick("NamInput", "Acept");
    s.queueKey(tk::KeyEnter);
    s.key(tk::KeyCtrlE);
    const csvtest::Rows rows = csvtest::parseStrict(readBytes(path("NETWORTH.CSV")));
    EXPECT_EQ(s.lastMessage().text,
              std::to_string(rows.size() - 1) + " rows written to NETWORTH.CSV");
    expectAsShown(rows);
    EXPECT_EQ(readBytes(path("NETWORTH.CSV")), writeCsv(NetWorthTable(statement(s))));
}

}  // namespace
