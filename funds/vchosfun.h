// Choose-fund dialog: picks the fund (or all records) the record display shows, in FundChoice.
#pragma once

#include "funds/fundstore.h"
#include "toolkit/forms.h"

class FunChose : public tk::Form {
  public:
    explicit FunChose(const FundStore& store);
    void Form_Load() override;

  private:
    void Fund_DblClick();
    void Fund_KeyPress(int& key);
    void AllRec_Click();
    void Command2_Click();

    const FundStore& store_;
    tk::Control* list_ = nullptr;
};
