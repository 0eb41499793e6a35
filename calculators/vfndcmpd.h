// FindComp: the annual compound growth rate of an investment or the equal annual investment
// that grows to a wanted capital.
#pragma once

#include "calculators/compound.h"
#include "shell/calcframe.h"

// What the screen is opened for.
enum class CompoundRequest { CompoundRate, CapitalRequired };

class FindComp : public CalcFrame {
  public:
    explicit FindComp(CompoundRequest request);
    void Form_Load() override;

  private:
    int mode() const { return mode_; }
    void LoadCapitalMode();
    void NamInv_KeyPress(int& key);
    void Calc1_Calculate();
    void Help8_Click();
    void Printr_Click();
    void Form_ExportKey();
    CapitalInputs capitalInputs() const;

    CompoundRequest request_;
    int mode_ = kCompoundRateMode;
    tk::Control* label1_ = nullptr;
    tk::Control* label2_ = nullptr;
    tk::Control* label3_ = nullptr;
    tk::Control* label4_ = nullptr;
    tk::Control* inCost_ = nullptr;
    tk::Control* inValNow_ = nullptr;
    tk::Control* inTerm_ = nullptr;
    tk::Control* namInv_ = nullptr;
    tk::Control* graph_ = nullptr;
    tk::Control* calc1_ = nullptr;
    CalcField* valNow_ = nullptr;  // its mask follows the mode
    CapitalResult capital_;        // the table on screen, read back by its printed report
    ComparisonList<CompoundRow> comparisons_;
};
