// The application object: form registry and stack, focus, input dispatch and the loops.
#include "toolkit/app.h"

#include <algorithm>
#include <cctype>

#include "toolkit/detail/internal.h"
#include "toolkit/failure.h"
#include "toolkit/kinds.h"

namespace tk {

namespace {

// Keeps the loaded forms as a stack, feeds terminal events to the topmost shown one and paints the
// screen. The main loop and the modal loops take the same path: run due timers, refresh, wait for
// an event, then dispatch it through guarded() to route(), which hands it to the key, mouse or
// wheel code. Unloading takes a form off the stack at once but parks the object in a graveyard,
// because one of its handlers may still be running; it is destroyed when the depth counter is back
// at zero. g_current lets code without a reference reach the application made last.
App* g_current = nullptr;

// Painted in the bottom right corner while the pointer is set to 11.
constexpr std::uint8_t kBusyMark = 0x0F;

// Counts the frames (dispatches, modal loops, loads) that may still use a form object, so that
// an unloaded form is destroyed only when none of its handlers can be running.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    // A copy would lower the counter a second time without having raised it.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
};

// Makes a group of option buttons a single stop for Tab. The chosen button is the stop; if none is
// chosen, or the chosen one cannot take the focus, the first button that can takes its place.
bool groupStop(const Control& c) {
    if (c.value() == True) return true;
    for (const auto& other : c.form().controls()) {
        if (!c.inGroupWith(*other)) continue;
        if (other.get() != &c && other->value() == True && other->canFocus()) return false;
    }
    for (const auto& other : c.form().controls())
        if (c.inGroupWith(*other) && other->canFocus()) return other.get() == &c;
    return false;
}

bool tabbable(const Control& c) {
    if (!c.canFocus() || !c.tabStop) return false;
    return c.kind() != ControlKind::OptionButton || groupStop(c);
}

// A one-line text box the focus arrives at offers its whole text for replacing.
void focusArrived(Control& c) {
    if (c.selectOnFocus) c.selectAll();
}

// Null when the form has nothing to stop at; showForm then leaves it without a focused control.
Control* firstTabbable(const Form& f) {
    for (const auto& c : f.controls())
        if (tabbable(*c)) return c.get();
    return nullptr;
}

}  // namespace

struct App::Impl {
    explicit Impl(App& a) : app(a) {}

    struct Registered {
        std::string name;
        Factory factory;
    };
    // Message boxes are stored with an empty name, as they do not come from the registry.
    struct Slot {
        std::string name;  // as registered
        std::unique_ptr<Form> form;
    };

    // Owner and name together identify a timer. The plain owner pointer stays valid because
    // unload() removes a form's timers before the form can be destroyed.
    struct Timer {
        Form* owner;
        std::string name;
        std::int64_t due;
        std::function<void()> action;
    };

    App& app;
    std::vector<Registered> registry;
    std::vector<Timer> timers;
    std::vector<Slot> loaded;  // the last shown one is on top
    // Unloaded forms wait here, so pointers and references held by running handlers keep working
    // until collect() finds the depth at zero.
    std::vector<std::unique_ptr<Form>> graveyard;
    int depth = 0;
    Control* losing = nullptr;  // the control whose LostFocus is running
    bool kept = false;          // ... and that handler gave the focus back to it

    // --- forms ---
    const Registered* registered(std::string_view name) const;
    Form* find(std::string_view name) const;
    Form* top() const;
    void collect() {
        if (depth == 0) graveyard.clear();
    }
    void bringToTop(Form& f);
    // Takes a newly made form into the loaded list under `name` and runs its Form_Load.
    Form& adopt(std::string name, std::unique_ptr<Form> made);
    void unload(Form& f);
    void showForm(Form& f);
    void runModal(Form& f);
    // Runs the timers that are due, draws, and waits for input until the next timer is due.
    InputEvent nextEvent();

    // --- focus ---
    // Moves the focus, running the old control's LostFocus first. False when the move did
    // not happen: the LostFocus handler sent the focus elsewhere or closed the form.
    bool moveFocus(Control& c);
    void tabMove(Form& f, bool back);

    // --- input: form-level access keys, then the focused control; the mouse on the topmost
    // form's control under it ---
    void route(const InputEvent& ev);
    bool accessKey(Form& f, char letter);
    void key(Form& f, const InputEvent& ev);
    void mouse(Form& f, int row, int col, bool dbl);
    void wheel(Form& f, int row, int col, int delta);
};

const App::Impl::Registered* App::Impl::registered(std::string_view name) const {
    for (const auto& r : registry)
        if (detail::iequals(r.name, name)) return &r;
    return nullptr;
}

// Accepts the registered name or the name the form gives itself. Null means that no such form is
// loaded.
Form* App::Impl::find(std::string_view name) const {
    for (const auto& s : loaded)
        if (detail::iequals(s.name, name) || detail::iequals(s.form->name(), name))
            return s.form.get();
    return nullptr;
}

// Searches from the end of the stack and skips forms that are loaded but not shown, such as one
// whose Form_Load is still running.
Form* App::Impl::top() const {
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (it->form->shown_) return it->form.get();
    return nullptr;
}

void App::Impl::bringToTop(Form& f) {
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [&](const Slot& s) { return s.form.get() == &f; });
    if (it == loaded.end()) return;
    // Moves one slot to the end and keeps the order of the others: A, B, C with A brought up
    // becomes B, C, A.
    std::rotate(it, it + 1, loaded.end());
}

Form& App::Impl::adopt(std::string name, std::unique_ptr<Form> made) {
    Form& f = *made;
    f.loaded_ = true;
    loaded.push_back({std::move(name), std::move(made)});
    DepthGuard guard(depth);
    f.Form_Load();
    return f;
}

// A form that is no longer on the stack is ignored, so unloading twice does no harm. Clearing
// loaded_ is what ends the form's modal loop and tells code further up the call chain that the
// form has closed.
void App::Impl::unload(Form& f) {
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [&](const Slot& s) { return s.form.get() == &f; });
    if (it == loaded.end()) return;
    std::erase_if(timers, [&](const Timer& t) { return t.owner == &f; });
    f.loaded_ = false;
    f.shown_ = false;
    // The form must be moved out first, since erasing the slot would otherwise destroy it on the
    // spot.
    graveyard.push_back(std::move(it->form));
    loaded.erase(it);
}

bool App::Impl::moveFocus(Control& c) {
    Form& f = c.form();
    if (!f.shown_) {
        // Code may pick the first control while the form is still loading.
        if (detail::focusKind(c.kind()) && c.visibleNow() && c.enabled) f.setFocusedRaw(&c);
        return true;
    }
    // Reached when a LostFocus handler asks for the focus back. The flag tells the outer
    // moveFocus, which is waiting for that handler, to give up its move.
    if (&c == losing) {
        kept = true;  // a LostFocus handler keeps the focus where it is
        return true;
    }
    if (!c.canFocus()) return false;
    Control* old = f.focused();
    if (old == &c) return true;
    // A handler that moves the focus itself comes back here with old equal to losing; the test
    // keeps it from being called again from within itself.
    if (old && old != losing && old->onLostFocus) {
        // Focus moves can nest, as when a GotFocus handler moves on to a third control, so the
        // outer values are saved and put back.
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
            // Without this a failed handler would leave losing set, and later moves to that
            // control would be taken for a request to stay.
            restore();
            throw;
        }
        const bool stay = kept;
        restore();
        if (!f.loaded_ || stay) return false;
        // The handler has moved the focus elsewhere, and its choice stands. The move counts as
        // done only if it picked the same target.
        if (f.focused() != old) return f.focused() == &c;
    }
    if (old) old->dropped = false;
    // The focus is recorded before onGotFocus runs, so that handler already sees the new control
    // as focused and may move on from it.
    f.setFocusedRaw(&c);
    focusArrived(c);
    detail::raise(c.onGotFocus);
    return true;
}

void App::Impl::tabMove(Form& f, bool back) {
    const auto& cs = f.controls();
    const int n = static_cast<int>(cs.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (cs[i].get() == f.focused()) at = i;
    // With no focused control the search starts one place outside the range, so the first step
    // lands on the first control going forward or on the last going back.
    if (at < 0) at = back ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n: with 5
        // controls, going back 3 from index 1 gives -2, then 3.
        const int i = ((at + (back ? -step : step)) % n + n) % n;
        if (tabbable(*cs[i])) {
            moveFocus(*cs[i]);
            return;
        }
    }
}

// The first visible and enabled control with the letter wins, in the form's control order. What
// the key does is left to the control's kind.
bool App::Impl::accessKey(Form& f, char letter) {
    for (const auto& c : f.controls())
        if (c->visibleNow() && c->enabled && c->accessKey() == letter) {
            detail::behaviourOf(c->kind()).accessKey(*c);
            return true;
        }
    return false;
}

// Offers the key in a fixed order: open list, form preview, form keys, access keys, then the
// focused control. The first stage that takes it ends the search.
void App::Impl::key(Form& f, const InputEvent& ev) {
    int key = ev.key;
    Control* c = f.focused();
    // A focused control that can no longer take the focus gets no keys, but Tab still leads away
    // from it.
    if (c && !c->canFocus()) c = nullptr;
    if (c && c->dropped && detail::droppedKey(*c, key, ev.alt)) return;
    if (f.keyPreview(key, ev.alt)) return;
    if (detail::formKey(f, key, ev.alt)) return;
    // Alt with a character stops here even if no control has that letter, so it is not typed into
    // the focused field.
    if (ev.alt && key > 0 && key < 256) {
        accessKey(f, static_cast<char>(std::tolower(key)));
        return;
    }
    const bool tab = key == KeyTab || key == KeyBackTab;
    if (!c) {
        if (tab) tabMove(f, key == KeyBackTab || ev.shift);
        return;
    }
    if (c->onKeyDown) {
        // The second argument is a bit mask: 1 for Shift and 4 for Alt, so both together give 5. A
        // handler swallows the key by setting it to 0.
        c->onKeyDown(key, (ev.shift ? 1 : 0) | (ev.alt ? 4 : 0));
        if (key == 0 || !f.loaded_ || f.focused() != c) return;
    }
    if (tab) {
        // Tab comes after onKeyDown, so a handler can hold it back, and it does not reach
        // onKeyPress.
        tabMove(f, key == KeyBackTab || ev.shift);
    } else if (key < 256) {
        if (c->onKeyPress) {
            c->onKeyPress(key);
            // A key the handler kept still goes to its own control, even if the
            // handler moved the focus on (Enter in a field).
            if (key == 0 || !f.loaded_) return;
        }
        // Uses the key as onKeyPress left it, so a handler may replace the character as well as
        // drop it.
        detail::behaviourOf(c->kind()).typed(*c, key);
    } else {
        detail::behaviourOf(c->kind()).navigate(*c, key, ev.alt);
    }
}

void App::Impl::mouse(Form& f, int row, int col, bool dbl) {
    Control* open = f.focused();
    if (open && open->dropped) {
        const Rect r = droppedRect(*open);
        // The list closes wherever the click falls. A click outside both the list and its arrow
        // then goes on to the control under it.
        open->dropped = false;
        if (r.contains(row, col)) {
            // Turns the screen row into an item: with topIndex 4 and the list starting at row 10,
            // a click on row 12 picks item 6. A row below the last item just closes the list.
            const int item = open->topIndex + row - r.row;
            if (item < open->listCount()) open->setListIndex(item);
            return;
        }
        const Rect self = screenRect(*open);
        if (row == self.row && col == self.col + self.width - 1) return;  // arrow: close
    }
    Control* hit = controlAt(f, row, col);
    if (!hit || !hit->enabled) return;
    // The focus moves before the click takes effect. If a LostFocus handler keeps the focus or
    // closes the form, the click is dropped.
    if (detail::focusKind(hit->kind()) && (!moveFocus(*hit) || !f.loaded_)) return;
    detail::behaviourOf(hit->kind())
        .click(*hit, row - detail::screenRow(*hit), col - detail::screenCol(*hit), dbl);
}

// An open list gets the wheel first. Elsewhere the control under the mouse scrolls, without taking
// the focus.
void App::Impl::wheel(Form& f, int row, int col, int delta) {
    Control* open = f.focused();
    if (open && open->dropped && droppedRect(*open).contains(row, col)) {
        detail::scrollList(*open, delta);
        return;
    }
    Control* hit = controlAt(f, row, col);
    if (hit && hit->enabled) detail::behaviourOf(hit->kind()).wheel(*hit, delta);
}

void App::Impl::route(const InputEvent& ev) {
    // Input goes to the topmost shown form alone, so a form beneath a message box gets nothing.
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
        // Nothing to do for a resize, since nextEvent() redraws before the next wait.
        case EventType::Resize:
        case EventType::Timeout:
            break;
    }
}

InputEvent App::Impl::nextEvent() {
    // Timers run before the drawing, so what they change is on the screen during the wait.
    app.runDueTimers();
    app.refresh();
    const auto due = app.nextTimerDue();
    // A timer may fall due while the screen is drawn, so the wait is held at 0 or more; -1 is kept
    // for having no timer at all.
    const std::int64_t wait = due ? std::max<std::int64_t>(0, *due - app.terminal_.now()) : -1;
    return app.terminal_.next(static_cast<int>(wait));
}

void App::Impl::runModal(Form& f) {
    // Keeps the form object alive after it is unloaded, because the loop condition still reads its
    // loaded_ flag.
    DepthGuard guard(depth);
    while (f.loaded_ && !app.quitting_) {
        const InputEvent ev = nextEvent();
        if (ev.type == EventType::Timeout) continue;
        // The caller is waiting for this form to close, so the end of input cannot simply return
        // as it does in run().
        if (ev.type == EventType::None)
            throw ScriptExhausted("the script ran out while \"" + f.name() +
                                  "\" was waiting for input; the screen was:\n" +
                                  app.screen_.text());
        app.dispatch(ev);
    }
}

void App::Impl::showForm(Form& f) {
    // An open list belongs to the form that had the input; it closes when another comes up.
    if (Form* under = top(); under && under != &f && under->focused())
        under->focused()->dropped = false;
    // Showing a form that is already up must not select the text of its field again.
    const bool first = !f.shown_;
    f.shown_ = true;
    bringToTop(f);
    // A focus chosen during Form_Load is kept if that control can take it. Either way onGotFocus
    // is not raised here.
    if (!f.focused() || !f.focused()->canFocus()) f.setFocusedRaw(firstTabbable(f));
    if (first && f.focused()) focusArrived(*f.focused());
}

App::App(Terminal& terminal, std::unique_ptr<PrinterSink> printerSink)
    : impl_(std::make_unique<Impl>(*this)), terminal_(terminal), printer_(std::move(printerSink)) {
    desktop_[0] = Blue;
    desktop_[16] = White;
    desktop_[17] = Black;
    g_current = this;
}

App::~App() {
    // Forms go while the application still exists, and g_current is cleared after them, so their
    // destructors can still call App::current().
    impl_->loaded.clear();
    impl_->graveyard.clear();
    // An application made later may have taken over g_current, and that must stay.
    if (g_current == this) g_current = nullptr;
}

App& App::current() {
    if (!g_current) throw std::logic_error("no application object");
    return *g_current;
}

// Registering a known name again replaces its factory and keeps the name as first written.
void App::registerForm(std::string name, Factory factory) {
    for (auto& r : impl_->registry)
        if (detail::iequals(r.name, name)) {
            r.factory = std::move(factory);
            return;
        }
    impl_->registry.push_back({std::move(name), std::move(factory)});
}

Form& App::load(std::string_view name) {
    if (Form* f = impl_->find(name)) return *f;
    const Impl::Registered* r = impl_->registered(name);
    if (!r) throw Failure(FailureKind::Other, "Form not registered: " + std::string(name));
    return impl_->adopt(r->name, r->factory());
}

Form& App::load(std::unique_ptr<Form> form) {
    if (!form) throw Failure(FailureKind::Other, "No form to load");
    if (Form* old = impl_->find(form->name())) impl_->unload(*old);
    std::string name = form->name();
    return impl_->adopt(std::move(name), std::move(form));
}

Form& App::show(std::unique_ptr<Form> form) {
    Form& f = load(std::move(form));
    if (f.loaded_) impl_->showForm(f);
    return f;
}

Form& App::show(Form& form) {
    if (form.loaded_) impl_->showForm(form);
    return form;
}

void App::showModal(std::unique_ptr<Form> form) {
    // Kept so that a failure in its Load unloads it as well.
    Form* const made = form.get();
    try {
        Form& f = show(std::move(form));
        if (!f.loaded_) return;
        f.modal_ = true;
        impl_->runModal(f);
    } catch (...) {
        if (made) impl_->unload(*made);
        throw;
    }
}

Form& App::show(std::string_view name) {
    Form& f = load(name);
    // Form_Load may have unloaded the form; showing it then would mark a closed form as shown.
    if (f.loaded_) impl_->showForm(f);
    return f;
}

// Returns once the form is unloaded or the application is quitting, or at once if Form_Load closed
// the form.
void App::showModal(std::string_view name) {
    Form& f = show(name);
    if (!f.loaded_) return;
    f.modal_ = true;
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

int App::msgBox(std::string_view text, int kind, std::string_view title, int onEscape) {
    if (observer_) observer_->messageShown({std::string(text), kind, std::string(title), 0});
    int answer = onEscape != 0 ? onEscape : escapeAnswer(kind);
    std::unique_ptr<Form> made = makeMessageForm(text, kind, title, answer);
    Form& f = *made;
    f.loaded_ = true;
    f.modal_ = true;
    impl_->loaded.push_back({"", std::move(made)});
    impl_->showForm(f);
    try {
        impl_->runModal(f);
    } catch (...) {
        impl_->unload(f);  // its buttons refer to `answer`
        if (observer_) observer_->messageAnswered(0);
        throw;
    }
    if (observer_) observer_->messageAnswered(answer);
    // The box the focus comes back to offers its whole text for replacing, even one with a
    // first-key rule of its own: what is typed after a refusal replaces what was refused.
    if (Control* back = focused()) back->selectAll();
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

bool App::setFocus(Control& control) {
    return impl_->moveFocus(control);
}

Control* App::focused() const {
    Form* f = topForm();
    return f ? f->focused() : nullptr;
}

void App::refresh() {
    if (!terminal_.bigEnough()) {
        static constexpr std::string_view notice = "Please enlarge the terminal to 80 x 25";
        screen_.clear(White, Black);
        screen_.write(kScreenRows / 2, (kScreenCols - static_cast<int>(notice.size())) / 2, notice,
                      White, Black);
        terminal_.present(screen_);
        return;
    }
    const auto desk = static_cast<std::uint8_t>(desktop_[0] & 15);
    terminal_.setDesktopColour(desk);
    if (desktop_[3])
        screen_.clear(desk, Black, 0xB1);
    else
        screen_.clear(White, desk);
    Form* top = topForm();
    const auto& forms = impl_->loaded;
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (!it->form->shown_) continue;
        // A form wholly behind a later one (a calculator over the menu) would be painted over.
        const bool hidden = std::any_of(std::next(it), forms.end(), [&](const Impl::Slot& s) {
            return s.form->shown_ && detail::covers(*s.form, *it->form);
        });
        if (!hidden) detail::drawForm(*it->form, screen_, it->form.get() == top);
    }
    terminal_.showHint(top ? detail::keyHintOf(*top) : std::string());
    Control* c = top ? top->focused() : nullptr;
    if (c && c->dropped) detail::drawDroppedList(*c, screen_);
    if (c && c->canFocus()) {
        const detail::CursorSpot at = detail::behaviourOf(c->kind()).cursorAt(*c);
        screen_.setCursor(detail::screenRow(*c) + at.row, detail::screenCol(*c) + at.col, at.caret);
    }
    if (pointer_ == 11) screen_.put(kScreenRows - 1, kScreenCols - 1, kBusyMark, Yellow, Red);
    terminal_.present(screen_);
}

void App::setTimer(Form& owner, std::string name, int milliseconds, std::function<void()> action) {
    // Unloading cancels only the timers of a loaded form: one set on any other would outlive it.
    if (!owner.loaded()) return;
    auto& timers = impl_->timers;
    // Setting a timer again under the same name restarts it instead of adding a second one.
    std::erase_if(timers,
                  [&](const Impl::Timer& t) { return t.owner == &owner && t.name == name; });
    // At least a millisecond on, so a timer that sets itself again waits for the next turn.
    const std::int64_t due = terminal_.now() + std::max(1, milliseconds);
    timers.push_back({&owner, std::move(name), due, std::move(action)});
}

// Empty when no timer is set. Among equal times the one set first is chosen.
std::optional<std::int64_t> App::nextTimerDue() const {
    const auto& timers = impl_->timers;
    const auto first =
        std::min_element(timers.begin(), timers.end(),
                         [](const Impl::Timer& a, const Impl::Timer& b) { return a.due < b.due; });
    if (first == timers.end()) return std::nullopt;
    return first->due;
}

void App::runDueTimers() {
    auto& timers = impl_->timers;
    const std::int64_t turnBegan = terminal_.now();
    // The next timer is looked up afresh after each action, because an action can set timers or
    // unload forms and so change the list.
    for (auto due = nextTimerDue(); due && *due <= turnBegan; due = nextTimerDue()) {
        const auto at = std::find_if(timers.begin(), timers.end(),
                                     [&](const Impl::Timer& t) { return t.due == *due; });
        // Taken out of the list before it runs: the action may change the list, or set the same
        // timer again, and that new entry must not be erased.
        const std::function<void()> action = std::move(at->action);
        timers.erase(at);
        guarded(action);
    }
}

void App::run() {
    while (!quitting_) {
        impl_->collect();
        // The program ends when no form is shown any more, even if some are still loaded.
        if (!impl_->top()) return;
        const InputEvent ev = impl_->nextEvent();
        if (ev.type == EventType::Timeout) continue;
        if (ev.type == EventType::None) return;
        dispatch(ev);
    }
}

void App::quit() {
    // Sets a flag and nothing else; the loops leave when they next test it, and the forms stay
    // loaded.
    quitting_ = true;
}

void App::dispatch(const InputEvent& event) {
    guarded([&] { impl_->route(event); });
}

// Runs event and timer code so that an ordinary exception becomes an error box and the program
// goes on.
void App::guarded(const std::function<void()>& work) {
    std::string failure;
    {
        DepthGuard guard(impl_->depth);
        try {
            work();
        } catch (const ScriptFailure&) {
            throw;  // input that went wrong is the caller's fault, not the program's
        } catch (const std::exception& e) {
            failure = e.what();
            // An empty text means success below, so an exception without a message needs one to be
            // noticed.
            if (failure.empty()) failure = "Unexpected failure";
        }
        // Shown outside the catch, so the box's own loop runs with no exception in flight.
        if (!failure.empty()) msgBox(failure, MbOk, "Error");
    }
    // Outside the guarded block, so this call no longer counts itself. Inside a modal loop the
    // depth is still above zero and closed forms keep waiting.
    impl_->collect();
}

}  // namespace tk
