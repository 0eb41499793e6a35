// Main menu: the program's first screen, opening every other screen, setting the printed
// lines per page and ending the program.
#pragma once

#include <string_view>

#include "toolkit/forms.h"

namespace tk {
class App;
}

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
