// The headless driver: a scripted terminal and a session that runs the program on it. A click
// or pick by name becomes ordinary mouse and key events when the script reaches it, so the
// program sees exactly what a person's mouse and keyboard would give it.
#include "toolkit/session.h"

#include <algorithm>
#include <cctype>

#include "toolkit/dates.h"
#include "toolkit/detail/internal.h"

namespace tk {

InputEvent HeadlessTerminal::next(int) {
    if (script.empty()) return feed ? feed() : InputEvent{};
    if (!script.front().resolve) {
        InputEvent ev = std::move(script.front().event);
        script.pop_front();
        return ev;
    }
    InputEvent ev;
    bool last = true;
    try {
        // The step stays at the front of the queue while it runs, because its function lives
        // there. Until it returns true it is called again for each further event.
        last = script.front().resolve(ev);
    } catch (...) {
        // A step that throws is dropped, so a later run does not meet the same failure again.
        script.pop_front();
        throw;
    }
    if (last) script.pop_front();
    return ev;
}

void Recorder::messageShown(const MessageRecord& shown) {
    // open_ is a stack of positions in messages, because one box may be shown while another still
    // waits. With boxes 0 and 1 open, the first answer goes to 1 and the next to 0.
    open_.push_back(messages.size());
    messages.push_back(shown);
}

void Recorder::messageAnswered(int answer) {
    if (open_.empty()) return;
    messages[open_.back()].answer = answer;
    open_.pop_back();
}

namespace {

std::function<void()>& freshStart() {
    static std::function<void()> hook;
    return hook;
}

InputEvent keyEvent(int code, bool alt, bool shift = false) {
    InputEvent ev;
    ev.type = EventType::Key;
    ev.key = code;
    ev.alt = alt;
    ev.shift = shift;
    return ev;
}

InputEvent mouseEvent(EventType type, int row, int col) {
    InputEvent ev;
    ev.type = type;
    ev.row = row;
    ev.col = col;
    return ev;
}

// The control a scripted click or pick is meant for, as it is at the moment of the click.
struct Target {
    // Held by reference, so a step must not run after the App is gone. The names are strings of
    // its own, since the text the caller passed may no longer exist when the step runs.
    App& app;
    std::string form;  // "" = the topmost form
    std::string control;
    int index;

    Control& find() const {
        Form* top = app.topForm();
        Form* f = form.empty() ? top : app.findForm(form);
        const std::string who =
            (form.empty() ? std::string("the topmost form") : form) + "." + control;
        // The checks go from the form down to the state of the control, so the error names the
        // first thing that stops the click. With no form shown, one of the first two throws.
        if (!f) throw ScriptError("no such form for a click on " + who);
        if (f != top) throw ScriptError("form " + f->name() + " is not the topmost form: " + who);
        Control* c = f->find(control, index);
        if (!c) throw ScriptError("no such control: " + who);
        if (!c->visibleNow()) throw ScriptError("the control is hidden: " + who);
        if (!c->enabled) throw ScriptError("the control is disabled: " + who);
        return *c;
    }
};

// A mouse event on a cell of `c`, which must be what the mouse reaches there.
InputEvent onControl(const Control& c, EventType type, int row, int col) {
    const Form& f = c.form();
    const Control* open = f.focused();
    const bool overList =
        open && open != &c && open->dropped && droppedRect(*open).contains(row, col);
    if (!overList && controlAt(f, row, col) != &c)
        throw ScriptError("another control covers " + c.name());
    return mouseEvent(type, row, col);
}

// A pick in a list box: the wheel brings the item into view, then a click on its row.
bool pickInList(Control& c, int item, int& lastTop, InputEvent& ev) {
    const int row = detail::screenRow(c), col = detail::screenCol(c);
    // An item already in view is clicked at once: with the box at row 10, topIndex 3 and height 5,
    // item 6 is at row 13.
    if (item >= c.topIndex && item < c.topIndex + c.height) {
        ev = onControl(c, EventType::MouseDown, row + item - c.topIndex, col);
        return true;
    }
    // The last turn of the wheel left the list where it was, so another would not help; without
    // this test the step could repeat without end.
    if (c.topIndex == lastTop)
        throw ScriptError("item " + std::to_string(item) + " of " + c.name() +
                          " cannot be scrolled into view");
    lastTop = c.topIndex;
    ev = onControl(c, item < c.topIndex ? EventType::WheelUp : EventType::WheelDown, row, col);
    return false;
}

// A pick in a combo's list: a click on its arrow opens it, arrows bring the item into the
// open list, then a click on its row.
bool pickInDropped(Control& c, int item, bool& opening, InputEvent& ev) {
    if (!c.dropped) {
        // The flag was set by the click on the arrow. A list still closed at the next call did not
        // react, and clicking again could go on for ever.
        if (opening) throw ScriptError("the list of " + c.name() + " did not open");
        opening = true;
        ev = onControl(c, EventType::MouseDown, detail::screenRow(c),
                       detail::screenCol(c) + c.width - 1);
        return false;
    }
    const int rows = detail::droppedRows(c);
    if (item >= c.topIndex && item < c.topIndex + rows) {
        const Rect r = droppedRect(c);
        ev = mouseEvent(EventType::MouseDown, r.row + item - c.topIndex, r.col);
        return true;
    }
    ev = keyEvent(item < c.hotIndex ? KeyUp : KeyDown, false);
    return false;
}

}  // namespace

void Session::setFreshStart(std::function<void()> hook) {
    freshStart() = std::move(hook);
}

Session::Session(const std::function<void(App&)>& registerForms, std::string_view startForm) {
    // Dates are reset and the hook is run before the App and its forms are made, so that these
    // start from the fresh state.
    resetDates();
    if (freshStart()) freshStart()();
    auto sink = std::make_unique<MemoryPrinterSink>();
    // Taken before the move: the sink is handed to the App, and printer_ is only a plain pointer
    // to it.
    printer_ = sink.get();
    app_ = std::make_unique<App>(terminal_, std::move(sink));
    // The observer is set before the start form is shown, so that a message box opened during the
    // start is recorded too.
    app_->setObserver(&recorder_);
    registerForms(*app_);
    app_->show(startForm);
    run();
}

Session::~Session() = default;

ScriptStep Session::clickStep(std::string_view form, std::string_view control, int index,
                              bool dbl) {
    // Nothing is looked up yet: the control is found when the step runs, and the click then lands
    // on its top left cell.
    const Target target{*app_, std::string(form), std::string(control), index};
    return ScriptStep([target, dbl](InputEvent& ev) {
        const Control& c = target.find();
        ev = onControl(c, dbl ? EventType::MouseDouble : EventType::MouseDown, detail::screenRow(c),
                       detail::screenCol(c));
        return true;
    });
}

// An action goes ahead of what was queued: the queued input answers what the action opens.
void Session::act(std::vector<ScriptStep> steps) {
    // If a key was queued and click() is called next, the click is read first and the key after
    // it, so the key reaches whatever the click opened.
    terminal_.script.insert(terminal_.script.begin(), steps.begin(), steps.end());
    run();
}

void Session::key(int code, bool alt, bool shift) {
    act({keyEvent(code, alt, shift)});
}

void Session::type(std::string_view text) {
    std::vector<ScriptStep> keys;
    for (unsigned char ch : text) keys.push_back(keyEvent(ch, false));
    act(std::move(keys));
}

void Session::alt(char letter) {
    key(std::tolower(static_cast<unsigned char>(letter)), true);
}

void Session::click(std::string_view control, int index) {
    act({clickStep("", control, index, false)});
}

void Session::dblClick(std::string_view control, int index) {
    act({clickStep("", control, index, true)});
}

void Session::pickItem(std::string_view control, int item, int index) {
    const Target target{*app_, "", std::string(control), index};
    int lastTop = -1;
    bool opening = false;
    // lastTop and opening live inside the step and keep their values from one call to the next,
    // which is why the lambda is mutable.
    act({ScriptStep([target, item, lastTop, opening](InputEvent& ev) mutable {
        Control& c = target.find();
        if (item < 0 || item >= c.listCount())
            throw ScriptError("no item " + std::to_string(item) + " in " + c.name());
        if (detail::listKind(c.kind())) return pickInList(c, item, lastTop, ev);
        if (!detail::droppingKind(c.kind())) throw ScriptError(c.name() + " has no items to pick");
        return pickInDropped(c, item, opening, ev);
    })});
}

void Session::queueKey(int code, bool alt) {
    // Only queued: nothing is run here, so the key waits for the next action or run().
    terminal_.script.push_back(keyEvent(code, alt));
}

void Session::queueKeys(std::string_view text) {
    for (unsigned char ch : text) queueKey(ch);
}

void Session::queueClick(std::string_view form, std::string_view control, int index) {
    terminal_.script.push_back(clickStep(form, control, index, false));
}

void Session::run() {
    app_->run();
}

void Session::advanceTime(int milliseconds) {
    const std::int64_t end = terminal_.clock + milliseconds;
    // The clock stops at each due time on the way, so a timer sees its own moment and not the end:
    // from 1000, advancing 500 with a timer due at 1200 runs it at 1200 and finishes at 1500. The
    // due time is asked for again after each run, as timers may have changed; max keeps an overdue
    // one from turning the clock back.
    for (auto due = app_->nextTimerDue(); due && *due <= end; due = app_->nextTimerDue()) {
        terminal_.clock = std::max(terminal_.clock, *due);
        app_->runDueTimers();
    }
    terminal_.clock = end;
}

std::string Session::screenText() {
    // Refreshed first, so that the text includes changes made since the program last drew.
    app_->refresh();
    return app_->screen().text();
}

std::string Session::row(int r) {
    app_->refresh();
    return app_->screen().rowText(r);
}

Control& Session::control(std::string_view name, int index) {
    Form* top = app_->topForm();
    if (!top) throw ScriptError("no form is shown");
    return top->control(name, index);
}

Control& Session::control(std::string_view form, std::string_view name, int index) {
    return app_->form(form).control(name, index);
}

const MessageRecord& Session::lastMessage() const {
    if (recorder_.messages.empty()) throw ScriptError("no message box was shown");
    return recorder_.messages.back();
}

}  // namespace tk
