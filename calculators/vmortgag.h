// CdnMort: the monthly payment and table of a mortgage by years or of a loan by months in
// groups of twelve, for any interest compounding period.
#pragma once

#include "calculators/loans.h"
#include "shell/calcframe.h"

// What the screen is opened for.
enum class LoanRequest { MortgageTable, LoanPayments };

class CdnMort : public CalcFrame {
  public:
    explicit CdnMort(LoanRequest request);
    void Form_Load() override;

  protected:
    // Also empties the payment figures, and takes back a pending "&Next".
    void clearShownResults() override;

  private:
    void Calc3_Click();
    void Help4_Click();
    void Ptr3_Click();
    void Form_ExportKey();
    void Comperiod_KeyPress(int& key);
    void Comperiod_Click();

    void layOut();
    void declareFields();

    void NextGroup();
    // One BuildLoanTable run shown on screen; Failure passes through, after showing what the
    // run had produced.
    void BuildGroup();
    void ShowGroup(const LoanResult& result);
    void CloseTable();
    void ShowCommands();

    LoanInputs CurrentInputs() const;

    LoanRequest request_;
    int mode_ = kMortgageMode;
    int pageStart_ = 1;     // the first row of the next group of months
    LoanState loan_;        // kept from Calculate through the Next clicks that follow it
    LoanPayoff payoff_;     // of the table shown, for its printed report
    bool refused_ = false;  // the last run hit a term limit
    tk::Control* label1_ = nullptr;
    tk::Control* label3_ = nullptr;
    tk::Control* inPrincipal_ = nullptr;
    tk::Control* inRate_ = nullptr;
    tk::Control* inTerm_ = nullptr;
    tk::Control* comperiod_ = nullptr;
    tk::Control* inExtra_ = nullptr;
    tk::Control* calc3_ = nullptr;
    tk::Control* help4_ = nullptr;
    tk::Control* ptr3_ = nullptr;
    tk::Control* exitButt_ = nullptr;
    tk::Control* graph_ = nullptr;
    tk::Control* header4_ = nullptr;
    tk::Control* txtBox_ = nullptr;
    tk::Control* inMonthPI_ = nullptr;
    tk::Control* totYear_ = nullptr;
};
