// Net worth statement: assets and liabilities side by side with their totals and the net
// worth, kept in a net worth file and printed as a statement.
#pragma once

#include "networth/netfile.h"
#include "toolkit/forms.h"

class DispNet : public tk::Form {
  public:
    DispNet();
    void Form_Load() override;

    // The rows on show; they last as long as the screen.
    NetStatement& statement() { return statement_; }

  private:
    // Both statement boxes, the net worth and the totals row from the rows in memory.
    void BuildStatement();
    // True, after the message, when the statement has no row to save or export.
    bool NothingToSave();
    // Asked before edited rows would be dropped; true when the user wants to go back and save
    // them.
    bool GoBackToSave();
    void StatementBox_KeyPress(int& key);
    void EditSide_Click(NetSide side);
    // Back from the grid: the statement shows the edited rows from the top.
    void Grid_Leave();
    void Loadnet_Click();
    void SaveNet_Click();
    void Exit1_Click();
    void Printr_Click();
    void Form_ExportKey();

    NetStatement statement_;
    tk::Control* assets_ = nullptr;
    tk::Control* liabilities_ = nullptr;
    tk::Control* net_ = nullptr;
};
