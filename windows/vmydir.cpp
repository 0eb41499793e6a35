// File chooser: picks the folder and name of a fund or net worth file for its caller.
#include "windows/vmydir.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>

#include "shell/csv.h"
#include "toolkit/app.h"
#include "toolkit/files.h"

namespace {

std::string upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

bool sameWithoutCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

// From the first "." to the end, "" when there is none.
std::string_view extensionOf(std::string_view name) {
    const auto dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

bool hasWildcard(std::string_view name) {
    return name.find_first_of("*?") != name.npos;
}

// A directory of dir named as typed, or else one whose name matches without regard to case
// (the first in order); the typed name when there is none, so the listing reports it.
std::string ownDirectorySpelling(const std::string& dir, const std::string& name) {
    if (tk::isDirectory(dir + "/" + name)) return name;
    try {
        for (const auto& sub : tk::subdirectories(dir))
            if (sameWithoutCase(sub, name)) return sub;
    } catch (const Failure&) {
        // An unreadable directory: the typed name stands and the move reports the failure.
    }
    return name;
}

// A typed directory, relative to the directory list's path unless it starts at the root.
// Directories match without regard to case, as file names do.
std::string resolveDirectory(const std::string& base, const std::string& typed) {
    const std::filesystem::path full = (std::filesystem::path(base) / typed).lexically_normal();
    std::filesystem::path dir = full.root_path();
    for (const auto& part : full.relative_path())
        if (!part.empty()) dir /= ownDirectorySpelling(dir.string(), part.string());
    std::string text = dir.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// Fails with the listing's own text before a list is moved to a directory it cannot read,
// so that the lists never stand on a path they could not show.
void checkListable(const std::string& dir) {
    (void)tk::subdirectories(dir);
}

// An existing file of dir with that name regardless of case keeps its own spelling (an exact
// match first); a new name is given in upper case.
std::string ownSpelling(const std::string& dir, const std::string& name) {
    const auto files = tk::matchingFiles(dir, "*");
    if (std::find(files.begin(), files.end(), name) != files.end()) return name;
    for (const auto& file : files)
        if (sameWithoutCase(file, name)) return file;
    return upper(name);
}

}  // namespace

std::optional<FileChoice> chooseFile(FileRequest request) {
    std::optional<FileChoice> answer;
    tk::app().showModal(std::make_unique<FileOpen>(std::move(request), answer));
    return answer;
}

FileOpen::FileOpen(FileRequest request, std::optional<FileChoice>& answer)
    : tk::Form("FileOpen", "", 1, 19, 18, 44), request_(std::move(request)), answer_(answer) {
    addLabel("Label1", 1, 1, 1, 23, " File Name in Memory:");
    addLabel("CurFilNam", 1, 24, 1, 17, request_.inMemory);
    nameBox_ = &addTextBox("TxtOpenFile", 3, 1, 1, 17);
    nameBox_->onKeyPress = [this](int& key) { TxtOpenFile_KeyPress(key); };
    ok_ = &addButton("Calc", 3, 20, 1, 10, "&OK");
    ok_->onClick = [this] { Calc_Click(); };
    addButton("Xbutton", 3, 31, 1, 10, "&Cancel").onClick = [this] { Xbutton_Click(); };
    pathLabel_ = &addLabel("lblOpenPath", 5, 1, 1, 40, "");
    files_ = &addFileList("filOpenList", 6, 1, 9, 19);
    files_->onClick = [this] { filOpenList_Click(); };
    files_->onKeyPress = [this](int& key) { filOpenList_KeyPress(key); };
    files_->onDblClick = [this] { filOpenList_DblClick(); };
    files_->onPathChange = [this] { filOpenList_PathChange(); };
    files_->onPatternChange = [this] { filOpenList_PatternChange(); };
    drives_ = &addDriveList("drvOpenList", 6, 22, 19);
    drives_->onChange = [this] { drvOpenList_Change(); };
    dirs_ = &addDirList("dirOpenList", 7, 22, 8, 19);
    dirs_->onChange = [this] { dirOpenList_Change(); };
}

void FileOpen::Form_Load() {
    pathLabel_->caption = dirs_->path;
    caption = request_.title;
    const std::string pattern = "*" + WantedExtension();
    files_->setPattern(pattern);
    // A Save offers the file in memory, so Save and then Enter writes it again.
    const bool offer = request_.saving && !request_.inMemory.empty();
    nameBox_->setText(offer ? request_.inMemory : pattern);
}

std::string FileOpen::WantedExtension() const {
    return request_.kind == FileKind::NetWorth ? ".TVN" : ".TVS";
}

void FileOpen::ShowFailure(const Failure& failure) {
    tk::app().msgBox(failure.text(), tk::MbOk, caption);
}

void FileOpen::FollowDrive(const std::string& path) {
    const std::string drive = tk::driveHolding(path, drives_->items);
    if (drive == drives_->drive) return;
    followingDrive_ = true;
    drives_->setDrive(drive);
    followingDrive_ = false;
}

void FileOpen::drvOpenList_Change() {
    if (followingDrive_) return;
    const std::string drive = drives_->drive;
    try {
        checkListable(drive);
        dirs_->setPath(drive);
    } catch (const Failure& failure) {
        ShowFailure(failure);
        FollowDrive(dirs_->path);
    }
}

void FileOpen::dirOpenList_Change() {
    const std::string path = dirs_->path;
    try {
        if (files_->path != path) files_->setPath(path);
        pathLabel_->caption = path;
        nameBox_->setText(files_->pattern);
    } catch (const Failure& failure) {
        ShowFailure(failure);
        nameBox_->setFocus();
    }
}

void FileOpen::filOpenList_Click() {
    if (files_->listIndex() >= 0) nameBox_->setText(files_->items[files_->listIndex()]);
}

void FileOpen::filOpenList_DblClick() {
    nameBox_->setFocus();
}

void FileOpen::filOpenList_PathChange() {
    try {
        if (dirs_->path != files_->path) {
            checkListable(files_->path);
            dirs_->setPath(files_->path);
        }
        FollowDrive(files_->path);
    } catch (const Failure& failure) {
        ShowFailure(failure);
        FollowDrive(dirs_->path);
        files_->setPath(dirs_->path);
    }
}

// Matching is without regard to case; the pattern is shown as the user expects it.
void FileOpen::filOpenList_PatternChange() {
    files_->pattern = upper(files_->pattern);
}

// Enter in the name box confirms the name, as OK does. The box selects its text whenever it
// gets the focus, so the first character typed replaces the pattern or name shown there.
void FileOpen::TxtOpenFile_KeyPress(int& key) {
    if (key != tk::KeyEnter) return;
    key = 0;
    Calc_Click();
}

// Enter on a highlighted file takes it, as OK does with that name in the name box.
void FileOpen::filOpenList_KeyPress(int& key) {
    if (key != tk::KeyEnter) return;
    key = 0;
    if (files_->listIndex() < 0) return;
    filOpenList_Click();
    Calc_Click();
}

void FileOpen::Calc_Click() {
    // The name box turns to upper case first. An existing file still keeps its own spelling
    // (ownSpelling), a file picked from the list is taken as listed, and a typed directory
    // is looked up as typed, so that of two differing only in case the one typed is found.
    const std::string typed = nameBox_->text();
    nameBox_->setText(upper(typed));
    const auto slash = typed.rfind('/');
    const std::string dirPart = slash == std::string::npos ? ""
                                : slash == 0               ? "/"
                                                           : typed.substr(0, slash);
    const std::string name = upper(slash == std::string::npos ? typed : typed.substr(slash + 1));
    const std::string wanted = WantedExtension();
    const std::string_view extension = extensionOf(name);
    const bool csv = request_.csvAllowed && IsCsvFileName(name);
    if (!sameWithoutCase(extension, wanted) && !csv) {
        tk::app().msgBox("Check Name", tk::MbOk, caption);
        return;
    }
    try {
        ok_->setFocus();
        OpenHighlightedDirectory();
        const bool picked = files_->listIndex() >= 0 && files_->items[files_->listIndex()] == typed;
        if (!picked) {
            if (!dirPart.empty()) MoveListsTo(resolveDirectory(dirs_->path, dirPart));
            if (hasWildcard(name)) {
                // A pattern is not a file: the list shows it and the dialog waits for a name.
                files_->setPattern(name);
                nameBox_->setText(files_->pattern);
                nameBox_->setFocus();
                return;
            }
        }
        Accept(picked ? typed : name);
    } catch (const Failure& failure) {
        // A directory that cannot be reached: the dialog stays open for another try rather
        // than handing the caller a name that leads nowhere.
        ShowFailure(failure);
        nameBox_->setFocus();
    }
}

void FileOpen::OpenHighlightedDirectory() {
    if (dirs_->listIndex() < 0) return;
    const std::string highlighted = dirs_->itemPaths[dirs_->listIndex()];
    if (highlighted == dirs_->path) return;
    checkListable(highlighted);
    dirs_->setPath(highlighted);
}

void FileOpen::MoveListsTo(const std::string& dir) {
    checkListable(dir);
    files_->setPath(dir);
}

void FileOpen::Accept(const std::string& name) {
    const std::string dir = dirs_->path;
    answer_ = FileChoice{dir.ends_with('/') ? dir : dir + "/", ownSpelling(dir, name),
                         request_.csvAllowed && IsCsvFileName(name)};
    unload();
}

void FileOpen::Xbutton_Click() {
    answer_.reset();
    unload();
}
