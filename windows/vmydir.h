// File chooser: picks the directory and name of a fund or net worth file for its caller.
//
// A caller sets CallMode (kChooseFundFile, kChooseNetWorthFile, or kChooseFundFileOrCsv: the
// fund files listed, and a name ending in .CSV taken as well, for the fund menu's Load, which
// imports such a file) and DialogTitle, loads "FileOpen", sets its CurFilNam caption, shows it
// modal, and on return reads CallMode (kChooserCancelled), DirChosen (ends in "/") and
// FileChosen. FileChosen is the bare name: a directory typed in front of it moves the lists
// there instead. Names are case-sensitive on this system, so an existing file that matches
// without regard to case is returned as it is spelled on disk; a new name is returned in upper
// case. Typed directories match without regard to case too.
#pragma once

#include <string>

#include "shell/numbers.h"
#include "toolkit/forms.h"

// The CallMode values a caller sets, and the one a Cancel answers with.
constexpr int kChooseFundFile = 1;
constexpr int kChooseNetWorthFile = 2;
constexpr int kChooseFundFileOrCsv = 3;
constexpr int kChooserCancelled = 6;

class FileOpen : public tk::Form {
  public:
    FileOpen();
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

    // The extension the caller's CallMode asks for ("" when any will do).
    std::string WantedExtension() const;
    void ShowFailure(const Failure& failure);
    // The drive list shows the drive holding a path, without moving the directory list.
    void FollowDrive(const std::string& path);
    // The directory list opens the entry highlighted in it (chosen though not yet opened).
    void OpenHighlightedDirectory();
    // A directory typed in front of a name moves the file list, and with it the other lists.
    void MoveListsTo(const std::string& dir);
    void Accept(const std::string& name);

    tk::Control* nameBox_ = nullptr;
    tk::Control* ok_ = nullptr;
    tk::Control* pathLabel_ = nullptr;
    tk::Control* files_ = nullptr;
    tk::Control* drives_ = nullptr;
    tk::Control* dirs_ = nullptr;
    bool followingDrive_ = false;
};
