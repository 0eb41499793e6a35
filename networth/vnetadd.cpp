// Net worth entry grid: the names and values of one side of the statement, up to 30 rows.
#include "networth/vnetadd.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "networth/netfile.h"
#include "shell/entry.h"
#include "shell/vvaluein.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {

constexpr int kColumnRows = 15;  // rows 1..15 on the left, 16..30 on the right
constexpr int kShownWidth = 11;
constexpr int kNoInsertFrom = 29;  // a blank row goes in at rows 1 to 28
constexpr const char* kHelpCaption = "&Help";
constexpr const char* kExitHelpCaption = "E&xit Help";

const char* const kHelpText =
    "Load a file from disk or start a new file. Load Netsampl.TVN to try out the various "
    "features.\r\n\r\n"
    "To start new file. Enter the category names in first Column, in the second Column enter "
    "the Values. Enter the exact words Sub Total at the end of each group where you want it to "
    "appear in the Table.\r\n\r\n"
    "Empty rows not allowed, for a blank row enter a space in column one. (It's no longer "
    "empty).\r\n\r\n"
    "Names or Values can be changed at any time.\r\n\r\n"
    "Use Tab key or Mouse to move from line to line.";

std::string shownValue(const std::string& value) {
    return MaskCell(NetValue(value), kValueMask, kShownWidth);
}

}  // namespace

Assets::Assets(NetStatement& statement, NetSide side, std::function<void()> onLeave)
    : tk::Form("Assets", "Net Worth Entry Form", 0, 0, 25, 80),
      statement_(statement),
      side_(side),
      onLeave_(std::move(onLeave)) {
    action_ = &addLabel("Action", 1, 0, 1, 27, "");
    for (int k = 0; k < kNetRows; ++k) {
        const int row = 2 + k % kColumnRows;
        const int col = k < kColumnRows ? 0 : 39;
        tk::Control& name = addTextBox("Nname", row, col, 1, 27, "", false, k);
        name.onKeyPress = [this, k](int& key) { Nname_KeyPress(k, key); };
        name.onLostFocus = [this, k] { Nname_LostFocus(k); };
        names_[k] = &name;
        tk::Control& value = addTextBox("InAsset", row, col + 27, 1, 12, "", false, k);
        value.onKeyPress = [this, k](int& key) { InAsset_KeyPress(k, key); };
        value.onLostFocus = [this, k] { InAsset_LostFocus(k); };
        values_[k] = &value;
    }
    helpText_ = &addTextBox("HlpTxt", 18, 0, 4, 78, "", true);
    helpText_->visible = false;
    exit_ = &addButton("CurValOK", 22, 2, 1, 21, "E&xit to Net Worth");
    exit_->onClick = [this] { CurValOK_Click(); };
    help_ = &addButton("Help9", 22, 33, 1, 15, kHelpCaption);
    help_->onClick = [this] { Help9_Click(); };
    addButton("InsertBL", 22, 56, 1, 20, "&Insert Blank Line").onClick = [this] {
        InsertBL_Click();
    };
}

void Assets::Form_Load() {
    Table<std::string>& lines = statement_.NetLines;
    const int nameCol = NameCol();
    // Sub-totals are computed again on leaving.
    for (int row = 1; row <= kNetRows; ++row)
        if (IsSubTotalName(lines(row, nameCol))) lines(row, nameCol + 1).clear();
    action_->caption = side_ == NetSide::Liabilities ? " Liabilities" : " Assets";
    for (int k = 0; k < std::min(statement_.SideCount(side_), kNetRows); ++k) ShowRow(k);
    entering_ = false;
}

void Assets::ShowRow(int k) {
    const Table<std::string>& lines = statement_.NetLines;
    names_[k]->setText(lines(k + 1, NameCol()));
    values_[k]->setText(shownValue(lines(k + 1, NameCol() + 1)));
}

void Assets::StartEntry(tk::Control& box) {
    if (entering_) return;
    box.setText("");
    entering_ = true;
}

// A name is always typed anew; a double quote could not be kept in the file.
void Assets::Nname_KeyPress(int k, int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        values_[k]->setFocus();
        return;
    }
    if (key == '"') {
        key = 0;
        tk::app().beep();
        return;
    }
    StartEntry(*names_[k]);
}

void Assets::Nname_LostFocus(int k) {
    if (!entering_) return;
    statement_.NetLines(k + 1, NameCol()) = names_[k]->text();
    entering_ = false;
}

void Assets::InAsset_KeyPress(int k, int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        (k + 1 < kNetRows ? names_[k + 1] : exit_)->setFocus();
        return;
    }
    key = FilterAmountKey(key);
    StartEntry(*values_[k]);
}

void Assets::InAsset_LostFocus(int k) {
    if (!entering_) return;
    tk::Control& box = *values_[k];
    statement_.NetLines(k + 1, NameCol() + 1) = box.text();
    box.setText(shownValue(box.text()));
    entering_ = false;
}

void Assets::Help9_Click() {
    helpShown_ = !helpShown_;
    help_->caption = helpShown_ ? kExitHelpCaption : kHelpCaption;
    helpText_->setText(helpShown_ ? kHelpText : "");
    helpText_->visible = helpShown_;
}

void Assets::InsertBL_Click() {
    const std::optional<double> answer = askValue(
        side_ == NetSide::Liabilities ? ValueRequest::LiabilityLine : ValueRequest::AssetLine);
    // An empty reply or Cancel reads as 0; a half goes to the even neighbour.
    const double line = answer ? std::nearbyint(*answer) : 0;
    if (line < 1 || line >= kNoInsertFrom) return;
    const int at = static_cast<int>(line);
    int& count = statement_.SideCount(side_);
    const int last = count + 1;
    if (last > kNetRows) return;
    Table<std::string>& lines = statement_.NetLines;
    const int nameCol = NameCol();
    for (int row = last; row > at; --row) {
        lines(row, nameCol) = lines(row - 1, nameCol);
        lines(row, nameCol + 1) = lines(row - 1, nameCol + 1);
    }
    lines(at, nameCol) = "Blankline";
    lines(at, nameCol + 1).clear();
    for (int row = last; row >= at; --row) ShowRow(row - 1);
    count = last;
    names_[at - 1]->setFocus();
}

// Closes up the rows without a name and works out each group's sub-total. The rows are
// worked on a copy and the statement is built from it first: a sum beyond single precision
// fails here (the message comes from the event loop) with the grid open and every row as it
// was, instead of on the statement screen after the grid has gone.
void Assets::CurValOK_Click() {
    NetStatement edited = statement_;
    Table<std::string>& lines = edited.NetLines;
    const int nameCol = NameCol();
    const int valueCol = nameCol + 1;
    int kept = 0;
    float sum = 0;
    for (int row = 1; row <= kNetRows; ++row) {
        if (lines(row, nameCol).empty()) continue;
        ++kept;
        lines(kept, nameCol) = lines(row, nameCol);
        lines(kept, valueCol) = lines(row, valueCol);
        sum = toSingle(static_cast<double>(sum) + NetValue(lines(kept, valueCol)));
        if (IsSubTotalName(lines(kept, nameCol))) {
            lines(kept, valueCol) = SingleValueText(sum);
            sum = 0;
        }
    }
    for (int row = kept + 1; row <= kNetTotalsRow; ++row) {
        lines(row, nameCol).clear();
        lines(row, valueCol).clear();
    }
    edited.SideCount(side_) = kept;
    (void)SummarizeStatement(edited);
    edited.NetChanged = true;
    statement_ = std::move(edited);
    // Nothing of the grid is used once it is unloaded: the caller's step is taken out first.
    const std::function<void()> leave = onLeave_;
    unload();
    leave();
}
