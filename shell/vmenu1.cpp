// Main menu: the program's first screen, opening every other screen, setting the printed
// lines per page and ending the program.
#include "shell/vmenu1.h"

#include <cmath>
#include <memory>

#include "shell/entry.h"
#include "shell/numread.h"
#include "shell/settings.h"
#include "shell/shared_state.h"
#include "shell/vnameinp.h"
#include "shell/vvaluein.h"
#include "toolkit/app.h"

namespace {
constexpr int kLeft = 5;
constexpr int kRight = 40;
constexpr int kUnchanged = -1;  // the button leaves CallMode as it is

tk::Control& addMenuButton(tk::Form& form, std::string name, int row, int col,
                           std::string caption) {
    return form.addButton(std::move(name), row, col, 3, 32, std::move(caption));
}
}  // namespace

Menu::Menu() : tk::Form("Menu", "Thrivane ", 0, 0, 25, 80) {
    // Creation order is the tab order: down the left column, then down the right one.
    addScreenButton("Savings", 1, kLeft, "Planning your &Savings", "CalcInpt",
                    kRequestSavingsGrowth);
    addScreenButton("Retirement", 4, kLeft, "Planning your &Retirement", "Income", kUnchanged);
    addScreenButton("SavingComp", 7, kLeft, "Sa&vings Comparisons", "CalcInpt",
                    kRequestSavingsComparisons);
    addScreenButton("HowMuch", 10, kLeft, "Amount of &Capital Required", "FindComp",
                    kRequestCapitalRequired);
    addScreenButton("Compound", 13, kLeft, "&Find Annual Compound Growth", "FindComp",
                    kRequestCompoundRate);
    addScreenButton("LoanPmt", 16, kLeft, "&Payment on a Loan", "CdnMort", kRequestLoanPayments);
    addScreenButton("Canadian", 19, kLeft, "&Mortgages", "CdnMort", kRequestMortgageTable);
    addMenuButton(*this, "Manager", 1, kRight, "&Investment Manager").onClick = [this] {
        Manager_Click();
    };
    addMenuButton(*this, "NetWorth", 4, kRight, "&Net Worth").onClick = [this] {
        NetWorth_Click();
    };
    addMenuButton(*this, "Gildbtn", 7, kRight, "How to &Gildmore").onClick = [this] {
        Guide_Click(kRequestInvestmentGuide);
    };
    addMenuButton(*this, "HowTo", 10, kRight, "&How to use the Programs").onClick = [this] {
        Guide_Click(kRequestProgramGuide);
    };
    addMenuButton(*this, "About", 13, kRight, "A&bout...").onClick = [this] { About_Click(); };
    addMenuButton(*this, "setlines", 16, kRight, "Printer &Lines").onClick = [this] {
        setlines_Click();
    };
    addMenuButton(*this, "ExitButten", 19, kRight, "E&xit Program ").onClick = [this] {
        ExitButten_Click();
    };
    helpButton = "HowTo";  // F1 opens the program guide; Esc does nothing here
}

void Menu::addScreenButton(std::string name, int row, int col, std::string caption,
                           std::string_view form, int callMode) {
    addMenuButton(*this, std::move(name), row, col, std::move(caption)).onClick = [form, callMode] {
        if (callMode != kUnchanged) state().CallMode = callMode;
        ShowScreen(form);
    };
}

void Menu::Form_Load() {
    tk::App& a = tk::app();
    a.setDesktopSetting(16, 12);
    a.setDesktopSetting(17, 0);
    a.setDesktopSetting(0, 12);
    a.setDesktopSetting(3, 0);
    settings().PrintLinesPerPage = 59;
}

// The fund menu takes the menu's place; it shows the menu again when it closes.
void Menu::Manager_Click() {
    ShowScreen("FundMenu");
    unload();
}

void Menu::NetWorth_Click() {
    state().ReportText.redim(3);
    state().NetLines.redim(31, 3);
    ShowScreen("DispNet");
}

// The guide reader shows itself from its Load once it has opened its text.
void Menu::Guide_Click(int callMode) {
    state().CallMode = callMode;
    LoadScreen("GildReader");
}

void Menu::About_Click() {
    tk::app().msgBox(
        "Thrivane\r\nPersonal finance planning: calculators, an investment manager, a net "
        "worth statement and guides.",
        tk::MbOk, "About");
}

void Menu::setlines_Click() {
    const std::optional<double> answer = askValue(ValueRequest::LinesPerPage);
    if (!answer) return;
    // Page-counted reports divide by the page length, so only 1..32767 is taken.
    const double lines = std::nearbyint(*answer);
    if (lines >= 1 && lines <= 32767)
        settings().PrintLinesPerPage = static_cast<int>(lines);
    else
        tk::app().beep();
}

void Menu::ExitButten_Click() {
    tk::app().quit();
}

void registerShellForms(tk::App& app) {
    app.registerForm("Menu", [] { return std::make_unique<Menu>(); });
}
