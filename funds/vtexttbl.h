// Table window: the records of one fund or of all funds in pages of 50 with totals, the
// average cost and a single fund's current value; also shows the current value report.
//
// Shown by name while CallMode is kShowRecords (the fund menu's Display command), the window
// fills itself from its Load with the first page of the records of FundChoice. Shown with any
// other CallMode it stays empty until its caller hands it a report (showReport).
#pragma once

#include <string>

#include "funds/fundstore.h"
#include "shell/csv.h"
#include "shell/numbers.h"
#include "toolkit/forms.h"

// The CallMode of the fund menu's Display command.
constexpr int kShowRecords = 2;

// A page of text the window shows: the title over it, the column headings, the text in its
// box and the text its To Printer prints.
struct TableText {
    std::string title;
    std::string headings;
    std::string screen;
    std::string print;
};

// The form "Table" (the class is not named Table: that name is the checked table type).
class TextTable : public tk::Form {
  public:
    explicit TextTable(FundSession& session);
    void Form_Load() override;
    // Shows a report made elsewhere (the current value report), and the table Ctrl+E exports.
    void showReport(const TableText& report, CsvTable exported);

  private:
    void RecordDisplay(bool nextPage);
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

    FundSession& session_;
    int fund_ = 0;                // the fund whose records are shown (kAllFundsRow: all)
    bool recordDisplay_ = false;  // showing records, not the current value report
    // Opened by the Display command: DrwGraph reads "&Current Value" and asks for a price.
    bool offersCurrentValue_ = false;
    int pageStart_ = 0;  // the record the page shown starts from
    // The shown records' running sums over the pages so far.
    Currency sharesHeld_, bookCost_, notSales_;
    std::string screenText_;  // the text in the box, as the Current Value command extends it
    std::string printText_;   // what To Printer prints under the header
    std::string printHeader_;
    // After Next Page the printout takes the header of the page before without asking.
    bool reuseHeader_ = false;
    CsvTable exported_;  // the report's table for Ctrl+E
    tk::Control* nameHdr_ = nullptr;
    tk::Control* header_ = nullptr;
    tk::Control* box_ = nullptr;
    tk::Control* graph_ = nullptr;
    tk::Control* next_ = nullptr;
};
