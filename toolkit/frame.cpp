// Frame: a box with a caption that groups option buttons; it stands behind its controls. A
// frame one row high is a rule across its width.
#include <algorithm>

#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

class FrameBehaviour : public Behaviour {
  public:
    void draw(const Control& f, CellScreen& s, int r, int c, Colours form) const override {
        const Colours col = readable({pick(f.foreColor, form.fg), pick(f.backColor, form.bg)});
        s.fill(r, c, f.height, f.width, ' ', col.fg, col.bg);
        if (f.height == 1)
            rule(s, r, c, f.width, col);
        else
            box(s, r, c, f.height, f.width, col, false);
        if (f.caption.empty()) return;
        const int len = std::min(plainLength(f.caption) + 2, f.width - 2);
        s.fill(r, c + 1, 1, len, ' ', col.fg, col.bg);
        caption(s, r, c + 2, f.caption, len - 2, {col.fg, col.bg, MarkHeading}, hotFor(col.fg));
    }

    void accessKey(Control& f) const override { focusNextAfter(f); }
};

}  // namespace

const Behaviour& frameBehaviour() {
    static constinit const FrameBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
