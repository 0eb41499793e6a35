// Income: plans an income drawn from the capital held on retirement, as a percentage of the
// value each year or as a fixed amount each month.
#pragma once

#include "calculators/income.h"
#include "shell/calcframe.h"

class Income : public CalcFrame {
  public:
    Income();
    void Form_Load() override;

  private:
    void Option_Click();
    void Calc_Calculate();
    void Help2_Click();
    void Ptr_Click();
    void Form_ExportKey();

    IncomeInputs inputs() const;

    Withdrawal withdrawal_ = Withdrawal::Percent;  // follows the option buttons
    IncomeResult last_;  // the latest calculation, read back by the printed report
    tk::Control* invest_ = nullptr;
    tk::Control* rate_ = nullptr;
    tk::Control* drawn_ = nullptr;
    tk::Control* drawnPrompt_ = nullptr;
    tk::Control* term_ = nullptr;
    tk::Control* termPrompt_ = nullptr;
    tk::Control* percent_ = nullptr;
    tk::Control* calc_ = nullptr;
    CalcField* drawnField_ = nullptr;  // its mask and Enter target follow the choice
};
