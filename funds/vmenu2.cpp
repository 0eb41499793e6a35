// Fund menu: the investment manager's home screen, keeping the fund file, opening record
// entry, the record display and the current value report, and returning to the main menu.
#include "funds/vmenu2.h"

#include <functional>

#include "funds/fundfile.h"
#include "funds/fundimport.h"
#include "funds/fundsort.h"
#include "funds/vmodule.h"
#include "funds/vtexttbl.h"
#include "shell/csv.h"
#include "shell/entry.h"
#include "shell/filequestions.h"
#include "shell/numtext.h"
#include "shell/shared_state.h"
#include "toolkit/app.h"
#include "windows/vmydir.h"

namespace {

// True, after the "No Records in Memory" message, when the store holds no record to work on.
bool NoRecordsInMemory() {
    if (!state().RecText(1, ColTypeCode).empty()) return false;
    tk::app().msgBox("No Records in Memory", tk::MbOk, "Help");
    return true;
}

// Asked before unsaved records would be replaced or discarded; true when the user wants to go
// back and save them first. Esc goes back too: it never throws work away.
bool GoBackToSave() {
    const SharedState& s = state();
    return s.FileChanged == 1 && s.RecCount != 0 &&
           WantsToSaveFirst(s.CurFileName, "Want to go back and save it to Disk?");
}

void addCommand(tk::Form& form, std::string name, int row, int col, std::string caption,
                std::function<void()> click) {
    form.addButton(std::move(name), row, col, 3, 24, std::move(caption)).onClick = std::move(click);
}
}  // namespace

FundMenu::FundMenu() : tk::Form("FundMenu", "Fund Management ", 0, 0, 25, 80) {
    addCommand(*this, "Loadfile", 1, 1, "&Load a File from Disk", [this] { Loadfile_Click(); });
    addCommand(*this, "SaveFile", 1, 53, "&Save File to Disk", [this] { SaveFile_Click(); });
    addCommand(*this, "Display", 4, 1, "&Display Data", [this] { Display_Click(); });
    addCommand(*this, "SortRec", 4, 53, "S&ort Records", [this] { SortRec_Click(); });
    addCommand(*this, "CompCurr", 7, 1, "&Compute Current Value", [this] { CompCurr_Click(); });
    addCommand(*this, "Help7", 7, 53, "&Help", [this] { Help7_Click(); });
    addCommand(*this, "Editrec", 10, 1, "&Add and Edit Records", [this] { Editrec_Click(); });
    addCommand(*this, "Exitbutton", 10, 53, "E&xit to Main Menu", [this] { Exitbutton_Click(); });
    addLabel("Label1", 19, 31, 1, 15, "  Information");
    addFrame("Frame1", 20, 15, 3, 47, "");
    infoBox_ = &addLabel("InfoBox", 21, 16, 1, 45, "  Status Box");
}

void FundMenu::Form_Load() {
    showStatusLine();
    CreateFundStore();
}

// A .CSV file is imported into the funds in memory instead of replacing them, so only a fund
// file's name is followed by the question about unsaved records.
void FundMenu::Loadfile_Click() {
    const std::optional<FileChoice> chosen =
        chooseFile({.title = "Load a File", .inMemory = state().CurFileName, .csvAllowed = true});
    if (!chosen) {
        state().CallMode = kNoRequest;
        return;
    }
    if (chosen->csv) {
        RunImportCommand(chosen->path());
        StatusLine();
        return;
    }
    if (GoBackToSave()) {
        state().CallMode = kNoRequest;
        return;
    }
    RunLoadCommand(*chosen);
    StatusLine();
}

// Saving again to the file in memory asks nothing; over any other file, No writes nothing.
void FundMenu::SaveFile_Click() {
    constexpr const char* kSaveTitle = "Save a File";
    const SharedState& s = state();
    if (!NoRecordsToSave()) {
        const std::optional<FileChoice> chosen =
            chooseFile({.title = kSaveTitle, .inMemory = s.CurFileName, .saving = true});
        if (chosen && MayReplaceFile(chosen->path(), s.CurFilePath, kSaveTitle))
            RunSaveCommand(*chosen);
    }
    StatusLine();
    state().CallMode = kNoRequest;
}

void FundMenu::Display_Click() {
    if (NoRecordsInMemory()) return;
    SharedState& s = state();
    s.CallMode = kShowRecords;
    tk::app().showModal("FunChose");
    if (s.FundChoice != 0) tk::app().show("Table");
}

void FundMenu::SortRec_Click() {
    // Seen only while a long sort runs; the status line replaces it.
    infoBox_->caption = "Sorting Funds and Records.";
    if (SortFundStore() == SortResult::BadDate) ShowSortError();
    StatusLine();
}

void FundMenu::CompCurr_Click() {
    if (NoRecordsInMemory()) return;
    SharedState& s = state();
    s.CallMode = kNoRequest;
    EmptyFundCheck();
    if (s.CallMode != kEmptyFund) tk::app().show("CurrValue");
}

void FundMenu::Help7_Click() {
    tk::app().msgBox(
        "To use all commands you must have a file in memory.\r\n\r\n"
        "Go to Add and Edit Records or Load a File from Disk.\r\n\r\n"
        "There is a sample file in the package called Dtasampl.TVS.\r\n"
        "Load it and try all the various features.",
        tk::MbOk, "Help");
}

void FundMenu::Editrec_Click() {
    tk::app().show("RecordEntry");
}

void FundMenu::Exitbutton_Click() {
    if (GoBackToSave()) return;
    DiscardFundStore();
    tk::app().show("Menu");
    unload();
}

std::string StatusLineText() {
    const SharedState& s = state();
    return s.CurFileName + "    Funds =" + messageText(s.ItemCount, NumKind::Integer) +
           "    Records =" + messageText(s.RecCount, NumKind::Integer);
}

void FundMenu::showStatusLine() {
    infoBox_->caption = StatusLineText();
}

void StatusLine() {
    if (auto* menu = dynamic_cast<FundMenu*>(tk::app().findForm("FundMenu")))
        menu->showStatusLine();
}
