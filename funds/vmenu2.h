// Fund menu: the investment manager's home screen, keeping the fund file, opening record
// entry, the record display and the current value report, and returning to the main menu.
#pragma once

#include <functional>
#include <string>

#include "funds/fundstore.h"
#include "toolkit/forms.h"

class FundMenu : public tk::Form {
  public:
    // backToMenu brings the main menu back when this one closes.
    explicit FundMenu(std::function<void()> backToMenu);
    void Form_Load() override;
    // The status box shows StatusLineText().
    void showStatusLine();
    // The funds and records the investment manager works on while this menu is open.
    FundSession& session() { return session_; }

  private:
    void Loadfile_Click();
    void SaveFile_Click();
    void Display_Click();
    void SortRec_Click();
    void CompCurr_Click();
    void Help7_Click();
    void Editrec_Click();
    void Exitbutton_Click();

    // Asked before unsaved records would be replaced or discarded: true when the user wants to
    // go back and save them first.
    bool GoBackToSave();
    // True, after the "No Records in Memory" message, when there is no record to work on.
    bool NoRecordsInMemory();

    std::function<void()> backToMenu_;
    FundSession session_;
    tk::Control* infoBox_ = nullptr;
};

// The file name and the counts of funds and records, as the fund menu's status box shows them:
// a name too long to leave room for the counts is shortened in its middle.
std::string StatusLineText(const FundSession& session);
