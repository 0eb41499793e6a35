// Label: a caption broken at CR LF and wrapped at blanks; its access key focuses the control
// after it (frames do the same, see frame.cpp).
#include "toolkit/app.h"
#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

class LabelBehaviour : public Behaviour {
  public:
    // A one-row label is cut instead of wrapped.
    void draw(const Control& l, CellScreen& s, int r, int c, Colours form) const override {
        const Colours col{pick(l.foreColor, form.fg), pick(l.backColor, form.bg)};
        const u8 fg = readable({l.enabled ? col.fg : u8{DarkGray}, col.bg}).fg;
        const u8 hot = readsOn(hotFor(fg), col.bg) ? hotFor(fg) : fg;
        s.fill(r, c, l.height, l.width, ' ', fg, col.bg);
        int access = -1;
        const std::string plain = plainCaption(l.caption, &access);
        int row = 0;
        auto emit = [&](int start, int len) {
            if (row >= l.height) return;
            s.write(r + row, c, std::string_view(plain).substr(start, len), fg, col.bg);
            if (access >= start && access < start + len)
                s.put(r + row, c + access - start, static_cast<u8>(plain[access]), hot, col.bg,
                      MarkHot);
            ++row;
        };
        for (auto [start, len] : textLines(plain)) {
            if (l.height <= 1 || l.width <= 0) {
                emit(start, std::min(len, std::max(0, l.width)));
                continue;
            }
            while (len > l.width && row < l.height) {
                int cut = l.width;
                while (cut > 0 && plain[start + cut] != ' ') --cut;
                if (cut == 0) cut = l.width;
                emit(start, cut);
                const int skip = plain[start + cut] == ' ' ? 1 : 0;
                start += cut + skip;
                len -= cut + skip;
            }
            emit(start, len);
        }
    }

    void accessKey(Control& l) const override { focusNextAfter(l); }
};

}  // namespace

void focusNextAfter(Control& c) {
    const auto& cs = c.form().controls();
    bool after = false;
    // The flag is updated after the test, so the control itself is never chosen; the search does
    // not wrap, and focus stays put when nothing later can take it.
    for (const auto& other : cs) {
        if (after && other->canFocus()) {
            App::current().setFocus(*other);
            return;
        }
        after = after || other.get() == &c;
    }
}

const Behaviour& labelBehaviour() {
    static constinit const LabelBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
