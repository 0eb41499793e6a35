// Helpers shared by the runtime's own files; nothing outside toolkit/ includes this header
// (scripts/check_layers.sh refuses it).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/forms.h"
#include "toolkit/hittest.h"
#include "toolkit/screen.h"

namespace tk::detail {

bool iequals(std::string_view a, std::string_view b);

// Lines of a multi-line text as (start, length); CR LF, a bare LF or a bare CR end a line.
std::vector<std::pair<int, int>> textLines(std::string_view text);
// The same lines broken at blanks so that none is wider than `width`; a line that must break
// breaks into pieces no wider than `wrap` (at most `width`). `broke` tells whether any did.
std::vector<std::pair<int, int>> wrappedLines(std::string_view text, int width, int wrap,
                                              bool* broke = nullptr);
// The lines a multi-line box shows: no wider than the box less the scroll bar's column, and
// where a bar shows, a broken line leaves a blank column before it.
std::vector<std::pair<int, int>> boxLines(const Control& box);
int lineOfPosition(const Control& box, int pos);

// Kinds that can hold the focus, and those that act as a list of items.
bool focusKind(ControlKind kind);
bool listKind(ControlKind kind);      // ListBox, DirList, FileList
bool droppingKind(ControlKind kind);  // ComboBox, DriveList

// Screen position of a control's first cell.
int screenRow(const Control& c);
int screenCol(const Control& c);

int droppedRows(const Control& c);
// Whether `over` hides every cell of `under` that is on the screen (a form paints its whole
// rectangle), so drawing `under` first would be wasted.
bool covers(const Form& over, const Form& under);

// A multi-line box or list shows a scroll bar in its last column when its lines do not fit.
int visibleLines(const Control& c);
int lineCount(const Control& c);

// Calls each(ch, isAccess) for every character a caption shows: "&&" shows one "&", the first
// other "&" marks the letter after it as the access letter and is not shown.
template <class Each>
void forCaption(std::string_view caption, Each each) {
    bool marked = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        bool access = false;
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            access = !marked && caption[i] != '&';
            marked = marked || access;
        }
        each(caption[i], access);
    }
}
// The caption without its "&" marks, and the position of the access letter in it (-1).
std::string plainCaption(std::string_view caption, int* accessPos = nullptr);
// How many characters the caption shows (drawing needs no copy of it).
int plainLength(std::string_view caption);

void drawForm(const Form& form, CellScreen& screen, bool active);

// Form-level keys (formkeys.cpp): the buttons F1 and Esc press (null where there is none),
// the dispatch of those keys and of Ctrl+E (true when one took the key), and the hint row's line
// of keys.
Control* helpButtonOf(const Form& f);
Control* backButtonOf(const Form& f);
bool formKey(Form& f, int key, bool alt);
std::string keyHintOf(const Form& f);

}  // namespace tk::detail

namespace tk {
// The message box form, and the answer Esc gives for a kind. `answer` comes in holding what
// Esc answers and goes out holding the button chosen.
std::unique_ptr<Form> makeMessageForm(std::string_view text, int kind, std::string_view title,
                                      int& answer);
int escapeAnswer(int kind);
}  // namespace tk
