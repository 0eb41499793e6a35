// Main menu: the program's first screen, opening every other screen, setting the printed
// lines per page and ending the program.
#pragma once

#include <string_view>

#include "toolkit/forms.h"

namespace tk {
class App;
}

// The CallMode each main menu button hands the screen it opens, read in that screen's Load.
// They stand here rather than beside the screens because those sit a layer above the menu.
constexpr int kRequestSavingsGrowth = 1;  // CalcInpt
constexpr int kRequestSavingsComparisons = 2;
constexpr int kRequestCompoundRate = 1;  // FindComp
constexpr int kRequestCapitalRequired = 2;
constexpr int kRequestMortgageTable = 1;  // CdnMort
constexpr int kRequestLoanPayments = 2;
constexpr int kRequestInvestmentGuide = 5;  // GildReader
constexpr int kRequestProgramGuide = 6;

class Menu : public tk::Form {
  public:
    Menu();
    void Form_Load() override;

  private:
    // A button that sets CallMode (when it gives one) and shows a screen modeless.
    void addScreenButton(std::string name, int row, int col, std::string caption,
                         std::string_view form, int callMode);
    void Manager_Click();
    void NetWorth_Click();
    void Guide_Click(int callMode);
    void About_Click();
    void setlines_Click();
    void ExitButten_Click();
};

// Registers the shell's forms: Menu, InCurVal and NamInput.
void registerShellForms(tk::App& app);
