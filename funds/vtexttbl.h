// Table window: the records of one fund or of all funds in pages of 50 with totals, the
// average cost and a single fund's current value; also shows the current value report.
//
// Shown by name while CallMode is kShowRecords (the fund menu's Display command), the window
// fills itself from its Load with the first page of the records of FundChoice. Shown with any
// other CallMode it stays empty for its caller to fill (the current value report writes
// NameHdr, Header5, TextBox and PrintText(1)).
#pragma once

#include <string>

#include "shell/numbers.h"
#include "toolkit/forms.h"

// The CallMode of the fund menu's Display command, and the one the window sets itself while its
// Next Page shows the following page.
constexpr int kShowRecords = 2;
constexpr int kNextPage = 8;

// The form "Table" (the class is not named Table: that name is the shared-state table type).
class TextTable : public tk::Form {
  public:
    TextTable();
    void Form_Load() override;

  private:
    void RecordDisplay();
    void AppendRecord(int r, std::string& screen);
    void ShowPageFull(const std::string& screen, int lastRecord);
    void ShowTotals(std::string& screen);
    void CurrentValue();
    void Box_KeyPress(int& key);
    void DrwGraph_Click();
    void Continue_Click();
    void Printr_Click();
    void ExitBut_Click();
    void Form_ExportKey();

    bool recordDisplay_ = false;  // showing records, not the current value report
    tk::Control* nameHdr_ = nullptr;
    tk::Control* header_ = nullptr;
    tk::Control* box_ = nullptr;
    tk::Control* graph_ = nullptr;
    tk::Control* next_ = nullptr;
    // Opened by the Display command: DrwGraph reads "&Current Value" and asks for a price.
    bool offersCurrentValue_ = false;
};
