// Main menu: the program's first screen, opening every other screen, setting the printed
// lines per page and ending the program.
#include "app/vmenu1.h"

#include <cmath>

#include "calculators/vfndcmpd.h"
#include "calculators/vmortgag.h"
#include "calculators/vrincome.h"
#include "calculators/vsaveing.h"
#include "funds/vmenu2.h"
#include "guide/vrdmotxt.h"
#include "networth/vnetshow.h"
#include "shell/settings.h"
#include "shell/vvaluein.h"
#include "toolkit/app.h"

namespace {
constexpr int kLeft = 5;
constexpr int kRight = 40;

tk::Control& addMenuButton(tk::Form& form, std::string name, int row, int col,
                           std::string caption) {
    return form.addButton(std::move(name), row, col, 3, 32, std::move(caption));
}

// A button's maker of the screen it opens, made with what the screen's constructor asks.
template <class Screen, class... Request>
std::function<std::unique_ptr<tk::Form>()> screen(Request... request) {
    return [=] { return std::make_unique<Screen>(request...); };
}
}  // namespace

Menu::Menu() : tk::Form("Menu", "Thrivane ", 0, 0, 25, 80) {
    // Creation order is the tab order: down the left column, then down the right one.
    addScreenButton("Savings", 1, kLeft, "Planning your &Savings",
                    screen<CalcInpt>(SavingsRequest::Growth));
    addScreenButton("Retirement", 4, kLeft, "Planning your &Retirement", screen<Income>());
    addScreenButton("SavingComp", 7, kLeft, "Sa&vings Comparisons",
                    screen<CalcInpt>(SavingsRequest::Comparisons));
    addScreenButton("HowMuch", 10, kLeft, "Amount of &Capital Required",
                    screen<FindComp>(CompoundRequest::CapitalRequired));
    addScreenButton("Compound", 13, kLeft, "&Find Annual Compound Growth",
                    screen<FindComp>(CompoundRequest::CompoundRate));
    addScreenButton("LoanPmt", 16, kLeft, "&Payment on a Loan",
                    screen<CdnMort>(LoanRequest::LoanPayments));
    addScreenButton("Canadian", 19, kLeft, "&Mortgages",
                    screen<CdnMort>(LoanRequest::MortgageTable));
    addMenuButton(*this, "Manager", 1, kRight, "&Investment Manager").onClick = [this] {
        Manager_Click();
    };
    addMenuButton(*this, "NetWorth", 4, kRight, "&Net Worth").onClick = [this] {
        NetWorth_Click();
    };
    // The guide reader shows itself from its Load once it has opened its text.
    addMenuButton(*this, "Gildbtn", 7, kRight, "How to &Gildmore").onClick = [] {
        tk::app().load(std::make_unique<GildReader>(GuideBook::Investment));
    };
    addMenuButton(*this, "HowTo", 10, kRight, "&How to use the Programs").onClick = [] {
        tk::app().load(std::make_unique<GildReader>(GuideBook::Programs));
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
                           ScreenMaker make) {
    addMenuButton(*this, std::move(name), row, col, std::move(caption)).onClick =
        [make = std::move(make)] { tk::app().show(make()); };
}

void Menu::Form_Load() {
    tk::App& a = tk::app();
    a.setDesktopSetting(16, 12);
    a.setDesktopSetting(17, 0);
    a.setDesktopSetting(0, 12);
    a.setDesktopSetting(3, 0);
    settings().PrintLinesPerPage = 59;
}

// The fund menu takes the menu's place; it shows a new menu when it closes, which runs the
// start-up steps again.
void Menu::Manager_Click() {
    tk::app().show(std::make_unique<FundMenu>([] { tk::app().show(std::make_unique<Menu>()); }));
    unload();
}

void Menu::NetWorth_Click() {
    tk::app().show(std::make_unique<DispNet>());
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

void registerMenu(tk::App& app) {
    app.registerForm("Menu", [] { return std::make_unique<Menu>(); });
}
