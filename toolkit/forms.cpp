// Forms and controls: layout, properties and the events that property changes raise.
#include "toolkit/forms.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "toolkit/app.h"
#include "toolkit/detail/internal.h"
#include "toolkit/failure.h"
#include "toolkit/files.h"

namespace tk {

namespace {

// An event with no handler set is skipped, so callers raise events without checking first.
void raise(const std::function<void()>& handler) {
    if (handler) handler();
}

// "/a/b" -> "/", "/a", "/a/b"
std::vector<std::string> parentsOf(const std::string& path) {
    // The root is put in first, so an empty path and "/" both give just "/".
    std::vector<std::string> out{"/"};
    std::string built;
    std::size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && path[i] == '/') ++i;
        const std::size_t j = path.find('/', i);
        const std::size_t end = j == std::string::npos ? path.size() : j;
        // Repeated and trailing slashes add nothing: after the last slash of "/a/" both i and end
        // are at the end of the path, so no empty name is pushed.
        if (end > i) {
            built += "/" + path.substr(i, end - i);
            out.push_back(built);
        }
        i = end;
    }
    return out;
}

std::string baseName(const std::string& path) {
    // Without this case the root would come out empty, as nothing follows its only slash.
    if (path == "/") return "/";
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

// --- Control ---

Control::Control(Form& form, ControlKind kind, std::string name, int index, int row, int col,
                 int height, int width)
    : row(row),
      col(col),
      height(height),
      width(width),
      form_(&form),
      kind_(kind),
      name_(std::move(name)),
      index_(index) {
    if (!detail::focusKind(kind)) tabStop = false;
}

// Text set by the program raises no onChange, unlike userSetText, and drops the selection and any
// scrolling.
void Control::setText(std::string text) {
    // A block added at the end of a long box is brought into view: its first line at the top,
    // or the last page where the whole block fits.
    const bool appended =
        multiline && !text_.empty() && text.size() > text_.size() && text.starts_with(text_);
    // Taken before text_ is replaced: the old length is the position where the added block begins.
    const int blockStart = static_cast<int>(text_.size());
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    caretCol = 0;
    topLine_ = 0;
    if (appended) {
        const int lastPage = detail::lineCount(*this) - detail::visibleLines(*this);
        topLine_ = std::max(0, std::min(detail::lineOfPosition(*this, blockStart), lastPage));
    }
}

// The text goes in before the caret, because setCaret clamps to the length of text_; onChange
// comes last, so its handler sees both settled.
void Control::userSetText(std::string text, int caret) {
    text_ = std::move(text);
    setCaret(caret);
    raise(onChange);
}

void Control::selectAll() {
    if (kind_ != ControlKind::TextBox || multiline) return;
    // setCaret clears the selection, so the length has to be set after it. The caret stays at the
    // start of the selected text.
    setCaret(0);
    selLength_ = static_cast<int>(text_.size());
}

// Drops the selection and scrolls sideways just far enough to show the caret; caretCol is the
// first text column on view. With 10 columns and the caret after 20 characters, caretCol becomes
// 11. If the text then shrinks to 12 with the caret at its end, fullest is 3, so the view moves
// back to 3 and the caret sits in the last cell.
void Control::setCaret(int pos) {
    selLength_ = 0;
    selStart_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    const int shown = std::max(1, textColumns());
    if (selStart_ < caretCol) caretCol = selStart_;
    if (selStart_ >= caretCol + shown) caretCol = selStart_ - shown + 1;
    // After a deletion the view scrolls back so as much of the text as fits is shown, with a
    // cell for the caret at the end.
    const int fullest = static_cast<int>(text_.size()) + 1 - shown;
    // Text shorter than the box makes fullest zero or negative; the outer max keeps the view at
    // column 0.
    caretCol = std::max(0, std::min(caretCol, fullest));
}

void Control::setSelStart(int pos) {
    if (!multiline) {
        setCaret(pos);
        return;
    }
    // A multiline box puts the line holding the position at the top, even beyond the last full
    // page, and keeps selLength_ as it was; the single-line path above clears it.
    selStart_ = std::clamp(pos, 0, static_cast<int>(text_.size()));
    topLine_ = detail::lineOfPosition(*this, selStart_);
}

void Control::scrollTo(int line) {
    // Never past the last page, but a box that setSelStart put further down stays there.
    const int maxTop = std::max(0, detail::lineCount(*this) - detail::visibleLines(*this));
    if (line > maxTop && line > topLine_) line = std::max(topLine_, maxTop);
    topLine_ = std::max(0, line);
}

bool Control::inGroupWith(const Control& other) const {
    // Option buttons are grouped by container name, so those with an empty container form one
    // group on the form.
    return other.kind_ == ControlKind::OptionButton && kind_ == ControlKind::OptionButton &&
           detail::iequals(other.container, container);
}

bool Control::visibleNow() const {
    if (!visible) return false;
    if (container.empty()) return true;
    const Control* frame = form_->find(container);
    // A container name that matches no control hides nothing.
    return !frame || frame->visible;
}

void Control::setValue(int v) {
    if (v == False) {
        value_ = False;
        return;
    }
    // The others are cleared through value_ directly, so they raise no click. This button's own
    // value is set before onClick, so the handler finds exactly one button of the group on.
    for (const auto& other : form_->controls())
        if (other.get() != this && inGroupWith(*other)) other->value_ = False;
    value_ = True;
    raise(onClick);
}

void Control::setItems(std::vector<std::string> newItems) {
    items = std::move(newItems);
    // Selection, scroll position and hot item are positions in the old list and would point at the
    // wrong entries, or past the end, of the new one. No event is raised.
    listIndex_ = -1;
    topIndex = 0;
    hotIndex = -1;
    dropped = false;
}

void Control::setListIndex(int i) {
    // -1 means no selection and is allowed. A bad index throws before anything has changed.
    if (i < -1 || i >= listCount()) throw Failure(FailureKind::InvalidCall);
    listIndex_ = i;
    if (i >= 0) {
        if (kind_ == ControlKind::ComboBox) setText(items[i]);
        const int rows = std::max(1, detail::visibleLines(*this));
        if (detail::listKind(kind_)) {
            if (i < topIndex) topIndex = i;
            // Scrolls by the least that shows the item: with 5 rows and topIndex 0, choosing item
            // 7 gives topIndex 3, so items 3 to 7 show.
            if (i >= topIndex + rows) topIndex = i - rows + 1;
        }
    }
    if (kind_ == ControlKind::DriveList && i >= 0) {
        // A chosen drive is reported through setDrive's onChange in place of onClick.
        setDrive(items[i]);
        return;
    }
    raise(onClick);
}

// Text is clipped to the picture: a row outside it is ignored, and characters left of column 0 are
// skipped but still counted. "Hello" at column -2 writes "llo" from column 0.
void Control::pictureText(int r, int c, std::string_view text, int colour) {
    if (picture.empty()) pictureClear();
    if (r < 0 || r >= static_cast<int>(picture.size())) return;
    auto& line = picture[r];
    const auto bg = static_cast<std::uint8_t>(backColor < 0 ? Black : backColor);
    for (unsigned char ch : text) {
        if (c >= static_cast<int>(line.size())) break;
        // The mask keeps the colour within 0 to 15, so 23 is drawn as 7.
        if (c >= 0) line[c] = Cell{ch, static_cast<std::uint8_t>(colour & 15), bg};
        ++c;
    }
}

void Control::pictureClear() {
    const auto bg = static_cast<std::uint8_t>(backColor < 0 ? Black : backColor);
    // A negative size would turn into a huge unsigned count, so it is taken as 0.
    picture.assign(std::max(0, height),
                   std::vector<Cell>(std::max(0, width), Cell{' ', LightGray, bg}));
}

void Control::setDrive(std::string d) {
    drive = std::move(d);
    const auto at = std::find(items.begin(), items.end(), drive);
    // A drive that is not in the list is still kept in drive, with nothing selected.
    listIndex_ = at == items.end() ? -1 : static_cast<int>(at - items.begin());
    raise(onChange);
}

void Control::setPath(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // A directory that cannot be listed leaves the list where it was, then the failure goes on.
    std::string previous = std::exchange(path, std::move(p));
    // refreshEntries empties the items before it lists the directory, so putting path back is not
    // enough: the list has to be built again too. No event is raised on failure.
    try {
        refreshEntries();
    } catch (...) {
        path = std::move(previous);
        refreshEntries();
        throw;
    }
    // Raised after the refresh, so a handler reads the entries of the new path.
    raise(kind_ == ControlKind::FileList ? onPathChange : onChange);
}

void Control::setPattern(std::string p) {
    pattern = std::move(p);
    refreshEntries();
    raise(onPatternChange);
}

// Rebuilds the list from drive, path or pattern and raises no event; the setters do that
// afterwards. Scroll position and selection start afresh, and itemPaths is filled for directory
// lists only.
void Control::refreshEntries() {
    items.clear();
    itemPaths.clear();
    topIndex = 0;
    listIndex_ = -1;
    switch (kind_) {
        case ControlKind::DriveList:
            items = mountedDrives();
            // Only a list with no drive yet takes that of the current directory; later refreshes
            // keep the chosen one.
            if (drive.empty()) drive = driveHolding(currentDirectory(), items);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i] == drive) listIndex_ = static_cast<int>(i);
            break;
        case ControlKind::DirList: {
            // The path's parents, each indented one more, then its subdirectories.
            const auto parents = parentsOf(path);
            int depth = 0;
            // For "/a/b" the rows are "/", " a" and "  b", and the last of them, the open
            // directory, is selected. Its subdirectories follow with three spaces. itemPaths grows
            // in step with items, so one index serves both.
            for (const auto& p : parents) {
                items.push_back(std::string(depth++, ' ') + baseName(p));
                itemPaths.push_back(p);
            }
            listIndex_ = static_cast<int>(items.size()) - 1;
            // The root already ends in a slash; adding another would give "//name".
            const std::string prefix = path == "/" ? "/" : path + "/";
            for (const auto& sub : subdirectories(path)) {
                items.push_back(std::string(depth, ' ') + sub);
                itemPaths.push_back(prefix + sub);
            }
            break;
        }
        case ControlKind::FileList:
            items = matchingFiles(path, pattern);
            break;
        default:
            break;
    }
}

void Control::setFocus() {
    App::current().setFocus(*this);
}

bool Control::hasFocus() const {
    return form_->focused() == this;
}

bool Control::canFocus() const {
    return detail::focusKind(kind_) && visibleNow() && enabled && form_->shown_;
}

char Control::accessKey() const {
    char key = 0;
    detail::forCaption(caption, [&](char ch, bool access) {
        // The last marked character wins, in lower case; 0 means the caption has none. The cast
        // matters because tolower is undefined for negative char values.
        if (access) key = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    });
    return key;
}

// --- Form ---

Form::Form(std::string name, std::string caption, int top, int left, int height, int width)
    : caption(std::move(caption)),
      top(top),
      left(left),
      height(height),
      width(width),
      name_(std::move(name)) {}

Form::~Form() = default;

Control& Form::add(ControlKind kind, std::string name, int index, int row, int col, int height,
                   int width) {
    // Each control is held by pointer, so the reference returned stays valid as the vector grows.
    controls_.push_back(
        std::make_unique<Control>(*this, kind, std::move(name), index, row, col, height, width));
    return *controls_.back();
}

Control& Form::addButton(std::string name, int row, int col, int height, int width,
                         std::string caption, int index) {
    Control& c = add(ControlKind::Button, std::move(name), index, row, col, height, width);
    c.caption = std::move(caption);
    return c;
}

Control& Form::addLabel(std::string name, int row, int col, int height, int width,
                        std::string caption, int index) {
    Control& c = add(ControlKind::Label, std::move(name), index, row, col, height, width);
    c.caption = std::move(caption);
    return c;
}

Control& Form::addTextBox(std::string name, int row, int col, int height, int width,
                          std::string text, bool multiline, int index) {
    Control& c = add(ControlKind::TextBox, std::move(name), index, row, col, height, width);
    c.multiline = multiline;
    // The box opens at its first line: setText treats text as added only when the box already held
    // some.
    c.setText(std::move(text));
    return c;
}

Control& Form::addComboBox(std::string name, int row, int col, int width, std::string text,
                           int index) {
    Control& c = add(ControlKind::ComboBox, std::move(name), index, row, col, 1, width);
    c.setText(std::move(text));
    return c;
}

Control& Form::addListBox(std::string name, int row, int col, int height, int width, int index) {
    return add(ControlKind::ListBox, std::move(name), index, row, col, height, width);
}

Control& Form::addOptionButton(std::string name, int row, int col, int width, std::string caption,
                               std::string container, int index) {
    Control& c = add(ControlKind::OptionButton, std::move(name), index, row, col, 1, width);
    c.caption = std::move(caption);
    c.container = std::move(container);
    return c;
}

Control& Form::addFrame(std::string name, int row, int col, int height, int width,
                        std::string caption) {
    Control& c = add(ControlKind::Frame, std::move(name), -1, row, col, height, width);
    c.caption = std::move(caption);
    return c;
}

Control& Form::addPictureBox(std::string name, int row, int col, int height, int width) {
    Control& c = add(ControlKind::PictureBox, std::move(name), -1, row, col, height, width);
    // The constructor has set height and width by now, which the blank picture is sized from.
    c.pictureClear();
    return c;
}

Control& Form::addDriveList(std::string name, int row, int col, int width) {
    Control& c = add(ControlKind::DriveList, std::move(name), -1, row, col, 1, width);
    c.refreshEntries();
    return c;
}

Control& Form::addDirList(std::string name, int row, int col, int height, int width) {
    Control& c = add(ControlKind::DirList, std::move(name), -1, row, col, height, width);
    c.path = currentDirectory();
    c.refreshEntries();
    return c;
}

Control& Form::addFileList(std::string name, int row, int col, int height, int width) {
    Control& c = add(ControlKind::FileList, std::move(name), -1, row, col, height, width);
    c.path = currentDirectory();
    // Path and pattern must both be set before the refresh, which reads them to pick the files.
    c.pattern = "*.*";
    c.refreshEntries();
    return c;
}

Control* Form::find(std::string_view name, int index) {
    // Name (case-blind) and index must both match; of duplicates, the one added first is found.
    for (const auto& c : controls_)
        if (c->index() == index && detail::iequals(c->name(), name)) return c.get();
    return nullptr;
}

Control& Form::control(std::string_view name, int index) {
    if (Control* c = find(name, index)) return *c;
    std::string what = "Control not found: " + name_ + "." + std::string(name);
    // The index is shown only for members of a control array, as in "Main.List(2)"; a negative
    // index adds nothing.
    if (index >= 0) what += "(" + std::to_string(index) + ")";
    throw Failure(FailureKind::Other, what);
}

void Form::unload() {
    app().unload(*this);
}

App& Form::app() const {
    return App::current();
}

}  // namespace tk
