// Combo box: an editable text with a list that drops below it (Alt+Down, F4, Down or a click on
// its arrow); the drive list shares the dropping part (filelists.cpp).
#include <algorithm>

#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"
#include "toolkit/terminal.h"

namespace tk::detail {

namespace {
constexpr u8 kArrowDown = 25;
}  // namespace

// An empty list stays closed, so hotIndex is a real item whenever this opens one; with nothing
// selected it starts at item 0.
void openDrop(Control& c) {
    if (c.listCount() == 0) return;
    c.dropped = true;
    c.hotIndex = std::max(0, c.listIndex());
    const int rows = droppedRows(c);
    // Scrolls so the hot item lands on the bottom row, but never past either end: item 9 of 20
    // with 5 rows gives topIndex 5, item 2 gives 0.
    c.topIndex = std::clamp(c.hotIndex - rows + 1, 0, std::max(0, c.listCount() - rows));
    if (c.hotIndex < c.topIndex) c.topIndex = c.hotIndex;
}

// True means the key is used up here. Any key that doesn't move the highlight closes the list, and
// a false result then leaves that key to the caller.
bool droppedKey(Control& c, int key, bool alt) {
    if (isMoveKey(key) && !alt) {
        const int rows = droppedRows(c);
        c.hotIndex = std::clamp(moved(c.hotIndex, key, rows, c.listCount()), 0, c.listCount() - 1);
        if (c.hotIndex < c.topIndex) c.topIndex = c.hotIndex;
        // Scrolls just far enough to show the hot item: with 5 rows from topIndex 0, moving to
        // item 5 makes topIndex 1.
        if (c.hotIndex >= c.topIndex + rows) c.topIndex = c.hotIndex - rows + 1;
        return true;
    }
    c.dropped = false;
    if (key == KeyEnter) {
        // Only Enter commits the highlight; until then moving it leaves listIndex alone. The list
        // is already marked closed when setListIndex runs.
        if (c.hotIndex >= 0 && c.hotIndex < c.listCount()) c.setListIndex(c.hotIndex);
        return true;
    }
    return key == KeyEsc || key == KeyF4 || (alt && (key == KeyDown || key == KeyUp));
}

void drawDroppedList(const Control& c, CellScreen& s) {
    const Rect r = droppedRect(c);
    for (int i = 0; i < r.height; ++i) {
        const int item = c.topIndex + i;
        const bool hot = item == c.hotIndex;
        const u8 fg = hot ? White : Black, bg = hot ? Blue : Cyan;
        const u8 marks = hot ? MarkFocus : MarkNone;
        s.fill(r.row + i, r.col, 1, r.width, ' ', fg, bg, marks);
        // Rows past the last item keep the blank fill, and longer items are cut at the list's
        // width.
        if (item < c.listCount())
            s.write(r.row + i, r.col, std::string_view(c.items[item]).substr(0, r.width), fg, bg,
                    marks);
    }
}

void DroppingBehaviour::draw(const Control& t, CellScreen& s, int r, int c, Colours) const {
    const Colours col = boxColours(t);
    const int w = std::max(0, t.width - 1);
    s.fill(r, c, 1, w, ' ', col.fg, col.bg, col.marks);
    const std::string_view text = t.kind() == ControlKind::DriveList ? t.drive : t.text();
    // The text is drawn from the caret on, so caretCol doubles as the scroll offset: "HELLO" with
    // caretCol 3 shows "LO". The test also keeps substr from throwing when the caret lies beyond
    // the end.
    if (t.caretCol < static_cast<int>(text.size()))
        s.write(r, c, text.substr(t.caretCol, w), col.fg, col.bg, col.marks);
    s.put(r, c + w, kArrowDown, Black, LightGray);
}

CursorSpot DroppingBehaviour::cursorAt(const Control& c) const {
    if (!c.dropped) return {};
    const Rect r = droppedRect(c);
    return {r.row - screenRow(c) + c.hotIndex - c.topIndex, r.col - screenCol(c)};
}

void DroppingBehaviour::navigate(Control& c, int key, bool alt) const {
    if ((alt && key == KeyDown) || key == KeyF4) openDrop(c);
}

void DroppingBehaviour::click(Control& c, int, int col, bool) const {
    if (col == c.width - 1) openDrop(c);
}

namespace {

class ComboBoxBehaviour : public DroppingBehaviour {
  public:
    void typed(Control& c, int key) const override { editText(c, key); }

    CursorSpot cursorAt(const Control& c) const override {
        return c.dropped ? DroppingBehaviour::cursorAt(c) : caretSpot(c);
    }

    // A plain Down opens a closed list too: the screens tell the user to "Press Dn/Arrow for
    // List".
    void navigate(Control& c, int key, bool alt) const override {
        if ((alt && key == KeyDown) || key == KeyF4 || key == KeyDown)
            openDrop(c);
        else
            moveCaret(c, key);
    }

    void click(Control& c, int row, int col, bool dbl) const override {
        // The last column holds the arrow. Elsewhere, since the field's first column shows the
        // character at caretCol, a click on column 2 with caretCol 3 asks for position 5.
        if (col == c.width - 1)
            DroppingBehaviour::click(c, row, col, dbl);
        else
            c.setCaret(c.caretCol + col);
    }
};

}  // namespace

const Behaviour& comboBoxBehaviour() {
    static constinit const ComboBoxBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
