// Current value form: the current price per share of every fund, then the summary of all
// funds (shares held, book cost, value, gain, percent and weight) in the table window.
#pragma once

#include <array>

#include "funds/fundstore.h"
#include "shell/numbers.h"
#include "toolkit/forms.h"

class CurrValue : public tk::Form {
  public:
    explicit CurrValue(FundSession& session);
    void Form_Load() override;

  private:
    void InCurrVal_KeyPress(int i, int& key);
    void InCurrVal_LostFocus(int i);
    void CancButt_Click();
    void CurValOK_Click();
    // The report valued on the given day (a day number).
    void ShowReport(long valuationDay);

    FundSession& session_;
    bool entryPending_ = false;                  // a key was typed into the focused price box
    static constexpr int kBoxes = 30;            // one name and price per fund
    std::array<tk::Control*, kBoxes> names_{};   // CFund(0..29)
    std::array<tk::Control*, kBoxes> prices_{};  // InCurrVal(0..29)
    tk::Control* calculate_ = nullptr;
};
