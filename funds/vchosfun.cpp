// Choose-fund dialog: picks the fund (or all records) the record display shows.
#include "funds/vchosfun.h"

#include <memory>

#include "toolkit/app.h"
#include "toolkit/terminal.h"

std::optional<int> chooseFund(const FundStore& store) {
    std::optional<int> answer;
    tk::app().showModal(std::make_unique<FunChose>(store, answer));
    return answer;
}

FunChose::FunChose(const FundStore& store, std::optional<int>& answer)
    : tk::Form("FunChose", "Choose a Fund to display", 2, 23, 18, 34),
      store_(store),
      answer_(answer) {
    list_ = &addListBox("Fund", 0, 0, 13, 32);
    list_->onDblClick = [this] { Fund_DblClick(); };
    list_->onKeyPress = [this](int& key) { Fund_KeyPress(key); };
    addButton("AllRec", 13, 0, 3, 16, "&All Records").onClick = [this] { AllRec_Click(); };
    addButton("Command2", 13, 16, 3, 16, "&Cancel").onClick = [this] { Command2_Click(); };
}

void FunChose::Form_Load() {
    for (int k = 1; k <= store_.ItemCount; ++k) list_->addItem(store_.FundNames(k, ColFundName));
    if (list_->listCount() > 0) list_->setListIndex(0);
}

// The list is in fund order, so the position counted from 1 is the fund's row.
void FunChose::Fund_DblClick() {
    if (list_->listIndex() >= 0) answer_ = list_->listIndex() + 1;
    unload();
}

void FunChose::Fund_KeyPress(int& key) {
    if (key != tk::KeyEnter) return;
    key = 0;
    Fund_DblClick();
}

void FunChose::AllRec_Click() {
    answer_ = kAllFundsRow;
    unload();
}

void FunChose::Command2_Click() {
    answer_.reset();
    unload();
}
