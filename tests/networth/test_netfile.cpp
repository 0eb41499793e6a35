// The net worth rows: sub-total names, one side's statement text, and the file's save and
// load, its sample, and the loads that must leave the rows in memory as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net_fixture.h"
#include "networth/netfile.h"

namespace {

using namespace nettest;

// Checks the rules for the rows without any screen: which names are sub-totals, how one side
// becomes text and a total, and how the table goes to a file and back. The tests fill the shared
// table through setRows, call the function under test and compare text, bytes or state(). Names
// are padded to 22 columns here, for names of at most that length, and the value field follows.
// Each failing load or save starts from known rows, name and flag, so that a partial change would
// show.
std::string name22(const std::string& name) {
    return name + std::string(22 - name.size(), ' ');
}

// A fresh statement with the given rows from row 1 on.
NetStatement withRows(const std::vector<std::vector<std::string>>& rows, int assets,
                      int liabilities) {
    NetStatement statement;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c) statement.NetLines(static_cast<int>(r) + 1, c) = rows[r][c];
    statement.AssetCount = assets;
    statement.LiabCount = liabilities;
    return statement;
}

TEST(NetSubTotal, ExactWordsInAnyCaseWithoutBlanksAround) {
    const struct {
        const char* name;
        bool subTotal;
    } cases[] = {{"Sub Total", true}, {"sub total", true},   {"SUB TOTAL", true},
                 {"sUB tOTAL", true}, {" Sub Total", false}, {"Sub Total ", false},
                 {"SubTotal", false}, {"Sub  Total", false}, {"Sub Totals", false},
                 {"", false}};
    // Case is ignored, but blanks count: one in front, one behind or two in the middle makes it an
    // ordinary name.
    for (const auto& c : cases) EXPECT_EQ(IsSubTotalName(c.name), c.subTotal) << c.name;
}

TEST(NetStatementSide, AnEmptySideIsABlankLineTheRuleAndAZeroTotal) {
    const StatementSide side = BuildStatementSide(NetStatement().NetLines, 0, ColAssetName);
    EXPECT_EQ(side.text, "\r\n" + kRule + "\r\n" + name22("Total") + valueField(".00") + "\r\n");
    EXPECT_EQ(side.total, 0.0f);
}

TEST(NetStatementSide, ASubTotalRowGetsARuleAndIsNotCountedAgain) {
    const NetStatement statement = withRows({{"Cash", "1000", "", ""},
                                             {"Bonds", "500", "", ""},
                                             {"Sub Total", " 1500", "", ""},
                                             {"House", "200000", "", ""}},
                                            4, 0);
    const StatementSide side = BuildStatementSide(statement.NetLines, 4, ColAssetName);
    const std::vector<std::string> expected = {
        name22("Cash") + valueField("1,000.00"),
        name22("Bonds") + valueField("500.00"),
        kRule,
        name22("Sub Total") + valueField("1,500.00"),
        name22("House") + valueField("200,000.00"),
        "",
        kRule,
        name22("Total") + valueField("201,500.00"),
        "",
    };
    EXPECT_EQ(crlfLines(side.text), expected);
    EXPECT_EQ(side.total, 201500.0f);
}

TEST(NetStatementSide, LongNamesAreCutAndEmptyValuesLeaveTheFieldBlank) {
    const NetStatement statement = withRows(
        {{"", "", "A name well beyond twenty-two characters", ""}, {"", "", " sub total", ""}}, 0,
        2);
    const StatementSide side = BuildStatementSide(statement.NetLines, 2, ColLiabName);
    const std::vector<std::string> lines = crlfLines(side.text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "A name well beyond twe" + std::string(16, ' '));
    EXPECT_EQ(lines[1], name22(" sub total") + std::string(16, ' '))
        << "a leading blank makes it an ordinary row: no rule before it";
}

TEST(NetStatementSide, TheTotalHasTheSevenDigitsOfSinglePrecision) {
    const NetStatement statement = withRows({{"Land", "12345678.91", "", ""}}, 1, 0);
    const StatementSide side = BuildStatementSide(statement.NetLines, 1, ColAssetName);
    EXPECT_EQ(side.total, 12345679.0f);
    EXPECT_EQ(SingleValueText(side.total), " 1.234568E+7");
    // The row keeps the cents it was typed with; the total shows what single precision holds.
    const std::vector<std::string> lines = crlfLines(side.text);
    EXPECT_EQ(lines[0], name22("Land") + valueField("12,345,678.91"));
    EXPECT_EQ(lines[3], name22("Total") + valueField("12,345,680.00"));
}

class NetFile : public NetWorthDir {};

TEST_F(NetFile, ASavedFileHasThirtyTwoLinesAndLoadsBackTheSameRows) {
    NetStatement statement = withRows({{"Cash", "1500", "Loan", "850.50"},
                                       {"Sub Total", " 1500", "", ""},
                                       {"Car, used", "9000", "", ""}},
                                      3, 1);
    statement.NetLines(31, 1) = " 10500";
    statement.NetLines(31, 3) = " 850.5";
    statement.NetChanged = true;
    ASSERT_TRUE(SaveNetFile(statement, file("MINE.TVN")));
    EXPECT_EQ(statement.file.name, "MINE.TVN");
    EXPECT_EQ(statement.file.path(), path("MINE.TVN"));
    EXPECT_FALSE(statement.NetChanged);

    const std::vector<std::string> lines = crlfLines(readBytes(path("MINE.TVN")));
    ASSERT_EQ(lines.size(), 33u) << "32 lines, each ended by CR LF";
    EXPECT_EQ(lines[0], "3,1");
    EXPECT_EQ(lines[1], R"("Cash","1500","Loan","850.50")");
    EXPECT_EQ(lines[2], R"("Sub Total"," 1500","","")");
    EXPECT_EQ(lines[3], R"("Car, used","9000","","")");
    for (int row = 4; row <= 30; ++row) EXPECT_EQ(lines[row], R"("","","","")") << row;
    EXPECT_EQ(lines[31], R"(""," 10500",""," 850.5")");
    EXPECT_EQ(lines[32], "");

    NetStatement loaded;
    ASSERT_TRUE(LoadNetFile(loaded, file("MINE.TVN")));
    EXPECT_EQ(loaded.AssetCount, 3);
    EXPECT_EQ(loaded.LiabCount, 1);
    EXPECT_EQ(loaded.file.path(), path("MINE.TVN"));
    for (int row = 1; row <= 31; ++row)
        for (int col = 0; col <= 3; ++col)
            EXPECT_EQ(loaded.NetLines(row, col), statement.NetLines(row, col)) << row << "," << col;
}

TEST_F(NetFile, TheSampleLoadsAndSavesBackToTheSameBytes) {
    NetStatement statement;
    ASSERT_TRUE(LoadNetFile(statement, kSample));
    EXPECT_EQ(statement.AssetCount, 12);
    EXPECT_EQ(statement.LiabCount, 6);
    EXPECT_EQ(statement.NetLines(4, ColAssetName), "Sub Total");
    EXPECT_EQ(FormatNetFile(statement), readBytes(kSamplePath));
    ASSERT_TRUE(SaveNetFile(statement, file("COPY.TVN")));
    EXPECT_EQ(readBytes(path("COPY.TVN")), readBytes(kSamplePath));
}

TEST_F(NetFile, RowsBeyondTheCountsAreNotLoaded) {
    writeBytes(path("EXTRA.TVN"),
               netFile("1,0", {{"Cash", "10", "", ""}, {"Hidden", "99", "Ghost", "5"}}));
    NetStatement statement;
    ASSERT_TRUE(LoadNetFile(statement, file("EXTRA.TVN")));
    EXPECT_EQ(statement.NetLines(1, ColAssetName), "Cash");
    for (int col = 0; col <= 3; ++col) EXPECT_EQ(statement.NetLines(2, col), "") << col;
}

TEST_F(NetFile, AFailedLoadLeavesTheRowsCountsAndNameAsTheyWere) {
    const std::string good = netFile("1,1", {{"Cash", "10", "Loan", "5"}});
    const auto edited = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    const std::size_t lastLine = good.rfind("\r\n", good.size() - 3) + 2;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"31 lines", good.substr(0, lastLine)},
        {"a last line cut short", good.substr(0, good.size() - 6)},
        {"a line too many", good + "\"\",\"\",\"\",\"\"\r\n"},
        {"more than 30 assets", edited("1,1", "31,1")},
        {"more than 30 liabilities", edited("1,1", "1,45")},
        {"a negative count", edited("1,1", "-1,1")},
        {"a count that is no number", edited("1,1", "one,1")},
        {"a single count", edited("1,1", "1")},
        {"three cells in a row", edited("\"Loan\",\"5\"", "\"Loan\"")},
        {"an unclosed quote", edited("\"Loan\",\"5\"", "\"Loan\",\"5")},
        {"a total beyond single precision", edited("\"10\"", "\"1" + std::string(40, '0') + "\"")},
        {"a fund file", "2,1,\"All Records\",\"31\"\r\n\"Growth\",\"1\"\r\n"},
        {"nothing", ""},
        {"control bytes", edited("Cash", std::string("Ca\0\x01", 4))},
    };
    writeBytes(path("MINE.TVN"), good);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetStatement statement =
            withRows({{"Keep", "1", "Owe", "2"}, {"Sub Total", " 1", "", ""}}, 2, 1);
        statement.file = file("MINE.TVN");
        statement.NetChanged = true;
        writeBytes(path("BAD.TVN"), c.bytes);
        EXPECT_FALSE(LoadNetFile(statement, file("BAD.TVN")));
        EXPECT_EQ(statement.AssetCount, 2);
        EXPECT_EQ(statement.LiabCount, 1);
        EXPECT_EQ(statement.file.name, "MINE.TVN");
        EXPECT_TRUE(statement.NetChanged);
        EXPECT_EQ(statement.NetLines(1, 0), "Keep");
        EXPECT_EQ(statement.NetLines(1, 3), "2");
        EXPECT_EQ(statement.NetLines(2, 1), " 1");
    }
    NetStatement statement;
    EXPECT_FALSE(LoadNetFile(statement, file("MISSING.TVN")));
    EXPECT_FALSE(LoadNetFile(statement, {root_.string(), ""})) << "a directory";
    EXPECT_TRUE(LoadNetFile(statement, file("MINE.TVN"))) << "the good file itself loads";
}

TEST_F(NetFile, AFailedSaveKeepsTheOldFileTheNameAndTheChangedFlag) {
    writeBytes(path("OLD.TVN"), "the old file\r\n");
    NetStatement statement = withRows({{"Odd \"name\"", "1", "", ""}}, 1, 0);
    statement.file = file("KEPT.TVN");
    statement.NetChanged = true;
    EXPECT_FALSE(SaveNetFile(statement, file("OLD.TVN"))) << "a quote cannot be read back";
    EXPECT_EQ(readBytes(path("OLD.TVN")), "the old file\r\n");
    statement.NetLines(1, 0) = "Plain";
    EXPECT_FALSE(SaveNetFile(statement, {path("NO/SUCH/"), "DIR.TVN"}));
    EXPECT_EQ(statement.file.name, "KEPT.TVN");
    EXPECT_TRUE(statement.NetChanged);
    EXPECT_TRUE(SaveNetFile(statement, file("OLD.TVN")));
    EXPECT_EQ(crlfLines(readBytes(path("OLD.TVN")))[1], R"("Plain","1","","")");
}

}  // namespace
