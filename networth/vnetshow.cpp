// Net worth statement: assets and liabilities side by side with their totals and the net
// worth, kept in a net worth file and printed as a statement.
#include "networth/vnetshow.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "networth/netexport.h"
#include "networth/netfile.h"
#include "networth/vnetadd.h"
#include "shell/entry.h"
#include "shell/export.h"
#include "shell/filequestions.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "toolkit/app.h"
#include "windows/vmydir.h"

namespace {

constexpr const char* kNetMask = "$#,###,###.00";

std::string cut(const std::string& text, std::size_t width) {
    return text.substr(0, width);
}

std::string printedValue(const std::string& value) {
    return MaskCell(NetValue(value), kValueMask, 12);
}

// One row of each side; the line stays open when the liability has no value, so the next
// tab stop ends it.
void printRow(PrintComposer& out, const Table<std::string>& lines, int row) {
    out.at(2, cut(lines(row, ColAssetName), 25));
    if (!lines(row, ColAssetValue).empty()) out.at(28, printedValue(lines(row, ColAssetValue)));
    out.at(42, cut(lines(row, ColLiabName), 25));
    if (!lines(row, ColLiabValue).empty()) {
        out.at(67, printedValue(lines(row, ColLiabValue)));
        out.endLine();
    }
}

void printStatement(PrintComposer& out, const NetStatement& s,
                    const std::optional<std::string>& header) {
    out.item("\r\n\r\n\r\n");
    out.endLine();
    if (header) out.at(2, *header);
    out.title(28, "NET WORTH STATEMENT");
    out.endLine();
    out.row({{2, "ASSETS"}, {42, "LIABILITIES"}});
    out.row({{2, "------"}, {42, "-----------"}});
    const int rows = std::max(s.AssetCount, s.LiabCount);
    for (int row = 1; row <= rows; ++row) printRow(out, s.NetLines, row);
    out.blank(2);
    const std::string& assets = s.NetLines(kNetTotalsRow, ColAssetValue);
    const std::string& liabilities = s.NetLines(kNetTotalsRow, ColLiabValue);
    out.row({{2, "Total Assets"},
             {28, printedValue(assets)},
             {42, "Total Liabilities"},
             {67, printedValue(liabilities)}});
    out.blank(2);
    const float net = toSingle(NetValue(assets) - NetValue(liabilities));
    out.at(30, "Net Worth =" + MaskCell(net, kValueMask, 14));
    out.endLine();
}

}  // namespace

DispNet::DispNet() : tk::Form("DispNet", "Net Worth Statement", 0, 0, 25, 80) {
    addLabel("Label1", 1, 0, 1, 38, " Assets");
    addLabel("Label2", 1, 39, 1, 39, " Liabilities");
    // 39 columns, so that its lines show the same 38 characters as the liabilities box's.
    assets_ = &addTextBox("Asset", 2, 0, 17, 39, "", true);
    liabilities_ = &addTextBox("Liab", 2, 39, 17, 39, "", true);
    for (tk::Control* box : {assets_, liabilities_})
        box->onKeyPress = [this](int& key) { StatementBox_KeyPress(key); };
    addLabel("Label3", 20, 26, 1, 14, " Net Worth  =");
    net_ = &addLabel("Net", 20, 40, 1, 1, "");
    addButton("Exit1", 22, 0, 1, 8, "E&xit").onClick = [this] { Exit1_Click(); };
    addButton("Printr", 22, 9, 1, 9, "&Printer").onClick = [this] { Printr_Click(); };
    addButton("EditAss", 22, 20, 1, 13, "Edit &Assets").onClick = [this] {
        EditSide_Click(NetSide::Assets);
    };
    addButton("EditLiab", 22, 35, 1, 18, "Edit Lia&bilities").onClick = [this] {
        EditSide_Click(NetSide::Liabilities);
    };
    addButton("SaveNet", 22, 55, 1, 11, "&Save File").onClick = [this] { SaveNet_Click(); };
    addButton("Loadnet", 22, 67, 1, 11, "&Load File").onClick = [this] { Loadnet_Click(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void DispNet::Form_Load() {
    BuildStatement();
}

void DispNet::BuildStatement() {
    const NetSummary summary = SummarizeStatement(statement_);
    assets_->setText(summary.assets.text);
    liabilities_->setText(summary.liabilities.text);
    tk::Control& netLabel = *net_;
    // Sized to its text, up to the frame; a net worth longer than that shows as "*".
    const std::string net = formatMask(summary.net, kNetMask);
    const std::size_t room = static_cast<std::size_t>(clientCols() - netLabel.col);
    netLabel.caption = net.size() <= room ? net : std::string(room, '*');
    netLabel.width = static_cast<int>(netLabel.caption.size());
    Table<std::string>& lines = statement_.NetLines;
    lines(kNetTotalsRow, ColAssetValue) = SingleValueText(summary.assets.total);
    lines(kNetTotalsRow, ColLiabValue) = SingleValueText(summary.liabilities.total);
}

// The statements are read-only.
void DispNet::StatementBox_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

bool DispNet::NothingToSave() {
    if (!statement_.empty()) return false;
    tk::app().msgBox("No Records to Save", tk::MbOk, "Help");
    return true;
}

// Esc answers as Yes does: it never throws work away.
bool DispNet::GoBackToSave() {
    return statement_.NetChanged && !statement_.empty() &&
           WantsToSaveFirst(statement_.file.name, "Do you want to save it to Disk?.");
}

// The grid covers this screen while it edits the rows in place.
void DispNet::EditSide_Click(NetSide side) {
    tk::app().show(std::make_unique<Assets>(statement_, side, [this] { Grid_Leave(); }));
}

void DispNet::Grid_Leave() {
    assets_->setText("");
    liabilities_->setText("");
    BuildStatement();
    assets_->setFocus();
}

void DispNet::Loadnet_Click() {
    if (GoBackToSave()) return;
    const std::optional<FileChoice> chosen = chooseFile(
        {.title = "Load a File", .kind = FileKind::NetWorth, .inMemory = statement_.file.name});
    if (chosen && !LoadNetFile(statement_, *chosen))
        tk::app().msgBox(kNetLoadErrorText, tk::MbOk, "Load Error");
    BuildStatement();
    assets_->setFocus();
}

// Saving again to the file in memory asks nothing; over any other file, No writes nothing.
void DispNet::SaveNet_Click() {
    constexpr const char* kSaveTitle = "Save File";
    if (NothingToSave()) return;
    const std::optional<FileChoice> chosen = chooseFile({.title = kSaveTitle,
                                                         .kind = FileKind::NetWorth,
                                                         .inMemory = statement_.file.name,
                                                         .saving = true});
    if (chosen && MayReplaceFile(chosen->path(), statement_.file.path(), kSaveTitle) &&
        !SaveNetFile(statement_, *chosen))
        tk::app().msgBox(chosen->name + kNetSaveErrorSuffix, tk::MbOk, "Save Error");
    assets_->setFocus();
}

// Nothing of this statement outlives the screen, not even a changed flag of rows that were
// all emptied: the next opening starts clean.
void DispNet::Exit1_Click() {
    if (!GoBackToSave()) unload();
}

void DispNet::Form_ExportKey() {
    if (!NothingToSave()) ExportTable(kNetWorthCsvName, NetWorthTable(statement_));
}

void DispNet::Printr_Click() {
    std::optional<std::string> header;
    RunPrintJob(
        [&header] {
            header = AskPrintoutHeader();
            return true;
        },
        [this, &header](PrintComposer& out) { printStatement(out, statement_, header); });
}
