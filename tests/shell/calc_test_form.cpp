// A small calculator-shaped form on the calculator frame, for the shell's tests.
#include "calc_test_form.h"

#include <memory>

#include "app/vmenu1.h"
#include "shell/entry.h"
#include "toolkit/app.h"

TestCalc::TestCalc(bool withGraph)
    : CalcFrame("TestCalc", "Test Calculator"), withGraph_(withGraph) {
    tk::Control& amount = addComboBox("InAmount", 0, 31, 18, "  $100,000.00");
    tk::Control& rate = addComboBox("InRate", 1, 31, 18, "      10.00%");
    tk::Control& years = addTextBox("InYears", 2, 31, 1, 18, "            5");
    tk::Control& growth = addTextBox("InGrowth", 3, 31, 1, 18, "");
    tk::Control& header = addTextBox("Header5", 4, 0, 2, 78, "", true);
    tk::Control& result = addTextBox("TxtBox", 6, 0, 16, 78, "", true);
    tk::Control& exit = addButton("ExitButton", 22, 2, 1, 14, "E&xit to Menu");
    tk::Control& printr = addButton("Printr", 22, 20, 1, 12, "To &Printer ");
    tk::Control& graph = addButton("Graph", 22, 36, 1, 9, "&Graph");
    tk::Control& help = addButton("Help8", 22, 49, 1, 12, "&Help ");
    tk::Control& calc = addButton("Calc1", 22, 65, 1, 11, "&Calculate");

    frame({.headerBox = &header,
           .resultBox = &result,
           .helpButton = &help,
           .printButton = &printr,
           .graphButton = &graph,
           .firstField = &amount});
    CalcField amountField = moneyField(amount, 1, rate, 13);
    amountField.clearOnChange = true;
    field(std::move(amountField));
    CalcField& rateField = field(percentField(rate, 2, years, 11));
    rateField.extraKey = [this, &rate](int& key) {
        if (key != '-') return false;
        StartEntry(rate);
        return true;
    };
    field(yearsField(years, 3, calc, 13));
    CalcField growthField = percentField(growth, 4, calc, 14);
    growthField.percent = PercentSign::BeforeJustify;
    growthField.passEnter = true;
    field(std::move(growthField));
    calc.onClick = [this] { Calculate([this] { Calc1_Calculate(); }); };
    help.onClick = [this] {
        HelpToggle(" Test note.", "Type figures.\r\n" + std::string(35, ' ') + "End");
    };
    graph.onClick = [this] { ShowGraph(); };
    exit.onClick = [this] { unload(); };
    amount.items = {"100000", "12.5"};
    rate.items = {"10", "12.5"};
}

void TestCalc::Form_Load() {
    model_.NumTable.redim(101, 5);
    InputValues.redim(4);
    InputValues(1) = Currency::fromInt(100000);
    InputValues(2) = Currency::fromInt(10);
    InputValues(3) = Currency::fromInt(5);
    if (!withGraph_) {
        boxes().graphButton->visible = false;
        boxes().graphReturns = false;
    }
}

// Year k: the amount spread over the years, and the simple interest of a year. The heading
// goes up before the division, so a zero term leaves it on screen.
void TestCalc::Calc1_Calculate() {
    control("Header5").setText("  Year     Share    Interest");
    const double amount = InputValues(1).toDouble();
    const double years = InputValues(3).toDouble();
    const Currency share = Currency::fromDouble(checkedDivide(amount, years));
    const Currency interest = Currency::fromDouble(amount * InputValues(2).toDouble() / 100);
    std::string text;
    const int n = toInteger(years);
    for (int k = 1; k <= n; ++k) {
        model_.NumTable(k, 1) = Currency::fromInt(k);
        model_.NumTable(k, 2) = share;
        model_.NumTable(k, 3) = interest;
        text += MaskCell(k, "##", 4) + MaskCell(share, "#,###,##0.00", 13) +
                MaskCell(interest, "#,###,##0.00", 13) + std::string(CrLf);
    }
    control("TxtBox").setText(text);
    model_.ItemCount = n;
    setChartKind(ChartKind::YearEndValues);
    setTableCurrent(true);
}

void registerCalcTestForms(tk::App& app) {
    registerMenu(app);
    app.registerForm("TestCalc", [] { return std::make_unique<TestCalc>(); });
}
