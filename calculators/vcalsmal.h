// Calcyear: the worksheet of the savings screen that totals a year of equal monthly, quarterly
// or half-yearly deposits with their simple interest, and inserts the total as its amounts.
#pragma once

#include <functional>

#include "shell/numfields.h"

// What the worksheet is given by the savings screen it opens over.
struct YearSheetHandOff {
    Currency& YearAmount;                  // the last total, kept from one opening to the next
    std::function<void(Currency)> insert;  // Insert hands the total to the savings screen
};

class Calcyear : public NumericForm {
  public:
    explicit Calcyear(YearSheetHandOff handOff);
    void Form_Load() override;
    Currency yearAmount() const { return handOff_.YearAmount; }

  protected:
    // No result box here: a new entry empties the shown total only.
    void clearShownResults() override;

  private:
    void Calc_Click();
    void InsertSav_Click();
    void ExitBut_Click();

    YearSheetHandOff handOff_;
    tk::Control* monthly_ = nullptr;
    tk::Control* quarterly_ = nullptr;
    tk::Control* semiAnnually_ = nullptr;
    tk::Control* resultAnt_ = nullptr;
};
