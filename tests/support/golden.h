// Golden screens: what a headless session shows, compared with a reviewed text file.
//
// A golden file is tests/golden/NAME.txt, plain UTF-8:
//   - 25 lines, the screen's rows from the top, each cell's code page 437 character written as
//     its Unicode equal (196 as "─", 219 as "█"), blanks at the end of a row left out;
//   - where the test checks colours as well, a line "-- foreground", 25 lines of 80 hex digits
//     (one per cell, the colour of the character), a line "-- background" and 25 more. The
//     digits are the palette's: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown,
//     7 light gray, 8 dark gray, 9 light blue, a light green, b light cyan, c light red,
//     d light magenta, e yellow, f white;
//   - after them a line "-- marks" and 25 lines of 80 hex digits: what each cell stands for,
//     the sum of 1 access letter, 2 focused control, 4 button, 8 heading.
// Every comparison first checks the colour rules on the screen: no character is drawn in its
// own background colour on a terminal of 16, 8 or 2 colours, or with NO_COLOR; and every letter
// and digit reads at 4.5:1 (the WCAG contrast ratio on xterm's default palette) on a terminal of
// 16 colours and of 8.
// A mismatch fails with the rows that differ, expected above actual, and a line of "^" under
// the cells that differ.
//
// Regenerating every golden file after a deliberate change to a screen is one command, run from
// the root of the tree after a build; then review `git diff tests/golden`:
//
//   THRIVANE_UPDATE_GOLDEN=1 ./build/thrivane_tests --gtest_filter='Golden*'
//
// With the switch set, each comparison writes its file instead (a missing file is written too)
// and passes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screen.h"
#include "toolkit/session.h"

namespace golden {

enum class Check { Text, TextAndColours };

// The screen in the golden file's form (both blocks when colours are checked).
std::string render(const tk::CellScreen& screen, Check check);

// Whether every character of the screen stands out from its background in every colour mode.
::testing::AssertionResult textShowsInEveryMode(const tk::CellScreen& screen);
// Whether every letter and digit reads at the least contrast in 16 and in 8 colours.
::testing::AssertionResult lettersReadInColour(const tk::CellScreen& screen);

// The folder of the golden files, tests/golden in the source tree.
std::filesystem::path goldenFolder();

// Compares the screen with tests/golden/NAME.txt, or rewrites the file when
// THRIVANE_UPDATE_GOLDEN is set (to anything but "" or "0"); with CI set as well it fails
// instead and rewrites nothing.
::testing::AssertionResult matchesGolden(const tk::CellScreen& screen, const std::string& name,
                                         Check check = Check::Text);

// The screen a person sees now.
tk::CellScreen currentScreen(tk::Session& session);

// A screen taken while a box or dialog waits for an answer.
struct Prompt {
    tk::CellScreen screen;
    std::string form;  // the topmost form then ("MsgBox" for a message box)
};

// A key as the terminal gives it (Alt+letter: the lower-case letter with alt).
tk::InputEvent keyPress(int code, bool alt = false);

// Runs `action` and takes the screen the first time the program waits for input with nothing
// queued: input queued before the action answers the boxes that come earlier. `steady` is run
// on the taken screen then, while the forms up are still there (see below). Then the keys of
// `answer` are given one by one, which should close what is up.
Prompt screenAtPrompt(tk::Session& session, const std::function<void()>& action,
                      std::vector<tk::InputEvent> answer,
                      const std::function<void(tk::CellScreen&)>& steady = {});

// Details that legitimately vary from run to run, replaced in a taken screen so the golden
// file does not depend on them; the colours of the cells stay.
// Every occurrence of `text` in a row becomes `placeholder` (of the same length).
void replaceText(tk::CellScreen& screen, std::string_view text, std::string_view placeholder);
// `width` cells from (row, col) become `fill`.
void blankCells(tk::CellScreen& screen, int row, int col, int width, char fill);
// The cells of a control's first row, but for the last `keep` (a combo box's arrow).
void blankControl(tk::CellScreen& screen, const tk::Control& control, char fill, int keep = 0);

}  // namespace golden
