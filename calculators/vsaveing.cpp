// CalcInpt: savings growth year by year or a list comparing savings plans.
#include "calculators/vsaveing.h"

#include <memory>
#include <string>
#include <vector>

#include "calculators/savings.h"
#include "calculators/vcalsmal.h"
#include "calculators/yearsheet.h"
#include "shell/chart.h"
#include "shell/printjob.h"
#include "shell/settings.h"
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
    exit.onClick = [this] { unload(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void CalcInpt::Form_Load() {
    model_.NumTable.redim(101, 5);
    InputValues.redim(7);
    mode_ = request_ == SavingsRequest::Comparisons ? kSavingsComparisonMode : kSavingsGrowthMode;
    if (mode_ == kSavingsComparisonMode) {
        savYear_->visible = false;
        label6_->visible = false;
        caption = kSavingsCompareCaption;
    } else {
        caption = kSavingsCaption;
    }
    const std::vector<std::string> amounts = {"1000", "1500", "2000", "2500", "3000", "3500"};
    InputValues(1) = Currency::fromInt(1000);
    inLumpInv_->items = amounts;
    InputValues(2) = Currency::fromInt(1000);
    inInvest_->items = amounts;
    InputValues(3) = Currency::fromInt(20);
    inRate_->items = {"10", "12.5", "15", "17.5", "20"};
    InputValues(4) = Currency::fromInt(25);
    inTerm_->items = {"5", "10", "15", "20", "25", "30"};
    inflation_->items = {"3", "4", "5", "6", "7"};
}

// A negative inflation rate is entered by starting with "-": the key always starts a new
// entry and is then typed into the emptied field.
bool CalcInpt::inInflatRate_Minus(int& key) {
    // Other keys are reported as not handled and passed back unchanged.
    if (key != '-') return false;
    StartEntry(*inflation_);
    return true;
}

void CalcInpt::Calc_Calculate() {
    const SavingsInputs in = inputs();
    SavingsCalculation(in, mode() == kSavingsGrowthMode ? kSavingsCaption : kSavingsCompareCaption,
                       model_.NumTable, last_);
    if (Refused(last_.refusal, *this)) return;
    if (mode() == kSavingsGrowthMode) {
        headerBox().setText(YearTableHeader());
        resultBox().setText(SavingsTableText(last_));
    } else {
        comparisons_.add(SavingsComparisonOf(in, last_), SavingsScreenLine(in, last_),
                         SavingsPrintLine(in, last_));
        headerBox().setText(SavingsComparisonHeader());
        resultBox().setText(comparisons_.shown);
    }
    setChartKind(ChartKind::YearEndValues);
    model_.ItemCount = last_.years;
    setTableCurrent(true);
}

SavingsInputs CalcInpt::inputs() const {
    return SavingsSlots(InputValues);
}

void CalcInpt::Help1_Click() {
    HelpToggle(SavingsHelpNote(mode()), SavingsHelp(mode()));
}

// The comparison list prints whenever; its rows carry their own figures.
void CalcInpt::Prt_Click() {
    if (mode() == kSavingsGrowthMode && !RequireTable()) return;
    RunPrintJob([this](PrintComposer& out) {
        if (mode() == kSavingsGrowthMode)
            PrintSavingsCalculation(out, inputs(), last_);
        else
            PrintSavingsComparisons(out, comparisons_.printed);
    });
}

void CalcInpt::Form_ExportKey() {
    if (mode() == kSavingsGrowthMode)
        ExportShownTable(kSavingsCsvName, [this] { return SavingsGrowthTable(last_); });
    else
        ExportShownTable(kSavingsCompareCsvName,
                         [this] { return SavingsComparisonTable(comparisons_.rows); });
}

void CalcInpt::SavYear_Click() {
    tk::App& app = tk::app();
    app.showModal(std::make_unique<Calcyear>(YearSheetHandOff{
        settings().YearAmount, [this](Currency amount) { InsertYearAmount(amount); }}));
    calc_->setFocus();
    app.beep();
}

// The amounts are committed here and now, so no entry is left pending: one would commit the
// shown text of the next field passed through.
void CalcInpt::InsertYearAmount(Currency amount) {
    InputValues(1) = amount;
    InputValues(2) = InputValues(1);
    inLumpInv_->setText(YearAmountFieldText(InputValues(1)));
    inInvest_->setText(YearAmountFieldText(InputValues(2)));
    EmptyResults();
}
