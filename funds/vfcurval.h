// Current value form: the day to value on and every fund's price per share on it, then the
// summary of all funds (shares held, book cost, value, gain, percent, weight and both returns)
// in the table window. Each Calculate keeps the prices with the day.
#pragma once

#include <array>

#include "funds/fundstore.h"
#include "shell/numbers.h"
#include "toolkit/forms.h"

class CurrValue : public tk::Form {
  public:
    // Opened over the fund menu, in front of which its report opens.
    CurrValue(FundSession& session, tk::Form& fundMenu);
    void Form_Load() override;

  private:
    void InValDate_KeyPress(int& key);
    void InValDate_LostFocus();
    // Every box shows its fund's latest price known on or before the valuation day.
    void RefillPrices();
    // Keeps each fund's price with the valuation day; a full history is told and keeps all
    // it held.
    void KeepPrices();
    void InCurrVal_KeyPress(int i, int& key);
    void InCurrVal_LostFocus(int i);
    void CancButt_Click();
    void CurValOK_Click();
    // The report of the records on or before the valuation day (valued), valued on it.
    void ShowReport(const FundStore& valued);

    FundSession& session_;
    tk::Form& fundMenu_;
    long valuationDay_ = 0;                      // the day InValDate shows, as a day number
    bool entryPending_ = false;                  // a key was typed into the focused price box
    static constexpr int kBoxes = 30;            // one name and price per fund
    std::array<tk::Control*, kBoxes> names_{};   // CFund(0..29)
    std::array<tk::Control*, kBoxes> prices_{};  // InCurrVal(0..29)
    tk::Control* valDate_ = nullptr;             // InValDate
    tk::Control* calculate_ = nullptr;
};
