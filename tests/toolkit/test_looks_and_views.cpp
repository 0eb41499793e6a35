// How cells look in each colour mode and the rule that text always shows; arrows between the
// buttons of a message box; text boxes that keep an added block and a shortened text in view.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/golden.h"
#include "toolkit/looks.h"
#include "toolkit_forms.h"

namespace {

using tk::ColourMode;

TEST(Looks, EachModeShowsACellByItsColoursOrItsMarks) {
    struct Case {
        tk::Cell cell;
        ColourMode mode;
        tk::Look look;
        const char* what;
    };
    const Case cases[] = {
        {{'A', tk::Yellow, tk::Blue}, ColourMode::Sixteen, {14, 1}, "as it is"},
        {{'A', tk::Yellow, tk::Blue}, ColourMode::Eight, {6, 1, true}, "bright as bold"},
        {{'A', tk::Black, tk::LightGray},
         ColourMode::Monochrome,
         {7, 0, false, true},
         "light background reversed"},
        {{'A', tk::White, tk::Black, tk::MarkHot},
         ColourMode::Monochrome,
         {7, 0, true, false, true},
         "access letter underlined"},
        {{'A', tk::Red, tk::LightGray, tk::MarkHot | tk::MarkButton},
         ColourMode::Sixteen,
         {4, 7, false, false, true},
         "underlined in colour too"},
        {{'A', tk::Black, tk::LightGray, tk::MarkButton},
         ColourMode::NoColour,
         {7, 0, false, true},
         "a button reversed"},
        {{'A', tk::White, tk::Blue, tk::MarkButton | tk::MarkFocus},
         ColourMode::NoColour,
         {7, 0, true, true, true},
         "the focused button bold and underlined as well"},
        {{'A', tk::White, tk::Blue, tk::MarkFocus},
         ColourMode::NoColour,
         {7, 0, true, true},
         "a focused box reversed"},
        {{'A', tk::White, tk::Blue}, ColourMode::NoColour, {7, 0}, "an entry box plain"},
        {{'A', tk::Black, tk::Cyan, tk::MarkFocus},
         ColourMode::Monochrome,
         {7, 0, false, true, true},
         "every box reversed, the focused one underlined too"},
        {{'A', tk::Black, tk::LightGray, tk::MarkFocus | tk::MarkSelected},
         ColourMode::Monochrome,
         {7, 0, false, false, true},
         "a selection in normal video"},
        {{'A', tk::Black, tk::LightGray, tk::MarkFocus | tk::MarkSelected},
         ColourMode::NoColour,
         {7, 0, true, false},
         "a selection in the focused box the reverse of it"},
        {{'A', tk::Black, tk::LightGray, tk::MarkSelected},
         ColourMode::NoColour,
         {7, 0, false, true},
         "the chosen item of a list reversed"},
        {{'T', tk::White, tk::Black, tk::MarkHeading},
         ColourMode::NoColour,
         {7, 0, true},
         "a heading bold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tk::Look got = tk::lookFor(c.cell, c.mode);
        EXPECT_EQ(got.fg, c.look.fg);
        EXPECT_EQ(got.bg, c.look.bg);
        EXPECT_EQ(got.bold, c.look.bold);
        EXPECT_EQ(got.reverse, c.look.reverse);
        EXPECT_EQ(got.underline, c.look.underline);
    }
}

// The check every golden screen passes through finds text in its own background, also where
// only eight colours fold two colours into one.
TEST(Looks, TheColourRuleFindsTextLostInItsBackground) {
    struct Case {
        std::uint8_t fg, bg;
        bool shows;
    };
    // Two colours that differ among sixteen can still fail: light cyan on cyan folds to one colour
    // when only eight are left, just as 14 became 6 in the table above.
    const Case cases[] = {
        {tk::LightGray, tk::LightGray, false},
        {tk::White, tk::LightGray, false},  // eight colours: bold white on white
        {tk::LightCyan, tk::Cyan, false},
        {tk::Black, tk::LightGray, true},
        {tk::Yellow, tk::Blue, true},
    };
    for (const Case& c : cases) {
        tk::CellScreen screen;
        // The rest of the screen gets a readable pair, so the result depends on the cells put
        // below.
        screen.clear(tk::White, tk::Black);
        screen.put(3, 4, 'x', c.fg, c.bg);
        // It is there in the rows that expect true as well, which proves that a blank in its own
        // background is not reported.
        screen.put(5, 5, ' ', c.bg, c.bg);  // a blank shows no text
        // The cast allows a comparison with false, as a failing check is the right result for
        // three rows. The colours are widened to int because a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(static_cast<bool>(golden::textShowsInEveryMode(screen)), c.shows)
            << int{c.fg} << " on " << int{c.bg};
    }
}

// The ratio as the WCAG worksheet gives it for xterm's colours, and the check of the golden
// screens built on it: a letter under 4.5:1 on either terminal fails, a blank or a line never.
TEST(Looks, LettersAreMeasuredByTheirContrastIn16And8Colours) {
    EXPECT_NEAR(tk::contrastRatio(tk::White, tk::Black), 21.0, 0.01);
    EXPECT_NEAR(tk::contrastRatio(tk::Black, tk::White), 21.0, 0.01);
    EXPECT_NEAR(tk::contrastRatio(tk::Blue, tk::Blue), 1.0, 0.01);
    struct Case {
        std::uint8_t fg, bg;
        double ratio;  // in 16 colours
        bool reads;    // in 16 and in 8
    };
    const Case cases[] = {
        {tk::LightGreen, tk::Cyan, 1.4, false},      {tk::White, tk::Cyan, 2.0, false},
        {tk::Magenta, tk::Blue, 2.0, false},         {tk::Magenta, tk::Black, 4.5, false},  // 4.48
        {tk::Black, tk::Cyan, 10.6, true},           {tk::Yellow, tk::Blue, 8.8, true},
        {tk::Black, tk::LightRed, 5.3, false},        // 3.6 on the red of eight colours
        {tk::LightGreen, tk::LightBlue, 3.5, false},  // 6.8 in eight: bold on blue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.fg} << " on " << int{c.bg});
        EXPECT_NEAR(tk::contrastRatio(c.fg, c.bg), c.ratio, 0.05);
        EXPECT_EQ(tk::readsOn(c.fg, c.bg), c.reads);
        tk::CellScreen screen;
        screen.clear(tk::White, tk::Black);
        screen.put(3, 4, '7', c.fg, c.bg);
        screen.put(5, 5, 196, c.bg, c.bg);  // a line is no letter
        EXPECT_EQ(static_cast<bool>(golden::lettersReadInColour(screen)), c.reads);
    }
}

// A text colour a screen names is shown as itself where it reads, as its bright twin where that
// reads, and as black or white where neither does.
TEST(Looks, AColourThatDoesNotReadTakesTheNearestThatDoes) {
    struct Case {
        std::uint8_t fg, bg, shown;
    };
    const Case cases[] = {
        {tk::Yellow, tk::Blue, tk::Yellow},         {tk::LightGreen, tk::Cyan, tk::Black},
        {tk::LightCyan, tk::Cyan, tk::Black},       {tk::Magenta, tk::Blue, tk::White},
        {tk::Magenta, tk::Black, tk::LightMagenta}, {tk::Red, tk::Black, tk::LightRed},
        {tk::Blue, tk::Black, tk::White},  // light blue is 4.4:1
        {tk::LightGray, tk::LightGray, tk::Black},
    };
    for (const Case& c : cases) {
        const std::uint8_t shown = tk::readableOn(c.fg, c.bg);
        EXPECT_EQ(int{shown}, int{c.shown}) << int{c.fg} << " on " << int{c.bg};
    }
}

// A screen that sets its buttons' text to the buttons' own grey still shows their captions.
struct Drawn : ::testing::Test {
    // The lambda given to the session refers to this log, so it has to stay declared before the
    // session: members are built in order and destroyed in reverse.
    tktest::Log log;
    tk::Session s{[this](tk::App& app) { tktest::registerTestForms(app, log); }, "Main"};
};

TEST_F(Drawn, ButtonTextOfTheButtonsOwnColourTakesAContrastingOne) {
    tk::Control& go = s.control("Go");
    // Light gray is lost on the button in sixteen colours already, white only once it is folded to
    // eight.
    for (int colour : {int{tk::LightGray}, int{tk::White}}) {
        go.foreColor = colour;
        // With the focus on another control, the button is drawn in its unfocused look.
        s.control("Field").setFocus();
        const tk::CellScreen screen = golden::currentScreen(s);
        EXPECT_TRUE(golden::textShowsInEveryMode(screen)) << "text colour " << colour;
        // A control's row and column count from one cell inside the form's top left corner, hence
        // the added 1 in both.
        const int row = go.form().top + 1 + go.row, col = go.form().left + 1 + go.col;
        EXPECT_EQ(screen.at(row, col + 1).fg, tk::Black);
        // The mark proves that the cell looked at belongs to the button, so a wrong position
        // cannot pass by finding black text elsewhere.
        EXPECT_NE(screen.at(row, col + 1).marks & tk::MarkButton, 0);
    }
}

// A blank cell of each entry box kind looks different, in every colour mode, while the box has
// the focus; and so does a selected text from the rest of its box.
TEST_F(Drawn, TheFocusedBoxAndItsSelectionShowInEveryMode) {
    // Gives a cell of the control's bottom row, counted back from its right edge: 1 is the last
    // column, and in a box 12 wide, 12 is the first. The cell is returned by value, which matters
    // where the screen passed in is a temporary.
    const auto cellOf = [](const tk::CellScreen& screen, const tk::Control& c, int fromEnd) {
        const int row = c.form().top + 1 + c.row + c.height - 1;
        return screen.at(row, c.form().left + 1 + c.col + c.width - fromEnd);
    };
    for (const char* name : {"NameBox", "Pick", "Items"}) {
        tk::Control& box = s.control(name);
        s.control("Go").setFocus();
        // This has to be taken before the box gets the focus, as it is the look the focused cell
        // is compared with.
        const tk::Cell away = cellOf(golden::currentScreen(s), box, 2);
        box.setFocus();
        const tk::CellScreen screen = golden::currentScreen(s);
        const tk::Cell focused = cellOf(screen, box, 2);
        EXPECT_TRUE(golden::textShowsInEveryMode(screen)) << name;
        for (const ColourMode mode : {ColourMode::Sixteen, ColourMode::Eight,
                                      ColourMode::Monochrome, ColourMode::NoColour}) {
            const tk::Look a = tk::lookFor(away, mode), f = tk::lookFor(focused, mode);
            // One differing attribute is enough, since which one marks the focus depends on the
            // mode.
            EXPECT_TRUE(a.fg != f.fg || a.bg != f.bg || a.bold != f.bold ||
                        a.reverse != f.reverse || a.underline != f.underline)
                << name << " in mode " << static_cast<int>(mode);
        }
    }
    tk::Control& field = s.control("Field");  // "start", 12 wide
    // The click, unlike a bare change of focus, is what this test relies on to select the text.
    s.click("Field");
    const tk::CellScreen screen = golden::currentScreen(s);
    // Counting back 12 gives the first letter; counting back 2 gives the eleventh column, well
    // past the five letters of the text.
    const tk::Cell selected = cellOf(screen, field, 12), rest = cellOf(screen, field, 2);
    EXPECT_EQ(selected.ch, 's');
    for (const ColourMode mode :
         {ColourMode::Sixteen, ColourMode::Eight, ColourMode::Monochrome, ColourMode::NoColour}) {
        const tk::Look a = tk::lookFor(selected, mode), b = tk::lookFor(rest, mode);
        // This is stricter than the focus check: a difference in bold, underline or text colour
        // alone does not count.
        EXPECT_TRUE(a.bg != b.bg || a.reverse != b.reverse) << "mode " << static_cast<int>(mode);
    }
    // Its text stays selected when the focus goes on, but only the focused box shows one.
    s.control("Go").setFocus();
    // Without a selection left in the field, the check below would pass and prove nothing.
    ASSERT_GT(field.selLength(), 0);
    EXPECT_EQ(cellOf(golden::currentScreen(s), field, 12).marks & tk::MarkSelected, 0);
}

// The terminal's cursor, which screen readers follow, stands on the focused control: on the
// caret (shown) where typing goes, elsewhere (hidden) on a caption's first letter or the chosen
// item.
TEST_F(Drawn, TheCursorStandsOnTheFocusedControl) {
    struct Case {
        const char* control;
        int index;  // in its array, or -1
        std::function<void(tk::Control&)> prepare;
        char under;  // the character the cursor stands on
        bool shown;
    };
    const auto nothing = [](tk::Control&) {};
    const Case cases[] = {
        {"Go", -1, nothing, 'G', false},
        {"Again", -1, nothing, 'A', false},  // a boxed button: its middle row
        {"Opt", 0, nothing, 'L', false},
        {"Items", -1, [](tk::Control& c) { c.setListIndex(2); }, 'g', false},
        {"Field", -1, nothing, 's', true},
        {"Field", -1, [this](tk::Control&) { s.key(tk::KeyEnd), s.key(tk::KeyLeft); }, 't', true},
        {"Memo", -1, [](tk::Control& c) { c.setText("first line"); }, 'f', false},
        {"Pick", -1, [this](tk::Control&) { s.key(tk::KeyF4), s.key(tk::KeyDown); }, 't', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        tk::Control& control = s.control(c.control, c.index);
        control.setFocus();
        c.prepare(control);
        const tk::CellScreen screen = golden::currentScreen(s);
        ASSERT_GE(screen.cursorRow(), 0);
        EXPECT_EQ(screen.at(screen.cursorRow(), screen.cursorCol()).ch, c.under);
        EXPECT_EQ(screen.cursorShown(), c.shown);
        if (control.dropped) s.key(tk::KeyEsc);
    }
    // A message box's first button, and after Tab its second: the screens the box waits on.
    std::vector<tk::CellScreen> waits;
    s.terminal().feed = [&]() -> tk::InputEvent {
        if (s.app().topForm()->name() != "MsgBox") return {};  // the run ends
        waits.push_back(s.app().screen());
        return golden::keyPress(waits.size() == 1 ? tk::KeyTab : tk::KeyEsc);
    };
    s.click("Ask");
    s.terminal().feed = nullptr;
    ASSERT_EQ(waits.size(), 2u);
    for (const auto& [screen, under] : {std::pair{waits[0], 'Y'}, std::pair{waits[1], 'N'}}) {
        ASSERT_GE(screen.cursorRow(), 0);
        EXPECT_EQ(screen.at(screen.cursorRow(), screen.cursorCol()).ch, under);
    }
}

// Without colours a focused button differs from the others by two cues, as a terminal may draw
// bold no differently from plain.
TEST_F(Drawn, TheFocusedButtonHasTwoCuesWithoutColour) {
    tk::Control& go = s.control("Go");
    const int row = go.form().top + 1 + go.row, col = go.form().left + 1 + go.col;
    s.control("Field").setFocus();
    const tk::Look away = tk::lookFor(golden::currentScreen(s).at(row, col), ColourMode::NoColour);
    go.setFocus();
    const tk::Look focused =
        tk::lookFor(golden::currentScreen(s).at(row, col), ColourMode::NoColour);
    const int cues = (away.bold != focused.bold) + (away.reverse != focused.reverse) +
                     (away.underline != focused.underline);
    EXPECT_GE(cues, 2);
}

TEST_F(Drawn, AccessLettersAreMarkedAndTheScreenTextStaysThePlainCaption) {
    tk::Control& go = s.control("Go");
    const tk::CellScreen screen = golden::currentScreen(s);
    const int row = go.form().top + 1 + go.row;
    EXPECT_EQ(screen.rowText(row).find('&'), std::string::npos);
    // Collects the letter of each marked cell across the button's width. Comparing it with a
    // string of exactly one key fails both when no cell is marked and when several are.
    std::string hot;
    const int left = go.form().left + 1 + go.col;
    for (int col = left; col < left + go.width; ++col)
        if (screen.at(row, col).marks & tk::MarkHot)
            hot += static_cast<char>(std::tolower(screen.at(row, col).ch));
    EXPECT_EQ(hot, std::string(1, go.accessKey()));
}

TEST_F(Drawn, ArrowsMoveBetweenTheButtonsOfAMessageBox) {
    struct Case {
        std::vector<int> keys;
        int answer;
    };
    // The box opens on Yes. A second Right stays on No instead of wrapping round to Yes, and Tab
    // moves on as Right does.
    const Case cases[] = {
        {{tk::KeyEnter}, tk::IdYes},
        {{tk::KeyRight, tk::KeyEnter}, tk::IdNo},
        {{tk::KeyRight, tk::KeyRight, tk::KeyEnter}, tk::IdNo},
        {{tk::KeyRight, tk::KeyLeft, tk::KeyEnter}, tk::IdYes},
        {{tk::KeyTab, tk::KeyEnter}, tk::IdNo},
    };
    for (const Case& c : cases) {
        int got = 0;
        // The handler refers to this round's variable, so it is set anew in each round.
        s.control("Go").onClick = [&] { got = s.app().msgBox("Sure?", tk::MbYesNo, "Title"); };
        // The keys must be queued before the click, because the click runs the handler and the
        // message box has to be answered before it returns.
        for (int k : c.keys) s.queueKey(k);
        s.click("Go");
        EXPECT_EQ(got, c.answer) << "after " << c.keys.size() << " keys";
    }
}

// A form with a one-line box narrower than its text and a three-line box.
class ViewForm : public tk::Form {
  public:
    // The numbers of a box are row, column, height and width, so the first is 5 cells wide and the
    // second shows 3 lines of 40.
    ViewForm() : tk::Form("Views", "Views", 0, 0, 25, 80) {
        addTextBox("Line", 1, 1, 1, 5);
        addTextBox("Report", 3, 1, 3, 40, "", true);
    }
};

struct Views : ::testing::Test {
    tk::Session s{[](tk::App& app) {
                      app.registerForm("Views", [] { return std::make_unique<ViewForm>(); });
                  },
                  "Views"};
    // The form starts at 0, 0, so a control at row 3, column 1 is drawn at row 4, column 2; 40 is
    // the width of the report box.
    std::string shownRow(int row) { return s.row(row + 1).substr(2, 40); }
};

// A text selected as the focus arrives is drawn selected in every cell it shows, however long
// it is, and the cells after it are not.
TEST_F(Views, AWholeSelectionIsDrawnInEveryCellItShows) {
    tk::Control& line = s.control("Line");  // five cells wide
    struct Case {
        const char* text;
        const char* selected;  // per cell: 's' selected
    };
    const Case cases[] = {
        {"abc", "sss.."}, {"abcde", "sssss"}, {"abcdefghij", "sssss"},  // longer than its box
    };
    for (const Case& c : cases) {
        s.control("Report").setFocus();
        line.setText(c.text);
        line.setFocus();
        const tk::CellScreen screen = golden::currentScreen(s);
        std::string drawn;
        for (int col = 0; col < line.width; ++col)
            drawn += screen.at(2, 2 + col).marks & tk::MarkSelected ? 's' : '.';
        EXPECT_EQ(drawn, c.selected) << c.text;
    }
}

TEST_F(Views, DeletingInAScrolledBoxBringsBackAsMuchTextAsFits) {
    tk::Control& line = s.control("Line");
    line.setFocus();
    s.type("abcdefghij");
    // Ten letters do not fit in five cells, and the caret after the last one needs a cell too,
    // which leaves room for four.
    ASSERT_EQ(s.row(2).substr(2, 5), "ghij ");
    // Removing h, i and j without scrolling back would leave a lone g in view.
    for (int i = 0; i < 3; ++i) s.key(tk::KeyBackspace);
    EXPECT_EQ(line.text(), "abcdefg");
    EXPECT_EQ(s.row(2).substr(2, 5), "defg ") << "four letters and the caret's cell";
    // From the start, four deletions leave three letters, which fit whole with blanks after them.
    s.key(tk::KeyHome);
    for (int i = 0; i < 4; ++i) s.key(tk::KeyDelete);
    EXPECT_EQ(s.row(2).substr(2, 5), "efg  ");
}

TEST_F(Views, ABlockAddedAtTheEndOfALongBoxIsBroughtIntoView) {
    tk::Control& report = s.control("Report");
    std::string text = "one\r\ntwo\r\n";
    report.setText(text);
    EXPECT_EQ(report.topLine(), 0);
    // The new text begins with the old one, which makes the rest an added block. Its three lines
    // just fill the box.
    text += "three\r\nfour\r\nfive\r\n";
    report.setText(text);
    EXPECT_EQ(shownRow(3).substr(0, 5), "three") << "the block's first line at the top";
    text += "six\r\n";
    report.setText(text);
    // Either three or four passes as the top line, as the text ends in a line end and the empty
    // line after it may or may not be shown; the last two lines with text must be in view in both
    // cases.
    EXPECT_GE(report.topLine(), 3) << "a short block: the last page";
    const std::string view = shownRow(3) + shownRow(4) + shownRow(5);
    EXPECT_NE(view.find("six"), std::string::npos) << view;
    EXPECT_NE(view.find("five"), std::string::npos) << view;
    // This text does not continue the old one, so the scroll position is dropped.
    report.setText("other\r\ntext\r\n");
    EXPECT_EQ(report.topLine(), 0) << "a new text starts at its top";
}

}  // namespace
