// Fund menu: the investment manager's home screen, keeping the fund file, opening record
// entry, the record display and the current value report, and returning to the main menu.
#pragma once

#include <string>

#include "toolkit/forms.h"

class FundMenu : public tk::Form {
  public:
    FundMenu();
    void Form_Load() override;
    // The status box shows StatusLineText().
    void showStatusLine();

  private:
    void Loadfile_Click();
    void SaveFile_Click();
    void Display_Click();
    void SortRec_Click();
    void CompCurr_Click();
    void Help7_Click();
    void Editrec_Click();
    void Exitbutton_Click();

    // Shows the file chooser for a fund file (callMode as the chooser takes it); false when
    // it was cancelled.

    tk::Control* infoBox_ = nullptr;
};

// The file name and the counts of funds and records, as the fund menu's status box shows them.
std::string StatusLineText();
// Refreshes the fund menu's status box (nothing happens when the fund menu is not loaded).
void StatusLine();
