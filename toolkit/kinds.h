// What each control kind does: its drawing, its keys and its clicks. The application object
// routes an event to the focused or clicked control and hands it to its kind's behaviour here.
#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/forms.h"
#include "toolkit/looks.h"
#include "toolkit/screen.h"

namespace tk::detail {

using u8 = std::uint8_t;

struct Colours {
    u8 fg, bg;
    u8 marks = MarkNone;  // what the cells stand for (see CellMark)
};

inline void raise(const std::function<void()>& handler) {
    if (handler) handler();
}

// --- paint helpers shared by the kinds (draw.cpp) ---

// Text that reads on a background: black or white, whichever reads better.
inline u8 contrast(int bg) {
    return plainTextOn(static_cast<u8>(bg));
}
// Text colours the screens set may not read on their background, even fold onto it on a
// terminal of eight colours (bright colours are shown as their dark half in bold): such text
// takes the nearest colour that reads (see readableOn).
inline Colours readable(Colours c) {
    c.fg = readableOn(c.fg, c.bg);
    return c;
}
// A colour property when it is set (0..15), the kind's default otherwise.
inline u8 pick(int custom, u8 fallback) {
    return custom >= 0 ? static_cast<u8>(custom & 15) : fallback;
}
// The access letter's colour on text of colour fg.
inline u8 hotFor(u8 fg) {
    return fg == Yellow ? White : Yellow;
}
// A single or double line box, and a single horizontal line.
void box(CellScreen& s, int row, int col, int h, int w, Colours c, bool dbl);
void rule(CellScreen& s, int row, int col, int w, Colours c);
// A caption cut to `width`, its access letter in `hot` and underlined.
void caption(CellScreen& s, int row, int col, std::string_view text, int width, Colours c, u8 hot);
// A scroll bar in one column: arrows at the ends, a block where the view stands.
void scrollBar(CellScreen& s, int row, int col, int h, int top, int lines, Colours c);
// The colours of an entry box (text box, combo box, lists), and of its selected text or chosen
// item.
Colours boxColours(const Control& t);
Colours selectionColours(const Control& t);

// --- keys shared by the kinds ---

bool isMoveKey(int key);  // arrows up and down, PgUp, PgDn, Home, End
// Where a move key takes a position in a list of `count` (not clamped).
int moved(int current, int key, int page, int count);

// Where the terminal's cursor stands on a focused control, from its first cell; `caret` when it
// is where typing goes, and shown.
struct CursorSpot {
    int row = 0, col = 0;
    bool caret = false;
};

// One control kind. Positions given to click are relative to the control's first cell.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    virtual void draw(const Control& c, CellScreen& s, int row, int col, Colours form) const = 0;
    // The first cell, unless the kind has a better place (a caret, a caption, a chosen item).
    virtual CursorSpot cursorAt(const Control& c) const { return ((void)c, CursorSpot{}); }
    // A character key (below 256) the KeyPress handler let through.
    virtual void typed(Control& c, int key) const { (void)c, (void)key; }
    // A key without a character (arrows, PgUp, F4, ...).
    virtual void navigate(Control& c, int key, bool alt) const { (void)c, (void)key, (void)alt; }
    virtual void click(Control& c, int row, int col, bool dbl) const;
    virtual void wheel(Control& c, int delta) const { (void)c, (void)delta; }
    // Alt plus the control's access letter: it takes the focus.
    virtual void accessKey(Control& c) const;
};

const Behaviour& behaviourOf(ControlKind kind);

// Each kind's behaviour, one file each.
const Behaviour& buttonBehaviour();
const Behaviour& labelBehaviour();
const Behaviour& textBoxBehaviour();
const Behaviour& comboBoxBehaviour();
const Behaviour& listBoxBehaviour();
const Behaviour& optionButtonBehaviour();
const Behaviour& frameBehaviour();
const Behaviour& pictureBehaviour();
const Behaviour& driveListBehaviour();
const Behaviour& dirListBehaviour();
const Behaviour& fileListBehaviour();

// Labels and frames pass their access key on to the next control that can take the focus.
void focusNextAfter(Control& c);

// Text boxes and combo boxes edit their text and move their caret alike (textbox.cpp).
void editText(Control& c, int key);
void moveCaret(Control& c, int key);
// The caret of a one-line text, shown while it is inside the box.
CursorSpot caretSpot(const Control& c);

// Combo boxes and drive lists drop a list below them (combobox.cpp).
class DroppingBehaviour : public Behaviour {
  public:
    void draw(const Control& c, CellScreen& s, int row, int col, Colours form) const override;
    void navigate(Control& c, int key, bool alt) const override;
    void click(Control& c, int row, int col, bool dbl) const override;
    // The chosen item of an open list.
    CursorSpot cursorAt(const Control& c) const override;
};
void openDrop(Control& c);
// An open list takes the keys first; true when it used the key.
bool droppedKey(Control& c, int key, bool alt);
void drawDroppedList(const Control& c, CellScreen& screen);

// List boxes, directory and file lists show items and scroll alike (listbox.cpp).
class ListBehaviour : public Behaviour {
  public:
    void draw(const Control& c, CellScreen& s, int row, int col, Colours form) const override;
    void typed(Control& c, int key) const override;
    void navigate(Control& c, int key, bool alt) const override;
    void click(Control& c, int row, int col, bool dbl) const override;
    void wheel(Control& c, int delta) const override;
    CursorSpot cursorAt(const Control& c) const override;

  protected:
    // A double click on an item (its Click has run).
    virtual void doubleClicked(Control& c, int item) const;
};
void scrollList(Control& c, int delta);

}  // namespace tk::detail
