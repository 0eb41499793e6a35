// The frame every calculator screen is built on.
#include "shell/calcframe.h"

#include "shell/export.h"
#include "shell/palette.h"
#include "toolkit/app.h"
#include "toolkit/failure.h"
#include "toolkit/terminal.h"

namespace {
constexpr const char* kHelpCaption = "&Help ";
constexpr const char* kNextCaption = "&Next";

void showNoData() {
    tk::app().msgBox("No Data, Calculate", tk::MbOk, "Help");
}
}  // namespace

CalcFrame::CalcFrame(std::string name, std::string caption)
    : NumericForm(std::move(name), std::move(caption)) {}

// Graph is required too, even on a screen that sets graphReturns to false, because setHelpMode
// hides it without a check. The test runs before boxes_ is assigned, so a refused call leaves the
// frame as it was.
void CalcFrame::frame(CalcBoxes boxes) {
    // Every one is used without a further check, so a screen that leaves one out is told at
    // once, not when a key first reaches the missing box.
    for (const tk::Control* box : {boxes.headerBox, boxes.resultBox, boxes.helpButton,
                                   boxes.printButton, boxes.graphButton, boxes.firstField})
        if (!box) throw Failure(FailureKind::Other, "Calculator frame without a box: " + name());
    boxes_ = std::move(boxes);
    boxes_.headerBox->onKeyPress = [this](int& key) { HeaderBox_KeyPress(key); };
    boxes_.resultBox->onKeyPress = [this](int& key) { ResultBox_KeyPress(key); };
}

void CalcFrame::setHelpMode(HelpButtonMode mode) {
    helpMode_ = mode;
    switch (mode) {
        // This case returns early; the other two break out to the lines below the switch, which
        // hide Print and Graph. With graphReturns false the Graph button is left as it stands, and
        // showing it again is up to the screen.
        case HelpButtonMode::Help:
            boxes_.helpButton->caption = kHelpCaption;
            boxes_.printButton->visible = true;
            if (boxes_.graphReturns) boxes_.graphButton->visible = true;
            return;
        case HelpButtonMode::ExitHelp:
            boxes_.helpButton->caption = boxes_.exitHelpCaption;
            break;
        case HelpButtonMode::Next:
            boxes_.helpButton->caption = kNextCaption;
            break;
    }
    boxes_.printButton->visible = false;
    boxes_.graphButton->visible = false;
}

void CalcFrame::clearShownResults() {
    tableCurrent_ = false;
    if (model_.HelpShown) return;
    boxes_.resultBox->setText("");
    boxes_.headerBox->setText("");
    if (helpMode_ == HelpButtonMode::ExitHelp) setHelpMode(HelpButtonMode::Help);
    model_.ItemCount = 0;
}

void CalcFrame::HelpToggle(std::string_view note, std::string_view helpText) {
    model_.HelpShown = !model_.HelpShown;
    if (helpMode_ != HelpButtonMode::Help) {
        // Any entry typed while help was shown was committed when its field lost the focus to
        // this button.
        EmptyResults();
        return;
    }
    setHelpMode(HelpButtonMode::ExitHelp);
    boxes_.resultBox->foreColor = kPromptColour;
    boxes_.resultBox->setFocus();
    boxes_.headerBox->setText(std::string(CrLf) + std::string(note));
    boxes_.resultBox->setText(std::string(helpText));
}

void CalcFrame::Calculate(const std::function<void()>& calculation) {
    model_.HelpShown = false;
    EmptyResults();
    model_.ItemCount = 0;
    try {
        boxes_.resultBox->setFocus();
        boxes_.resultBox->foreColor = kResultColour;
        calculation();
    } catch (const Failure&) {
        tk::app().msgBox("Wrong entry, try again", tk::MbOk, "Help");
        // Which entry made the arithmetic fail is not known: the next keys go to the first
        // field rather than to the result box, which takes none.
        boxes_.firstField->setFocus();
    }
}

bool CalcFrame::RequireTable() {
    if (tableCurrent_) return true;
    showNoData();
    return false;
}

void CalcFrame::ShowGraph(std::string_view limitText) {
    const int items = model_.ItemCount;
    if (items == 0 || !tableCurrent_ || !chartKind_)
        showNoData();
    else if (items > 30)
        tk::app().msgBox(limitText, tk::MbOk, "Graph");
    else
        OpenChart(YearValuesChart(
            *chartKind_, model_.NumTable, items,
            chartKind_ == ChartKind::YearStartValues ? InputValues(1) : Currency{}));
}

void CalcFrame::ExportShownTable(std::string_view fileName,
                                 const std::function<CsvTable()>& table) {
    // Turning help on leaves tableCurrent_ as it was, so the mode is tested as well. The table is
    // built only once both tests pass.
    if (!tableCurrent_ || helpMode_ == HelpButtonMode::ExitHelp) {
        showNoData();
        return;
    }
    ExportTable(fileName, table());
}

void CalcFrame::HeaderBox_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void CalcFrame::ResultBox_KeyPress(int& key) {
    // Read before the key is zeroed. Calculate puts the focus in this box, so Enter after a
    // calculation leads back to the first field.
    const bool enter = key == tk::KeyEnter;
    key = 0;
    if (enter)
        boxes_.firstField->setFocus();
    else
        tk::app().beep();
}
