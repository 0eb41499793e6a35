// Calcyear: the worksheet of the savings screen that totals a year of equal monthly, quarterly
// or half-yearly deposits with their simple interest, and inserts the total as its amounts.
#pragma once

#include "shell/numfields.h"

class Calcyear : public NumericForm {
  public:
    Calcyear();
    void Form_Load() override;
    // No result box here: a new entry empties the shown total only.
    void ClearResults() override;

  private:
    void Calc_Click();
    void InsertSav_Click();
    void ExitBut_Click();

    tk::Control* monthly_ = nullptr;
    tk::Control* quarterly_ = nullptr;
    tk::Control* semiAnnually_ = nullptr;
    tk::Control* resultAnt_ = nullptr;
};
