// CalcInpt: savings growth year by year or a list comparing savings plans.
#pragma once

#include <vector>

#include "calculators/calcexport.h"
#include "calculators/savings.h"
#include "shell/calcframe.h"

// What the screen is opened for.
enum class SavingsRequest { Growth, Comparisons };

class CalcInpt : public CalcFrame {
  public:
    explicit CalcInpt(SavingsRequest request);
    void Form_Load() override;

  private:
    int mode() const { return mode_; }
    bool inInflatRate_Minus(int& key);
    void Calc_Calculate();
    void Help1_Click();
    void Prt_Click();
    void SavYear_Click();
    void Form_ExportKey();
    void ExitButton_Click();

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
    std::vector<SavingsComparison> comparisons_;  // the comparison list, as ReportText(1) shows it
};
