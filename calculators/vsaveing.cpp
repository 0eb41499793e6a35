// CalcInpt: savings growth year by year or a list comparing savings plans.
#include "calculators/vsaveing.h"

#include <string>
#include <vector>

#include "calculators/savings.h"
#include "shell/chart.h"
#include "shell/printjob.h"
#include "shell/shared_state.h"
#include "toolkit/app.h"

CalcInpt::CalcInpt(SavingsRequest request)
    : CalcFrame("CalcInpt", "Savings Growth Calculations "), request_(request) {
    addLabel("Label5", 0, 0, 1, 51, " Starting Amount Invested or Lump Sum, first Year");
    inLumpInv_ = &addComboBox("InLumpInv", 0, 51, 15, "  $1,000.00");
    addLabel("Label1", 1, 0, 1, 51, " Annual Amount of Savings Invested after first Year");
    inInvest_ = &addComboBox("InInvest", 1, 51, 15, "  $1,000.00");
    addLabel("Label2", 2, 0, 1, 51, " Annual Interest/Growth Rate (%)");
    inRate_ = &addComboBox("InRate", 2, 51, 15, "      20.00%");
    addLabel("Label3", 3, 0, 1, 51, " Time in Years");
    inTerm_ = &addComboBox("InTerm", 3, 51, 15, "         25");
    addLabel("Label4", 4, 0, 1, 51, " Adjust for Annual Inflation Rate (%)" + std::string(25, ' '));
    inflation_ = &addComboBox("inInflatRate", 4, 51, 15, "         00%");
    // Cut to the client area's right edge (the label wraps to the same two lines).
    label6_ = &addLabel("Label6", 0, 67, 2, 11, " Savings +   Interest:");
    savYear_ = &addButton("SavYear", 2, 67, 3, 11, "One &Year ");
    tk::Control& header = addTextBox("Header1", 5, 0, 2, 78, "", true);
    tk::Control& result = addTextBox("TxtBox", 7, 0, 15, 78, "", true);
    tk::Control& exit = addButton("ExitButton", 22, 2, 1, 14, "E&xit to Menu ");
    tk::Control& prt = addButton("Prt", 22, 19, 1, 12, "To &Printer");
    tk::Control& graph = addButton("Graph", 22, 35, 1, 9, "&Graph");
    tk::Control& help = addButton("Help1", 22, 48, 1, 11, "&Help ");
    calc_ = &addButton("Calc", 22, 64, 1, 11, "&Calculate");

    frame({.headerBox = &header,
           .resultBox = &result,
           .helpButton = &help,
           .printButton = &prt,
           .graphButton = &graph,
           .firstField = inLumpInv_,
           .exitHelpCaption = "Exit &Help "});
    CalcField first = moneyField(*inLumpInv_, 1, *inInvest_, 11);
    first.clearOnChange = true;
    field(std::move(first));
    field(moneyField(*inInvest_, 2, *inRate_, 11));
    field(percentField(*inRate_, 3, *inTerm_, 11));
    field(yearsField(*inTerm_, 4, *inflation_, 11));
    CalcField inflation = percentField(*inflation_, 5, *calc_, 11);
    inflation.extraKey = [this](int& key) { return inInflatRate_Minus(key); };
    field(std::move(inflation));
    calc_->onClick = [this] { Calculate([this] { Calc_Calculate(); }); };
    help.onClick = [this] { Help1_Click(); };
    prt.onClick = [this] { Prt_Click(); };
    graph.onClick = [this] { ShowGraph(); };
    savYear_->onClick = [this] { SavYear_Click(); };
    exit.onClick = [this] { ExitButton_Click(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void CalcInpt::Form_Load() {
    SharedState& s = state();
    s.NumTable.redim(101, 5);
    s.InputValues.redim(7);
    s.ReportText.redim(3);
    s.PrintText.redim(3);
    s.HeaderText.redim(1);
    s.HelpShown = 0;
    mode_ = request_ == SavingsRequest::Comparisons ? kSavingsComparisonMode : kSavingsGrowthMode;
    if (mode_ == kSavingsComparisonMode) {
        savYear_->visible = false;
        label6_->visible = false;
        caption = kSavingsCompareCaption;
    } else {
        caption = kSavingsCaption;
    }
    const std::vector<std::string> amounts = {"1000", "1500", "2000", "2500", "3000", "3500"};
    s.InputValues(1) = Currency::fromInt(1000);
    inLumpInv_->items = amounts;
    s.InputValues(2) = Currency::fromInt(1000);
    inInvest_->items = amounts;
    s.InputValues(3) = Currency::fromInt(20);
    inRate_->items = {"10", "12.5", "15", "17.5", "20"};
    s.InputValues(4) = Currency::fromInt(25);
    inTerm_->items = {"5", "10", "15", "20", "25", "30"};
    inflation_->items = {"3", "4", "5", "6", "7"};
}

// A negative inflation rate is entered by starting with "-": the key always starts a new
// entry and is then typed into the emptied field.
bool CalcInpt::inInflatRate_Minus(int& key) {
    if (key != '-') return false;
    StartEntry(*inflation_);
    return true;
}

void CalcInpt::Calc_Calculate() {
    SharedState& s = state();
    const SavingsInputs in = SavingsSlots(s.InputValues);
    SavingsCalculation(in, mode() == kSavingsGrowthMode ? kSavingsCaption : kSavingsCompareCaption,
                       s.NumTable, last_);
    if (Refused(last_.refusal)) return;
    if (mode() == kSavingsGrowthMode) {
        headerBox().setText(YearTableHeader());
        resultBox().setText(SavingsTableText(last_));
        // Only the comparison list is kept between calculations.
        s.ReportText(1).clear();
    } else {
        s.ReportText(1) += SavingsScreenLine(in, last_);
        s.PrintText(1) += SavingsPrintLine(in, last_);
        comparisons_.push_back(SavingsComparisonOf(in, last_));
        s.HeaderText(1) = SavingsComparisonHeader();
        headerBox().setText(s.HeaderText(1));
        resultBox().setText(s.ReportText(1));
    }
    setChartKind(kGraphYearEndValues);
    s.ItemCount = last_.years;
    setTableCurrent(true);
}

void CalcInpt::Help1_Click() {
    HelpToggle(SavingsHelpNote(mode()), SavingsHelp(mode()));
}

// The comparison list prints whenever; its rows carry their own figures.
void CalcInpt::Prt_Click() {
    if (mode() == kSavingsGrowthMode && !RequireTable()) return;
    RunPrintJob([this](PrintComposer& out) {
        const SharedState& s = state();
        if (mode() == kSavingsGrowthMode)
            PrintSavingsCalculation(out, SavingsSlots(s.InputValues), last_);
        else
            PrintSavingsComparisons(out, s.PrintText(1));
    });
}

void CalcInpt::Form_ExportKey() {
    if (mode() == kSavingsGrowthMode)
        ExportShownTable(kSavingsCsvName, [this] { return SavingsGrowthTable(last_); });
    else
        ExportShownTable(kSavingsCompareCsvName,
                         [this] { return SavingsComparisonTable(comparisons_); });
}

// The worksheet's Insert has written the year's amount into slots 1 and 2 and their fields,
// and cleared the table of the old amounts.
void CalcInpt::SavYear_Click() {
    tk::App& app = tk::app();
    app.showModal("Calcyear");
    state().EntryPending = 0;
    calc_->setFocus();
    app.beep();
}

void CalcInpt::ExitButton_Click() {
    state().CallMode = kNoRequest;
    ExitScreen();
}
