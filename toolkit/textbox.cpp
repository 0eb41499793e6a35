// Text box: one editable line with a caret, or a read-only multi-line box that scrolls.
#include <algorithm>

#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"
#include "toolkit/terminal.h"

namespace tk::detail {

void editText(Control& c, int key) {
    std::string t = c.text();
    const int sel = c.selStart();
    if (c.selLength() > 0 && (key == KeyBackspace || key == KeyDelete || key >= 32)) {
        t.erase(sel, c.selLength());
        if (key != KeyBackspace && key != KeyDelete)
            t.insert(t.begin() + sel, static_cast<char>(key));
        c.userSetText(std::move(t), key == KeyBackspace || key == KeyDelete ? sel : sel + 1);
        return;
    }
    if (key == KeyBackspace) {
        if (sel > 0) c.userSetText(t.erase(sel - 1, 1), sel - 1);
    } else if (key == KeyDelete) {
        if (sel < static_cast<int>(t.size())) c.userSetText(t.erase(sel, 1), sel);
    } else if (key >= 32) {
        t.insert(t.begin() + sel, static_cast<char>(key));
        c.userSetText(std::move(t), sel + 1);
    }
}

void moveCaret(Control& c, int key) {
    const int len = static_cast<int>(c.text().size());
    if (key == KeyLeft) c.setCaret(c.selStart() - 1);
    if (key == KeyRight) c.setCaret(c.selStart() + 1);
    if (key == KeyHome) c.setCaret(0);
    if (key == KeyEnd) c.setCaret(len);
}

CursorSpot caretSpot(const Control& c) {
    const int at = c.selStart() - c.caretCol;
    if (at < 0 || at >= std::max(1, c.textColumns())) return {};
    return {0, at, true};
}

namespace {

// The selected part of a one-line box, in the selection's colours; only the box with the
// focus shows one, as only its selection is what typing replaces.
void drawSelection(const Control& t, CellScreen& s, int r, int c) {
    if (!t.hasFocus()) return;
    const int from = std::max(t.selStart(), t.caretCol);
    const int to = std::min(t.selStart() + t.selLength(), t.caretCol + t.width);
    if (from >= to) return;
    const Colours sel = selectionColours(t);
    s.write(r, c + from - t.caretCol, std::string_view(t.text()).substr(from, to - from), sel.fg,
            sel.bg, sel.marks);
}

class TextBoxBehaviour : public Behaviour {
  public:
    void draw(const Control& t, CellScreen& s, int r, int c, Colours) const override {
        const Colours col = boxColours(t);
        s.fill(r, c, t.height, t.width, ' ', col.fg, col.bg, col.marks);
        const std::string_view text = t.text();
        if (!t.multiline) {
            if (t.caretCol < static_cast<int>(text.size()))
                s.write(r, c, text.substr(t.caretCol, t.width), col.fg, col.bg, col.marks);
            drawSelection(t, s, r, c);
            return;
        }
        const auto lines = boxLines(t);
        const int n = static_cast<int>(lines.size());
        for (int i = 0; i < t.height && t.topLine() + i < n; ++i) {
            const auto [start, len] = lines[t.topLine() + i];
            s.write(r + i, c, text.substr(start, len), col.fg, col.bg, col.marks);
        }
        if (n > t.height)
            scrollBar(s, r, c + t.width - 1, t.height, t.topLine(), n, {Black, LightGray});
    }

    void typed(Control& t, int key) const override {
        if (!t.multiline) editText(t, key);
    }

    CursorSpot cursorAt(const Control& t) const override {
        return t.multiline ? CursorSpot{} : caretSpot(t);
    }

    void navigate(Control& t, int key, bool) const override {
        if (!t.multiline) {
            moveCaret(t, key);
            return;
        }
        const int page = std::max(1, t.height);
        t.scrollTo(key == KeyEnd ? lineCount(t) : moved(t.topLine(), key, page, 0));
    }

    // A click places the caret unless the text is selected: a click that brings the focus
    // selects it all, as Tab does, and it waits for the typing that replaces it; on a multi-line
    // box's scroll bar it scrolls a line at the arrows and a page above or below the middle.
    void click(Control& t, int r, int col, bool) const override {
        if (!t.multiline) {
            if (t.selLength() == 0) t.setCaret(t.caretCol + col);
            return;
        }
        const bool onBar = col == t.width - 1 && lineCount(t) > t.height && t.height > 1;
        if (!onBar) return;
        const int page = std::max(1, t.height);
        t.scrollTo(t.topLine() + (r == 0              ? -1
                                  : r == t.height - 1 ? 1
                                  : r < t.height / 2  ? -page
                                                      : page));
    }

    void wheel(Control& t, int delta) const override {
        if (t.multiline) t.scrollTo(t.topLine() + delta);
    }
};

}  // namespace

const Behaviour& textBoxBehaviour() {
    static constinit const TextBoxBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
