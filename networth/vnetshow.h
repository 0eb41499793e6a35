// Net worth statement: assets and liabilities side by side with their totals and the net
// worth, kept in a net worth file and printed as a statement.
#pragma once

#include <string>

#include "toolkit/forms.h"

class DispNet : public tk::Form {
  public:
    DispNet();
    void Form_Load() override;

  private:
    // Both statement boxes, the net worth and the totals row from the rows in memory.
    void BuildStatement();
    // Asks the file chooser for a net worth file; true when a name came back.
    void StatementBox_KeyPress(int& key);
    void EditSide_Click(int callMode);
    void Loadnet_Click();
    void SaveNet_Click();
    void Exit1_Click();
    void Printr_Click();
    void Form_ExportKey();

    tk::Control* assets_ = nullptr;
    tk::Control* liabilities_ = nullptr;
    tk::Control* net_ = nullptr;
};
