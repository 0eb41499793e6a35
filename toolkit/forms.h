// Forms and controls: the objects every screen is built from.
//
// A screen is a class derived from Form. Its constructor lays out the controls (the design
// time layout) and wires their handlers; Form_Load runs when the form is shown after being
// created. Unloading a form destroys the object, so the next show starts from its layout and
// its Load again. Positions are in the client area inside the form's one-cell border.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/screen.h"

namespace tk {

class App;
class Form;

constexpr int True = -1;
constexpr int False = 0;

// Names no control: a form key declared with it does nothing.
inline constexpr std::string_view kNoButton = "(none)";

enum class ControlKind {
    Button,
    Label,
    TextBox,
    ComboBox,
    ListBox,
    OptionButton,
    Frame,
    PictureBox,
    DriveList,
    DirList,
    FileList,
};

class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index, int row, int col, int height,
            int width);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless the control is an element of an array

    // Place in the form's client area.
    int row = 0, col = 0, height = 1, width = 1;

    // --- properties (changeable at run time) ---
    std::string caption;  // buttons, labels, option buttons, frames; "&" marks the access key
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;
    int foreColor = -1;  // -1: the kind's default colour
    int backColor = -1;
    std::string container;  // option buttons: the frame that groups them ("" = the form)

    // Text of a text box or combo box. Assigning from code raises no Change.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Multi-line text boxes take CR LF line ends and are read-only; they scroll.
    bool multiline = false;
    // Caret position (characters from the start of the text). Setting it on a multi-line box
    // scrolls so that the line holding that position is the top line.
    int selStart() const { return selStart_; }
    void setSelStart(int pos);
    int topLine() const { return topLine_; }
    // One-line text boxes: how many characters from selStart are selected (0: none). The
    // next typed character replaces a selection, Backspace and Delete remove it, and a caret
    // move drops it.
    int selLength() const { return selLength_; }
    void selectAll();
    // Whether a one-line text box selects its whole text when the focus arrives (by Tab,
    // Shift+Tab, a click, code or the form's load). Fields with a first-key rule of their
    // own turn it off.
    bool selectOnFocus = true;
    // Scrolls a multi-line box so that `line` is its top line (kept within the text).
    void scrollTo(int line);

    // Option buttons: True (-1) or False (0). Setting True from code raises Click and clears
    // the other options of the same container.
    int value() const { return value_; }
    void setValue(int v);

    // Combo box and list box items. ListIndex -1 means none selected.
    std::vector<std::string> items;
    void addItem(std::string item) { items.push_back(std::move(item)); }
    // Replaces the items; nothing is selected or highlighted afterwards and the list is closed.
    void setItems(std::vector<std::string> newItems);
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);  // raises Click, like a pick (and sets a combo's text)
    int listCount() const { return static_cast<int>(items.size()); }
    int topIndex = 0;  // first list item shown

    // Picture box: text placed at a row and column (of the picture) in a colour.
    void pictureText(int row, int col, std::string_view text, int colour);
    void pictureClear();

    // Drive list: drive (a mount point such as "/"); directory list: path; file list: path,
    // pattern (";"-separated, matched without regard to case) and the chosen file name.
    std::string drive;               // DriveList
    std::string path;                // DirList, FileList
    std::string pattern;             // FileList
    void setDrive(std::string d);    // DriveList: raises Change
    void setPath(std::string p);     // DirList: raises Change; FileList: raises PathChange
    void setPattern(std::string p);  // FileList: raises PatternChange
    void refreshEntries();           // re-reads the file system into items

    // --- handlers (any may be empty) ---
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onLostFocus;
    std::function<void()> onGotFocus;
    std::function<void(int& key)> onKeyPress;            // 0 discards the key
    std::function<void(int& key, int shift)> onKeyDown;  // 0 discards the key
    std::function<void()> onPathChange;
    std::function<void()> onPatternChange;

    // Gives this control the focus (LostFocus of the one that had it runs first).
    void setFocus();
    bool hasFocus() const;
    // Can take the focus now: visible, enabled, of a kind that takes focus, form shown.
    bool canFocus() const;

    // Access key letter (lower case) from the "&" in the caption, 0 if none.
    char accessKey() const;
    // Columns a one-line box shows of its text (a combo box keeps its last one for the arrow).
    int textColumns() const { return kind_ == ControlKind::ComboBox ? width - 1 : width; }

    // Internal state used by the runtime.
    int caretCol = 0;                        // text box horizontal scroll start
    bool dropped = false;                    // combo list open
    int hotIndex = -1;                       // item under the highlight of an open combo list
    std::vector<std::vector<Cell>> picture;  // picture box cells
    // Directory list: the full path of each item (the parents, then the subdirectories).
    std::vector<std::string> itemPaths;

    // Runtime helpers: user edits of a text (raise Change), caret moves, option groups.
    void userSetText(std::string text, int caret);
    void setCaret(int pos);
    bool inGroupWith(const Control& other) const;
    bool visibleNow() const;  // visible, and so is its container frame

  private:
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    int topLine_ = 0;
    int value_ = 0;
    int listIndex_ = -1;
};

class Form {
  public:
    // Rectangle on the screen including the one-cell border; the caption stands in the top
    // border. A full-screen form is Form(name, caption, 0, 0, 25, 80).
    Form(std::string name, std::string caption, int top, int left, int height, int width);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    std::string caption;
    int top, left, height, width;
    int clientRows() const { return height - 2; }
    int clientCols() const { return width - 2; }

    // Runs once when the form is shown after being created.
    virtual void Form_Load() {}
    // Ctrl+E, seen before the focused control: a screen that shows a table exports it. Unset,
    // the key goes to the control like any other.
    std::function<void()> onExportKey;

    // Keys the whole form answers: F1 presses its help button, Esc its back button. Each is
    // found from the captions ("Help..."; "Exit Help" first, then "Exit", "Exit to ..." or
    // "Cancel") unless a control is named here; kNoButton turns the key off.
    std::string helpButton;
    std::string backButton;
    // What the hint line below a centred screen says, in place of what the form's keys make.
    std::string keyHint;
    // Or added after what the form's keys make: a word on something the screen itself offers.
    std::string keyHintNote;

    // --- layout: each returns the new control, positioned in the client area ---
    Control& addButton(std::string name, int row, int col, int height, int width,
                       std::string caption, int index = -1);
    Control& addLabel(std::string name, int row, int col, int height, int width,
                      std::string caption, int index = -1);
    Control& addTextBox(std::string name, int row, int col, int height, int width,
                        std::string text = "", bool multiline = false, int index = -1);
    Control& addComboBox(std::string name, int row, int col, int width, std::string text = "",
                         int index = -1);
    Control& addListBox(std::string name, int row, int col, int height, int width, int index = -1);
    Control& addOptionButton(std::string name, int row, int col, int width, std::string caption,
                             std::string container = "", int index = -1);
    Control& addFrame(std::string name, int row, int col, int height, int width,
                      std::string caption);
    Control& addPictureBox(std::string name, int row, int col, int height, int width);
    Control& addDriveList(std::string name, int row, int col, int width);
    Control& addDirList(std::string name, int row, int col, int height, int width);
    Control& addFileList(std::string name, int row, int col, int height, int width);

    // A control by its name given as text, without regard to case; index for arrays.
    // An unknown name is a Failure.
    Control& control(std::string_view name, int index = -1);
    Control* find(std::string_view name, int index = -1);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // The focused control of this form (or null).
    Control* focused() const { return focused_; }
    // Sets the focus without running events (used by the runtime).
    void setFocusedRaw(Control* c) { focused_ = c; }

    // Unloads this form (the object is destroyed after the running handler returns).
    void unload();
    bool loaded() const { return loaded_; }

    App& app() const;

    int backColor = -1;  // -1: the desktop's form colour
    int foreColor = -1;

    // Runtime bookkeeping.
    bool loaded_ = false;
    bool modal_ = false;
    bool shown_ = false;

    // Sees keys before the focused control; returns true when it took the key. The message
    // box uses it for its letters and Esc.
    virtual bool keyPreview(int key, bool alt) {
        (void)key, (void)alt;
        return false;
    }

  private:
    Control& add(ControlKind kind, std::string name, int index, int row, int col, int height,
                 int width);
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focused_ = nullptr;
};

}  // namespace tk
