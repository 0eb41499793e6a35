// File chooser: picks the folder and name of a fund or net worth file for its caller.
//
// chooseFile shows it modal and returns the choice, or no value after Cancel. The name is the
// bare name: a directory typed in front of it moves the lists there instead. Names are
// case-sensitive on this system, so an existing file that matches without regard to case is
// returned as it is spelled on disk; a new name is returned in upper case. Typed directories
// match without regard to case too.
#pragma once

#include <optional>
#include <string>

#include "shell/filechoice.h"
#include "shell/numbers.h"
#include "toolkit/forms.h"

// The files a chooser lists.
enum class FileKind { Fund, NetWorth };

struct FileRequest {
    std::string title = "";  // the dialog's caption
    FileKind kind = FileKind::Fund;
    std::string inMemory = "";  // the name of the file in memory, "" when none
    bool saving = false;        // a Save: the name box offers the file in memory, selected
    bool csvAllowed = false;    // a name ending in .CSV is taken as well (the fund menu's Load)
};

std::optional<FileChoice> chooseFile(FileRequest request);

class FileOpen : public tk::Form {
  public:
    FileOpen(FileRequest request, std::optional<FileChoice>& answer);
    void Form_Load() override;

  private:
    void drvOpenList_Change();
    void dirOpenList_Change();
    void filOpenList_Click();
    void filOpenList_DblClick();
    void filOpenList_PathChange();
    void filOpenList_PatternChange();
    void TxtOpenFile_KeyPress(int& key);
    void filOpenList_KeyPress(int& key);
    void Calc_Click();
    void Xbutton_Click();

    // The extension of the files the request asks for.
    std::string WantedExtension() const;
    void ShowFailure(const Failure& failure);
    // The drive list shows the drive holding a path, without moving the directory list.
    void FollowDrive(const std::string& path);
    // The directory list opens the entry highlighted in it (chosen though not yet opened).
    void OpenHighlightedDirectory();
    // A directory typed in front of a name moves the file list, and with it the other lists.
    void MoveListsTo(const std::string& dir);
    void Accept(const std::string& name);

    FileRequest request_;
    std::optional<FileChoice>& answer_;
    tk::Control* nameBox_ = nullptr;
    tk::Control* ok_ = nullptr;
    tk::Control* pathLabel_ = nullptr;
    tk::Control* files_ = nullptr;
    tk::Control* drives_ = nullptr;
    tk::Control* dirs_ = nullptr;
    bool followingDrive_ = false;
};
