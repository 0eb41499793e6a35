// The fund menu: its status line, the fund file commands through the chooser, Display with the
// choose-fund dialog, Compute Current Value, Sort, Help and Exit back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fund_screen_fixture.h"
#include "funds/fundfile.h"
#include "funds/vmenu2.h"
#include "funds/vmodule.h"
#include "shell/settings.h"
#include "support/text.h"

namespace {

using namespace fundtest;
namespace fs = std::filesystem;

// Several tests rely on what this file holds: 5 funds and 81 records, and bytes that a load
// followed by a save gives back exactly. A change to the sample has to keep both or those tests
// change with it.
const std::string kSample = std::string(THRIVANE_SOURCE_DATA_DIR) + "/Dtasampl.TVS";

using testtext::fileBytes;

// A directory of its own for each test that writes files.
struct TempDir {
    // The destructor deletes this whole tree, so a TempDir is not to be copied: two copies would
    // share one path, and the first to go would remove the other's files.
    fs::path path;
    TempDir() {
        // The running test's name is part of the path, so a TempDir can only be made inside a
        // test; outside one current_test_info() is null.
        path = fs::temp_directory_path() /
               ("thrivane-fundmenu-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run left if it ended before its destructor, so tests that look at
        // whether a file exists begin with an empty directory.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the link back to this
    // directory that the replace test makes does not lead it round in a circle.
    ~TempDir() { fs::remove_all(path); }
};

using FundMenuScreen = FundScreens;

TEST_F(FundMenuScreen, OpensWithAnEmptyStoreAndTheStatusLine) {
    startManager();
    // The caption is the file name, four spaces and then the counts; with no file in memory the
    // name is empty and only the four spaces are left in front.
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 0    Records = 0");
    // Number 31 stands for all funds throughout: the first line of a fund file carries the same
    // name and number, and the choose-fund dialog answers 31 for its AllRec button.
    EXPECT_EQ(state().FundNames(31, 0), "All Records");
    EXPECT_EQ(state().NumTable.rows(), 1002);
    EXPECT_NE(s().screenText().find("Funds = 0    Records = 0"), std::string::npos);
}

TEST_F(FundMenuScreen, LoadThroughTheChooserShowsTheCountsAndTheFileName) {
    startManager();
    // The click below runs the whole load, chooser included, before it returns, so the chooser's
    // answer has to be queued first. The other file tests follow the same order.
    queueChosenPath(kSample);
    s().click("Loadfile");
    // The streamed text is evaluated only when the check fails, which means only when there is a
    // message, so lastMessage() is not called on an empty list.
    EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
    EXPECT_EQ(state().RecCount, 81);
    EXPECT_EQ(state().ItemCount, 5);
    EXPECT_EQ(state().CurFileName, "Dtasampl.TVS");
    EXPECT_EQ(state().CallMode, 0);
    EXPECT_EQ(s().control("FundMenu", "InfoBox", -1).caption,
              "Dtasampl.TVS    Funds = 5    Records = 81");
    EXPECT_EQ(state().FileChanged, 0);
}

TEST_F(FundMenuScreen, LoadInTheOtherDateOrderWarnsButKeepsTheRecords) {
    startManager();
    tk::setDateOrder(tk::DateOrder::DayMonthYear);  // a session starts month first
    queueChosenPath(kSample);
    s().queueKey(tk::KeyEnter);
    s().click("Loadfile");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().title, "Warning");
    EXPECT_EQ(s().lastMessage().text, kDateWarningText);
    // The other date order gives a warning and not a refusal: all 81 records stay, and the status
    // line is refreshed as after a plain load.
    EXPECT_EQ(state().RecCount, 81);
    EXPECT_EQ(s().control("InfoBox").caption, "Dtasampl.TVS    Funds = 5    Records = 81");
}

// The date check reads record 1 of the file; a file without records has none to read.
TEST_F(FundMenuScreen, OnlyAFileWithRecordsHasItsFirstDateChecked) {
    const struct {
        const char* what;
        const char* heldDate;  // record 1's date before the load, "" for a fresh store
        // The first line of a fund file gives the record count, the fund count and the All Records
        // pair; a line for each fund and then a line for each record follow. So "0,1" is one fund
        // without records, and "1,1" needs one fund line and one record line.
        std::string bytes;
        bool warns;
    } cases[] = {
        {"no funds, no records", "", "0,0,\"All Records\",\"31\"\r\n", false},
        {"a fund without records", "", "0,1,\"All Records\",\"31\"\r\n\"Lone\",\" 1\"\r\n", false},
        {"no records over a date that does not convert", "2001-02-03",
         "0,1,\"All Records\",\"31\"\r\n\"Lone\",\" 1\"\r\n", false},
        {"a record in the other date order", "",
         "1,1,\"All Records\",\"31\"\r\n\"Lone\",\" 1\"\r\n"
         "1,10,5,0,0,50,\"B\",\"31/12/1999\"\r\n",
         true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startManager();
        // The held record has a date that does not convert. A check that read row 1 of the store
        // without regard to the file's record count would find this old date and warn, though the
        // file has no records.
        if (*c.heldDate != '\0') {
            addFund("Held");
            addRecord(1, "B", c.heldDate, 10, 5);
        }
        // Binary mode keeps the CR LF pairs as they are written here. The unnamed stream closes at
        // the end of this statement, so the file is complete before the load reads it.
        std::ofstream(dir.path / "FEW.TVS", std::ios::binary) << c.bytes;
        queueChosenPath((dir.path / "FEW.TVS").string());
        if (c.warns) s().queueKey(tk::KeyEnter);
        s().click("Loadfile");
        if (c.warns) {
            ASSERT_EQ(s().messages().size(), 1u);
            EXPECT_EQ(s().lastMessage().text, kDateWarningText);
        } else {
            EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
        }
        EXPECT_EQ(state().CurFileName, "FEW.TVS");
        // The load replaces what was in memory: the case that began with one held record ends with
        // 0.
        EXPECT_EQ(state().RecCount, c.warns ? 1 : 0);
    }
}

TEST_F(FundMenuScreen, LoadOfAMissingFileIsALoadErrorAndCancelChangesNothing) {
    TempDir dir;
    startManager();
    addFund("Kept");
    addRecord(1, "B", "03/15/1994", 10, 5);
    state().CurFileName = "OLD.TVS";
    // The total is a marker: it must still be 7 after the cancelled chooser.
    state().FundTotals(1, 2) = money(7);

    s().queueClick("FileOpen", "Xbutton");
    s().click("Loadfile");
    EXPECT_TRUE(s().messages().empty());
    EXPECT_EQ(state().FundTotals(1, 2), money(7));
    // Adding the fund and the record did not refresh the status line, so the old zeros show that a
    // cancelled load does not refresh it either.
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 0    Records = 0");

    queueChosenPath((dir.path / "NOSUCH.TVS").string());
    s().queueKey(tk::KeyEnter);
    s().click("Loadfile");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().title, "Load Error");
    EXPECT_EQ(s().lastMessage().text, kLoadErrorText);
    EXPECT_EQ(state().RecCount, 1);
    EXPECT_EQ(state().CurFileName, "OLD.TVS");
    // Unlike the cancel above, the failed load does refresh the status line, so the fund and
    // record added since opening now appear beside the old file name.
    EXPECT_EQ(s().control("InfoBox").caption, "OLD.TVS    Funds = 1    Records = 1");
}

struct LoadOverCase {
    const char* what;
    int fileChanged;
    bool withRecord;
    bool chooserCancelled;
    const char* answer;  // to the Changed File question; "" when none is expected
    // False where the one held record, its file name and its changed mark must all survive the
    // click.
    bool loads;
};

// Load asks the Exit question once the chooser has named a fund file that would replace
// unsaved records; a load clears the change, so leaving afterwards asks nothing.
TEST_F(FundMenuScreen, LoadAsksBeforeReplacingUnsavedRecordsAndALoadedFileIsUnchanged) {
    const LoadOverCase cases[] = {
        {"nothing changed", 0, true, false, "", true},
        {"changed but no records", 1, false, false, "", true},
        {"changed, Yes to go back and save", 1, true, false, "y", false},
        {"changed, Esc goes back as Yes does", 1, true, false, "\x1b", false},
        {"changed, No to replace them", 1, true, false, "n", true},
        {"changed, the chooser cancelled: nothing to ask", 1, true, true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startManager();
        state().CurFileName = "MINE.TVS";
        addFund("Growth");
        // Without the record the store still holds a fund and may be marked as changed, yet no
        // question is due: it takes both the mark and at least one record.
        if (c.withRecord) addRecord(1, "B", "03/15/1994", 10, 5);
        // Set after the store is filled, so that the case's own value is the one the load finds.
        state().FileChanged = c.fileChanged;
        if (c.chooserCancelled) {
            s().queueClick("FileOpen", "Xbutton");
        } else {
            queueChosenPath(kSample);
        }
        s().queueKeys(c.answer);
        s().click("Loadfile");
        if (*c.answer != '\0') {
            ASSERT_EQ(s().messages().size(), 1u);
            EXPECT_EQ(
                s().lastMessage().text,
                "MINE.TVS file in memory will be erased.\r\nWant to go back and save it to Disk?");
            EXPECT_EQ(s().lastMessage().kind, 4);
            EXPECT_EQ(s().lastMessage().title, "Changed File");
        } else {
            EXPECT_TRUE(s().messages().empty());
        }
        EXPECT_FALSE(s().app().isLoaded("FileOpen"));
        EXPECT_EQ(state().CallMode, 0);
        if (c.loads) {
            EXPECT_EQ(state().RecCount, 81);
            EXPECT_EQ(state().CurFileName, "Dtasampl.TVS");
            EXPECT_EQ(state().FileChanged, 0);
            s().click("Exitbutton");
            // The message list keeps growing through a session, so the count must stay where the
            // load left it: 1 if the load asked its question, 0 if it did not. A higher count
            // would mean that Exit asked as well.
            EXPECT_EQ(s().messages().size(), *c.answer != '\0' ? 1u : 0u) << "nothing to save";
            EXPECT_TRUE(s().app().isLoaded("Menu"));
        } else {
            EXPECT_EQ(state().RecCount, 1);
            EXPECT_EQ(state().CurFileName, "MINE.TVS");
            EXPECT_EQ(state().FileChanged, 1);
            // Not refreshed: the status line still shows the empty store it opened with.
            EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 0    Records = 0");
        }
    }
}

// One fund and two records, as the system writes them.
const std::string kTwoRecords =
    "2,1,\"All Records\",\"31\"\r\n"
    "\"Growth Fund\",\" 1\"\r\n"
    "1,10.5,100,25,0,1075,\"B\",\"03/15/1994\"\r\n"
    "1,12,-50,25,0,-575,\"S\",\"11/02/1995\"\r\n";

using testtext::replaced;

// Files from other editors and older systems load: the line ends they may have are the shared
// line reader's cases (SplitLines.LineEnds), one of them here; anything else that is not the
// system's own text is still refused.
TEST_F(FundMenuScreen, FilesFromOtherEditorsLoadAndOtherTextIsRefused) {
    // Taking off the last two characters removes the final CR LF, so the last record ends without
    // a line end.
    const std::string noFinalEnd = kTwoRecords.substr(0, kTwoRecords.size() - 2);
    // A tab is accepted inside quotes but not between items, and byte 26 is accepted at the end of
    // the file but not in a name. The cut of four characters takes the final 5, the closing quote
    // and CR LF, so the last date is left open as "11/02/199.
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"CR only, the last line open, byte 26", replaced(noFinalEnd, "\r\n", "\r") + "\x1a", true},
        {"a tab in a quoted name", replaced(kTwoRecords, "Growth Fund", "Growth\tFund"), true},
        {"a tab between items", replaced(kTwoRecords, ",10.5,", ",\t10.5,"), false},
        {"byte 26 in a name", replaced(kTwoRecords, "Growth", "Gro\x1awth"), false},
        {"the last record cut short", kTwoRecords.substr(0, kTwoRecords.size() - 4), false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startManager();
        std::ofstream(dir.path / "ENDS.TVS", std::ios::binary) << c.bytes;
        queueChosenPath((dir.path / "ENDS.TVS").string());
        // Only a refused file brings up a message box, and this Enter closes it; a file that loads
        // must finish with no key at all.
        if (!c.loads) s().queueKey(tk::KeyEnter);
        s().click("Loadfile");
        if (!c.loads) {
            ASSERT_EQ(s().messages().size(), 1u);
            EXPECT_EQ(s().lastMessage().title, "Load Error");
            EXPECT_EQ(state().RecCount, 0);
            continue;
        }
        EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
        EXPECT_EQ(s().control("InfoBox").caption, "ENDS.TVS    Funds = 1    Records = 2");
        // This also holds for the file with the tab in its name: the load turns the tab into a
        // space, so Growth, tab, Fund becomes "Growth Fund".
        EXPECT_EQ(fundNames(), std::vector<std::string>{"Growth Fund"});
        // records() counts from 0 while the rows of the store count from 1, so index 1 is the
        // second record line of kTwoRecords. The first item is the fund number.
        EXPECT_EQ(records()[1], (FundRecord{money(1), money(12), money(-50), money(25), money(0),
                                            money(-575), "S", "11/02/1995"}));
        // Saved again, it is the system's own file.
        queueChosenPath((dir.path / "ENDS.TVS").string());
        s().click("SaveFile");
        // The same bytes are expected whichever way the file came in: CR alone is written back as
        // CR LF, the missing last line end is added, and byte 26 and the tab are gone.
        EXPECT_EQ(fileBytes(dir.path / "ENDS.TVS"), kTwoRecords);
    }
}

TEST_F(FundMenuScreen, LoadOpensAFileWhoseDirectoryIsTypedInAnotherCase) {
    TempDir dir;
    fs::create_directory(dir.path / "sub");
    fs::copy_file(kSample, dir.path / "sub" / "INNER.TVS");
    startManager();
    queueChosenPath((dir.path / "SUB" / "inner.tvs").string());
    s().click("Loadfile");
    EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
    EXPECT_EQ(state().CurFilePath, (dir.path / "sub" / "INNER.TVS").string());
    EXPECT_EQ(s().control("InfoBox").caption, "INNER.TVS    Funds = 5    Records = 81");
}

TEST_F(FundMenuScreen, SaveWritesTheFileTheLoadReadAndClearsTheChange) {
    TempDir dir;
    startManager();
    queueChosenPath(kSample);
    s().click("Loadfile");
    // A load leaves the store unchanged, so the mark is set by hand to let the save be seen
    // clearing it.
    state().FileChanged = 1;
    queueChosenPath((dir.path / "copy.tvs").string());
    s().click("SaveFile");
    EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
    // The name was typed as copy.tvs, but the file is written, and remembered, in capitals.
    EXPECT_EQ(fileBytes(dir.path / "COPY.TVS"), fileBytes(kSample));
    EXPECT_EQ(state().CurFileName, "COPY.TVS");
    EXPECT_EQ(state().FileChanged, 0);
    EXPECT_EQ(state().CallMode, 0);
    EXPECT_EQ(s().control("InfoBox").caption, "COPY.TVS    Funds = 5    Records = 81");
}

struct ReplaceCase {
    const char* what;
    bool loaded;         // MINE.TVS loaded first (else the records were typed, no file in memory)
    const char* target;  // typed into the chooser, under the test's directory
    const char* answer;  // to "File exists. Replace it?"; "" when it must not be asked
    // When false, the file on disk, the name in memory and the changed mark must all stay as they
    // were.
    bool written;
};

// Save writes over the file in memory, by whatever path it is reached, without a question, and
// over any other file only after Yes; No and Esc write nothing and keep the records unsaved.
TEST_F(FundMenuScreen, SaveAsksBeforeReplacingAnyFileButTheOneInMemory) {
    const ReplaceCase cases[] = {
        {"the file in memory", true, "MINE.TVS", "", true},
        {"the file in memory through a linked directory", true, "link/MINE.TVS", "", true},
        {"a new file", true, "NEW.TVS", "", true},
        {"another file, No", true, "OTHER.TVS", "n", false},
        {"another file, Esc answers No", true, "OTHER.TVS", "\x1b", false},
        {"another file, Yes", true, "OTHER.TVS", "y", true},
        {"no file in memory, an existing file", false, "OTHER.TVS", "n", false},
    };
    const std::string otherBytes = "0,0,\"All Records\",\"31\"\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop, so each case starts with new copies of the files and does not see
        // what the case before it wrote. The path is the same each time, because the last one is
        // removed before the next is made.
        TempDir dir;
        // The link points to the directory that holds it, so MINE.TVS and link/MINE.TVS are one
        // file reached by two paths. Comparing the paths as text would take them for two files and
        // ask the question.
        fs::create_directory_symlink(dir.path, dir.path / "link");
        fs::copy_file(kSample, dir.path / "MINE.TVS");
        std::ofstream(dir.path / "OTHER.TVS", std::ios::binary) << otherBytes;
        startManager();
        if (c.loaded) {
            queueChosenPath((dir.path / "MINE.TVS").string());
            s().click("Loadfile");
        } else {
            addFund("Typed");
            addRecord(1, "B", "03/15/1994", 10, 5);
        }
        // The new name makes the store differ from MINE.TVS on disk. Without it, a save that wrote
        // nothing over the loaded file would still pass the byte comparison.
        state().FundNames(1, ColFundName) = "Renamed";
        state().FileChanged = 1;
        const std::string inMemory = state().CurFileName;
        // Taken before the click, so that the file is compared with the store as it stood when the
        // save began.
        const std::string expected = formatFundFile();
        const fs::path target = dir.path / c.target;
        // Kept for the cases that answer No or Esc, where the target must hold these same bytes
        // afterwards. It is empty only for a target that does not exist yet.
        const std::string before = fs::exists(target) ? fileBytes(target) : "";

        queueChosenPath(target.string());
        s().queueKeys(c.answer);
        s().click("SaveFile");
        if (*c.answer != '\0') {
            ASSERT_EQ(s().messages().size(), 1u);
            EXPECT_EQ(s().lastMessage().text, "File exists. Replace it?");
            EXPECT_EQ(s().lastMessage().title, "Save a File");
            EXPECT_EQ(s().lastMessage().kind, 4);
        } else {
            EXPECT_TRUE(s().messages().empty()) << s().lastMessage().text;
        }
        EXPECT_EQ(fileBytes(target), c.written ? expected : before);
        EXPECT_EQ(state().FileChanged, c.written ? 0 : 1);
        EXPECT_EQ(state().CurFileName, c.written ? target.filename().string() : inMemory);
        EXPECT_EQ(state().CallMode, 0);
        if (c.written && c.loaded) {
            // The file just written is now the one in memory, and the loaded one another file.
            queueChosenPath(target.string());
            s().click("SaveFile");
            // The second save to the same target must add no message, so the total stays at the 1
            // or 0 of the first save.
            EXPECT_EQ(s().messages().size(), *c.answer != '\0' ? 1u : 0u);
            // Compares the file name alone, which leaves out the linked path too: there MINE.TVS
            // is still the file in memory, and saving to it would ask nothing.
            if (target.filename() != "MINE.TVS") {
                queueChosenPath((dir.path / "MINE.TVS").string());
                s().queueKeys("n");
                s().click("SaveFile");
                EXPECT_EQ(s().lastMessage().text, "File exists. Replace it?");
            }
        }
    }
}

TEST_F(FundMenuScreen, SaveRefusesAnEmptyStoreAndReportsAFileThatCannotBeWritten) {
    TempDir dir;
    startManager();
    s().queueKey(tk::KeyEnter);
    s().click("SaveFile");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().text, "No Records to Save");
    // An empty store is refused before the chooser opens, which is why no path was queued.
    EXPECT_FALSE(s().app().isLoaded("FileOpen"));

    addFund("Growth");
    addRecord(1, "B", "03/15/1994", 10, 5);
    state().FileChanged = 1;
    fs::create_directories(dir.path / "BUSY.TVS");  // a directory stands where the file would go
    queueChosenPath((dir.path / "BUSY.TVS").string());
    s().queueKey(tk::KeyEnter);
    s().click("SaveFile");
    // One message from the refusal above and one from this save. The directory called BUSY.TVS
    // does not bring up the replace question, which would have made it three.
    ASSERT_EQ(s().messages().size(), 2u);
    EXPECT_EQ(s().lastMessage().title, "Save Error");
    EXPECT_EQ(s().lastMessage().text, "BUSY.TVS Bad Filename, must be in form MYFILE.TVS");
    EXPECT_EQ(state().FileChanged, 1);
    // The failed save still refreshes the status line: it counts the fund and record added since
    // the menu opened and shows no file name.
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 1    Records = 1");
}

// Display and Compute Current Value both need a record in memory.
TEST_F(FundMenuScreen, DisplayAndCurrentValueWithoutRecordsSayNoRecordsInMemory) {
    // startManager begins each pass afresh, message list included, so exactly one message is
    // expected for the second button as well.
    for (const char* button : {"Display", "CompCurr"}) {
        startManager();
        s().queueKey(tk::KeyEnter);
        s().click(button);
        ASSERT_EQ(s().messages().size(), 1u) << button;
        EXPECT_EQ(s().lastMessage().text, "No Records in Memory") << button;
        EXPECT_EQ(s().lastMessage().title, "Help") << button;
        EXPECT_FALSE(s().app().isLoaded("FunChose")) << button;
        EXPECT_FALSE(s().app().isLoaded("Table")) << button;
        EXPECT_FALSE(s().app().isLoaded("CurrValue")) << button;
    }
}

TEST_F(FundMenuScreen, DisplayOpensTheTableForTheChosenFundAndNotAfterCancel) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "03/15/1994", 10, 5);
    // Command2 is the dialog's Cancel. Display waits for the dialog, so the click on it is queued
    // before Display is clicked.
    s().queueClick("FunChose", "Command2");
    s().click("Display");
    // FundChoice 0 means that nothing was chosen, and Display then opens no table.
    EXPECT_EQ(state().FundChoice, 0);
    EXPECT_FALSE(s().app().isLoaded("FunChose"));
    EXPECT_FALSE(s().app().isLoaded("Table"));

    s().queueClick("FunChose", "AllRec");
    s().click("Display");
    EXPECT_TRUE(s().app().isLoaded("Table"));
    EXPECT_EQ(OpenedScreen::fundChoice, 31);
    EXPECT_EQ(OpenedScreen::callMode, 2);
}

struct ChoiceCase {
    const char* what;
    int funds;
    // Called with the dialog already open, so it acts on it directly and queues nothing.
    std::function<void(tk::Session&)> answer;
    int fundChoice;
};

// The dialog is shown over the fund menu and answered as a person does.
TEST_F(FundMenuScreen, TheChooseFundDialogGivesTheFundNumberAllRecordsOrNothing) {
    // The list opens on its first item, index 0, and the fund number is the index plus one. Two
    // Down keys move to index 2, so Enter gives fund 3.
    const ChoiceCase cases[] = {
        {"Enter on the third fund", 3,
         [](tk::Session& s) {
             s.key(tk::KeyDown);
             s.key(tk::KeyDown);
             s.enter();
         },
         3},
        {"Enter on the first fund", 3, [](tk::Session& s) { s.enter(); }, 1},
        {"double click on the first fund", 3, [](tk::Session& s) { s.dblClick("Fund"); }, 1},
        {"All Records", 3, [](tk::Session& s) { s.click("AllRec"); }, 31},
        {"All Records without funds", 0, [](tk::Session& s) { s.click("AllRec"); }, 31},
        {"Cancel", 3, [](tk::Session& s) { s.click("Command2"); }, 0},
        {"Enter in an empty list", 0, [](tk::Session& s) { s.enter(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startManager();
        // Adds names until the store holds as many funds as the case wants: none for 0 and all for
        // 3. They are out of alphabetical order, so the list check below also shows that the
        // dialog keeps the order of the store.
        for (const char* name : {"Zeta", "Alpha", "Mid"})
            if (state().ItemCount < c.funds) addFund(name);
        // No case ends with 9, so finding 0 once the dialog is up shows that the dialog itself
        // clears an old choice.
        state().FundChoice = 9;
        s().app().show("FunChose");
        // The reference is used only up to the answer, because answering unloads the dialog that
        // the control belongs to.
        const tk::Control& list = s().control("Fund");
        EXPECT_EQ(state().FundChoice, 0);
        EXPECT_EQ(list.items, fundNames());
        EXPECT_EQ(list.listIndex(), c.funds > 0 ? 0 : -1);
        c.answer(s());
        EXPECT_FALSE(s().app().isLoaded("FunChose"));
        EXPECT_EQ(state().FundChoice, c.fundChoice);
    }
}

TEST_F(FundMenuScreen, CurrentValueRefusesAnEmptyFundAndOpensOtherwise) {
    startManager();
    addFund("Growth");
    addFund("Empty");
    addRecord(1, "B", "03/15/1994", 10, 5);
    s().queueKey(tk::KeyEnter);
    s().click("CompCurr");
    ASSERT_EQ(s().messages().size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks how the message
    // begins and leaves the rest of its text open.
    EXPECT_EQ(s().lastMessage().text.rfind("You have added a fund name but have not", 0), 0u);
    EXPECT_EQ(state().CallMode, kEmptyFund);
    EXPECT_FALSE(s().app().isLoaded("CurrValue"));

    // A record of type C with no price and no shares is enough for the fund to count as no longer
    // empty.
    addRecord(2, "C", "03/16/1994", 0, 0, 0, 12);
    // A value other than 0, so that the 0 seen by the opened screen shows that the command sets
    // CallMode itself.
    state().CallMode = 5;
    s().click("CompCurr");
    EXPECT_EQ(s().messages().size(), 1u);
    EXPECT_TRUE(s().app().isLoaded("CurrValue"));
    EXPECT_EQ(OpenedScreen::callMode, 0);
}

TEST_F(FundMenuScreen, SortOrdersFundsAndRecordsMarksTheChangeAndRefreshesTheStatus) {
    startManager();
    addFund("beta");
    addFund("Alpha");
    addRecord(1, "B", "05/01/1995", 10, 5);
    addRecord(2, "B", "01/02/1994", 20, 1);
    // A marker again: sorting renumbers the funds, and the check below wants this total back at
    // its default value.
    state().FundTotals(1, 2) = money(3);
    s().click("SortRec");
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(dates(), (std::vector<std::string>{"01/02/1994", "05/01/1995"}));
    // Each record still belongs to the fund it was typed under.
    EXPECT_EQ(state().NumTable(1, ColFundNo), money(1));
    EXPECT_EQ(state().NumTable(1, ColSharePrice), money(20));
    EXPECT_EQ(state().FundTotals(1, 2), Currency());
    EXPECT_EQ(state().FileChanged, 1);
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 2    Records = 2");
    EXPECT_TRUE(s().messages().empty());
}

TEST_F(FundMenuScreen, ADateThatDoesNotConvertStopsTheSortWithItsMessage) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "05/01/1995", 10, 5);
    // There is no month 31, so this text is not a date in either order.
    addRecord(1, "B", "1995-31-31", 20, 1);
    s().queueKey(tk::KeyEnter);
    s().click("SortRec");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().title, "Sort Error");
    EXPECT_EQ(s().lastMessage().text, "Cannot sort, dates not same as computer setup.");
    // The change is marked even though the sort stopped, and both records are still there.
    EXPECT_EQ(state().FileChanged, 1);
    EXPECT_EQ(state().RecCount, 2);
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 1    Records = 2");
}

TEST_F(FundMenuScreen, HelpExplainsWhereToStart) {
    startManager();
    s().queueKey(tk::KeyEnter);
    s().click("Help7");
    EXPECT_EQ(s().lastMessage().text,
              "To use all commands you must have a file in memory.\r\n\r\n"
              "Go to Add and Edit Records or Load a File from Disk.\r\n\r\n"
              "There is a sample file in the package called Dtasampl.TVS.\r\n"
              "Load it and try all the various features.");
    EXPECT_EQ(s().lastMessage().title, "Help");
}

struct ExitCase {
    const char* what;
    int fileChanged;
    bool withRecord;
    const char* answer;  // keys answering the question; "" when none is expected
    bool staysOpen;
};

TEST_F(FundMenuScreen, ExitAsksOnlyAboutUnsavedRecordsAndReturnsToAFreshMainMenu) {
    const ExitCase cases[] = {
        {"nothing changed", 0, true, "", false},
        {"changed but no records", 1, false, "", false},
        {"changed, Yes to go back and save", 1, true, "y", true},
        {"changed, Esc keeps them as Yes does", 1, true, "\x1b", true},
        {"changed, No to erase", 1, true, "n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startManager();
        settings().PrintLinesPerPage = 40;
        state().CurFileName = "MINE.TVS";
        addFund("Growth");
        if (c.withRecord) addRecord(1, "B", "03/15/1994", 10, 5);
        state().FileChanged = c.fileChanged;
        s().queueKeys(c.answer);
        s().click("Exitbutton");
        if (*c.answer != '\0') {
            ASSERT_EQ(s().messages().size(), 1u);
            EXPECT_EQ(
                s().lastMessage().text,
                "MINE.TVS file in memory will be erased.\r\nWant to go back and save it to Disk?");
            EXPECT_EQ(s().lastMessage().kind, 4);
            EXPECT_EQ(s().lastMessage().title, "Changed File");
            EXPECT_EQ(s().lastMessage().answer, c.staysOpen ? tk::IdYes : tk::IdNo);
        } else {
            EXPECT_TRUE(s().messages().empty());
        }
        EXPECT_EQ(s().app().isLoaded("FundMenu"), c.staysOpen);
        EXPECT_EQ(s().app().isLoaded("Menu"), !c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(state().RecCount, 1);
            EXPECT_EQ(state().CurFileName, "MINE.TVS");
        } else {
            EXPECT_FALSE(state().NumTable.created());
            EXPECT_EQ(state().RecCount, 0);
            EXPECT_EQ(state().ItemCount, 0);
            EXPECT_EQ(state().CurFileName, "");
            EXPECT_EQ(state().FileChanged, 0);
            EXPECT_EQ(settings().PrintLinesPerPage, 59);
        }
    }
}

TEST_F(FundMenuScreen, OpeningTheManagerAgainStartsWithAnEmptyStore) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "03/15/1994", 10, 5);
    // No answer is queued, because Exit asks only when the store is marked as changed and nothing
    // here marks it.
    s().click("Exitbutton");
    s().click("Manager");
    EXPECT_EQ(state().RecCount, 0);
    // Looks at the row itself as well as the count, since a count of 0 could hide old text that is
    // still in row 1.
    EXPECT_EQ(state().RecText(1, ColTypeCode), "");
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 0    Records = 0");
}

}  // namespace
