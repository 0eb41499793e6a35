// The application object: registered forms, the form stack, focus, the event loop,
// message boxes, beep, pointer, desktop settings and the printer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms.h"
#include "toolkit/printer.h"
#include "toolkit/terminal.h"

namespace tk {

// Message box kinds and answers.
enum MsgKind { MbOk = 0, MbOkCancel = 1, MbYesNo = 4, MbInformation = 64 };
enum MsgAnswer { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

// A message box as it was shown, and its answer (0 until it has one).
struct MessageRecord {
    std::string text;
    int kind;
    std::string title;
    int answer;
};

// Told of what the program shows or sounds that leaves no trace on the screen; the headless
// session records it for tests.
class AppObserver {
  public:
    virtual ~AppObserver() = default;
    virtual void messageShown(const MessageRecord& shown) = 0;
    virtual void messageAnswered(int answer) = 0;  // the innermost box still open
    virtual void beeped() = 0;
};

// A headless script that went wrong: the test's failure, never the program's. Every handler
// that catches more than Failure passes it on, so it is never shown as a message box.
class ScriptFailure : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Thrown by a headless terminal when a modal loop needs input and the script has none.
class ScriptExhausted : public ScriptFailure {
  public:
    using ScriptFailure::ScriptFailure;
};

// A scripted click on a control that is not there to click (unknown, hidden, disabled, not
// on the topmost form).
class ScriptError : public ScriptFailure {
  public:
    using ScriptFailure::ScriptFailure;
};

class App {
  public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    App(Terminal& terminal, std::unique_ptr<PrinterSink> printerSink);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one application object of the process (the most recently created App).
    static App& current();

    void registerForm(std::string name, Factory factory);

    // Creates the form if it is not loaded (running Form_Load after creation) without showing it.
    Form& load(std::string_view name);
    // Shows a form modeless: loads it if needed, puts it on top, returns at once.
    Form& show(std::string_view name);
    // Shows a form modal: runs a nested event loop until the form is unloaded.
    void showModal(std::string_view name);
    // The same for a form the caller made itself, with what it needs given to its constructor.
    // A loaded form of the same name is unloaded first, so the new one stands alone. A modal
    // form that a failure (in its Load or while it waits) leaves open is unloaded before the
    // failure goes on, as a message box is, since such a form often refers to its caller's
    // variables.
    Form& load(std::unique_ptr<Form> form);
    Form& show(std::unique_ptr<Form> form);
    void showModal(std::unique_ptr<Form> form);
    // Brings a loaded form back in front of the others (nothing happens if it is not loaded).
    Form& show(Form& form);
    // Unloads a form by name (nothing happens if it is not loaded).
    void unload(std::string_view name);
    void unload(Form& form);
    bool isLoaded(std::string_view name) const;
    // A loaded form by name (case-insensitive); Failure if not loaded.
    Form& form(std::string_view name);
    Form* findForm(std::string_view name);
    Form* topForm() const;

    // Message box: CR LF pairs break lines; returns IdOk, IdCancel, IdYes or IdNo. Esc answers
    // onEscape when given (a question whose Cancel or No would throw work away), otherwise
    // Cancel or No, or OK where OK is the only button.
    int msgBox(std::string_view text, int kind = MbOk, std::string_view title = "",
               int onEscape = 0);

    void beep();
    // The observer told of message boxes and beeps (none by default; not owned).
    void setObserver(AppObserver* observer) { observer_ = observer; }

    // Mouse pointer: 11 hourglass (a busy mark is shown), 0 normal.
    void setPointer(int pointer);
    int pointer() const { return pointer_; }

    // The 18 desktop settings (0..17). 0: desktop colour behind the forms; 3: desktop
    // pattern on/off; 16: form caption and border colour; 17: form background colour.
    void setDesktopSetting(int number, int value);
    int desktopSetting(int number) const;

    // Focus: moves it to a control (LostFocus of the old one runs first). False when it did
    // not move: that handler kept the focus, sent it elsewhere or closed the form.
    bool setFocus(Control& control);
    Control* focused() const;

    // Draws every shown form into the cell screen and presents it on the terminal.
    void refresh();
    const CellScreen& screen() const { return screen_; }

    // Runs `action` once, from the event loop, when `milliseconds` have passed; keys and clicks
    // go on meanwhile. The timer belongs to `owner`: unloading the form cancels it, and a timer
    // set again under the same name on the same form replaces it. A form that is not loaded
    // gets no timer, and a delay below 1 ms is 1 ms.
    void setTimer(Form& owner, std::string name, int milliseconds, std::function<void()> action);
    // When the earliest timer is due on the terminal's clock (none: nullopt).
    std::optional<std::int64_t> nextTimerDue() const;
    // Runs every timer that is due as it begins (a failure in one is shown as a handler's is);
    // timers set meanwhile wait for the next call.
    void runDueTimers();

    // Runs the event loop until quit() (or, on the headless terminal, until the script ends).
    void run();
    // Ends the program: every loop returns.
    void quit();
    bool quitting() const { return quitting_; }

    Printer& printer() { return printer_; }
    Terminal& terminal() { return terminal_; }

    // Dispatches one input event to the topmost form (used by the loops and by tests).
    void dispatch(const InputEvent& event);

  private:
    // Runs a handler's work: a failure that escapes it is shown in an "Error" box.
    void guarded(const std::function<void()>& work);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Terminal& terminal_;
    Printer printer_;
    CellScreen screen_;
    AppObserver* observer_ = nullptr;
    int pointer_ = 0;
    std::array<int, 18> desktop_{};
    bool quitting_ = false;
};

// Shorthand for the one application object.
inline App& app() {
    return App::current();
}

}  // namespace tk
