// List box: items with one chosen, moved through by arrows, pages and first letters, scrolled
// by its bar and the wheel; the directory and file lists build on it (filelists.cpp).
#include <algorithm>
#include <cctype>

#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"
#include "toolkit/terminal.h"

namespace tk::detail {

namespace {

int firstLetter(const std::string& item) {
    const auto at = item.find_first_not_of(' ');
    return at == std::string::npos ? 0 : std::tolower(static_cast<unsigned char>(item[at]));
}

// Jumps to the next item that starts with the typed letter.
void listLetter(Control& c, int key) {
    const int n = c.listCount();
    for (int step = 1; step <= n; ++step) {
        const int i = (c.listIndex() + step + n) % n;
        if (firstLetter(c.items[i]) == std::tolower(key)) {
            c.setListIndex(i);
            return;
        }
    }
}

}  // namespace

void scrollList(Control& c, int delta) {
    const int rows = visibleLines(c);
    c.topIndex = std::clamp(c.topIndex + delta, 0, std::max(0, c.listCount() - rows));
}

void ListBehaviour::draw(const Control& l, CellScreen& s, int r, int c, Colours) const {
    const Colours col = boxColours(l);
    s.fill(r, c, l.height, l.width, ' ', col.fg, col.bg, col.marks);
    const int n = l.listCount();
    const bool bar = n > l.height;
    const int w = l.width - (bar ? 1 : 0);
    for (int i = 0; i < l.height && l.topIndex + i < n; ++i) {
        const int item = l.topIndex + i;
        const Colours ic = item == l.listIndex() ? selectionColours(l) : col;
        s.fill(r + i, c, 1, w, ' ', ic.fg, ic.bg, ic.marks);
        s.write(r + i, c, std::string_view(l.items[item]).substr(0, w), ic.fg, ic.bg, ic.marks);
    }
    if (bar) scrollBar(s, r, c + l.width - 1, l.height, l.topIndex, n, {Black, LightGray});
}

// Enter on the chosen item raises Click; a letter jumps to the next item starting with it.
void ListBehaviour::typed(Control& c, int key) const {
    if (key == KeyEnter && c.listIndex() >= 0)
        raise(c.onClick);
    else if (key > ' ' && c.listCount() > 0)
        listLetter(c, key);
}

void ListBehaviour::navigate(Control& c, int key, bool) const {
    if (!isMoveKey(key) || c.listCount() == 0) return;
    const int page = std::max(1, c.height);
    const int next =
        std::clamp(moved(c.listIndex(), key, page, c.listCount()), 0, c.listCount() - 1);
    if (next != c.listIndex()) c.setListIndex(next);
}

// A click on the bar scrolls a line at its arrows and a page above or below the middle; on an
// item it chooses it.
void ListBehaviour::click(Control& c, int r, int col, bool dbl) const {
    const bool onBar = col == c.width - 1 && lineCount(c) > c.height && c.height > 1;
    if (onBar) {
        scrollList(c, r == 0              ? -1
                      : r == c.height - 1 ? 1
                      : r < c.height / 2  ? -c.height
                                          : c.height);
        return;
    }
    const int item = c.topIndex + r;
    if (item >= c.listCount()) return;
    c.setListIndex(item);
    if (dbl && c.form().loaded_) doubleClicked(c, item);
}

void ListBehaviour::wheel(Control& c, int delta) const {
    scrollList(c, delta);
}

CursorSpot ListBehaviour::cursorAt(const Control& c) const {
    const int row = c.listIndex() - c.topIndex;
    return row >= 0 && row < c.height ? CursorSpot{row, 0} : CursorSpot{};
}

void ListBehaviour::doubleClicked(Control& c, int) const {
    raise(c.onDblClick);
}

const Behaviour& listBoxBehaviour() {
    static constinit const ListBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
