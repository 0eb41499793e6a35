// Choose-fund dialog: picks the fund (or all records) the record display shows.
#pragma once

#include <optional>

#include "funds/fundstore.h"
#include "toolkit/forms.h"

// Shows the dialog modal over the store's funds; the fund chosen (kAllFundsRow for All
// Records), or no value after Cancel or Enter in an empty list.
std::optional<int> chooseFund(const FundStore& store);

class FunChose : public tk::Form {
  public:
    // The fund chosen goes to `answer`; it stays empty unless one is chosen.
    FunChose(const FundStore& store, std::optional<int>& answer);
    void Form_Load() override;

  private:
    void Fund_DblClick();
    void Fund_KeyPress(int& key);
    void AllRec_Click();
    void Command2_Click();

    const FundStore& store_;
    std::optional<int>& answer_;
    tk::Control* list_ = nullptr;
};
