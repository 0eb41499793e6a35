// The headless driver: a scripted terminal and a session that runs the program on it.
#include "shell/toolkit/session.h"

#include <cctype>

namespace tk {

// Scripted events come first; feed, when set, is asked only once the script has run out, and
// without it a default event is returned.
InputEvent HeadlessTerminal::next() {
    if (script.empty()) return feed ? feed() : InputEvent{};
    InputEvent ev = std::move(script.front());
    script.pop_front();
    return ev;
}

namespace {

// One hook serves every session. As a function-local static it is built on first use, so it can be
// set even during static initialisation.
std::function<void()>& freshStart() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

// Takes effect for sessions constructed afterwards; an empty function removes the hook.
void Session::setFreshStart(std::function<void()> hook) {
    freshStart() = std::move(hook);
}

Session::Session(const std::function<void(App&)>& registerForms, std::string_view startForm) {
    if (freshStart()) freshStart()();
    auto sink = std::make_unique<MemoryPrinterSink>();
    // The pointer must be taken before the move below empties sink. It owns nothing and stays
    // usable only while the sink handed to App lives.
    printer_ = sink.get();
    app_ = std::make_unique<App>(terminal_, std::move(sink));
    // Forms are registered before show, which asks for the first one by name.
    registerForms(*app_);
    app_->show(startForm);
    run();
}

Session::~Session() = default;

namespace {

InputEvent keyEvent(int code, bool alt, bool shift = false) {
    InputEvent ev;
    ev.type = EventType::Key;
    ev.key = code;
    ev.alt = alt;
    ev.shift = shift;
    return ev;
}

InputEvent controlEvent(EventType type, std::string_view form, std::string_view control, int index,
                        int item = -1) {
    InputEvent ev;
    ev.type = type;
    ev.form = std::string(form);
    ev.control = std::string(control);
    ev.index = index;
    ev.item = item;
    return ev;
}

}  // namespace

// An action goes ahead of what was queued: the queued input answers what the action opens.
void Session::act(std::vector<InputEvent> events) {
    // The block keeps its own order: with Enter queued, typing "ab" gives a, b, Enter.
    terminal_.script.insert(terminal_.script.begin(), events.begin(), events.end());
    run();
}

void Session::key(int code, bool alt, bool shift) {
    act({keyEvent(code, alt, shift)});
}

void Session::type(std::string_view text) {
    std::vector<InputEvent> keys;
    for (unsigned char ch : text) keys.push_back(keyEvent(ch, false));
    // All the characters go in as one action. Calling key for each would run the program after the
    // first, letting it use up queued answers before the second arrived.
    act(std::move(keys));
}

void Session::alt(char letter) {
    // The cast matters because tolower is undefined for negative char values other than EOF.
    key(std::tolower(static_cast<unsigned char>(letter)), true);
}

void Session::click(std::string_view control, int index) {
    act({controlEvent(EventType::ClickControl, "", control, index)});
}

void Session::dblClick(std::string_view control, int index) {
    act({controlEvent(EventType::DblClickControl, "", control, index)});
}

void Session::pickItem(std::string_view control, int item, int index) {
    act({controlEvent(EventType::PickItem, "", control, index, item)});
}

// Appends without running anything, so answers must be queued before the action that needs them;
// several are used in the order queued.
void Session::queueKey(int code, bool alt) {
    terminal_.script.push_back(keyEvent(code, alt));
}

void Session::queueKeys(std::string_view text) {
    for (unsigned char ch : text) queueKey(ch);
}

void Session::queueClick(std::string_view form, std::string_view control, int index) {
    terminal_.script.push_back(controlEvent(EventType::ClickControl, form, control, index));
}

void Session::run() {
    app_->run();
}

std::string Session::screenText() {
    app_->refresh();
    return app_->screen().text();
}

std::string Session::row(int r) {
    app_->refresh();
    return app_->screen().rowText(r);
}

// Searches the top form only; the overload taking a form name reaches a control on another form.
Control& Session::control(std::string_view name, int index) {
    Form* top = app_->topForm();
    if (!top) throw ScriptError("no form is shown");
    return top->control(name, index);
}

Control& Session::control(std::string_view form, std::string_view name, int index) {
    return app_->form(form).control(name, index);
}

const MessageRecord& Session::lastMessage() const {
    // Calling back on an empty list is undefined, so a missing message is reported as a
    // ScriptError instead.
    if (app_->messages().empty()) throw ScriptError("no message box was shown");
    return app_->messages().back();
}

}  // namespace tk
