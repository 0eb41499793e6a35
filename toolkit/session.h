// A headless run of the program for tests: scripted keys and clicks, the screen as text,
// beeps, message boxes and printed documents.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/app.h"

namespace tk {

// One entry of a headless script: an input event, or a step that works out its events from
// what is on the screen when it is reached (a click on a control by name, a list pick).
struct ScriptStep {
    ScriptStep(InputEvent e) : event(std::move(e)) {}  // NOLINT: a plain event is a step
    explicit ScriptStep(std::function<bool(InputEvent&)> r) : resolve(std::move(r)) {}
    InputEvent event;
    // Fills the next event; true when it was the step's last one.
    std::function<bool(InputEvent&)> resolve;
};

class HeadlessTerminal : public Terminal {
  public:
    InputEvent next(int waitMs) override;  // None when the script is used up; never waits
    std::int64_t now() const override { return clock; }
    void present(const CellScreen& screen) override { shown = screen; }
    void beep() override {}
    void showHint(std::string_view text) override { hint = text; }

    std::deque<ScriptStep> script;
    // Asked for the next event whenever the script is empty, when set: lets a driver choose
    // each event from what is on the screen, inside modal loops too.
    std::function<InputEvent()> feed;
    CellScreen shown;
    std::int64_t clock = 0;  // moved on only by Session::advanceTime
    std::string hint;        // the line a larger terminal shows below the screen
};

// Keeps what a test reads back: each message box as it was shown and answered, and the beeps.
class Recorder : public AppObserver {
  public:
    void messageShown(const MessageRecord& shown) override;
    void messageAnswered(int answer) override;
    void beeped() override { ++beeps; }

    std::vector<MessageRecord> messages;
    int beeps = 0;

  private:
    std::vector<std::size_t> open_;  // boxes still waiting for their answer, innermost last
};

class Session {
  public:
    // registerForms registers the forms of the run; the first form shown is startForm.
    // Every session starts with the dates reset (resetDates), then the fresh-start hook, and
    // an in-memory printer.
    Session(const std::function<void(App&)>& registerForms, std::string_view startForm);
    ~Session();

    // What each session runs before it starts. The shell sets it once, while the program
    // starts up, to reset the shared program state, which this layer knows nothing of.
    static void setFreshStart(std::function<void()> hook);

    App& app() { return *app_; }
    HeadlessTerminal& terminal() { return terminal_; }
    MemoryPrinterSink& printer() { return *printer_; }

    // Each of these puts its input ahead of anything queued and runs the loop until the
    // script is used up.
    // A modal loop that runs out of input throws ScriptExhausted with the screen text.
    void key(int code, bool alt = false, bool shift = false);
    void type(std::string_view text);  // each byte a key
    void alt(char letter);             // Alt+letter
    void tab() { key(KeyTab); }
    void enter() { key(KeyEnter); }
    // Clicks a control of the topmost form by name (a mouse click at its first cell,
    // so the focus moves and its events run as for a person).
    void click(std::string_view control, int index = -1);
    void dblClick(std::string_view control, int index = -1);
    // Clicks item `item` of a list box or of a combo box's dropped list.
    void pickItem(std::string_view control, int item, int index = -1);

    // Queues input without running the loop (answers for a message box or dialog that the
    // next action opens): queueKeys("y") answers a Yes/No box with Yes.
    void queueKey(int code, bool alt = false);
    void queueKeys(std::string_view text);
    void queueClick(std::string_view form, std::string_view control, int index = -1);
    void run();
    // Moves the clock on, running each timer that falls due on the way at its own time.
    void advanceTime(int milliseconds);

    // What a person would see and what the program did.
    std::string screenText();  // 25 lines joined by '\n'
    std::string row(int r);
    Control& control(std::string_view name, int index = -1);  // topmost form's
    Control& control(std::string_view form, std::string_view name, int index);
    const std::vector<MessageRecord>& messages() const { return recorder_.messages; }
    const MessageRecord& lastMessage() const;
    int beeps() const { return recorder_.beeps; }
    const std::vector<std::string>& printed() const { return printer_->documents; }

  private:
    void act(std::vector<ScriptStep> steps);
    ScriptStep clickStep(std::string_view form, std::string_view control, int index, bool dbl);
    HeadlessTerminal terminal_;
    Recorder recorder_;
    MemoryPrinterSink* printer_ = nullptr;
    std::unique_ptr<App> app_;
};

}  // namespace tk
