// Main menu: the program's first screen, opening every other screen, setting the printed
// lines per page and ending the program.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/forms.h"

namespace tk {
class App;
}

class Menu : public tk::Form {
  public:
    Menu();
    void Form_Load() override;

  private:
    using ScreenMaker = std::function<std::unique_ptr<tk::Form>()>;
    // A button that makes its screen, with the screen's request, and shows it modeless.
    void addScreenButton(std::string name, int row, int col, std::string caption, ScreenMaker make);
    void Manager_Click();
    void NetWorth_Click();
    void About_Click();
    void setlines_Click();
    void ExitButten_Click();
};

// Registers the main menu by name, so that a headless session can start with it (the fund
// menu brings the menu back through the function it is made with).
void registerMenu(tk::App& app);
