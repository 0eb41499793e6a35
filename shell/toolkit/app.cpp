// The application object: form registry and stack, focus, input dispatch and the loops.
#include "shell/toolkit/app.h"

#include <algorithm>
#include <cctype>

#include "shell/toolkit/failure.h"
#include "shell/toolkit/internal.h"

namespace tk {

namespace {

// Set by the App constructor, so with more than one application object the latest made is the
// current one.
App* g_current = nullptr;

constexpr std::uint8_t kBusyMark = 0x0F;

void raise(const std::function<void()>& handler) {
    // Calling an empty std::function throws, so a control without a handler is passed over here.
    if (handler) handler();
}

// Counts the frames (dispatches, modal loops, loads) that may still use a form object, so that
// an unloaded form is destroyed only when none of its handlers can be running.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    // A copy would lower the count a second time without having raised it, and forms could then be
    // destroyed too early.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
};

}  // namespace

// A form goes from its factory into `loaded`, on unload into `graveyard`, and is destroyed by
// collect once `depth` is back at 0. Input runs from route to key, mouse or wheel, and from there
// to the focus and control helpers.
struct App::Impl {
    explicit Impl(App& a) : app(a) {}

    struct Registered {
        std::string name;
        Factory factory;
    };
    struct Slot {
        std::string name;  // as registered
        // The form is held by pointer, so a Form& stays good while slots are moved about or the
        // vector grows.
        std::unique_ptr<Form> form;
    };

    App& app;
    std::vector<Registered> registry;
    std::vector<Slot> loaded;  // the last shown one is on top
    std::vector<std::unique_ptr<Form>> graveyard;
    int depth = 0;
    Control* losing = nullptr;  // the control whose LostFocus is running
    bool kept = false;          // ... and that handler gave the focus back to it

    // The pointer returned points into the registry and is good only until another form is added
    // to it.
    const Registered* registered(std::string_view name) const {
        for (const auto& r : registry)
            if (detail::iequals(r.name, name)) return &r;
        return nullptr;
    }

    Form* find(std::string_view name) const {
        for (const auto& s : loaded)
            if (detail::iequals(s.name, name) || detail::iequals(s.form->name(), name))
                return s.form.get();
        return nullptr;
    }

    // Searches from the top down and skips forms that are loaded but not yet shown, which must not
    // get input.
    Form* top() const {
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            if (it->form->shown_) return it->form.get();
        return nullptr;
    }

    void collect() {
        // Inside a modal loop the depth is above 0, so a form closed there is kept until the
        // outermost dispatch has returned.
        if (depth == 0) graveyard.clear();
    }

    void bringToTop(Form& f) {
        auto it = std::find_if(loaded.begin(), loaded.end(),
                               [&](const Slot& s) { return s.form.get() == &f; });
        if (it == loaded.end()) return;
        // Only this form changes its place among the others: A, B, C with A brought up becomes B,
        // C, A.
        std::rotate(it, it + 1, loaded.end());
    }

    // The object is kept alive in the graveyard because its own handler may be the caller.
    // Clearing `loaded_` ends its modal loop and stops code that tests the flag after a handler. A
    // second unload finds no slot and does nothing.
    void unload(Form& f) {
        auto it = std::find_if(loaded.begin(), loaded.end(),
                               [&](const Slot& s) { return s.form.get() == &f; });
        if (it == loaded.end()) return;
        f.loaded_ = false;
        f.shown_ = false;
        graveyard.push_back(std::move(it->form));
        loaded.erase(it);
    }

    // --- focus ---

    // Moves the focus, running the old control's LostFocus first. False when the move did
    // not happen: the LostFocus handler sent the focus elsewhere or closed the form.
    bool moveFocus(Control& c) {
        Form& f = c.form();
        if (!f.shown_) {
            // Code may pick the first control while the form is still loading.
            if (detail::focusKind(c.kind()) && c.visibleNow() && c.enabled) f.setFocusedRaw(&c);
            // Before the form is shown no focus handlers run, and the answer is true even when the
            // control could not be picked.
            return true;
        }
        // Asking for the control that is being left cancels the move in progress: the outer
        // moveFocus call running that handler reads `kept` and returns false.
        if (&c == losing) {
            kept = true;  // a LostFocus handler keeps the focus where it is
            return true;
        }
        if (!c.canFocus()) return false;
        Control* old = f.focused();
        if (old == &c) return true;
        // The test against `losing` keeps a handler that sends the focus elsewhere from starting
        // itself again through the nested call.
        if (old && old != losing && old->onLostFocus) {
            // The outer values are saved because a handler can move the focus itself or open a
            // message box, whose loop makes moves of its own. They are put back on an exception
            // too.
            Control* const outerLosing = losing;
            const bool outerKept = kept;
            losing = old;
            kept = false;
            auto restore = [&] {
                losing = outerLosing;
                kept = outerKept;
            };
            try {
                old->onLostFocus();
            } catch (...) {
                restore();
                throw;
            }
            const bool stay = kept;
            restore();
            if (!f.loaded_ || stay) return false;
            // The handler has already moved the focus. The call counts as done only if it went to
            // the control asked for.
            if (f.focused() != old) return f.focused() == &c;
        }
        // A drop-down list does not stay open once its control has lost the focus.
        if (old) old->dropped = false;
        // The focus is set before onGotFocus runs, so that handler sees its own control focused
        // and may move on from it.
        f.setFocusedRaw(&c);
        raise(c.onGotFocus);
        return true;
    }

    // Tab stops once in a group of option buttons: at the chosen one, or at the first that can
    // take the focus when none is chosen. A chosen button that cannot take the focus does not
    // count, or Tab would pass the whole group by.
    static bool groupStop(const Control& c) {
        if (c.value() == True) return true;
        for (const auto& other : c.form().controls()) {
            if (!c.inGroupWith(*other)) continue;
            if (other.get() != &c && other->value() == True && other->canFocus()) return false;
        }
        for (const auto& other : c.form().controls())
            if (c.inGroupWith(*other) && other->canFocus()) return other.get() == &c;
        return false;
    }

    static bool tabbable(const Control& c) {
        if (!c.canFocus() || !c.tabStop) return false;
        return c.kind() != ControlKind::OptionButton || groupStop(c);
    }

    static Control* firstTabbable(const Form& f) {
        for (const auto& c : f.controls())
            if (tabbable(*c)) return c.get();
        return nullptr;
    }

    void tabMove(Form& f, bool back) {
        const auto& cs = f.controls();
        const int n = static_cast<int>(cs.size());
        int at = -1;
        for (int i = 0; i < n; ++i)
            if (cs[i].get() == f.focused()) at = i;
        // With nothing focused the start is set so that the first step lands on an end: forward
        // from n - 1 reaches 0, back from 0 reaches n - 1.
        if (at < 0) at = back ? 0 : n - 1;
        for (int step = 1; step <= n; ++step) {
            // The remainder of a negative number is negative in C++, hence the added n: one step
            // back from 0 among 5 controls gives -1, then 4.
            const int i = ((at + (back ? -step : step)) % n + n) % n;
            if (tabbable(*cs[i])) {
                // The result is not looked at: when a LostFocus handler refuses the move, Tab ends
                // there and does not try the next control.
                moveFocus(*cs[i]);
                return;
            }
        }
    }

    // --- keys ---

    bool accessKey(Form& f, char letter) {
        // The first visible, enabled control with the letter decides, in the order of the form's
        // controls. True means the letter was found, even if the focus then stayed where it was.
        const auto& cs = f.controls();
        for (std::size_t i = 0; i < cs.size(); ++i) {
            Control& c = *cs[i];
            if (!c.visibleNow() || !c.enabled || c.accessKey() != letter) continue;
            switch (c.kind()) {
                case ControlKind::Button:
                    // The click runs only if the old control let the focus go and its handlers
                    // left the form loaded.
                    if (moveFocus(c) && f.loaded_) raise(c.onClick);
                    return true;
                case ControlKind::OptionButton:
                    if (moveFocus(c) && f.loaded_) c.setValue(True);
                    return true;
                case ControlKind::Label:
                case ControlKind::Frame:
                    // A label or frame hands its letter on to the next control after it that can
                    // take the focus.
                    for (std::size_t j = i + 1; j < cs.size(); ++j)
                        if (cs[j]->canFocus()) {
                            moveFocus(*cs[j]);
                            return true;
                        }
                    return true;
                default:
                    moveFocus(c);
                    return true;
            }
        }
        return false;
    }

    static void openDrop(Control& c) {
        // An empty list stays closed, so the index arithmetic for an open list starts with at
        // least one item.
        if (c.listCount() == 0) return;
        c.dropped = true;
        c.hotIndex = std::max(0, c.listIndex());
        const int rows = detail::droppedRows(c);
        // The chosen item is put on the last visible row where possible: item 10 of 20 with 5 rows
        // gives a top of 6. The top stays within 0..15, so the list is not scrolled past its end.
        c.topIndex = std::clamp(c.hotIndex - rows + 1, 0, std::max(0, c.listCount() - rows));
        if (c.hotIndex < c.topIndex) c.topIndex = c.hotIndex;
    }

    // The result may lie outside the list; callers have to bring it back into range.
    static int moved(int current, int key, int page, int count) {
        switch (key) {
            case KeyUp:
                return current - 1;
            case KeyDown:
                return current + 1;
            case KeyPgUp:
                return current - page;
            case KeyPgDn:
                return current + page;
            case KeyHome:
                return 0;
            case KeyEnd:
                return count - 1;
            default:
                return current;
        }
    }

    static bool isMoveKey(int key) {
        return key == KeyUp || key == KeyDown || key == KeyPgUp || key == KeyPgDn ||
               key == KeyHome || key == KeyEnd;
    }

    // An open list takes the keys first; true when it used the key.
    static bool droppedKey(Control& c, int key, bool alt) {
        if (isMoveKey(key) && !alt) {
            const int rows = detail::droppedRows(c);
            // Moving through an open list changes only `hotIndex`. The control's own choice stays
            // until Enter, so Esc leaves it as it was.
            c.hotIndex =
                std::clamp(moved(c.hotIndex, key, rows, c.listCount()), 0, c.listCount() - 1);
            if (c.hotIndex < c.topIndex) c.topIndex = c.hotIndex;
            if (c.hotIndex >= c.topIndex + rows) c.topIndex = c.hotIndex - rows + 1;
            return true;
        }
        // Any other key closes the list. Enter, Esc, F4 and Alt with an arrow are used up by that;
        // a Tab or a letter returns false and goes on to its normal handling.
        c.dropped = false;
        if (key == KeyEnter) {
            if (c.hotIndex >= 0 && c.hotIndex < c.listCount()) c.setListIndex(c.hotIndex);
            return true;
        }
        return key == KeyEsc || key == KeyF4 || (alt && (key == KeyDown || key == KeyUp));
    }

    static void listKey(Control& c, int key) {
        if (c.listCount() == 0) return;
        const int page = std::max(1, c.height);
        // With nothing chosen the index is -1, so Down gives 0, and Up gives -2, which is clamped
        // to 0.
        const int next =
            std::clamp(moved(c.listIndex(), key, page, c.listCount()), 0, c.listCount() - 1);
        // At either end of the list the index does not change, and setListIndex is not called
        // again for the same item.
        if (next != c.listIndex()) c.setListIndex(next);
    }

    void optionKey(Control& c, int key) {
        const bool back = key == KeyUp || key == KeyLeft;
        if (!back && key != KeyDown && key != KeyRight) return;
        std::vector<Control*> group;
        for (const auto& o : c.form().controls())
            if (c.inGroupWith(*o) && o->canFocus()) group.push_back(o.get());
        const auto at = std::find(group.begin(), group.end(), &c);
        if (at == group.end() || group.size() < 2) return;
        const int n = static_cast<int>(group.size());
        // Arrows wrap round the group: back from the first of three is (0 + 2) % 3 = 2. Adding n -
        // 1 instead of taking 1 away keeps the sum from going negative.
        Control* target = group[((at - group.begin()) + (back ? n - 1 : 1)) % n];
        // The choice follows the focus, so it stays with the old button when the focus did not
        // move.
        if (moveFocus(*target) && target->form().loaded_) target->setValue(True);
    }

    static void textEditKey(Control& c, int key) {
        std::string t = c.text();
        const int sel = c.selStart();
        if (key == KeyBackspace) {
            // Backspace in "12.5" with the caret at 2 removes the "2", leaving "1.5" and the caret
            // at 1. At the start of the text nothing happens.
            if (sel > 0) c.userSetText(t.erase(sel - 1, 1), sel - 1);
        } else if (key == KeyDelete) {
            if (sel < static_cast<int>(t.size())) c.userSetText(t.erase(sel, 1), sel);
        } else if (key >= 32) {
            t.insert(t.begin() + sel, static_cast<char>(key));
            c.userSetText(std::move(t), sel + 1);
        }
    }

    static int firstLetter(const std::string& item) {
        const auto at = item.find_first_not_of(' ');
        // A blank item gives 0, which no typed letter matches. The cast is needed because tolower
        // is undefined for negative char values.
        return at == std::string::npos ? 0 : std::tolower(static_cast<unsigned char>(item[at]));
    }

    // Jumps to the next item that starts with the typed letter.
    static void listLetter(Control& c, int key) {
        const int n = c.listCount();
        for (int step = 1; step <= n; ++step) {
            // The search starts after the current item and ends on it, so typing the same letter
            // again steps through the matches and wraps. With nothing chosen, -1 + 1 + n leads to
            // item 0.
            const int i = (c.listIndex() + step + n) % n;
            if (firstLetter(c.items[i]) == std::tolower(key)) {
                c.setListIndex(i);
                return;
            }
        }
    }

    // Gets the key as onKeyPress left it, so a handler can change a character before it is
    // entered.
    void applyChar(Control& c, int key) {
        switch (c.kind()) {
            case ControlKind::Button:
                if (key == KeyEnter || key == ' ') raise(c.onClick);
                break;
            case ControlKind::TextBox:
                // A multi-line box takes no typed text; its keys only scroll it.
                if (!c.multiline) textEditKey(c, key);
                break;
            case ControlKind::ComboBox:
                textEditKey(c, key);
                break;
            case ControlKind::OptionButton:
                if (key == ' ') c.setValue(True);
                break;
            case ControlKind::DirList:
                if (key == KeyEnter && c.listIndex() >= 0) c.setPath(c.itemPaths[c.listIndex()]);
                break;
            case ControlKind::ListBox:
            case ControlKind::FileList:
                // Enter acts on a chosen item by raising onClick. Without a choice it does
                // nothing, as the letter search takes only keys above the blank.
                if (key == KeyEnter && c.listIndex() >= 0)
                    raise(c.onClick);
                else if (key > ' ' && c.listCount() > 0)
                    listLetter(c, key);
                break;
            default:
                break;
        }
    }

    void applyNav(Control& c, int key, bool alt) {
        // A closed combo box also opens on a plain Down arrow: the screens tell the user to
        // "Press Dn/Arrow for List".
        const bool plainDownOpens = c.kind() == ControlKind::ComboBox && key == KeyDown;
        if (detail::droppingKind(c.kind()) &&
            ((alt && key == KeyDown) || key == KeyF4 || plainDownOpens)) {
            openDrop(c);
            return;
        }
        switch (c.kind()) {
            case ControlKind::TextBox:
                if (c.multiline) {
                    const int page = std::max(1, c.height);
                    // End is handled apart, so the count of 0 handed to moved is never used. Keys
                    // that do not move leave the top line as it is.
                    c.scrollTo(key == KeyEnd ? detail::lineCount(c)
                                             : moved(c.topLine(), key, page, 0));
                    break;
                }
                [[fallthrough]];
            case ControlKind::ComboBox: {
                const int len = static_cast<int>(c.text().size());
                if (key == KeyLeft) c.setCaret(c.selStart() - 1);
                if (key == KeyRight) c.setCaret(c.selStart() + 1);
                if (key == KeyHome) c.setCaret(0);
                if (key == KeyEnd) c.setCaret(len);
                break;
            }
            case ControlKind::ListBox:
            case ControlKind::DirList:
            case ControlKind::FileList:
                if (isMoveKey(key)) listKey(c, key);
                break;
            case ControlKind::OptionButton:
                optionKey(c, key);
                break;
            default:
                break;
        }
    }

    // A key is offered in turn to the open list, the form's preview, the access letters,
    // onKeyDown, and last to Tab, onKeyPress with the character, or navigation. Each stage may use
    // it up.
    void key(Form& f, const InputEvent& ev) {
        // A local copy, because a handler can alter the key; setting it to 0 swallows it.
        int key = ev.key;
        Control* c = f.focused();
        // The focused control may have become unable to hold the focus since it got it, and must
        // then receive no keys.
        if (c && !c->canFocus()) c = nullptr;
        if (c && c->dropped && droppedKey(*c, key, ev.alt)) return;
        if (f.keyPreview(key, ev.alt)) return;
        if (ev.alt && key > 0 && key < 256) {
            // Alt with a character ends here even if no control has that letter, so it is never
            // typed into a field.
            accessKey(f, static_cast<char>(std::tolower(key)));
            return;
        }
        const bool tab = key == KeyTab || key == KeyBackTab;
        if (!c) {
            if (tab) tabMove(f, key == KeyBackTab || ev.shift);
            return;
        }
        if (c->onKeyDown) {
            // Shift counts 1 and Alt 4, so both together give 5.
            c->onKeyDown(key, (ev.shift ? 1 : 0) | (ev.alt ? 4 : 0));
            // The key is dropped if the handler swallowed it, closed the form or moved the focus,
            // so it cannot act on a control the user has left.
            if (key == 0 || !f.loaded_ || f.focused() != c) return;
        }
        if (tab) {
            tabMove(f, key == KeyBackTab || ev.shift);
        } else if (key < 256) {
            if (c->onKeyPress) {
                c->onKeyPress(key);
                // A key the handler kept still goes to its own control, even if the
                // handler moved the focus on (Enter in a field).
                if (key == 0 || !f.loaded_) return;
            }
            applyChar(*c, key);
        } else {
            applyNav(*c, key, ev.alt);
        }
    }

    // --- mouse ---

    static void scrollList(Control& c, int delta) {
        const int rows = detail::visibleLines(c);
        // Scrolling moves the view and not the choice. With 20 items and 5 rows the top stays in
        // 0..15; a list that fits stays at 0.
        c.topIndex = std::clamp(c.topIndex + delta, 0, std::max(0, c.listCount() - rows));
    }

    static bool hasBar(const Control& c) { return detail::lineCount(c) > c.height; }

    void clickControl(Control& c, int r, int col, bool dbl) {
        // The scroll bar takes the last column, and a control one row high has none to click.
        const bool onBar = col == c.width - 1 && hasBar(c) && c.height > 1;
        switch (c.kind()) {
            case ControlKind::Button:
                raise(c.onClick);
                break;
            case ControlKind::TextBox:
                if (!c.multiline) {
                    // `caretCol` is the first text position in view, so with 4 there a click on
                    // column 3 puts the caret at 7.
                    c.setCaret(c.caretCol + col);
                } else if (onBar) {
                    const int page = std::max(1, c.height);
                    // In a box 10 rows high, row 0 goes up one line and row 9 down one, rows 1 to
                    // 4 go back a page of 10 and rows 5 to 8 go forward one.
                    c.scrollTo(c.topLine() + (r == 0              ? -1
                                              : r == c.height - 1 ? 1
                                              : r < c.height / 2  ? -page
                                                                  : page));
                }
                break;
            case ControlKind::ComboBox:
            case ControlKind::DriveList:
                if (col == c.width - 1)
                    openDrop(c);
                else if (c.kind() == ControlKind::ComboBox)
                    c.setCaret(c.caretCol + col);
                break;
            case ControlKind::ListBox:
            case ControlKind::DirList:
            case ControlKind::FileList: {
                if (onBar) {
                    scrollList(c, r == 0              ? -1
                                  : r == c.height - 1 ? 1
                                  : r < c.height / 2  ? -c.height
                                                      : c.height);
                    break;
                }
                const int item = c.topIndex + r;
                // The empty rows below the last item do not react.
                if (item >= c.listCount()) break;
                c.setListIndex(item);
                // Choosing the item can run code that closes the form, so this is tested again
                // before the double-click acts.
                if (!dbl || !c.form().loaded_) break;
                if (c.kind() == ControlKind::DirList)
                    c.setPath(c.itemPaths[item]);
                else
                    raise(c.onDblClick);
                break;
            }
            case ControlKind::OptionButton:
                c.setValue(True);
                break;
            default:
                raise(c.onClick);
                if (dbl && c.form().loaded_) raise(c.onDblClick);
                break;
        }
    }

    void mouse(Form& f, int row, int col, bool dbl) {
        Control* open = f.focused();
        if (open && open->dropped) {
            const detail::Rect r = detail::droppedRect(*open);
            // Any click closes an open list. Its rectangle was taken beforehand, so the row
            // clicked can still be worked out.
            open->dropped = false;
            if (r.contains(row, col)) {
                const int item = open->topIndex + row - r.row;
                if (item < open->listCount()) open->setListIndex(item);
                return;
            }
            const detail::Rect self = detail::screenRect(*open);
            // Without this return the click would go on to clickControl, which would open the list
            // again at once.
            if (row == self.row && col == self.col + self.width - 1) return;  // arrow: close
        }
        Control* hit = detail::controlAt(f, row, col);
        if (!hit || !hit->enabled) return;
        // The focus moves before the click acts, so a LostFocus handler that keeps the focus also
        // stops the click. Kinds that take no focus are clicked without disturbing it.
        if (detail::focusKind(hit->kind()) && (!moveFocus(*hit) || !f.loaded_)) return;
        clickControl(*hit, row - detail::screenRow(*hit), col - detail::screenCol(*hit), dbl);
    }

    // An open list under the pointer goes first, then whichever control lies there. The focus
    // stays where it is.
    void wheel(Form& f, int row, int col, int delta) {
        Control* open = f.focused();
        if (open && open->dropped && detail::droppedRect(*open).contains(row, col)) {
            scrollList(*open, delta);
            return;
        }
        Control* hit = detail::controlAt(f, row, col);
        if (!hit || !hit->enabled) return;
        if (hit->kind() == ControlKind::TextBox && hit->multiline)
            hit->scrollTo(hit->topLine() + delta);
        if (detail::listKind(hit->kind())) scrollList(*hit, delta);
    }

    void route(const InputEvent& ev) {
        // Input goes to the top shown form alone, which keeps the forms beneath a modal one out of
        // reach.
        Form* f = top();
        switch (ev.type) {
            case EventType::Key:
                if (f) key(*f, ev);
                break;
            case EventType::MouseDown:
            case EventType::MouseDouble:
                if (f) mouse(*f, ev.row, ev.col, ev.type == EventType::MouseDouble);
                break;
            case EventType::WheelUp:
            case EventType::WheelDown:
                if (f) wheel(*f, ev.row, ev.col, ev.type == EventType::WheelUp ? -3 : 3);
                break;
            case EventType::None:
            // A resize needs no work here, as both input loops redraw before they read the next
            // event.
            case EventType::Resize:
                break;
        }
    }

    void runModal(Form& f) {
        // Holds the depth above 0 for the whole loop, so that `f` can still be read in the loop
        // test after a handler has unloaded it.
        DepthGuard guard(depth);
        while (f.loaded_ && !app.quitting_) {
            app.refresh();
            const InputEvent ev = app.terminal_.next();
            // A modal form cannot go on without an answer, so the end of input is an error here,
            // whereas run simply returns.
            if (ev.type == EventType::None)
                throw ScriptExhausted("the script ran out while \"" + f.name() +
                                      "\" was waiting for input; the screen was:\n" +
                                      app.screen_.text());
            app.dispatch(ev);
        }
    }

    void showForm(Form& f) {
        // An open list belongs to the form that had the input; it closes when another comes up.
        if (Form* under = top(); under && under != &f && under->focused())
            under->focused()->dropped = false;
        f.shown_ = true;
        bringToTop(f);
        // A form shown again keeps its focus if that control can still take it. The first focus is
        // set directly, so no onGotFocus runs.
        if (!f.focused() || !f.focused()->canFocus()) f.setFocusedRaw(firstTabbable(f));
    }
};

App::App(Terminal& terminal, std::unique_ptr<PrinterSink> printerSink)
    : impl_(std::make_unique<Impl>(*this)), terminal_(terminal), printer_(std::move(printerSink)) {
    desktop_[0] = Blue;
    desktop_[16] = White;
    desktop_[17] = Black;
    g_current = this;
}

App::~App() {
    // Forms are destroyed first, while the application's members still exist for their
    // destructors.
    impl_->loaded.clear();
    impl_->graveyard.clear();
    // A later application object may have taken the place; it must not be cleared by an older one.
    if (g_current == this) g_current = nullptr;
}

App& App::current() {
    if (!g_current) throw std::logic_error("no application object");
    return *g_current;
}

void App::registerForm(std::string name, Factory factory) {
    for (auto& r : impl_->registry)
        if (detail::iequals(r.name, name)) {
            // Registering a name again replaces its factory; a form already loaded from the old
            // one stays as it is.
            r.factory = std::move(factory);
            return;
        }
    impl_->registry.push_back({std::move(name), std::move(factory)});
}

bool App::isRegistered(std::string_view name) const {
    return impl_->registered(name) != nullptr;
}

Form& App::load(std::string_view name) {
    // A loaded form is returned as it stands, and Form_Load does not run a second time.
    if (Form* f = impl_->find(name)) return *f;
    const Impl::Registered* r = impl_->registered(name);
    if (!r) throw Failure(FailureKind::Other, "Form not registered: " + std::string(name));
    std::unique_ptr<Form> made = r->factory();
    Form& f = *made;
    f.loaded_ = true;
    // The form is entered before Form_Load runs, so code there can find it by name without loading
    // another. The guard below keeps the object alive should Form_Load unload it.
    impl_->loaded.push_back({r->name, std::move(made)});
    DepthGuard guard(impl_->depth);
    f.Form_Load();
    return f;
}

Form& App::show(std::string_view name) {
    Form& f = load(name);
    // Form_Load may have closed the form, and then it is not shown. The reference returned still
    // points to the object in the graveyard until the next collect.
    if (f.loaded_) impl_->showForm(f);
    return f;
}

void App::showModal(std::string_view name) {
    Form& f = show(name);
    if (!f.loaded_) return;
    f.modal_ = true;
    // Returns only when the form has been unloaded or the application is quitting, so the caller
    // can read the results next.
    impl_->runModal(f);
}

void App::unload(std::string_view name) {
    if (Form* f = impl_->find(name)) unload(*f);
}

void App::unload(Form& form) {
    impl_->unload(form);
}

bool App::isLoaded(std::string_view name) const {
    return impl_->find(name) != nullptr;
}

Form& App::form(std::string_view name) {
    if (Form* f = impl_->find(name)) return *f;
    throw Failure(FailureKind::Other, "Form not loaded: " + std::string(name));
}

Form* App::findForm(std::string_view name) {
    return impl_->find(name);
}

Form* App::topForm() const {
    return impl_->top();
}

int App::msgBox(std::string_view text, int kind, std::string_view title) {
    if (observer_) observer_->messageShown({std::string(text), kind, std::string(title), 0});
    // The answer starts as the one for Esc and holds unless the form sets another through its
    // reference.
    int answer = escapeAnswer(kind);
    std::unique_ptr<Form> made = makeMessageForm(text, kind, title, answer);
    Form& f = *made;
    f.loaded_ = true;
    f.modal_ = true;
    impl_->loaded.push_back({"", std::move(made)});
    impl_->showForm(f);
    try {
        impl_->runModal(f);
    } catch (...) {
        // The box must go before the exception leaves, as `answer` ends with this call.
        impl_->unload(f);  // its buttons refer to `answer`
        // Each messageShown gets its messageAnswered, with 0 standing for a box that ended by an
        // exception.
        if (observer_) observer_->messageAnswered(0);
        throw;
    }
    if (observer_) observer_->messageAnswered(answer);
    return answer;
}

void App::beep() {
    if (observer_) observer_->beeped();
    terminal_.beep();
}

void App::setPointer(int pointer) {
    pointer_ = pointer;
}

void App::setDesktopSetting(int number, int value) {
    if (number < 0 || number >= static_cast<int>(desktop_.size()))
        throw Failure(FailureKind::InvalidCall);
    desktop_[number] = value;
}

int App::desktopSetting(int number) const {
    if (number < 0 || number >= static_cast<int>(desktop_.size()))
        throw Failure(FailureKind::InvalidCall);
    return desktop_[number];
}

void App::setFocus(Control& control) {
    impl_->moveFocus(control);
}

Control* App::focused() const {
    Form* f = topForm();
    return f ? f->focused() : nullptr;
}

void App::refresh() {
    // On too small a terminal only the notice is drawn; the forms keep their state and come back
    // with the next redraw.
    if (!terminal_.bigEnough()) {
        static constexpr std::string_view notice = "Please enlarge the terminal to 80 x 25";
        screen_.clear(White, Black);
        screen_.write(kScreenRows / 2, (kScreenCols - static_cast<int>(notice.size())) / 2, notice,
                      White, Black);
        terminal_.present(screen_);
        return;
    }
    // Only the low four bits choose the colour, so a setting of 20 shows as 4.
    const auto desk = static_cast<std::uint8_t>(desktop_[0] & 15);
    if (desktop_[3])
        screen_.clear(desk, Black, 0xB1);
    else
        screen_.clear(White, desk);
    Form* top = topForm();
    const auto& forms = impl_->loaded;
    // Forms are painted from the bottom up, so later ones cover earlier ones.
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (!it->form->shown_) continue;
        // A form wholly behind a later one (a calculator over the menu) would be painted over.
        const bool hidden = std::any_of(std::next(it), forms.end(), [&](const Impl::Slot& s) {
            return s.form->shown_ && detail::covers(*s.form, *it->form);
        });
        if (!hidden) detail::drawForm(*it->form, screen_, it->form.get() == top);
    }
    Control* c = top ? top->focused() : nullptr;
    // Drawn after all the forms, since the list may reach beyond its own form.
    if (c && c->dropped) detail::drawDroppedList(*c, screen_);
    const bool editable = c && ((c->kind() == ControlKind::TextBox && !c->multiline) ||
                                (c->kind() == ControlKind::ComboBox && !c->dropped));
    if (editable && c->canFocus()) {
        // A combo box gives its last column to the arrow, so its text has one column less.
        const int shown = c->kind() == ControlKind::ComboBox ? c->width - 1 : c->width;
        const int at = c->selStart() - c->caretCol;
        // The cursor is set only while the caret is in view: caret 12 with first position 5 is
        // column 7, which needs at least 8 columns.
        if (at >= 0 && at < std::max(1, shown))
            screen_.setCursor(detail::screenRow(*c), detail::screenCol(*c) + at);
    }
    // Put last, so that no form can cover the mark.
    if (pointer_ == 11) screen_.put(kScreenRows - 1, kScreenCols - 1, kBusyMark, Yellow, Red);
    terminal_.present(screen_);
}

void App::hold(int milliseconds) {
    // Redraws first, so the pause shows the present state and not the last screen sent.
    refresh();
    terminal_.hold(milliseconds);
}

// Ends on quit, when no shown form is left, or when the input runs out.
void App::run() {
    while (!quitting_) {
        impl_->collect();
        if (!impl_->top()) return;
        refresh();
        const InputEvent ev = terminal_.next();
        if (ev.type == EventType::None) return;
        dispatch(ev);
    }
}

void App::quit() {
    quitting_ = true;
}

void App::dispatch(const InputEvent& event) {
    std::string failure;
    {
        // Nested dispatches from modal loops add to the same count, so only the outermost one
        // brings it back to 0.
        DepthGuard guard(impl_->depth);
        try {
            impl_->route(event);
        } catch (const ScriptExhausted&) {
            throw;  // input that went wrong is the caller's fault, not the program's
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& e) {
            // The text is copied because the exception object is gone once the catch block ends.
            failure = e.what();
            if (failure.empty()) failure = "Unexpected failure";
        }
        // Shown outside the catch, so the box's own loop runs with no exception in flight.
        if (!failure.empty()) msgBox(failure, MbOk, "Error");
    }
    // Stands outside the guard's block, as inside it the depth is never 0 and nothing would be
    // destroyed.
    impl_->collect();
}

}  // namespace tk
