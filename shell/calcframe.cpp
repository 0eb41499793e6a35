// The frame every calculator screen is built on.
#include "shell/calcframe.h"

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/shared_state.h"
#include "shell/toolkit/app.h"

namespace {
constexpr int kEnter = 13;
constexpr int kResultsColour = 10;
constexpr int kHelpColour = 11;
constexpr const char* kHelpCaption = "&Help ";

void showNoData() {
    tk::app().msgBox("No Data, Calculate", tk::MbOk, "Help");
}

std::string shownValue(const CalcField& f, Currency value) {
    const std::string masked = formatMask(value, f.mask);
    switch (f.percent) {
        case PercentSign::AfterJustify:
            return RightJustify(masked, f.width) + "%";
        case PercentSign::BeforeJustify:
            return RightJustify(masked + "%", f.width);
        case PercentSign::None:
            break;
    }
    return RightJustify(masked, f.width);
}
}  // namespace

CalcFrame::CalcFrame(std::string name, std::string caption)
    : tk::Form(std::move(name), std::move(caption), 0, 0, 25, 80) {}

void CalcFrame::frame(CalcBoxes boxes) {
    boxes_ = std::move(boxes);
    control(boxes_.headerBox).onKeyPress = [this](int& key) { HeaderBox_KeyPress(key); };
    control(boxes_.resultBox).onKeyPress = [this](int& key) { ResultBox_KeyPress(key); };
}

CalcField& CalcFrame::field(CalcField spec) {
    fields_.push_back(std::make_unique<CalcField>(std::move(spec)));
    CalcField& f = *fields_.back();
    tk::Control& c = control(f.control);
    c.onKeyPress = [this, &f](int& key) { Field_KeyPress(f, key); };
    c.onLostFocus = [this, &f] { Field_LostFocus(f); };
    // A pick from the list starts an entry, so the picked value is committed on leaving.
    if (c.kind() == tk::ControlKind::ComboBox) c.onClick = [this] { ClearResults(); };
    if (f.clearOnChange) c.onChange = [this] { ClearResults(); };
    return f;
}

CalcField& CalcFrame::fieldSpec(std::string_view name) {
    const tk::Control& wanted = control(name);
    for (auto& f : fields_)
        if (&control(f->control) == &wanted) return *f;
    throw Failure(FailureKind::Other, "No field " + std::string(name));
}

void CalcFrame::Field_KeyPress(CalcField& f, int& key) {
    if (key == kEnter) {
        control(f.enterTarget).setFocus();
        if (!f.passEnter) key = 0;
        return;
    }
    if (f.extraKey && f.extraKey(key)) return;
    key = f.filter == EntryFilter::Whole ? FilterWholeKey(key) : FilterAmountKey(key);
    // Also for a refused key: typing after a calculation always replaces the old entry.
    if (state().EntryPending == 0) StartEntry(control(f.control));
}

void CalcFrame::Field_LostFocus(const CalcField& f) {
    SharedState& s = state();
    if (s.EntryPending != 1) return;
    tk::Control& c = control(f.control);
    Currency& slot = s.InputValues(f.slot);
    try {
        slot = Currency::fromDouble(readNumber(c.text()));
    } catch (const Failure&) {
        // Beyond the Currency range: refused, the slot keeps its value and shows it again.
        tk::app().beep();
    }
    c.setText(shownValue(f, slot));
    s.EntryPending = 0;
}

void CalcFrame::StartEntry(tk::Control& field) {
    field.setText("");
    ClearResults();
}

void CalcFrame::ClearResults() {
    SharedState& s = state();
    tableCurrent_ = false;
    s.EntryPending = 1;
    if (s.HelpShown == 1) return;
    control(boxes_.resultBox).setText("");
    control(boxes_.headerBox).setText("");
    tk::Control& help = control(boxes_.helpButton);
    if (help.caption == boxes_.exitHelpCaption) {
        help.caption = kHelpCaption;
        control(boxes_.printButton).visible = true;
        if (boxes_.graphReturns) control(boxes_.graphButton).visible = true;
    }
    s.HelpShown = 0;
    s.ItemCount = 0;
}

void CalcFrame::HelpToggle(std::string_view note, std::string_view helpText) {
    SharedState& s = state();
    s.HelpShown = s.HelpShown == 1 ? 0 : 1;
    tk::Control& help = control(boxes_.helpButton);
    if (help.caption != kHelpCaption) {
        // Any entry typed while help was shown was committed when its field lost the focus to
        // this button, so no entry is pending now: one left pending would make the next field
        // passed through read its shown text ("$100,000.00" reads as 0).
        ClearResults();
        s.EntryPending = 0;
        return;
    }
    help.caption = boxes_.exitHelpCaption;
    control(boxes_.printButton).visible = false;
    control(boxes_.graphButton).visible = false;
    tk::Control& result = control(boxes_.resultBox);
    result.foreColor = kHelpColour;
    result.setFocus();
    control(boxes_.headerBox).setText(std::string(CrLf) + std::string(note));
    result.setText(std::string(helpText));
}

void CalcFrame::Calculate(const std::function<void()>& calculation) {
    SharedState& s = state();
    s.HelpShown = 0;
    ClearResults();
    s.EntryPending = 0;
    s.ItemCount = 0;
    try {
        tk::Control& result = control(boxes_.resultBox);
        result.setFocus();
        result.foreColor = kResultsColour;
        calculation();
    } catch (const Failure&) {
        tk::app().msgBox("Wrong entry, try again", tk::MbOk, "Help");
    }
}

bool CalcFrame::RequireTable() {
    if (tableCurrent_) return true;
    showNoData();
    return false;
}

void CalcFrame::ShowGraph(std::string_view limitText) {
    const int items = state().ItemCount;
    if (items == 0 || !tableCurrent_)
        showNoData();
    else if (items > 30)
        tk::app().msgBox(limitText, tk::MbOk, "Graph");
    else
        ShowScreen("Fundgraph");
}

void CalcFrame::ExitScreen() {
    SharedState& s = state();
    s.InputValues.erase();
    s.NumTable.erase();
    s.ReportText.erase();
    s.PrintText.erase();
    s.ItemCount = 0;
    tableCurrent_ = false;
    unload();
}

void CalcFrame::HeaderBox_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void CalcFrame::ResultBox_KeyPress(int& key) {
    const bool enter = key == kEnter;
    key = 0;
    if (enter)
        control(boxes_.firstField).setFocus();
    else
        tk::app().beep();
}

std::string ScreenRule(int blanks, int length) {
    return std::string(blanks, ' ') + std::string(length, '\xC4');
}

std::string PrintRule(int blanks, int length) {
    return std::string(blanks, ' ') + std::string(length, '-');
}
