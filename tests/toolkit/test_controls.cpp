// Controls as a person uses them: combo and list picks, options, text editing, scrolling,
// picture boxes and the directory and file lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "toolkit_forms.h"

namespace {

using tktest::Log;

// The order of the members matters: the forms write to `log` through a reference, so it has to be
// built before the session and destroyed after it.
struct Controls : ::testing::Test {
    Log log;
    tk::Session s{[this](tk::App& app) { tktest::registerTestForms(app, log); }, "Main"};
    // Drops what loading the form or setting up a test has logged, so that the exact comparisons
    // later cover just the steps under test.
    void clearLog() { log.lines.clear(); }
};

TEST_F(Controls, ComboPickByMouseSetsTheTextAndRaisesClickButNoChange) {
    clearLog();
    s.pickItem("Pick", 2);
    EXPECT_EQ(s.control("Pick").text(), "thirty");
    EXPECT_EQ(s.control("Pick").listIndex(), 2);
    EXPECT_FALSE(s.control("Pick").dropped);
    // Comparing the whole list checks the order and also what is absent: the field that had the
    // focus loses it first, then comes one Click, and a Pick.Change would fail the test.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Field.LostFocus", "Pick.Click thirty"}));
}

TEST_F(Controls, ComboListByKeysOpensMovesPicksAndEscCloses) {
    tk::Control& pick = s.control("Pick");
    // The focus is moved before the log is cleared, otherwise Field.LostFocus would stand in the
    // lists compared below.
    pick.setFocus();
    clearLog();
    s.key(tk::KeyDown, true);
    ASSERT_TRUE(pick.dropped);
    EXPECT_NE(s.row(9).find("twenty"), std::string::npos) << "the list is drawn below the combo";
    s.key(tk::KeyDown);
    s.key(tk::KeyEsc);
    EXPECT_FALSE(pick.dropped);
    EXPECT_TRUE(log.lines.empty()) << "Esc must not pick";
    // Opening again starts from item 0, not from the row reached before Esc, so two Downs lead to
    // item 2, "thirty".
    s.key(tk::KeyF4);
    s.key(tk::KeyDown);
    s.key(tk::KeyDown);
    s.enter();
    EXPECT_EQ(log.lines, std::vector<std::string>{"Pick.Click thirty"});
    EXPECT_FALSE(pick.dropped);
}

// The record screen's fund box reads "Press Dn/Arrow for List": the arrow alone must open it.
TEST_F(Controls, PlainDownArrowOpensAClosedComboWithoutPicking) {
    tk::Control& pick = s.control("Pick");
    pick.setFocus();
    clearLog();
    s.key(tk::KeyDown);
    ASSERT_TRUE(pick.dropped);
    EXPECT_NE(s.row(9).find("twenty"), std::string::npos) << s.screenText();
    EXPECT_TRUE(log.lines.empty()) << "opening picks nothing";
    // The first Down opened the list with item 0 highlighted; this one moves to item 1, "twenty".
    s.key(tk::KeyDown);
    s.enter();
    EXPECT_FALSE(pick.dropped);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Pick.Click twenty"});
}

TEST_F(Controls, TypingInAComboEditsItsTextAndRaisesChange) {
    s.click("Pick");
    clearLog();
    s.type("12");
    EXPECT_EQ(s.control("Pick").text(), "12");
    // One Change for each character typed, and no Click, since nothing was picked from the list.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Pick.Change", "Pick.Change"}));
}

TEST_F(Controls, OptionValueFromCodeRaisesClickAndClearsTheOthers) {
    tk::Control& left = s.control("Opt", 0);
    tk::Control& right = s.control("Opt", 1);
    clearLog();
    // Both settings turn an option on, so each logs a Click. The left option going off as a result
    // logs nothing, which is why the list below has two entries and not three.
    left.setValue(tk::True);
    right.setValue(tk::True);
    EXPECT_EQ(left.value(), tk::False);
    EXPECT_EQ(right.value(), tk::True);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Opt0.Click", "Opt1.Click"}));
    right.setValue(tk::False);
    EXPECT_EQ(log.lines.size(), 2u) << "setting False raises nothing";
}

TEST_F(Controls, OptionsByClickAccessKeyAndArrows) {
    clearLog();
    s.click("Opt", 1);
    EXPECT_EQ(s.control("Opt", 1).value(), tk::True);
    // An arrow key both moves the focus to the neighbouring option and selects it, so it raises
    // Click just as the mouse does.
    s.key(tk::KeyUp);
    EXPECT_EQ(s.control("Opt", 0).value(), tk::True);
    EXPECT_EQ(s.control("Opt", 1).value(), tk::False);
    s.alt('r');
    EXPECT_EQ(s.control("Opt", 1).value(), tk::True);
    // Field.LostFocus appears once, as the focus then stays among the options. Each of the three
    // ways of choosing adds exactly one Click.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Field.LostFocus", "Opt1.Click", "Opt0.Click",
                                                   "Opt1.Click"}));
    EXPECT_NE(s.row(9).find("(*) Right"), std::string::npos);
    EXPECT_NE(s.row(8).find("( ) Left"), std::string::npos);
}

TEST_F(Controls, ListBoxKeysMoveTheSelectionWithClickAndScroll) {
    tk::Control& items = s.control("Items");
    s.click("Items");
    EXPECT_EQ(items.listIndex(), 0) << "a click on the first row picks item 0";
    clearLog();
    // Each pair is a key and the index expected after it, and each step starts where the one
    // before ended: 1, 4, still 4, 0, then a page of three rows down to 3.
    const std::vector<std::pair<int, int>> steps = {
        {tk::KeyDown, 1}, {tk::KeyEnd, 4}, {tk::KeyDown, 4}, {tk::KeyHome, 0}, {tk::KeyPgDn, 3}};
    for (auto [key, index] : steps) {
        s.key(key);
        EXPECT_EQ(items.listIndex(), index) << "key " << key;
        // The rows in view run from topIndex to topIndex + height - 1; this check and the next
        // hold the selected index inside them.
        EXPECT_LE(items.topIndex, index);
        EXPECT_GT(items.topIndex + items.height, index) << "the selection stays in view";
    }
    // Down at the last item changes nothing, so it raises no Click.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Items.Click 1", "Items.Click 4",
                                                   "Items.Click 0", "Items.Click 3"}));
    s.enter();
    EXPECT_EQ(log.lines.back(), "Items.Click 3");
}

TEST_F(Controls, ListBoxPickOutOfViewScrollsAndDoubleClickRaisesDblClick) {
    tk::Control& items = s.control("Items");
    s.pickItem("Items", 4);
    EXPECT_EQ(items.listIndex(), 4);
    // The box shows three rows, so bringing item 4 into view makes items 2, 3 and 4 the visible
    // ones.
    EXPECT_EQ(items.topIndex, 2);
    clearLog();
    s.dblClick("Items");  // the first shown row: item 2
    // The first press selects the row and logs Click; the second adds DblClick without another
    // Click.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Items.Click 2", "Items.DblClick"}));
    // -1 stands for no selection and is accepted. The five items end at index 4, so 5 is the first
    // index past the end and throws.
    items.setListIndex(-1);
    EXPECT_THROW(items.setListIndex(5), Failure);
}

TEST_F(Controls, TextBoxCaretEditingAndHorizontalScroll) {
    tk::Control& field = s.control("Field");  // "start", 12 wide
    // End drops the selection made at load, so the typing appends: "startXY". Home and Delete give
    // "tartXY", Right puts the caret after the "t", and Backspace removes it, leaving "artXY" with
    // the caret at 0.
    s.key(tk::KeyEnd);
    s.type("XY");
    s.key(tk::KeyHome);
    s.key(tk::KeyDelete);
    s.key(tk::KeyRight);
    s.key(tk::KeyBackspace);
    EXPECT_EQ(field.text(), "artXY");
    s.type("0123456789");
    EXPECT_EQ(field.text(), "0123456789artXY");
    EXPECT_EQ(field.selStart(), 10);
    // caretCol holds the first text column shown, not the caret's own position: the caret is at 10
    // here and still fits in the 12 columns without scrolling.
    EXPECT_EQ(field.caretCol, 0);
    s.key(tk::KeyEnd);
    // With the caret at 15 and the box's last column being 11, the text has to start at column 4.
    EXPECT_EQ(field.caretCol, 15 - 11) << "the text scrolls so the caret stays inside the box";
    s.screenText();
    EXPECT_EQ(s.app().screen().cursorRow(), 1);
    // The screen column is the border (1), plus the box's column on the form (10), plus the
    // caret's place in the box (11).
    EXPECT_EQ(s.app().screen().cursorCol(), 1 + 10 + 11);
}

// A one-line box the focus arrives at has its whole text selected, however the focus came.
TEST_F(Controls, TheFocusArrivingAtATextBoxSelectsItsText) {
    tk::Control& field = s.control("Field");  // "start", the first tab stop
    struct Way {
        const char* what;
        const char* from;  // where the focus is first ("": as the form loaded)
        std::function<void()> arrive;
    };
    const Way ways[] = {
        {"the form's load", "", [] {}},
        {"Shift+Tab", "NameBox", [&] { s.key(tk::KeyTab, false, true); }},
        {"Tab from the last stop", "Memo", [&] { s.tab(); }},
        {"a click", "Go", [&] { s.click("Field"); }},
        {"code", "Go", [&] { field.setFocus(); }},
        // A refusal: the caret at the end, a box, and the focus back where it was; so also in a
        // box with a first-key rule of its own (the last case).
        {"back from a message box", "Field",
         [&] {
             field.selectOnFocus = false;
             s.key(tk::KeyEnd);
             s.queueKey(tk::KeyEnter);
             s.app().msgBox("Check Name", tk::MbOk, "Save");
         }},
    };
    for (const Way& w : ways) {
        if (*w.from) s.control(w.from).setFocus();
        w.arrive();
        ASSERT_TRUE(field.hasFocus()) << w.what;
        EXPECT_EQ(field.selStart(), 0) << w.what;
        EXPECT_EQ(field.selLength(), 5) << w.what;
    }
    s.control("Memo").setFocus();
    EXPECT_EQ(s.control("Memo").selLength(), 0) << "a multi-line box selects nothing";
}

// What a key does to the whole text selected: typing replaces it, Backspace and Delete remove
// it, a caret key drops it and moves; a click on it leaves it for the typing.
TEST_F(Controls, ASelectedTextIsReplacedRemovedOrLeftByTheNextKey) {
    struct Case {
        const char* what;
        std::function<void(tk::Session&)> act;
        const char* text;
        int caret;
    };
    // Every case begins with "start" wholly selected, as loading the form leaves it. In the
    // two-step cases the comma operator runs the steps from left to right.
    const Case cases[] = {
        {"a character", [](tk::Session& t) { t.type("q"); }, "q", 1},
        {"Backspace", [](tk::Session& t) { t.key(tk::KeyBackspace); }, "", 0},
        {"Delete", [](tk::Session& t) { t.key(tk::KeyDelete); }, "", 0},
        {"Right", [](tk::Session& t) { t.key(tk::KeyRight); }, "start", 1},
        {"End", [](tk::Session& t) { t.key(tk::KeyEnd); }, "start", 5},
        {"Home then a character", [](tk::Session& t) { t.key(tk::KeyHome), t.type("q"); }, "qstart",
         1},
        {"a click then a character", [](tk::Session& t) { t.click("Field"), t.type("q"); }, "q", 1},
    };
    for (const Case& c : cases) {
        // A new session for each case, because a case changes the text and the selection. The log
        // is declared first so that it outlives the forms writing to it.
        Log fresh;
        tk::Session t{[&fresh](tk::App& app) { tktest::registerTestForms(app, fresh); }, "Main"};
        c.act(t);
        EXPECT_EQ(t.control("Field").text(), c.text) << c.what;
        EXPECT_EQ(t.control("Field").selStart(), c.caret) << c.what;
        EXPECT_EQ(t.control("Field").selLength(), 0) << c.what;
    }
}

std::string memoText(int lines) {
    std::string t;
    for (int i = 0; i < lines; ++i) t += (i ? "\r\n" : "") + ("line " + std::to_string(i));
    return t;
}

TEST_F(Controls, MultiLineSelStartPutsItsLineOnTopAndKeysScroll) {
    tk::Control& memo = s.control("Memo");  // 3 rows
    memo.setText(memoText(10));
    // Two characters into the line on purpose: the line that holds the position goes to the top,
    // whether or not the position is at its start.
    const int pos = static_cast<int>(memo.text().find("line 6")) + 2;
    memo.setSelStart(pos);
    EXPECT_EQ(memo.topLine(), 6);
    EXPECT_NE(s.row(12).find("line 6"), std::string::npos);
    // The box starts at screen column 1 and is 30 wide, so its last column is 1 + 29. Character
    // 0x18 is the bar's up arrow.
    EXPECT_EQ(s.row(12)[1 + 29], '\x18') << "scroll bar at the right";
    s.click("Memo");
    s.key(tk::KeyPgUp);
    EXPECT_EQ(memo.topLine(), 3);
    s.key(tk::KeyEnd);
    // Ten lines in three rows leave 10 - 3 = 7 as the top line of the last page; Down cannot go
    // past it.
    EXPECT_EQ(memo.topLine(), 7) << "End shows the last page";
    s.key(tk::KeyDown);
    EXPECT_EQ(memo.topLine(), 7);
    s.key(tk::KeyHome);
    EXPECT_EQ(memo.topLine(), 0);
    // The event is queued in the terminal's script and handled by the run that follows. Row 12,
    // column 5 lies over the memo, and one wheel step scrolls three lines.
    s.terminal().script.push_back(tktest::mouseEvent(tk::EventType::WheelDown, 12, 5));
    s.run();
    EXPECT_EQ(memo.topLine(), 3);
    memo.setText("short");
    // A new text starts from its first line again, and one line fits in three rows, so the column
    // of the bar is free for text.
    EXPECT_EQ(memo.topLine(), 0);
    EXPECT_EQ(s.row(12).substr(1, 30), "short" + std::string(25, ' ')) << "no scroll bar";
}

TEST_F(Controls, MultiLineBoxWrapsLongLinesAtBlanks) {
    tk::Control& memo = s.control("Memo");  // 3 rows of 30, the last column kept for the bar
    memo.setText(
        "To compare different investments on an annual basis.\r\n"
        "Abcdefghijklmnopqrstuvwxyz0123456789");
    s.run();
    EXPECT_EQ(s.row(12).substr(1, 29), "To compare different         ");
    EXPECT_EQ(s.row(13).substr(1, 29), "investments on an annual     ");
    EXPECT_EQ(s.row(14).substr(1, 29), "basis.                       ");
    memo.setSelStart(static_cast<int>(memo.text().find("Abc")));
    s.run();
    // Three wrapped rows come before "Abc", so its row has index 3, though it is just the second
    // line of the text. With five rows in all, this goes past the last full page, which starts at
    // row 2.
    EXPECT_EQ(memo.topLine(), 3) << "the wrapped lines count when a position scrolls to the top";
    // The word has 36 characters and no blank to break at: 28 go on this row and the other 8 on
    // the next.
    EXPECT_EQ(s.row(12).substr(1, 30), "Abcdefghijklmnopqrstuvwxyz01 \x18")
        << "a word wider than the box, broken a blank short of the scroll bar";
    EXPECT_EQ(s.row(13).substr(1, 29), "23456789                     ");
}

// Beside a scroll bar, a line that has to break leaves a blank column before the bar; a line
// that fits the columns before the bar (a table's row) stays whole.
TEST_F(Controls, TextBreaksABlankShortOfTheScrollBar) {
    tk::Control& memo = s.control("Memo");  // 3 rows of 30
    // 5 + 16 + 8 = 29 characters, exactly the columns left of the bar, so this row may not be
    // broken.
    const std::string row29 = "Total" + std::string(16, ' ') + "1,234.56";
    // The empty lines at the end take the text past three rows and so bring up the scroll bar.
    memo.setText("With selected Fund Name shown and more.\r\n" + row29 + "\r\n\r\n\r\n");
    s.run();
    // "With selected Fund Name shown" is 29 characters. Beside the bar a broken line may hold 28,
    // so "shown" moves to the next row.
    EXPECT_EQ(s.row(12).substr(1, 30), "With selected Fund Name      \x18");
    EXPECT_EQ(s.row(13).substr(1, 29), "shown and more.              ");
    EXPECT_EQ(s.row(14).substr(1, 29), row29);
    memo.setText("With selected Fund Name shown and more.");
    s.run();
    // Without the empty lines the text takes two rows and needs no bar, so the same 29 characters
    // now stay together.
    EXPECT_EQ(s.row(12).substr(1, 29), "With selected Fund Name shown") << "no bar, no blank";
}

TEST_F(Controls, MultiLineBoxIsReadOnly) {
    tk::Control& memo = s.control("Memo");
    memo.setText(memoText(2));
    s.click("Memo");
    s.type("zz");
    s.key(tk::KeyBackspace);
    EXPECT_EQ(memo.text(), memoText(2));
}

TEST_F(Controls, PictureBoxTextAtRowAndColumnInAColour) {
    tk::Control& pic = s.control("Pic");
    pic.pictureText(1, 3, "bar", tk::LightGreen);
    // Column 18 of 20 leaves room for two characters: "c" and "u" are drawn, and "t" would fall on
    // the column just right of the picture.
    pic.pictureText(2, 18, "cut", tk::Yellow);
    // The picture stands at client row 11, column 40, 20 columns wide; text past it is cut.
    EXPECT_EQ(s.row(1 + 11 + 1).substr(1 + 40, 20), "   bar" + std::string(14, ' '));
    EXPECT_EQ(s.row(1 + 11 + 2).substr(1 + 40 + 18, 2), "cu");
    EXPECT_NE(s.row(1 + 11 + 2)[1 + 40 + 20], 't');
    const tk::Cell& cell = s.app().screen().at(1 + 11 + 1, 1 + 40 + 3);
    EXPECT_EQ(cell.ch, 'b');
    EXPECT_EQ(cell.fg, tk::LightGreen);
    pic.pictureClear();
    EXPECT_EQ(s.row(1 + 11 + 1).substr(1 + 40, 20), std::string(20, ' '));
}

// A form with the three file-system lists over a small directory tree.
struct FileListForm : tk::Form {
    explicit FileListForm(Log& log) : Form("Files", "Files", 0, 0, 25, 80) {
        tk::Control& dir = addDirList("Dirs", 0, 0, 10, 30);
        tk::Control& files = addFileList("FileBox", 0, 40, 10, 30);
        addDriveList("Drives", 12, 0, 20);
        // The path is read when the event fires, so the log also shows that the new path is
        // already set by the time Change is raised.
        dir.onChange = [&log, this] { log.add("Dirs.Change " + find("Dirs")->path); };
        files.onPathChange = [&log] { log.add("FileBox.PathChange"); };
        files.onPatternChange = [&log] { log.add("FileBox.PatternChange"); };
        files.onClick = [&log] { log.add("FileBox.Click"); };
    }
};

TEST(FileLists, DirectoryTreePickAndFilePattern) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder; remove_all
    // clears what an earlier process with that id may have left.
    const fs::path root = fs::temp_directory_path() / ("tk_lists_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "alpha");
    fs::create_directories(root / "beta");
    // The temporary stream closes at the end of the statement, so the files exist before a list
    // reads the folder. The extensions differ in case to test that the pattern ignores it.
    std::ofstream(root / "one.TVS") << "x";
    std::ofstream(root / "two.tvs") << "x";
    std::ofstream(root / "three.txt") << "x";
    Log log;
    tk::Session s(
        [&log](tk::App& app) {
            app.registerForm("Files", [&log] { return std::make_unique<FileListForm>(log); });
        },
        "Files");
    tk::Control& dir = s.control("Dirs");
    tk::Control& files = s.control("FileBox");
    dir.setPath(root.string());
    // The list holds a row for each folder from "/" down to the root, then alpha and beta. For
    // /tmp/tk_lists_7 that is 5 rows, so `parents` is 3: the root is row 2, alpha row 3 and beta
    // row 4.
    const int parents = static_cast<int>(dir.items.size()) - 2;
    ASSERT_GE(parents, 2);
    EXPECT_EQ(dir.items[0], "/");
    EXPECT_EQ(dir.itemPaths[parents - 1], root.string());
    EXPECT_EQ(dir.itemPaths[parents], (root / "alpha").string());
    EXPECT_EQ(dir.items[parents].find_first_not_of(' '), static_cast<std::size_t>(parents))
        << "subdirectories are indented below their parent";
    files.setPath(root.string());
    files.setPattern("*.tvs");
    // The pattern leaves out three.txt and takes both spellings of the extension.
    EXPECT_EQ(files.items, (std::vector<std::string>{"one.TVS", "two.tvs"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Dirs.Change " + root.string(),
                                                   "FileBox.PathChange", "FileBox.PatternChange"}));
    log.lines.clear();
    s.pickItem("FileBox", 1);
    EXPECT_EQ(files.listIndex(), 1);
    EXPECT_EQ(files.path, root.string()) << "a file click changes nothing but ListIndex";
    s.pickItem("Dirs", parents + 1);  // a single click only highlights
    EXPECT_EQ(dir.path, root.string());
    // Enter opens the highlighted folder, beta, and this is what raises Change. The log below has
    // no entry for the click on the list.
    s.enter();
    EXPECT_EQ(dir.path, (root / "beta").string());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"FileBox.Click",
                                                   "Dirs.Change " + (root / "beta").string()}));

    // A directory that cannot be listed leaves the list where it was.
    log.lines.clear();
    // A copy, so that the list can be compared with its state before the failed call.
    const std::vector<std::string> before = dir.items;
    EXPECT_THROW(dir.setPath((root / "alpha" / "missing").string()), Failure);
    EXPECT_EQ(dir.path, (root / "beta").string());
    EXPECT_EQ(dir.items, before);
    EXPECT_TRUE(log.lines.empty()) << "no Change for a path that could not be opened";
    EXPECT_FALSE(s.control("Drives").items.empty());
    EXPECT_EQ(s.control("Drives").items[0], "/");
    fs::remove_all(root);
}

// A combo whose list is longer than the eight rows it drops: a scripted pick of an item below
// them goes through the keys of the open list, so only the picked item raises Click.
struct LongComboForm : tk::Form {
    explicit LongComboForm(Log& log) : Form("Long", "", 0, 0, 25, 80) {
        tk::Control& combo = addComboBox("Months", 2, 2, 14);
        for (const char* m :
             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
            combo.addItem(m);
        // The text is read inside the handler, so the log shows that the combo already holds the
        // picked item when Click is raised.
        combo.onClick = [&log, &combo] { log.add("Click " + combo.text()); };
        combo.onChange = [&log] { log.add("Change"); };
    }
};

TEST(ComboPick, AnItemBelowTheDroppedRowsIsPickedAndOnlyItRaisesClick) {
    Log log;
    tk::Session s(
        [&](tk::App& app) {
            app.registerForm("Long", [&] { return std::make_unique<LongComboForm>(log); });
        },
        "Long");
    // Item 10 lies below the first eight rows, 0 to 7. Item 1 is picked after it in the same
    // session, so the second pick has to go back up.
    for (const auto& [item, text] : {std::pair{10, "Nov"}, std::pair{1, "Feb"}}) {
        log.lines.clear();
        s.pickItem("Months", item);
        EXPECT_EQ(s.control("Months").text(), text);
        EXPECT_FALSE(s.control("Months").dropped);
        // One line in all: a Click for an item passed on the way, or a Change, would make the
        // lists differ.
        EXPECT_EQ(log.lines, (std::vector<std::string>{std::string("Click ") + text}));
    }
}

// Message boxes nest (a failure inside a box's handler shows another): each answer goes to
// the innermost box still open.
TEST(Recorder, AnswersGoToTheInnermostOpenBox) {
    // The messages stay in the order they were shown, whatever the order of the answers. The first
    // Ok goes to "inner", the next to "second", which opened after "inner" closed, and Yes is left
    // for "outer", the one box still open.
    tk::Recorder r;
    r.messageShown({"outer", tk::MbYesNo, "A", 0});
    r.messageShown({"inner", tk::MbOk, "Error", 0});
    r.messageAnswered(tk::IdOk);
    r.messageShown({"second", tk::MbOk, "B", 0});
    r.messageAnswered(tk::IdOk);
    r.messageAnswered(tk::IdYes);
    r.beeped();
    // ASSERT stops the test here if the count is wrong, before the lines below index into the
    // messages.
    ASSERT_EQ(r.messages.size(), 3u);
    EXPECT_EQ(r.messages[0].answer, tk::IdYes);
    EXPECT_EQ(r.messages[1].answer, tk::IdOk);
    EXPECT_EQ(r.messages[2].answer, tk::IdOk);
    EXPECT_EQ(r.beeps, 1);
}

}  // namespace
