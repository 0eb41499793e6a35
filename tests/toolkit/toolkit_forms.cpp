#include "toolkit_forms.h"

#include "shell/numbers.h"

namespace tktest {

namespace {

using tk::Control;

// Field: KeyPress turns "a" into "A" and drops "x". Go/Ask/Dialog/Fail/Again are buttons.
class MainForm : public tk::Form {
  public:
    explicit MainForm(Log& log) : Form("Main", "Test Main", 0, 0, 25, 80), log_(log) {
        // These references are used again after further controls have been added, so adding a
        // control must not move the earlier ones.
        Control& field = addTextBox("Field", 0, 10, 1, 12, "start");
        addLabel("NameLabel", 1, 0, 1, 8, "&Name");
        Control& name = addTextBox("NameBox", 1, 10, 1, 12);
        Control& hidden = addTextBox("Hidden", 2, 10, 1, 12);
        Control& off = addButton("Off", 2, 30, 1, 10, "O&ff");
        Control& noTab = addTextBox("NoTab", 3, 10, 1, 12);
        Control& go = addButton("Go", 4, 0, 1, 10, "&Go");
        Control& ask = addButton("Ask", 4, 12, 1, 10, "&Ask");
        Control& dialog = addButton("DialogBtn", 4, 24, 1, 12, "&Dialog");
        Control& fail = addButton("Fail", 4, 38, 1, 10, "Fai&l");
        Control& again = addButton("Again", 4, 50, 3, 12, "Aga&in");
        Control& combo = addComboBox("Pick", 6, 0, 12);
        Control& list = addListBox("Items", 7, 20, 3, 15);
        addFrame("Group", 6, 40, 4, 20, "Choice");
        // The two buttons share the name "Opt" and differ in their last argument, 0 or 1, which
        // the log lines "Opt0" and "Opt1" repeat.
        Control& opt1 = addOptionButton("Opt", 7, 41, 12, "&Left", "Group", 0);
        Control& opt2 = addOptionButton("Opt", 8, 41, 12, "&Right", "Group", 1);
        addTextBox("Memo", 11, 0, 3, 30, "", true);
        addPictureBox("Pic", 11, 40, 3, 20);

        // Three different ways for a control to be out of the Tab order: not visible, not enabled,
        // or merely no tab stop.
        hidden.visible = false;
        off.enabled = false;
        noTab.tabStop = false;
        // The key arrives by reference, and the value left in it is what goes on to the box; 0
        // means no character. Only lower case is touched, so "X" passes.
        field.onKeyPress = [this](int& key) {
            if (key == 'a') key = 'A';
            if (key == 'x') key = 0;
        };
        field.onChange = [this] { log_.add("Field.Change " + find("Field")->text()); };
        field.onLostFocus = [this] { log_.add("Field.LostFocus"); };
        name.onLostFocus = [this] { log_.add("NameBox.LostFocus"); };
        go.onClick = [this] { log_.add("Go.Click"); };
        ask.onClick = [this] {
            const int answer = app().msgBox("Sure?", tk::MbYesNo, "Question");
            log_.add("Ask " + std::to_string(answer));
        };
        dialog.onClick = [this] {
            // The next line relies on showModal not returning until the dialog has closed, as OK
            // fills in the reply just before that.
            app().showModal("Dialog");
            log_.add("Dialog returned " + log_.dialogReply);
        };
        // Lets a failure escape from a handler, so that a test can see how the runtime deals with
        // it.
        fail.onClick = [] { throw Failure(FailureKind::DivisionByZero); };
        again.onClick = [this] {
            // The form unloads itself from its own handler and then still calls app(), so the
            // object has to stay alive until the handler has returned.
            unload();
            app().show("Main");
        };
        for (const char* item : {"ten", "twenty", "thirty", "forty"}) combo.addItem(item);
        combo.onClick = [this] { log_.add("Pick.Click " + find("Pick")->text()); };
        combo.onChange = [this] { log_.add("Pick.Change"); };
        for (const char* item : {"alpha", "beta", "gamma", "delta", "epsilon"}) list.addItem(item);
        list.onClick = [this] {
            log_.add("Items.Click " + std::to_string(find("Items")->listIndex()));
        };
        list.onDblClick = [this] { log_.add("Items.DblClick"); };
        opt1.onClick = [this] { log_.add("Opt0.Click"); };
        opt2.onClick = [this] { log_.add("Opt1.Click"); };
    }

    void Form_Load() override {
        // Counts loads, which makes a reload through Again visible as a second one.
        ++log_.mainLoads;
        log_.add("Main.Load");
    }

  private:
    Log& log_;
};

// A modal dialog: a text box and OK, which hands the text back and closes.
class DialogForm : public tk::Form {
  public:
    explicit DialogForm(Log& log) : Form("Dialog", "Reply", 8, 20, 6, 30), log_(log) {
        addTextBox("Answer", 0, 1, 1, 20);
        Control& ok = addButton("OK", 2, 1, 1, 8, "&OK");
        Control& quit = addButton("Quit", 2, 12, 1, 8, "&Quit");
        ok.onClick = [this] {
            // The text is copied out before unload(), while the control is certain to exist.
            log_.dialogReply = find("Answer")->text();
            unload();
        };
        quit.onClick = [this] { app().quit(); };
    }

  private:
    Log& log_;
};

}  // namespace

void registerTestForms(tk::App& app, Log& log) {
    app.registerForm("Main", [&log] { return std::make_unique<MainForm>(log); });
    app.registerForm("Dialog", [&log] { return std::make_unique<DialogForm>(log); });
}

}  // namespace tktest
