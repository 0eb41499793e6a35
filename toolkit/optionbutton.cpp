// Option button: one of a group (the options of one container); arrows move through the group
// and choose as they go, Space, a click or the access key chooses.
#include <algorithm>
#include <vector>

#include "toolkit/app.h"
#include "toolkit/kinds.h"
#include "toolkit/terminal.h"

namespace tk::detail {

namespace {

class OptionButtonBehaviour : public Behaviour {
  public:
    void draw(const Control& o, CellScreen& s, int r, int c, Colours form) const override {
        Colours col{pick(o.foreColor, form.fg), pick(o.backColor, form.bg)};
        if (!o.enabled) col.fg = DarkGray;
        // Focus colours replace even the grey of a disabled option, and readable comes last so
        // that it sees the final pair.
        if (o.hasFocus()) col = {Yellow, col.bg, MarkFocus};
        col = readable(col);
        s.fill(r, c, 1, o.width, ' ', col.fg, col.bg, col.marks);
        s.write(r, c, o.value() ? "(*) " : "( ) ", col.fg, col.bg, col.marks);
        caption(s, r, c + 4, o.caption, o.width - 4, col, o.enabled ? hotFor(col.fg) : col.fg);
    }

    // On the caption, after the "( ) " mark.
    CursorSpot cursorAt(const Control&) const override { return {0, 4}; }

    void typed(Control& o, int key) const override {
        if (key == ' ') o.setValue(True);
    }

    void navigate(Control& o, int key, bool) const override {
        const bool back = key == KeyUp || key == KeyLeft;
        if (!back && key != KeyDown && key != KeyRight) return;
        std::vector<Control*> group;
        for (const auto& other : o.form().controls())
            if (o.inGroupWith(*other) && other->canFocus()) group.push_back(other.get());
        const auto at = std::find(group.begin(), group.end(), &o);
        // The option is missing from the group when it cannot take focus itself, and a group of
        // one has nowhere to go.
        if (at == group.end() || group.size() < 2) return;
        const int n = static_cast<int>(group.size());
        // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from going
        // negative: from 0 in a group of 3, (0 + 2) % 3 = 2.
        choose(*group[((at - group.begin()) + (back ? n - 1 : 1)) % n]);
    }

    void click(Control& o, int, int, bool) const override { o.setValue(True); }

    void accessKey(Control& o) const override { choose(o); }

  private:
    static void choose(Control& o) {
        // The form's state is read after the focus has moved, so the value is set only if the move
        // succeeded and the form is still loaded.
        if (App::current().setFocus(o) && o.form().loaded_) o.setValue(True);
    }
};

}  // namespace

const Behaviour& optionButtonBehaviour() {
    static constinit const OptionButtonBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
