// Table window: the records of one fund or of all funds in pages of 50 with totals, the
// average cost and a single fund's current value; also shows the current value report.
//
// Made for a fund (the fund menu's Display command), the window fills itself from its Load
// with the first page of that fund's records; made with a report, it shows the report, and
// F5 draws the funds' value over time.
#pragma once

#include <string>

#include "funds/fundstore.h"
#include "shell/chart.h"
#include "shell/csv.h"
#include "shell/numbers.h"
#include "toolkit/forms.h"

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
    // The record display of fund `fund` (kAllFundsRow: all records), a page at a time. Both
    // kinds open over the fund menu, which Exit brings back in front.
    TextTable(FundSession& session, tk::Form& fundMenu, int fund);
    // A report made elsewhere (the current value report), with the table Ctrl+E exports and
    // the chart of the value over time that F5 draws.
    TextTable(FundSession& session, tk::Form& fundMenu, TableText report, CsvTable exported,
              ChartData valueChart);
    void Form_Load() override;
    bool keyPreview(int key, bool alt) override;

  private:
    TextTable(FundSession& session, tk::Form& fundMenu);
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
    tk::Form& fundMenu_;
    int fund_ = 0;  // the fund whose records are shown (kAllFundsRow: all)
    // Showing records, not a report: DrwGraph reads "&Current Value" and asks for a price.
    bool recordDisplay_ = false;
    TableText report_;   // the report shown, when it is one
    int pageStart_ = 0;  // the record the page shown starts from
    // The shown records' running sums over the pages so far.
    Currency sharesHeld_, bookCost_, notSales_;
    std::string screenText_;  // the text in the box, as the Current Value command extends it
    std::string printText_;   // what To Printer prints under the header
    std::string printHeader_;
    // After Next Page the printout takes the header of the page before without asking.
    bool reuseHeader_ = false;
    CsvTable exported_;     // the report's table for Ctrl+E
    ChartData valueChart_;  // the report's value over time for F5
    tk::Control* nameHdr_ = nullptr;
    tk::Control* header_ = nullptr;
    tk::Control* box_ = nullptr;
    tk::Control* graph_ = nullptr;
    tk::Control* next_ = nullptr;
};
