// The entry grid as a person uses it from the statement screen: its rows, the key rules of
// its boxes, Help, Insert Blank Line, and leaving it (rows closed up, sub-totals worked out).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net_fixture.h"
#include "networth/vnetadd.h"
#include "toolkit/session.h"

namespace {

using namespace nettest;

// Right-justifies a formatted amount in 11 columns, as a value box shows it: "168,400.00" has 10
// characters and gets one leading blank. The amount must not be longer than 11 characters, since
// the unsigned subtraction would wrap round.
std::string shown(const std::string& masked) {
    return std::string(11 - masked.size(), ' ') + masked;
}

class AssetsGrid : public NetWorthDir {
  protected:
    // The statement screen with the rows of a file, then the grid for one side.
    void openGrid(const char* button, const std::string& file = "") {
        openStatement(s);
        if (!file.empty()) {
            writeBytes(path("ROWS.TVN"), file);
            loadFile(s, "ROWS.TVN");
            ASSERT_TRUE(s.messages().empty());
        }
        s.click(button);
        ASSERT_EQ(s.app().topForm(), s.app().findForm("Assets"));
    }
    void leaveGrid() {
        s.click("CurValOK");
        ASSERT_FALSE(s.app().isLoaded("Assets"));
        ASSERT_EQ(s.app().topForm(), s.app().findForm("DispNet"));
    }
    std::vector<std::string> names(int col) {
        std::vector<std::string> out;
        const int count = col == 0 ? statement(s).AssetCount : statement(s).LiabCount;
        for (int row = 1; row <= count; ++row) out.push_back(statement(s).NetLines(row, col));
        return out;
    }
    // Insert Blank Line answered with the reply in the value entry dialog.
    void insertBlankLine(const std::string& reply) {
        s.queueKeys(reply);
        s.queueClick("InCurVal", "Accept");
        s.click("InsertBL");
    }

    // Each test gets its own session, starting at the menu. As a member it is built before SetUp
    // changes the current directory.
    tk::Session s{registerAllForms, "Menu"};
};

std::string fiveRows() {
    // The first line gives the counts: five assets and no liabilities.
    return netFile("5,0", {{"A", "1", "", ""},
                           {"B", "2", "", ""},
                           {"C", "3", "", ""},
                           {"D", "4", "", ""},
                           {"E", "5", "", ""}});
}

// The golden screens show the first rows filled; the boxes they leave empty stand here.
TEST_F(AssetsGrid, ThirtyRowsInTwoColumnsOfFifteen) {
    openGrid("EditAss");
    // The last box of the left column and the first and last of the right one. Screen rows start
    // at 2 and begin again at element 15: 14 + 2 = 16, 15 - 15 + 2 = 2 and 29 - 15 + 2 = 16. The
    // right column's values start at 39 + 27 = 66.
    const struct { int k, row, nameCol; } cases[] = {{14, 16, 0}, {15, 2, 39}, {29, 16, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const tk::Control& name = s.control("Nname", c.k);
        const tk::Control& value = s.control("InAsset", c.k);
        EXPECT_EQ(name.row, c.row);
        EXPECT_EQ(name.col, c.nameCol);
        EXPECT_EQ(name.width, 27);
        EXPECT_EQ(value.row, c.row);
        EXPECT_EQ(value.col, c.nameCol + 27);
        EXPECT_EQ(value.width, 12);
    }
}

TEST_F(AssetsGrid, TheRowsOfTheSideShowWithTheirValuesFormatted) {
    openGrid("EditLiab", netFile("1,2", {{"Cash", "5", "Mortgage", "168400"},
                                         {"", "", "Sub Total", " 168400"}}));
    EXPECT_EQ(s.control("Nname", 0).text(), "Mortgage");
    EXPECT_EQ(s.control("InAsset", 0).text(), shown("168,400.00"));
    EXPECT_EQ(s.control("Nname", 1).text(), "Sub Total");
    EXPECT_EQ(s.control("InAsset", 1).text(), shown(".00")) << "worked out again on leaving";
    EXPECT_EQ(s.control("Nname", 2).text(), "");
    EXPECT_EQ(s.control("InAsset", 2).text(), "");
}

TEST_F(AssetsGrid, SubTotalsOfEachGroupAndATotalThatCountsEachRowOnce) {
    openGrid("EditAss");
    typeRow(s, 0, "Cash", "100");
    typeRow(s, 1, "Bank", "50");
    typeRow(s, 2, "Sub Total", "");
    typeRow(s, 3, "Car", "900");
    typeRow(s, 4, "sub total", "");
    leaveGrid();
    EXPECT_EQ(statement(s).AssetCount, 5);
    EXPECT_EQ(statement(s).NetLines(3, 1), " 150");
    EXPECT_EQ(statement(s).NetLines(5, 1), " 900");
    EXPECT_TRUE(statement(s).NetChanged);
    const std::vector<std::string> lines = boxLines(s, "Asset");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], kRule);
    EXPECT_EQ(lines[3], "Sub Total             " + valueField("150.00"));
    EXPECT_EQ(lines.back(), "Total                 " + valueField("1,050.00"));
    EXPECT_EQ(s.control("Net").caption, "$1,050.00");
}

// The grid works on the statement it was made with, on the side it was given, and says when
// it has gone; the other side and the statement's file stay as they were.
TEST(AssetsHandOff, TheGridEditsOneSideOfTheStatementItWasGiven) {
    tk::Session s{registerAllForms, "Menu"};
    NetStatement rows;
    rows.NetLines(1, ColAssetName) = "Cash";
    rows.NetLines(1, ColAssetValue) = "5";
    rows.AssetCount = 1;
    rows.file = {"/some/where/", "MINE.TVN"};
    int left = 0;
    tk::Form& grid = s.app().show(std::make_unique<Assets>(rows, NetSide::Liabilities, [&] {
        EXPECT_FALSE(s.app().isLoaded("Assets")) << "gone before it says so";
        ++left;
    }));
    EXPECT_EQ(s.app().topForm(), &grid);
    EXPECT_EQ(s.control("Action").caption, " Liabilities");
    EXPECT_EQ(s.control("Nname", 0).text(), "") << "the liabilities are empty";
    typeRow(s, 0, "Loan", "40");
    s.click("CurValOK");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(rows.LiabCount, 1);
    EXPECT_EQ(rows.NetLines(1, ColLiabName), "Loan");
    EXPECT_EQ(rows.NetLines(1, ColLiabValue), "40");
    EXPECT_TRUE(rows.NetChanged);
    EXPECT_EQ(rows.AssetCount, 1);
    EXPECT_EQ(rows.NetLines(1, ColAssetName), "Cash");
    EXPECT_EQ(rows.NetLines(1, ColAssetValue), "5");
    EXPECT_EQ(rows.file.path(), "/some/where/MINE.TVN");
}

// A digit followed by zeros: values the grid takes that single precision cannot add up.
std::string digitsOf(char lead, int zeros) {
    return lead + std::string(static_cast<std::size_t>(zeros), '0');
}

TEST_F(AssetsGrid, ASumBeyondSinglePrecisionKeepsTheGridOpenWithEveryRow) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const std::string e38x3 = digitsOf('3', 38), e38x2 = digitsOf('2', 38);
    const struct {
        const char* what;
        Rows rows;
        bool leaves;
    } cases[] = {
        {"one row too large", {{"Huge", digitsOf('4', 38)}}, false},
        {"one group too large", {{"A", e38x2}, {"B", e38x2}, {"Sub Total", ""}}, false},
        // Each sub-total fits; only the statement's total (4E+38) does not.
        {"two groups whose total is too large",
         {{"A", e38x3}, {"Sub Total", ""}, {"B", digitsOf('1', 38)}, {"Sub Total", ""}},
         false},
        // 3E+38 + 4E+37 stays below the largest single, 3.4028235E+38.
        {"a total just within single precision",
         {{"A", e38x3}, {"Sub Total", ""}, {"B", digitsOf('4', 37)}, {"Sub Total", ""}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openStatement(s);
        s.click("EditAss");
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            typeRow(s, static_cast<int>(k), c.rows[k].first, c.rows[k].second);
        const std::size_t before = s.messages().size();
        if (!c.leaves) s.queueKey(tk::KeyEnter);
        s.click("CurValOK");
        EXPECT_EQ(s.app().isLoaded("Assets"), !c.leaves);
        EXPECT_EQ(statement(s).AssetCount, c.leaves ? static_cast<int>(c.rows.size()) : 0);
        if (c.leaves) {
            EXPECT_EQ(s.messages().size(), before);
            EXPECT_EQ(statement(s).NetLines(4, 1), " 4E+37");
        } else {
            ASSERT_EQ(s.messages().size(), before + 1);
            EXPECT_EQ(s.lastMessage().title, "Error");
            EXPECT_EQ(s.lastMessage().text, "Overflow");
            ASSERT_TRUE(s.app().isLoaded("Assets"));
            EXPECT_FALSE(statement(s).NetChanged);
            for (std::size_t k = 0; k < c.rows.size(); ++k) {
                const int row = static_cast<int>(k) + 1;
                EXPECT_EQ(statement(s).NetLines(row, 0), c.rows[k].first) << row;
                EXPECT_EQ(statement(s).NetLines(row, 1), c.rows[k].second) << row;
            }
            // The rows are still there to be corrected: without the first one the grid closes.
            s.click("Nname", 0);
            s.key(tk::KeyBackspace);
            leaveGrid();
            EXPECT_EQ(statement(s).AssetCount, static_cast<int>(c.rows.size()) - 1);
        }
        if (statement(s).AssetCount != 0) s.queueKeys("n");  // the Changed File question
        s.click("Exit1");
        ASSERT_FALSE(s.app().isLoaded("DispNet"));
    }
}

TEST_F(AssetsGrid, AValueTypedIntoASubTotalRowIsAddedIntoIt) {
    openGrid("EditAss", netFile("2,0", {{"Cash", "100", "", ""}, {"Sub Total", " 100", "", ""}}));
    s.click("InAsset", 1);
    s.type("5");
    leaveGrid();
    EXPECT_EQ(statement(s).NetLines(2, 1), " 105");
    EXPECT_EQ(boxLines(s, "Asset").back(), "Total                 " + valueField("100.00"));
}

TEST_F(AssetsGrid, RowsWithoutANameAreDroppedWithTheirValues) {
    openGrid(
        "EditAss",
        netFile("3,0", {{"Cash", "10", "", ""}, {"Boat", "99", "", ""}, {"Car", "20", "", ""}}));
    s.click("Nname", 1);
    s.key(tk::KeyBackspace);  // the first key empties the name
    EXPECT_EQ(s.control("Nname", 1).text(), "");
    typeRow(s, 4, " ", "7");  // a name of one blank keeps a blank line
    s.click("InAsset", 6);
    s.type("55");  // a value with no name
    leaveGrid();
    EXPECT_EQ(names(0), (std::vector<std::string>{"Cash", "Car", " "}));
    EXPECT_EQ(statement(s).NetLines(3, 1), "7");
    for (int row = 4; row <= 30; ++row) EXPECT_EQ(statement(s).NetLines(row, 1), "") << row;
    EXPECT_EQ(boxLines(s, "Asset").back(), "Total                 " + valueField("37.00"));

    s.click("EditAss");
    for (int k = 0; k < 3; ++k) {
        s.click("Nname", k);
        s.key(tk::KeyBackspace);
    }
    leaveGrid();
    EXPECT_EQ(statement(s).AssetCount, 0);
    EXPECT_EQ(boxLines(s, "Asset").size(), 3u) << "an empty side";
}

TEST_F(AssetsGrid, TypingReplacesANameAndAValueFromTheFirstKey) {
    openGrid("EditAss", netFile("1,0", {{"Cash", "1500", "", ""}}));
    s.click("Nname", 0);
    s.type("Bank");
    EXPECT_EQ(s.control("Nname", 0).text(), "Bank");
    s.enter();
    EXPECT_TRUE(s.control("InAsset", 0).hasFocus()) << "Enter in a name moves to its value";
    EXPECT_EQ(statement(s).NetLines(1, 0), "Bank");
    const int beeps = s.beeps();
    s.type("x");
    EXPECT_EQ(s.beeps() - beeps, 1);
    EXPECT_EQ(s.control("InAsset", 0).text(), "") << "emptied though the key was refused";
    s.type("2a5.5");
    EXPECT_EQ(s.control("InAsset", 0).text(), "25.5");
    s.enter();
    EXPECT_TRUE(s.control("Nname", 1).hasFocus());
    EXPECT_EQ(statement(s).NetLines(1, 1), "25.5") << "kept as typed";
    EXPECT_EQ(s.control("InAsset", 0).text(), shown("25.50"));

    s.click("InAsset", 0);
    s.click("InAsset", 1);
    EXPECT_EQ(statement(s).NetLines(1, 1), "25.5") << "a box left without typing keeps its value";
    s.click("InAsset", 29);
    s.enter();
    EXPECT_TRUE(s.control("CurValOK").hasFocus()) << "from the last row to Exit to Net Worth";
}

TEST_F(AssetsGrid, ADoubleQuoteCannotBeTypedIntoAName) {
    openGrid("EditAss");
    s.click("Nname", 0);
    const int beeps = s.beeps();
    s.type("6\" pipe");
    EXPECT_EQ(s.beeps() - beeps, 1);
    EXPECT_EQ(s.control("Nname", 0).text(), "6 pipe");
    typeRow(s, 1, "Pipe", "3\"");
    leaveGrid();
    EXPECT_EQ(names(0), (std::vector<std::string>{"6 pipe", "Pipe"}));
    EXPECT_EQ(statement(s).NetLines(2, 1), "3");
}

TEST_F(AssetsGrid, HelpShowsItsTextAndGoesAwayAgain) {
    openGrid("EditAss");
    s.click("Help9");
    EXPECT_EQ(s.control("Help9").caption, "E&xit Help");
    const tk::Control& help = s.control("HlpTxt");
    EXPECT_TRUE(help.visible);
    const std::vector<std::string> lines = crlfLines(help.text());
    // Nine lines means eight line ends: crlfLines also returns the text after the last one, here
    // the line about the Tab key.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0],
              "Load a file from disk or start a new file. Load Netsampl.TVN to try out the "
              "various features.");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[6], "Names or Values can be changed at any time.");
    EXPECT_EQ(lines[8], "Use Tab key or Mouse to move from line to line.");
    EXPECT_NE(s.screenText().find("Load a file from disk"), std::string::npos);
    // The same button opens and closes the help, and its caption tells which comes next.
    s.click("Help9");
    EXPECT_EQ(s.control("Help9").caption, "&Help");
    EXPECT_FALSE(s.control("HlpTxt").visible);
    EXPECT_EQ(s.control("HlpTxt").text(), "");
}

TEST_F(AssetsGrid, InsertBlankLineMovesTheRowsBelowDown) {
    openGrid("EditAss", fiveRows());
    insertBlankLine("3");
    EXPECT_EQ(statement(s).AssetCount, 6);
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B", "Blankline", "C", "D", "E"}));
    EXPECT_EQ(statement(s).NetLines(3, 1), "");
    EXPECT_EQ(statement(s).NetLines(6, 1), "5");
    EXPECT_EQ(s.control("Nname", 2).text(), "Blankline");
    EXPECT_EQ(s.control("InAsset", 2).text(), shown(".00"));
    EXPECT_EQ(s.control("Nname", 5).text(), "E");
    EXPECT_EQ(s.control("InAsset", 5).text(), shown("5.00"));
    EXPECT_TRUE(s.control("Nname", 2).hasFocus());
    leaveGrid();
    EXPECT_EQ(boxLines(s, "Asset")[2], "Blankline             " + std::string(16, ' '));
}

// The dialog is asked for its line number prompt whichever side is open, and the grid stays
// on its side for the grid's next Load.
TEST_F(AssetsGrid, InsertBlankLineOnTheLiabilitiesAsksForALineAndKeepsTheSide) {
    openGrid("EditLiab", netFile("0,2", {{"", "", "Mortgage", "1"}, {"", "", "Loan", "2"}}));
    std::string prompt;
    s.terminal().script.push_back(tk::ScriptStep([&](tk::InputEvent& event) {
        prompt = s.control("Label1").caption;
        event = {tk::EventType::Key, '1'};
        return true;
    }));
    s.queueClick("InCurVal", "Accept");
    s.click("InsertBL");
    EXPECT_EQ(prompt, " At line number ?.");
    EXPECT_EQ(s.control("Action").caption, " Liabilities");
    EXPECT_EQ(names(2), (std::vector<std::string>{"Blankline", "Mortgage", "Loan"}));
    EXPECT_EQ(statement(s).AssetCount, 0);
}

TEST_F(AssetsGrid, InsertBlankLineOutOfRangeChangesNothing) {
    openGrid("EditAss", fiveRows());
    const struct {
        const char* reply;
        bool cancel;
    } cases[] = {{"29", false},  {"30", false}, {"0", false},
                 {"0.4", false}, {"", false},   {"99999999999999999999", false},
                 {"3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        s.queueKeys(c.reply);
        s.queueClick("InCurVal", c.cancel ? "NoAccept" : "Accept");
        s.click("InsertBL");
        EXPECT_FALSE(s.app().isLoaded("InCurVal"));
        EXPECT_EQ(statement(s).AssetCount, 5);
        EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
        EXPECT_EQ(s.control("Nname", 2).text(), "C");
        EXPECT_EQ(s.control("Nname", 5).text(), "");
    }
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(AssetsGrid, InsertBlankLineWithAllThirtyRowsInUseChangesNothing) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= 30; ++r) rows.push_back({"Row " + std::to_string(r), "1", "", ""});
    openGrid("EditAss", netFile("30,0", rows));
    insertBlankLine("3");
    EXPECT_EQ(statement(s).AssetCount, 30);
    EXPECT_EQ(statement(s).NetLines(3, 0), "Row 3");
    EXPECT_EQ(statement(s).NetLines(30, 0), "Row 30");
    EXPECT_EQ(s.control("Nname", 29).text(), "Row 30");
}

TEST_F(AssetsGrid, InsertBlankLineRoundsAHalfToTheEvenLine) {
    openGrid("EditAss", fiveRows());
    insertBlankLine("2.5");
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "Blankline", "B", "C", "D", "E"}));
    insertBlankLine("3.5");
    EXPECT_EQ(names(0),
              (std::vector<std::string>{"A", "Blankline", "B", "Blankline", "C", "D", "E"}));
}

TEST_F(AssetsGrid, ABlankLineBeyondTheRowsInUseIsClosedUpOnLeaving) {
    openGrid("EditAss", netFile("2,0", {{"A", "1", "", ""}, {"B", "2", "", ""}}));
    insertBlankLine("10");
    EXPECT_EQ(statement(s).AssetCount, 3);
    EXPECT_EQ(statement(s).NetLines(10, 0), "Blankline");
    EXPECT_EQ(s.control("Nname", 9).text(), "") << "no box is refilled";
    leaveGrid();
    EXPECT_EQ(names(0), (std::vector<std::string>{"A", "B", "Blankline"}));
    EXPECT_EQ(statement(s).NetLines(10, 0), "");
}

}  // namespace
