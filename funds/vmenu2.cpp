// Fund menu: the investment manager's home screen, keeping the fund file, opening record
// entry, the record display and the current value report, and returning to the main menu.
#include "funds/vmenu2.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "funds/fundfile.h"
#include "funds/fundimport.h"
#include "funds/fundsort.h"
#include "funds/vchosfun.h"
#include "funds/vfcurval.h"
#include "funds/vmodule.h"
#include "funds/vrecedit.h"
#include "funds/vtexttbl.h"
#include "shell/filequestions.h"
#include "shell/numtext.h"
#include "toolkit/app.h"
#include "windows/vmydir.h"

namespace {

constexpr std::size_t kStatusColumns = 45;  // the status box's width

void addCommand(tk::Form& form, std::string name, int row, int col, std::string caption,
                std::function<void()> click) {
    form.addButton(std::move(name), row, col, 3, 24, std::move(caption)).onClick = std::move(click);
}
}  // namespace

FundMenu::FundMenu(std::function<void()> backToMenu)
    : tk::Form("FundMenu", "Fund Management ", 0, 0, 25, 80), backToMenu_(std::move(backToMenu)) {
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
    infoBox_ = &addLabel("InfoBox", 21, 16, 1, static_cast<int>(kStatusColumns), "  Status Box");
}

void FundMenu::Form_Load() {
    showStatusLine();
}

bool FundMenu::NoRecordsInMemory() {
    if (!session_.store.noRecords()) return false;
    tk::app().msgBox("No Records in Memory", tk::MbOk, "Help");
    return true;
}

// Esc goes back too: it never throws work away.
bool FundMenu::GoBackToSave() {
    return session_.FileChanged && session_.store.RecCount != 0 &&
           WantsToSaveFirst(session_.CurFile.name, "Want to go back and save it to Disk?");
}

// A .CSV file is imported into the funds in memory instead of replacing them, so only a fund
// file's name is followed by the question about unsaved records.
void FundMenu::Loadfile_Click() {
    const std::optional<FileChoice> chosen =
        chooseFile({.title = "Load a File", .inMemory = session_.CurFile.name, .csvAllowed = true});
    if (!chosen) return;
    if (chosen->csv) {
        RunImportCommand(session_, chosen->path());
        showStatusLine();
        return;
    }
    if (GoBackToSave()) return;
    RunLoadCommand(session_, *chosen);
    showStatusLine();
}

// Saving again to the file in memory asks nothing; over any other file, No writes nothing.
void FundMenu::SaveFile_Click() {
    constexpr const char* kSaveTitle = "Save a File";
    if (!NoRecordsToSave(session_.store)) {
        const std::optional<FileChoice> chosen =
            chooseFile({.title = kSaveTitle, .inMemory = session_.CurFile.name, .saving = true});
        if (chosen && MayReplaceFile(chosen->path(), session_.CurFile.path(), kSaveTitle))
            RunSaveCommand(session_, *chosen);
    }
    showStatusLine();
}

void FundMenu::Display_Click() {
    if (NoRecordsInMemory()) return;
    if (const std::optional<int> fund = chooseFund(session_.store))
        tk::app().show(std::make_unique<TextTable>(session_, *this, *fund));
}

void FundMenu::SortRec_Click() {
    // Seen only while a long sort runs; the status line replaces it.
    infoBox_->caption = "Sorting Funds and Records.";
    if (SortFundStore(session_) == SortResult::BadDate) ShowSortError();
    showStatusLine();
}

void FundMenu::CompCurr_Click() {
    if (NoRecordsInMemory()) return;
    if (!EmptyFundCheck(session_.store))
        tk::app().show(std::make_unique<CurrValue>(session_, *this));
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
    tk::app().show(std::make_unique<RecordEntry>(session_, *this, [this] { showStatusLine(); }));
}

void FundMenu::Exitbutton_Click() {
    if (GoBackToSave()) return;
    backToMenu_();
    unload();
}

std::string StatusLineText(const FundSession& session) {
    const FundStore& s = session.store;
    const std::string counts = "    Funds =" + messageText(s.ItemCount, NumKind::Integer) +
                               "    Records =" + messageText(s.RecCount, NumKind::Integer);
    // The counts always show: a name too long for the rest of the box loses its middle, so
    // both its start and its extension stay. The code page has no ellipsis glyph.
    constexpr std::string_view kCut = "...";
    const std::size_t room = kStatusColumns - std::min(counts.size(), kStatusColumns);
    const std::string& name = session.CurFile.name;
    if (name.size() <= room) return name + counts;
    if (room <= kCut.size()) return counts;
    const std::size_t kept = room - kCut.size();
    const std::size_t head = kept / 2;
    return name.substr(0, head).append(kCut).append(name, name.size() - (kept - head)) + counts;
}

void FundMenu::showStatusLine() {
    infoBox_->caption = StatusLineText(session_);
}
