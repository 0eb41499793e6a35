// CalcInpt: savings growth year by year or a list comparing savings plans.
#pragma once

#include "calculators/calcexport.h"
#include "calculators/savings.h"
#include "shell/calcframe.h"

// What the screen is opened for.
enum class SavingsRequest { Growth, Comparisons };

class CalcInpt : public CalcFrame {
  public:
    explicit CalcInpt(SavingsRequest request);
    void Form_Load() override;

    // The deposits worksheet's Insert: both amounts become the year's total, and the table
    // of the old amounts goes.
    void InsertYearAmount(Currency amount);

  private:
    int mode() const { return mode_; }
    bool inInflatRate_Minus(int& key);
    void Calc_Calculate();
    void Help1_Click();
    void Prt_Click();
    void SavYear_Click();
    void Form_ExportKey();
    SavingsInputs inputs() const;

    SavingsRequest request_;
    int mode_ = kSavingsGrowthMode;
    tk::Control* inLumpInv_ = nullptr;
    tk::Control* inInvest_ = nullptr;
    tk::Control* inRate_ = nullptr;
    tk::Control* inTerm_ = nullptr;
    tk::Control* inflation_ = nullptr;
    tk::Control* label6_ = nullptr;
    tk::Control* savYear_ = nullptr;
    tk::Control* calc_ = nullptr;
    SavingsResult last_;  // the table on screen, read back by its printed report
    ComparisonList<SavingsComparison> comparisons_;
};
