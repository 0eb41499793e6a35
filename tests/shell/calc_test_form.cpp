// A small calculator-shaped form on the calculator frame, for the shell's tests.
#include "calc_test_form.h"

#include <memory>

#include "shell/entry.h"
#include "shell/shared_state.h"
#include "shell/vmenu1.h"
#include "toolkit/app.h"

TestCalc::TestCalc() : CalcFrame("TestCalc", "Test Calculator") {
    addComboBox("InAmount", 0, 31, 18, "  $100,000.00");
    addComboBox("InRate", 1, 31, 18, "      10.00%");
    addTextBox("InYears", 2, 31, 1, 18, "            5");
    addTextBox("InGrowth", 3, 31, 1, 18, "");
    addTextBox("Header5", 4, 0, 2, 78, "", true);
    addTextBox("TxtBox", 6, 0, 16, 78, "", true);
    addButton("ExitButton", 22, 2, 1, 14, "E&xit to Menu");
    addButton("Printr", 22, 20, 1, 12, "To &Printer ");
    addButton("Graph", 22, 36, 1, 9, "&Graph");
    addButton("Help8", 22, 49, 1, 12, "&Help ");
    addButton("Calc1", 22, 65, 1, 11, "&Calculate");

    frame({.headerBox = "Header5",
           .resultBox = "TxtBox",
           .helpButton = "Help8",
           .printButton = "Printr",
           .graphButton = "Graph",
           .firstField = "InAmount"});
    field({.control = "InAmount",
           .slot = 1,
           .enterTarget = "InRate",
           .mask = "$#,###,###.00",
           .width = 13,
           .clearOnChange = true});
    CalcField& rate = field({.control = "InRate",
                             .slot = 2,
                             .enterTarget = "InYears",
                             .mask = "###.00",
                             .width = 11,
                             .percent = PercentSign::AfterJustify});
    rate.extraKey = [this](int& key) {
        if (key != '-') return false;
        StartEntry(control("InRate"));
        return true;
    };
    field({.control = "InYears",
           .slot = 3,
           .filter = EntryFilter::Whole,
           .enterTarget = "Calc1",
           .mask = "###",
           .width = 13});
    field({.control = "InGrowth",
           .slot = 4,
           .enterTarget = "Calc1",
           .mask = "###.00",
           .width = 14,
           .percent = PercentSign::BeforeJustify,
           .passEnter = true});
    control("Calc1").onClick = [this] { Calculate([this] { Calc1_Calculate(); }); };
    control("Help8").onClick = [this] {
        HelpToggle(" Test note.", "Type figures.\r\n" + std::string(35, ' ') + "End");
    };
    control("Graph").onClick = [this] { ShowGraph(); };
    control("ExitButton").onClick = [this] { ExitScreen(); };
    control("InAmount").items = {"100000", "12.5"};
    control("InRate").items = {"10", "12.5"};
}

// CallMode 1 behaves like a screen without a graph: Graph hidden and never shown again.
void TestCalc::Form_Load() {
    SharedState& s = state();
    s.NumTable.redim(101, 5);
    s.InputValues.redim(4);
    s.ReportText.redim(3);
    s.PrintText.redim(3);
    s.HelpShown = 0;
    s.InputValues(1) = Currency::fromInt(100000);
    s.InputValues(2) = Currency::fromInt(10);
    s.InputValues(3) = Currency::fromInt(5);
    if (s.CallMode == 1) {
        control("Graph").visible = false;
        boxes().graphReturns = false;
    }
}

// Year k: the amount spread over the years, and the simple interest of a year. The heading
// goes up before the division, so a zero term leaves it on screen.
void TestCalc::Calc1_Calculate() {
    SharedState& s = state();
    control("Header5").setText("  Year     Share    Interest");
    const double amount = s.InputValues(1).toDouble();
    const double years = s.InputValues(3).toDouble();
    const Currency share = Currency::fromDouble(checkedDivide(amount, years));
    const Currency interest = Currency::fromDouble(amount * s.InputValues(2).toDouble() / 100);
    std::string text;
    const int n = toInteger(years);
    for (int k = 1; k <= n; ++k) {
        s.NumTable(k, 1) = Currency::fromInt(k);
        s.NumTable(k, 2) = share;
        s.NumTable(k, 3) = interest;
        text += MaskCell(k, "##", 4) + MaskCell(share, "#,###,##0.00", 13) +
                MaskCell(interest, "#,###,##0.00", 13) + std::string(CrLf);
    }
    control("TxtBox").setText(text);
    s.ItemCount = n;
    setTableCurrent(true);
}

void registerCalcTestForms(tk::App& app) {
    registerShellForms(app);
    app.registerForm("TestCalc", [] { return std::make_unique<TestCalc>(); });
}
