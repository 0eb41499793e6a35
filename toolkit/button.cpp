// Command button: a bracketed or boxed caption; Enter, Space, a click or its access key press it.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "toolkit/app.h"
#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

// How far apart the middles of two spans [a, a + n) and [b, b + m) stand.
int offset(int a, int n, int b, int m) {
    return std::abs((2 * a + n) - (2 * b + m)) / 2;
}

// The button an arrow leads to from `from`: the nearest one wholly on that side, one in line
// with it before one off to the side (a row counts as two columns, as it looks on screen).
Control* buttonToward(const Control& from, int key) {
    const bool vertical = key == KeyUp || key == KeyDown;
    const bool back = key == KeyUp || key == KeyLeft;
    Control* best = nullptr;
    int bestScore = INT_MAX;
    for (const auto& other : from.form().controls()) {
        const Control& o = *other;
        if (&o == &from || o.kind() != ControlKind::Button || !o.canFocus() || !o.tabStop) continue;
        const int along =
            vertical ? (back ? from.row - (o.row + o.height) : o.row - (from.row + from.height))
                     : (back ? from.col - (o.col + o.width) : o.col - (from.col + from.width));
        if (along < 0) continue;
        const int aside = vertical ? offset(from.col, from.width, o.col, o.width)
                                   : 2 * offset(from.row, from.height, o.row, o.height);
        const int score = (vertical ? 2 * along : along) + 4 * aside;
        if (score < bestScore) best = other.get(), bestScore = score;
    }
    return best;
}

// The caption's room inside the brackets or the box, its length shown there, and its first cell.
struct CaptionPlace {
    int length, row, col;
};
CaptionPlace captionPlace(const Control& b) {
    const int inner = b.height >= 3 || b.width >= 4 ? b.width - 2 : b.width;
    const int length = std::min(plainLength(b.caption), inner);
    return {length, (b.height - 1) / 2, (b.width - length) / 2};
}

class ButtonBehaviour : public Behaviour {
  public:
    void draw(const Control& b, CellScreen& s, int r, int c, Colours) const override {
        Colours col{pick(b.foreColor, Black), pick(b.backColor, LightGray), MarkButton};
        if (b.hasFocus()) col = {White, Blue, MarkButton | MarkFocus};
        col = readable(col);
        if (!b.enabled) col.fg = DarkGray;  // dimmed, as an unavailable command is
        const u8 hot = b.enabled ? u8{b.hasFocus() ? Yellow : Red} : col.fg;
        s.fill(r, c, b.height, b.width, ' ', col.fg, col.bg, col.marks);
        if (b.height >= 3) {
            box(s, r, c, b.height, b.width, col, b.hasFocus());
        } else if (b.width >= 4) {
            s.put(r, c, '[', col.fg, col.bg, col.marks);
            s.put(r, c + b.width - 1, ']', col.fg, col.bg, col.marks);
        }
        const CaptionPlace at = captionPlace(b);
        caption(s, r + at.row, c + at.col, b.caption, at.length, col, hot);
    }

    // On the caption's first letter.
    CursorSpot cursorAt(const Control& b) const override {
        const CaptionPlace at = captionPlace(b);
        return {at.row, at.col};
    }

    void typed(Control& b, int key) const override {
        if (key == KeyEnter || key == ' ') raise(b.onClick);
    }

    // Arrows move to the next button that way (a menu's column, a row of commands).
    void navigate(Control& b, int key, bool alt) const override {
        if (alt || (key != KeyUp && key != KeyDown && key != KeyLeft && key != KeyRight)) return;
        if (Control* next = buttonToward(b, key)) App::current().setFocus(*next);
    }

    void click(Control& b, int, int, bool) const override { raise(b.onClick); }

    void accessKey(Control& b) const override {
        if (App::current().setFocus(b) && b.form().loaded_) raise(b.onClick);
    }
};

}  // namespace

const Behaviour& buttonBehaviour() {
    static constinit const ButtonBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
