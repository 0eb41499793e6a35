// Command button: a bracketed or boxed caption; Enter, Space, a click or its access key press it.
#include <algorithm>

#include "shell/toolkit/app.h"
#include "shell/toolkit/internal.h"
#include "shell/toolkit/kinds.h"

namespace tk::detail {

namespace {

// Paints a push button and turns keys, clicks and its access key into onClick. The object holds no
// data: draw and the input methods get the control passed in, so the one static instance from
// buttonBehaviour can serve many buttons. Drawing settles the colours, then the edge, then centres
// the caption in the room the edge leaves.
class ButtonBehaviour : public Behaviour {
  public:
    void draw(const Control& b, CellScreen& s, int r, int c, Colours) const override {
        Colours col{pick(b.foreColor, Black), pick(b.backColor, LightGray)};
        if (!b.enabled) col.fg = DarkGray;
        if (b.hasFocus()) col = {White, Blue};
        const u8 hot = b.enabled ? u8{b.hasFocus() ? Yellow : Red} : col.fg;
        s.fill(r, c, b.height, b.width, ' ', col.fg, col.bg);
        int inner = b.width;
        if (b.height >= 3) {
            box(s, r, c, b.height, b.width, col, b.hasFocus());
            inner = b.width - 2;
        } else if (b.width >= 4) {
            s.put(r, c, '[', col.fg, col.bg);
            s.put(r, c + b.width - 1, ']', col.fg, col.bg);
            inner = b.width - 2;
        }
        const int len = std::min(plainLength(b.caption), inner);
        const int at = c + (b.width - len) / 2;
        caption(s, r + (b.height - 1) / 2, at, b.caption, len, col, hot);
    }

    void typed(Control& b, int key) const override {
        if (key == KeyEnter || key == ' ') raise(b.onClick);
    }

    void click(Control& b, int, int, bool) const override { raise(b.onClick); }

    void accessKey(Control& b) const override {
        // The focus move comes first: if setFocus returns false nothing is pressed, and loaded_ is
        // read after it, so a form no longer loaded by then gets no onClick.
        if (App::current().setFocus(b) && b.form().loaded_) raise(b.onClick);
    }
};

}  // namespace

const Behaviour& buttonBehaviour() {
    static constinit const ButtonBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
