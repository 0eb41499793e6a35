// Net worth statement: assets and liabilities side by side with their totals and the net
// worth, kept in a net worth file and printed as a statement.
#include "networth/vnetshow.h"

#include <algorithm>
#include <optional>

#include "networth/netexport.h"
#include "networth/netfile.h"
#include "networth/vnetadd.h"
#include "shell/entry.h"
#include "shell/export.h"
#include "shell/filequestions.h"
#include "shell/masks.h"
#include "shell/printjob.h"
#include "shell/shared_state.h"
#include "toolkit/app.h"
#include "windows/vmydir.h"

namespace {

constexpr const char* kNetMask = "$#,###,###.00";

// True, after the message, when the statement has no row to save or export.
bool NothingToSave() {
    const SharedState& s = state();
    if (s.AssetCount != 0 || s.LiabCount != 0) return false;
    tk::app().msgBox("No Records to Save", tk::MbOk, "Help");
    return true;
}

// Asked before edited rows would be dropped; true when the user wants to go back and save them.
// Esc answers as Yes does: it never throws work away.
bool GoBackToSave() {
    const SharedState& s = state();
    return s.NetChanged == 1 && (s.AssetCount != 0 || s.LiabCount != 0) &&
           WantsToSaveFirst(s.NetFileName, "Do you want to save it to Disk?.");
}

std::string cut(const std::string& text, std::size_t width) {
    return text.substr(0, width);
}

std::string printedValue(const std::string& value) {
    return MaskCell(NetValue(value), kValueMask, 12);
}

// One row of each side; the line stays open when the liability has no value, so the next
// tab stop ends it.
void printRow(PrintComposer& out, int row) {
    const Table<std::string>& lines = state().NetLines;
    out.at(2, cut(lines(row, ColAssetName), 25));
    if (!lines(row, ColAssetValue).empty()) out.at(28, printedValue(lines(row, ColAssetValue)));
    out.at(42, cut(lines(row, ColLiabName), 25));
    if (!lines(row, ColLiabValue).empty()) {
        out.at(67, printedValue(lines(row, ColLiabValue)));
        out.endLine();
    }
}

void printStatement(PrintComposer& out, const std::optional<std::string>& header) {
    const SharedState& s = state();
    out.item("\r\n\r\n\r\n");
    out.endLine();
    if (header) out.at(2, *header);
    out.title(28, "NET WORTH STATEMENT");
    out.endLine();
    out.row({{2, "ASSETS"}, {42, "LIABILITIES"}});
    out.row({{2, "------"}, {42, "-----------"}});
    const int rows = std::max(s.AssetCount, s.LiabCount);
    for (int row = 1; row <= rows; ++row) printRow(out, row);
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
        EditSide_Click(kEditAssets);
    };
    addButton("EditLiab", 22, 35, 1, 18, "Edit Lia&bilities").onClick = [this] {
        EditSide_Click(kEditLiabilities);
    };
    addButton("SaveNet", 22, 55, 1, 11, "&Save File").onClick = [this] { SaveNet_Click(); };
    addButton("Loadnet", 22, 67, 1, 11, "&Load File").onClick = [this] { Loadnet_Click(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void DispNet::Form_Load() {
    BuildStatement();
}

void DispNet::BuildStatement() {
    SharedState& s = state();
    const NetStatement statement = BuildNetStatement(s.NetLines, s.AssetCount, s.LiabCount);
    assets_->setText(statement.assets.text);
    liabilities_->setText(statement.liabilities.text);
    tk::Control& netLabel = *net_;
    // Sized to its text, up to the frame; a net worth longer than that shows as "*".
    const std::string net = formatMask(statement.net, kNetMask);
    const std::size_t room = static_cast<std::size_t>(clientCols() - netLabel.col);
    netLabel.caption = net.size() <= room ? net : std::string(room, '*');
    netLabel.width = static_cast<int>(netLabel.caption.size());
    s.NetLines(kNetTotalsRow, ColAssetValue) = SingleValueText(statement.assets.total);
    s.NetLines(kNetTotalsRow, ColLiabValue) = SingleValueText(statement.liabilities.total);
    s.ReportText.redim(3);
}

// The statements are read-only.
void DispNet::StatementBox_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

// The grid shows this screen again, with a fresh Load, when the user leaves it.
void DispNet::EditSide_Click(int callMode) {
    state().CallMode = callMode;
    tk::app().show("Assets");
    unload();
}

void DispNet::Loadnet_Click() {
    if (GoBackToSave()) return;
    SharedState& s = state();
    const std::optional<FileChoice> chosen =
        chooseFile({.title = "Load a File", .kind = FileKind::NetWorth, .inMemory = s.NetFileName});
    if (chosen && !LoadNetFile(chosen->path(), chosen->name))
        tk::app().msgBox(kNetLoadErrorText, tk::MbOk, "Load Error");
    s.CallMode = kNoRequest;
    BuildStatement();
    assets_->setFocus();
}

// Saving again to the file in memory asks nothing; over any other file, No writes nothing.
void DispNet::SaveNet_Click() {
    constexpr const char* kSaveTitle = "Save File";
    SharedState& s = state();
    s.CallMode = kNoRequest;
    if (NothingToSave()) return;
    const std::optional<FileChoice> chosen = chooseFile({.title = kSaveTitle,
                                                         .kind = FileKind::NetWorth,
                                                         .inMemory = s.NetFileName,
                                                         .saving = true});
    if (chosen && MayReplaceFile(chosen->path(), s.NetFilePath, kSaveTitle) &&
        !SaveNetFile(chosen->path(), chosen->name))
        tk::app().msgBox(chosen->name + kNetSaveErrorSuffix, tk::MbOk, "Save Error");
    s.CallMode = kNoRequest;
    assets_->setFocus();
}

void DispNet::Exit1_Click() {
    SharedState& s = state();
    if (GoBackToSave()) return;
    // Nothing of this statement outlives the screen, not even a changed flag of rows that
    // were all emptied: the next opening starts clean.
    s.NetChanged = 0;
    s.NetFileName.clear();
    s.NetFilePath.clear();
    s.AssetCount = 0;
    s.LiabCount = 0;
    s.ReportText.erase();
    s.PrintText.erase();
    s.NetLines.erase();
    unload();
}

void DispNet::Form_ExportKey() {
    if (!NothingToSave()) ExportTable(kNetWorthCsvName, NetWorthTable());
}

void DispNet::Printr_Click() {
    std::optional<std::string> header;
    RunPrintJob(
        [&header] {
            header = AskPrintoutHeader();
            return true;
        },
        [&header](PrintComposer& out) { printStatement(out, header); });
}
