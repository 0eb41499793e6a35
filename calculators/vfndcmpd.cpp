// FindComp: the annual compound growth rate of an investment or the equal annual investment
// that grows to a wanted capital.
#include "calculators/vfndcmpd.h"

#include "calculators/calcexport.h"
#include "calculators/compound.h"
#include "shell/chart.h"
#include "shell/printjob.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

FindComp::FindComp(CompoundRequest request)
    : CalcFrame("FindComp", std::string(kCompoundCaption)), request_(request) {
    label1_ = &addLabel("Label1", 0, 0, 1, 31, " Purchase Cost of Investment");
    label2_ = &addLabel("Label2", 1, 0, 1, 31, " Present or Future Value     ");
    label3_ = &addLabel("Label3", 2, 0, 1, 31, " Term in Years ");
    inCost_ = &addComboBox("InCost", 0, 31, 18, "  $100,000.00");
    inValNow_ = &addComboBox("InValNow", 1, 31, 18);
    inTerm_ = &addComboBox("InTerm", 2, 31, 18);
    label4_ = &addLabel("Label4", 0, 50, 1, 27, " Optional: Investment Name");
    namInv_ = &addTextBox("NamInv", 1, 50, 1, 27);
    tk::Control& header = addTextBox("Header5", 3, 0, 2, 78, " ", true);
    tk::Control& result = addTextBox("TxtBox", 5, 0, 17, 78, "", true);
    tk::Control& exit = addButton("ExitButton", 22, 2, 1, 14, "E&xit to Menu");
    tk::Control& printr = addButton("Printr", 22, 20, 1, 12, "To &Printer ");
    graph_ = &addButton("Graph", 22, 36, 1, 9, "&Graph");
    tk::Control& help = addButton("Help8", 22, 49, 1, 12, "&Help ");
    calc1_ = &addButton("Calc1", 22, 65, 1, 11, "&Calculate");

    frame({.headerBox = &header,
           .resultBox = &result,
           .helpButton = &help,
           .printButton = &printr,
           .graphButton = graph_,
           .firstField = inCost_,
           .exitHelpCaption = "Exit &Help"});
    CalcField cost = moneyField(*inCost_, 1, *inValNow_, 13);
    cost.clearOnChange = true;
    field(std::move(cost));
    valNow_ = &field(moneyField(*inValNow_, 2, *inTerm_, 13));
    field(yearsField(*inTerm_, 3, *calc1_, 13));
    namInv_->onKeyPress = [this](int& key) { NamInv_KeyPress(key); };
    calc1_->onClick = [this] { Calculate([this] { Calc1_Calculate(); }); };
    help.onClick = [this] { Help8_Click(); };
    printr.onClick = [this] { Printr_Click(); };
    graph_->onClick = [this] { ShowGraph(); };
    exit.onClick = [this] { unload(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void FindComp::Form_Load() {
    model_.NumTable.redim(101, 5);
    InputValues.redim(3);
    mode_ = request_ == CompoundRequest::CapitalRequired ? kCapitalRequiredMode : kCompoundRateMode;
    if (mode_ == kCapitalRequiredMode) {
        LoadCapitalMode();
        return;
    }
    inCost_->setText("");
    graph_->visible = false;
    boxes().graphReturns = false;
}

void FindComp::LoadCapitalMode() {
    caption = kCapitalCaption;
    namInv_->visible = false;
    label4_->visible = false;
    label1_->caption = "Amount of Capital Wanted";
    label2_->caption = "Annual Interest/Growth Rate (%)";
    label3_->caption = "At the end of how many years";
    // The second field holds a rate in this mode.
    valNow_->mask = "###.00";
    valNow_->width = 14;
    valNow_->percent = PercentSign::BeforeJustify;

    InputValues(1) = Currency::fromInt(100000);
    inCost_->items = {"100000", "200000", "300000", "400000", "500000", "600000"};
    InputValues(2) = Currency::fromInt(20);
    inValNow_->setText("           20%");
    inValNow_->items = {"10", "12.5", "15", "17.5", "20"};
    InputValues(3) = Currency::fromInt(25);
    inTerm_->setText("           25");
    inTerm_->items = {"5", "10", "15", "20", "25", "30"};
}

// The name is never committed; Calculate reads it from the box. Its keys empty the results but
// start no numeric entry: left pending, the next field would miss its first-key rule (typing
// would append to the old value) or commit its shown text, "$" and all, as 0 when left.
void FindComp::NamInv_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        calc1_->setFocus();
        return;
    }
    EmptyResults();
}

void FindComp::Calc1_Calculate() {
    if (mode() == kCompoundRateMode) {
        CompoundResult out;
        CompoundRate({InputValues(1), InputValues(2), InputValues(3), namInv_->text()}, out);
        if (Refused(out.refusal, *this)) return;
        // The comparison list grows by one row with each calculation.
        const CompoundRow& row = out.rows.front();
        comparisons_.add(row, CompoundScreenLines(row), CompoundPrintLines(row));
        headerBox().setText(CompoundListHeader());
        resultBox().setText(comparisons_.shown);
        setChartKind(std::nullopt);  // a comparison list: this mode shows no Graph button
        model_.ItemCount = 0;
    } else {
        CapitalRequired(capitalInputs(), model_.NumTable, capital_);
        if (Refused(capital_.refusal, *this)) return;
        headerBox().setText(YearTableHeader());
        resultBox().setText(CapitalTableText(capital_));
        setChartKind(ChartKind::YearEndValues);
        model_.ItemCount = static_cast<int>(capital_.rows.size());
    }
    setTableCurrent(true);
}

CapitalInputs FindComp::capitalInputs() const {
    return {InputValues(1), InputValues(2), InputValues(3)};
}

void FindComp::Form_ExportKey() {
    if (mode() == kCompoundRateMode)
        ExportShownTable(kCompoundCsvName,
                         [this] { return CompoundComparisonTable(comparisons_.rows); });
    else
        ExportShownTable(kCapitalCsvName, [this] { return CapitalRequiredTable(capital_); });
}

void FindComp::Help8_Click() {
    HelpToggle(CompoundHelpNote(),
               mode() == kCompoundRateMode ? CompoundRateHelp() : CapitalRequiredHelp());
}

// The comparison list prints whenever; its rows carry their own figures.
void FindComp::Printr_Click() {
    if (mode() == kCapitalRequiredMode && !RequireTable()) return;
    RunPrintJob([this](PrintComposer& out) {
        if (mode() == kCompoundRateMode)
            PrintCompoundComparisons(out, comparisons_.printed);
        else
            PrintCapitalRequired(out, capitalInputs(), capital_);
    });
}
