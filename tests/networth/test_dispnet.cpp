// The statement screen as a person uses it from the main menu: the shown statement, Load
// File and Save File through the file chooser, Exit with its question, the printed statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net_fixture.h"
#include "networth/netfile.h"
#include "shell/shared_state.h"
#include "support/text.h"
#include "toolkit/session.h"

namespace {

using namespace nettest;

// Drives the statement screen through a scripted session and checks what is shown, what state()
// holds, and what reaches the disk or the printer. A test opens the statement, queues the answers
// for the dialogs to come and then clicks a button; the answers must be queued first, because the
// dialogs open and close during the click. The message log runs on for a whole test, so tests that
// loop take its size beforehand and compare with that. Where a loop opens the statement in each
// round, it also leaves by Exit, which clears the rows, counts, file name and changed flag for the
// next round.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// Googletest builds a new fixture object for each test, so each one starts with its own session at
// the main menu, with nothing printed and no messages logged by an earlier test.
class DispNetScreen : public NetWorthDir {
  protected:
    tk::Session s{registerAllForms, "Menu"};
};

TEST_F(DispNetScreen, TheStatementBoxesTakeNoTyping) {
    openStatement(s);
    for (const char* box : {"Asset", "Liab"}) {
        const std::string before = s.control(box).text();
        s.click(box);
        const int beeps = s.beeps();
        s.type("12x");
        s.enter();
        // Three typed characters and Enter are four keys, and each must be refused with one beep.
        // The count is taken after the click, so a beep from the click itself would not be mixed
        // in.
        EXPECT_EQ(s.beeps() - beeps, 4) << box;
        EXPECT_EQ(s.control(box).text(), before) << box;
    }
}

TEST_F(DispNetScreen, LoadingTheSampleShowsItsStatementAndNetWorth) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    // The name is typed in lower case while the file on disk is Netsampl.TVN; the name kept
    // afterwards must be the one from the disk, not the typed one.
    loadFile(s, "netsampl.tvn");
    EXPECT_EQ(state().NetFileName, "Netsampl.TVN") << "the file's own spelling";
    EXPECT_EQ(state().CallMode, 0);
    EXPECT_TRUE(s.control("Asset").hasFocus());
    const std::vector<std::string> assets = boxLines(s, "Asset");
    // The total block is a blank line, a rule and the total line. Each sub-total row adds one rule
    // of its own above it, which is why the first sub-total, the fourth row of the file, is found
    // at index 4 with its rule at index 3.
    ASSERT_EQ(assets.size(), 12u + 3u + 3u) << "12 rows, 3 sub-total rules, the total block";
    EXPECT_EQ(assets[0], "Chequing account      " + valueField("2,450.50"));
    EXPECT_EQ(assets[3], kRule);
    EXPECT_EQ(assets[4], "Sub Total             " + valueField("25,650.50"));
    EXPECT_EQ(assets.back(), "Total                 " + valueField("407,456.00"));
    EXPECT_EQ(boxLines(s, "Liab").back(), "Total                 " + valueField("178,886.00"));
    // 407,456.00 less 178,886.00 is 228,570.00; with the dollar sign, comma and point the caption
    // has 11 characters, which is the width checked next.
    EXPECT_EQ(s.control("Net").caption, "$228,570.00");
    EXPECT_EQ(s.control("Net").width, 11) << "sized to its text";
    EXPECT_EQ(s.app().findForm("FileOpen"), nullptr);
    EXPECT_TRUE(s.messages().empty());
}

// Between 2^23 and 2^24 single precision holds whole numbers only, so 12345678.91 is kept as
// 12345679. Cut to seven digits that is 1.234568E+7, shown as 12,345,680.00. The caption, the
// totals row of the table and the printed page must all show this same figure.
TEST_F(DispNetScreen, TheNetWorthHasTheSevenDigitsOfASinglePrecisionTotal) {
    writeBytes(path("LAND.TVN"), netFile("1,0", {{"Land", "12345678.91", "", ""}}));
    openStatement(s);
    loadFile(s, "LAND.TVN");
    EXPECT_EQ(s.control("Net").caption, "$12,345,680.00");
    // Row 31, after the 30 rows a statement can have, holds the totals as text; column 1 is the
    // asset side's value.
    EXPECT_EQ(state().NetLines(31, 1), " 1.234568E+7");
    // The "y" answers the question whether to print, and NAcept then closes the header dialog
    // without a header. The order matters, as the dialog opens only after the Yes.
    s.queueKeys("y");
    s.queueClick("NamInput", "NAcept");
    s.click("Printr");
    ASSERT_EQ(s.printed().size(), 1u);
    EXPECT_NE(s.printed()[0].find("Net Worth = 12,345,680.00\r\n"), std::string::npos)
        << s.printed()[0];
}

// Rows of up to 9,999,999,999.99 show whole; single-precision totals show their seven digits;
// what is still too long for its field is a row of "*" of that width, never a cut number.
TEST_F(DispNetScreen, LargeAmountsShowWholeOrAsARowOfStars) {
    // The value field is 16 characters wide. 9,999,999,999.99 fills it exactly, while
    // 99,999,999,999.00 needs 17 and so turns into stars. The total can turn into stars where its
    // row does not, because it is rounded to single precision first: 9999999999.99 becomes
    // 10,000,000,000.00, one character too many.
    const std::string stars16(16, '*');
    const struct {
        const char* asset;
        const char* liability;
        std::string shownRow;  // the first line's value field, on its side
        std::string shownTotal;
        // The net worth has a wider limit than the boxes, 38 characters with its sign and dollar
        // sign, so it can still be readable when the total in the box is stars. In the case of 1
        // followed by 28 zeros, 29 digits, 9 commas, ".00" and "$" make 42.
        std::string net;
    } cases[] = {
        {"1234567890", "", "1,234,567,890.00", "1,234,568,000.00", "$1,234,568,000.00"},
        // The single nearest to 9,999,999,999.99 is 10,000,000,000: 17 characters.
        {"9999999999.99", "", "9,999,999,999.99", stars16, "$10,000,000,000.00"},
        {"99999999999", "", stars16, stars16, "$100,000,000,000.00"},
        // 42 characters do not fit the 38 columns from the label to the frame.
        {"10000000000000000000000000000", "", stars16, stars16, std::string(38, '*')},
        {"", "1234567890", "1,234,567,890.00", "1,234,568,000.00", "-$1,234,568,000.00"},
    };
    openStatement(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + c.liability);
        // Exactly one of the two amounts is filled in each case. This picks the side, and with it
        // the counts line, the box to read and the screen column.
        const bool asset = *c.asset != '\0';
        // The same file name is written over and loaded again in each round. No question comes up
        // between rounds, since a loaded statement without edits has nothing unsaved.
        writeBytes(path("BIG.TVN"),
                   netFile(asset ? "1,0" : "0,1",
                           {{asset ? "Land" : "", c.asset, asset ? "" : "Loan", c.liability}}));
        loadFile(s, "BIG.TVN");
        // The log is never emptied in this loop, so this also covers the earlier rounds.
        ASSERT_TRUE(s.messages().empty()) << s.lastMessage().text;
        const std::vector<std::string> lines = boxLines(s, asset ? "Asset" : "Liab");
        ASSERT_EQ(lines.size(), 4u);
        // Land and Loan both have four letters, so 18 blanks fill either name up to the 22 columns
        // before the value field.
        const std::string row = (asset ? "Land" : "Loan") + blanks(18) + valueField(c.shownRow);
        EXPECT_EQ(lines[0], row);
        EXPECT_EQ(lines[3], "Total" + blanks(17) + valueField(c.shownTotal));
        // Both boxes show a whole line of 38 characters on screen (screen row 3 is client row 2).
        EXPECT_EQ(s.row(3).substr(asset ? 1 : 40, 38), row);
        const tk::Control& net = s.control("Net");
        EXPECT_EQ(net.caption, c.net);
        EXPECT_EQ(net.width, static_cast<int>(c.net.size()));
        EXPECT_LE(net.col + net.width, 78) << "within the frame";
        EXPECT_EQ(s.row(21).substr(41, c.net.size()), c.net);
    }
}

using testtext::replaced;

// Files from other editors and older systems load: the line ends they may have are the shared
// line reader's cases (SplitLines.LineEnds), one of them here; anything else that is not the
// system's own text is still refused.
TEST_F(DispNetScreen, FilesFromOtherEditorsLoadAndOtherTextIsRefused) {
    // The counts line says two assets and one liability; the cases below change one thing each in
    // this text, apart from the first, which changes the line ends, the last line and the end of
    // the file together.
    const std::string file =
        netFile("2,1", {{"Cash", "1000", "Car Loan", "850.50"}, {"House", "200000", "", ""}});
    // Drops the two bytes of the last CR LF, so that the last line is left open.
    const std::string noFinalEnd = file.substr(0, file.size() - 2);
    // A tab passes inside quotes but not between items, and empty lines pass after the last row
    // but not between rows. In "200\032000" the octal escape ends after three digits, so the bytes
    // are 200, byte 26 and 000: byte 26 is accepted at the end of the file, not in the middle of a
    // value.
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"CR only, the last line open, byte 26", replaced(noFinalEnd, "\r\n", "\r") + "\x1a", true},
        {"a tab in a quoted name", replaced(file, "Car Loan", "Car\tLoan"), true},
        {"a tab between items", replaced(file, "\"House\",", "\"House\",\t"), false},
        {"byte 26 in a value", replaced(file, "200000", "200\032000"), false},
        {"an empty line after the last", file + "\r\n", true},
        {"empty lines after the last, LF only", replaced(file, "\r\n", "\n") + "\n\n", true},
        {"an empty line between rows", replaced(file, "\"House\"", "\r\n\"House\""), false},
        {"a row too many", file + "\"\",\"\",\"\",\"\"\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openStatement(s);
        writeBytes(path("ENDS.TVN"), c.bytes);
        // Refused cases add a message each, so the log grows from round to round and only the
        // difference counts.
        const std::size_t before = s.messages().size();
        queueFileName(s, "ENDS.TVN");
        // Queued only for the cases that are refused; a load that works shows no message to take
        // the key.
        if (!c.loads) s.queueKey(tk::KeyEnter);  // answers the Load Error
        s.click("Loadnet");
        if (c.loads) {
            EXPECT_EQ(s.messages().size(), before);
            EXPECT_EQ(state().AssetCount, 2);
            EXPECT_EQ(state().LiabCount, 1);
            EXPECT_EQ(state().NetLines(1, 2), "Car Loan");
            EXPECT_EQ(boxLines(s, "Liab")[0], "Car Loan" + blanks(14) + valueField("850.50"));
            // 1,000 and 200,000 less 850.50.
            EXPECT_EQ(s.control("Net").caption, "$200,149.50");
        } else {
            ASSERT_EQ(s.messages().size(), before + 1);
            EXPECT_EQ(s.lastMessage().title, "Load Error");
            // The statement was opened afresh in this round, so a refused file must leave it with
            // no rows at all, not with those read before the bad spot.
            EXPECT_EQ(state().AssetCount, 0);
        }
        s.click("Exit1");
        ASSERT_FALSE(s.app().isLoaded("DispNet")) << "nothing was changed: no question";
    }
}

TEST_F(DispNetScreen, CancellingTheFileChooserChangesNothing) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    const std::string assets = s.control("Asset").text();
    const struct {
        const char* button;
        const char* title;
        const char* answer;  // to the question about the edited rows
    } cases[] = {{"Loadnet", "Load a File", "n"}, {"SaveNet", "Save File", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        state().NetChanged = 1;
        const std::size_t before = s.messages().size();
        s.queueKeys(c.answer);
        s.queueClick("FileOpen", "Xbutton");
        s.click(c.button);
        EXPECT_EQ(state().CallMode, 0) << "set back after the cancelled dialog";
        EXPECT_EQ(state().NetFileName, "Netsampl.TVN");
        EXPECT_EQ(state().NetChanged, 1);
        EXPECT_EQ(s.control("Asset").text(), assets);
        EXPECT_EQ(s.messages().size() - before, *c.answer != '\0' ? 1u : 0u);
        EXPECT_TRUE(s.control("Asset").hasFocus());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1)
        << "no file was written";
}

TEST_F(DispNetScreen, SaveWithNoRowsSaysSoAndShowsNoDialog) {
    openStatement(s);
    // Answers the message that Save shows in place of the file chooser.
    s.queueKey(tk::KeyEnter);
    s.click("SaveNet");
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.lastMessage().text, "No Records to Save");
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_EQ(s.lastMessage().kind, 0);
    EXPECT_FALSE(s.app().isLoaded("FileOpen"));
}

TEST_F(DispNetScreen, ASavedStatementLoadsBackTheSameAfterExitAndReopen) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    const std::string assets = s.control("Asset").text();
    const std::string liabilities = s.control("Liab").text();
    saveFile(s, "mine.tvn");
    // No file of this name exists yet, so there is no spelling on disk to take over and the typed
    // name is kept in capitals.
    EXPECT_EQ(state().NetFileName, "MINE.TVN");
    // Splitting at each CR LF leaves an empty piece after the last one, hence 33 pieces for 32
    // lines.
    EXPECT_EQ(crlfLines(readBytes(path("MINE.TVN"))).size(), 33u) << "32 lines";
    EXPECT_EQ(readBytes(path("MINE.TVN")), readBytes(kSamplePath));

    s.click("Exit1");
    EXPECT_TRUE(s.messages().empty()) << "nothing was changed";
    EXPECT_FALSE(s.app().isLoaded("DispNet"));
    // Exit gives up the table itself, not just its contents; opening the statement again has to
    // create it anew.
    EXPECT_FALSE(state().NetLines.created());
    EXPECT_EQ(state().NetFileName, "");

    openStatement(s);
    // Just the total block is left: blank line, rule and total.
    EXPECT_EQ(boxLines(s, "Asset").size(), 3u) << "a fresh opening starts empty";
    loadFile(s, "MINE.TVN");
    EXPECT_EQ(s.control("Asset").text(), assets);
    EXPECT_EQ(s.control("Liab").text(), liabilities);
    EXPECT_EQ(s.control("Net").caption, "$228,570.00");
}

// A file cut off after 300 bytes and a file that does not exist fail for different reasons but
// give the same message. In both cases the statement loaded before must stay whole, with its text,
// count and name.
TEST_F(DispNetScreen, AFailedLoadSaysSoAndKeepsTheStatement) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    writeBytes(path("SHORT.TVN"), readBytes(kSamplePath).substr(0, 300));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    const std::string assets = s.control("Asset").text();
    for (const char* name : {"SHORT.TVN", "NOSUCH.TVN"}) {
        SCOPED_TRACE(name);
        queueFileName(s, name);
        s.queueKey(tk::KeyEnter);
        s.click("Loadnet");
        EXPECT_EQ(s.lastMessage().text, "File not found. Check Filename and/or Directory. ");
        EXPECT_EQ(s.lastMessage().title, "Load Error");
        EXPECT_EQ(s.control("Asset").text(), assets);
        EXPECT_EQ(state().AssetCount, 12);
        EXPECT_EQ(state().NetFileName, "Netsampl.TVN");
        EXPECT_EQ(state().CallMode, 0);
    }
}

TEST_F(DispNetScreen, AFailedSaveNamesTheFileAndKeepsTheFlags) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    fs::create_directory(path("TAKEN.TVN"));  // a directory cannot be replaced by a file
    // The flag is set so that a failed save which cleared it would show; with the flag gone, Exit
    // would drop the rows without asking.
    state().NetChanged = 1;
    queueFileName(s, "TAKEN.TVN");
    s.queueKey(tk::KeyEnter);
    s.click("SaveNet");
    // The message names the file that was tried, while NetFileName below still has the file the
    // rows came from.
    EXPECT_EQ(s.lastMessage().text, "TAKEN.TVN Bad Filename, must be in form MYFILE.TVN");
    EXPECT_EQ(s.lastMessage().title, "Save Error");
    EXPECT_EQ(state().NetFileName, "Netsampl.TVN");
    EXPECT_EQ(state().NetChanged, 1);
    EXPECT_TRUE(fs::is_directory(path("TAKEN.TVN")));
}

TEST_F(DispNetScreen, ExitAfterAnEditAsksWhetherToSaveFirst) {
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    openStatement(s);
    loadFile(s, "Netsampl.TVN");
    s.click("EditAss");
    s.click("CurValOK");  // leaving the grid marks the rows changed
    ASSERT_EQ(state().NetChanged, 1);

    // Yes, and Esc, which never throws work away, keep the screen open for a save.
    for (const char* answer : {"y", "\x1b"}) {
        SCOPED_TRACE(answer);
        s.queueKeys(answer);
        s.click("Exit1");
        EXPECT_EQ(
            s.lastMessage().text,
            "Netsampl.TVN file in memory will be erased.\r\nDo you want to save it to Disk?.");
        EXPECT_EQ(s.lastMessage().kind, 4);
        EXPECT_EQ(s.lastMessage().title, "Changed File");
        EXPECT_EQ(s.lastMessage().answer, tk::IdYes);
        EXPECT_TRUE(s.app().isLoaded("DispNet"));
        EXPECT_EQ(state().AssetCount, 12);
        EXPECT_EQ(state().NetChanged, 1);
    }

    // No drops the rows: the form closes, the flag, counts and name are cleared, and both tables
    // are released.
    s.queueKeys("n");
    s.click("Exit1");
    EXPECT_FALSE(s.app().isLoaded("DispNet"));
    EXPECT_TRUE(s.app().isLoaded("Menu"));
    EXPECT_EQ(state().NetChanged, 0);
    EXPECT_EQ(state().AssetCount, 0);
    EXPECT_EQ(state().LiabCount, 0);
    EXPECT_EQ(state().NetFileName, "");
    EXPECT_FALSE(state().NetLines.created());
    EXPECT_FALSE(state().ReportText.created());
}

// Load asks Exit's question before edited rows would be dropped; a load leaves nothing unsaved.
TEST_F(DispNetScreen, LoadAfterAnEditAsksBeforeDroppingTheRows) {
    const struct {
        const char* what;
        bool edited;
        const char* answer;  // "" when no question is expected
        bool loads;
    } cases[] = {
        {"nothing edited", false, "", true},
        {"edited, Yes to go back and save", true, "y", false},
        {"edited, Esc goes back as Yes does", true, "\x1b", false},
        {"edited, No to drop them", true, "n", true},
    };
    fs::copy_file(kSamplePath, path("Netsampl.TVN"));
    // One row against the sample's twelve, so AssetCount tells which of the two files is in memory
    // after the click.
    writeBytes(path("LAND.TVN"), netFile("1,0", {{"Land", "5000", "", ""}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openStatement(s);
        loadFile(s, "Netsampl.TVN");
        if (c.edited) {
            // Opening the grid and accepting it with no change is enough to mark the rows as
            // changed.
            s.click("EditAss");
            s.click("CurValOK");
        }
        const std::size_t before = s.messages().size();
        s.queueKeys(c.answer);
        // Yes and Esc return to the statement before the chooser opens, so a file name is queued
        // only where the load goes on.
        if (c.loads) queueFileName(s, "LAND.TVN");
        s.click("Loadnet");
        if (*c.answer != '\0') {
            ASSERT_EQ(s.messages().size(), before + 1);
            EXPECT_EQ(
                s.lastMessage().text,
                "Netsampl.TVN file in memory will be erased.\r\nDo you want to save it to Disk?.");
            EXPECT_EQ(s.lastMessage().title, "Changed File");
            EXPECT_EQ(s.lastMessage().kind, 4);
        } else {
            EXPECT_EQ(s.messages().size(), before);
        }
        EXPECT_EQ(state().NetFileName, c.loads ? "LAND.TVN" : "Netsampl.TVN");
        EXPECT_EQ(state().AssetCount, c.loads ? 1 : 12);
        EXPECT_EQ(state().NetChanged, c.loads ? 0 : 1);
        // Taken anew after the load, so that a question from Exit is counted apart from the one
        // Load may have asked.
        const std::size_t asked = s.messages().size();
        // Going back left the edits unsaved, so Exit asks once more, and No lets it close for the
        // next round.
        if (!c.loads) s.queueKeys("n");
        s.click("Exit1");
        EXPECT_EQ(s.messages().size(), asked + (c.loads ? 0 : 1)) << "a question only if unsaved";
        ASSERT_FALSE(s.app().isLoaded("DispNet"));
    }
}

// Save writes over the file in memory without a question, over another file only after Yes.
// The Save dialog offers the file in memory, so Save and then Enter writes it again unasked.
TEST_F(DispNetScreen, SaveThenEnterSavesTheFileInMemoryAgain) {
    fs::copy_file(kSamplePath, path("MINE.TVN"));
    openStatement(s);
    loadFile(s, "MINE.TVN");
    s.click("EditLiab");
    s.click("Nname", 0);
    s.type("x");
    s.click("CurValOK");
    ASSERT_EQ(state().NetChanged, 1);
    const std::size_t messages = s.messages().size();
    s.queueKey(tk::KeyEnter);
    s.click("SaveNet");
    EXPECT_EQ(s.messages().size(), messages) << s.lastMessage().text;
    EXPECT_FALSE(s.app().isLoaded("FileOpen"));
    EXPECT_EQ(state().NetChanged, 0);
    EXPECT_NE(readBytes(path("MINE.TVN")), readBytes(kSamplePath)) << "written again";
    EXPECT_EQ(state().NetFileName, "MINE.TVN");
}

// Save writes over the file in memory without a question, over another file only after Yes.
TEST_F(DispNetScreen, SaveAsksBeforeReplacingAnotherFile) {
    const struct {
        const char* what;
        const char* target;
        const char* answer;  // "" when no question is expected
        bool written;
    } cases[] = {
        {"the file in memory", "MINE.TVN", "", true},
        {"a new file", "NEW.TVN", "", true},
        {"another file, No", "OTHER.TVN", "n", false},
        {"another file, Yes", "OTHER.TVN", "y", true},
    };
    const std::string other = netFile("1,0", {{"Other", "1", "", ""}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from the same three names: NEW.TVN absent, MINE.TVN equal to the
        // sample and OTHER.TVN with its single row. Removing a file that is not there is no error,
        // but copying over an existing one is, unless overwriting is asked for.
        fs::remove(path("NEW.TVN"));
        fs::copy_file(kSamplePath, path("MINE.TVN"), fs::copy_options::overwrite_existing);
        writeBytes(path("OTHER.TVN"), other);
        openStatement(s);
        loadFile(s, "MINE.TVN");
        // Marks the rows as changed, so that the flag can show whether the save took place.
        s.click("EditLiab");
        s.click("CurValOK");
        const std::string before = readBytes(path(c.target));
        const std::size_t messages = s.messages().size();
        queueFileName(s, c.target);
        s.queueKeys(c.answer);
        s.click("SaveNet");
        if (*c.answer != '\0') {
            ASSERT_EQ(s.messages().size(), messages + 1);
            EXPECT_EQ(s.lastMessage().text, "File exists. Replace it?");
            EXPECT_EQ(s.lastMessage().title, "Save File");
            EXPECT_EQ(s.lastMessage().kind, 4);
        } else {
            EXPECT_EQ(s.messages().size(), messages);
        }
        // A save must put exactly the rows in memory into the file. FormatNetFile can still be
        // asked for them here, because the table lives until Exit. After No the target must have
        // its old bytes.
        EXPECT_EQ(readBytes(path(c.target)), c.written ? FormatNetFile() : before);
        EXPECT_EQ(state().NetFileName, c.written ? c.target : "MINE.TVN");
        EXPECT_EQ(state().NetChanged, c.written ? 0 : 1);
        if (!c.written) s.queueKeys("n");  // drops the unsaved rows
        s.click("Exit1");
        ASSERT_FALSE(s.app().isLoaded("DispNet"));
    }
}

// The changed flag alone does not bring up the question: with no rows on either side there is
// nothing to lose. Exit must clear the flag all the same.
TEST_F(DispNetScreen, ExitAfterEmptyingEveryRowAsksNothingAndStartsCleanNextTime) {
    openStatement(s);
    s.click("EditLiab");
    s.click("CurValOK");
    ASSERT_EQ(state().NetChanged, 1);
    s.click("Exit1");
    EXPECT_TRUE(s.messages().empty());
    EXPECT_FALSE(s.app().isLoaded("DispNet"));
    EXPECT_EQ(state().NetChanged, 0) << "no stale flag for the next statement";
}

// Assets Cash 1000, Bonds 500, Sub Total, House 200000; one liability, Loan 850.50.
const std::string kPrintFixture = netFile("4,1", {{"Cash", "1000", "Loan", "850.50"},
                                                  {"Bonds", "500", "", ""},
                                                  {"Sub Total", " 1500", "", ""},
                                                  {"House", "200000", "", ""}});

TEST_F(DispNetScreen, ThePrintedStatementLineByLine) {
    writeBytes(path("PRINT.TVN"), kPrintFixture);
    openStatement(s);
    loadFile(s, "PRINT.TVN");
    // Queued in the order in which they are used: Yes to the printing question, the text of the
    // header, then the button that accepts it.
    s.queueKeys("y");
    s.queueKeys("My Statement");
    s.queueClick("NamInput", "Acept");
    s.click("Printr");
    ASSERT_EQ(s.printed().size(), 1u);
    // A name starts in column 1 and its value ends at column 39, counted from 1; after two blanks
    // the liability side starts under its heading. The total is 1,000 + 500 + 200,000, without the
    // sub-total of 1,500, and the net worth is 201,500 less 850.50. The form feed comes after the
    // last line end, so it stands as a piece of its own.
    const std::vector<std::string> expected = {
        "",
        "",
        "",
        "",
        " My Statement",
        "",
        blanks(27) + "NET WORTH STATEMENT",
        "",
        " ASSETS" + blanks(34) + "LIABILITIES",
        " ------" + blanks(34) + "-----------",
        " Cash" + blanks(22) + "    1,000.00" + blanks(2) + "Loan" + blanks(21) + "      850.50",
        // A row without a liability value stays open until the next row's first tab stop.
        " Bonds" + blanks(21) + "      500.00" + blanks(2),
        " Sub Total" + blanks(17) + "    1,500.00" + blanks(2),
        " House" + blanks(21) + "  200,000.00" + blanks(2),
        "",
        " Total Assets" + blanks(14) + "  201,500.00" + blanks(2) + "Total Liabilities" +
            blanks(8) + "      850.50",
        "",
        "",
        blanks(29) + "Net Worth =" + "    200,649.50",
        "\f",
    };
    EXPECT_EQ(crlfLines(s.printed()[0]), expected);
    EXPECT_EQ(s.messages().front().text, "Want to continue printout");
}

TEST_F(DispNetScreen, ACancelledHeaderIsLeftOutAndNoPrintsNothing) {
    writeBytes(path("PRINT.TVN"), kPrintFixture);
    openStatement(s);
    loadFile(s, "PRINT.TVN");
    // No at the question must stop the printing before the header dialog opens. The same statement
    // is then printed after a Yes.
    s.queueKeys("n");
    s.click("Printr");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_FALSE(s.app().isLoaded("NamInput"));

    s.queueKeys("y");
    s.queueClick("NamInput", "NAcept");
    s.click("Printr");
    ASSERT_EQ(s.printed().size(), 1u);
    const std::vector<std::string> lines = crlfLines(s.printed()[0]);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[3], "");
    // With a header the title is at index 6; leaving the header out also drops the blank line
    // after it, which moves the title up to index 4.
    EXPECT_EQ(lines[4], blanks(27) + "NET WORTH STATEMENT");
}

TEST_F(DispNetScreen, AnOffLinePrinterIsReported) {
    writeBytes(path("PRINT.TVN"), kPrintFixture);
    openStatement(s);
    loadFile(s, "PRINT.TVN");
    s.printer().failing = true;
    s.queueKeys("y");
    s.queueClick("NamInput", "Acept");
    // Answers the printer message, which comes after the header dialog has been accepted.
    s.queueKey(tk::KeyEnter);
    s.click("Printr");
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_TRUE(s.app().isLoaded("DispNet"));
}

}  // namespace
