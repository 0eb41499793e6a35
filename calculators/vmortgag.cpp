// CdnMort: the monthly payment and table of a mortgage by years (CallMode 1) or of a loan by
// months in groups of twelve (CallMode 2), for any interest compounding period.
#include "calculators/vmortgag.h"

#include <string>

#include "calculators/calcexport.h"
#include "shell/printjob.h"
#include "shell/shared_state.h"
#include "shell/vmenu1.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {

constexpr int kPromptColour = 11;
constexpr int kResultColour = 10;
constexpr int kFieldColour = 14;
constexpr int kButtonColour = 7;
constexpr int kHeaderColour = 5;

std::string helpText(int mode) {
    static const char* const mortgage[] = {
        "",
        " Amount of Mortgage.      $100,000.00",
        "",
        " Annual Interest Rate (%).         10",
        "",
        " Term in Years.                    25",
        "",
        " Compounding Period.     SemiAnnually",
        "",
        " Example. Shows at the end of each year the Interest and Principal paid",
        " and the remaining Balance of the Mortgage.",
        "",
    };
    static const char* const loan[] = {
        "",
        " Principal Amount of Loan.  $10,000.00",
        "",
        " Annual Interest Rate (%).          10",
        "",
        " Term in Months.                    48",
        "",
        " Compounding Period          BiMonthly",
        "",
        " Example. Shows at the end of each Month the Interest and Principal paid",
        " and the remaining Balance of the Loan or Mortgage, in groups of 12 months",
        " with accumulated totals. Press Next button, changed from Help, for more.",
        "",
    };
    static const char* const periods[] = {
        " Open Compounding Periods for Interest Compounding Periods. See How to use",
        " Programs for details of periods used in different countries.",
        " American = Monthly, Canadian = SemiAnnually.",
        "",
    };
    std::string text;
    const auto add = [&text](const auto& lines) {
        for (const char* line : lines) text += std::string(line) + std::string(CrLf);
    };
    if (mode == kLoanMode)
        add(loan);
    else
        add(mortgage);
    add(periods);
    return text + std::string(35, ' ') + "End";
}

}  // namespace

CdnMort::CdnMort() : CalcFrame("CdnMort", "Mortgage Tables") {
    // Added in focus order: fields, commands, the result box, then the rest.
    addTextBox("InPrincipal", 0, 25, 1, 16);
    addComboBox("InRate", 1, 25, 17, "        10.00%");
    addComboBox("InTerm", 2, 25, 17);
    comperiod_ = &addComboBox("Comperiod", 3, 25, 17, "      Monthly");
    calc3_ = &addButton("Calc3", 22, 64, 1, 11, "&Calculate");
    addButton("Help4", 22, 49, 1, 11, "&Help ");
    addButton("Ptr3", 22, 19, 1, 12, "To &Printer");
    addButton("ExitButt", 22, 2, 1, 14, "E&xit to Menu");
    addTextBox("TxtBox", 6, 0, 16, 78, "", true);
    addLabel("Label1", 0, 0, 1, 25, "");
    addLabel("Label2", 1, 0, 1, 25, " Annual Interest Rate(%)");
    addLabel("Label3", 2, 0, 1, 25, "");
    addLabel("Label6", 3, 0, 1, 25, " Compounding Periods");
    addLabel("Label4", 0, 43, 2, 19, " Monthly Principal   + Interest Payment");
    inMonthPI_ = &addLabel("InMonthPI", 2, 43, 1, 19, "");
    addLabel("Label5", 0, 63, 2, 15, " Total Payments  for each Year");
    totYear_ = &addLabel("TotYear", 2, 63, 1, 15, "");
    addTextBox("Header4", 4, 0, 2, 78, "", true);
    addButton("Graph", 22, 35, 1, 11, "&Graph");

    for (const char* name : {"Label1", "Label2", "Label3", "Label6", "Label4", "Label5"})
        control(name).foreColor = kPromptColour;
    for (const char* name : {"InMonthPI", "TotYear", "TxtBox"})
        control(name).foreColor = kResultColour;
    for (const char* name : {"InPrincipal", "InRate", "InTerm", "Comperiod"})
        control(name).foreColor = kFieldColour;
    for (const char* name : {"Calc3", "Help4", "Ptr3", "ExitButt", "Graph"})
        control(name).foreColor = kButtonColour;
    control("Header4").foreColor = kHeaderColour;

    frame({.headerBox = "Header4",
           .resultBox = "TxtBox",
           .helpButton = "Help4",
           .printButton = "Ptr3",
           .graphButton = "Graph",
           .firstField = "InPrincipal"});
    field({.control = "InPrincipal",
           .slot = 1,
           .enterTarget = "InRate",
           .mask = "$#,###,###.00",
           .width = 13});
    field({.control = "InRate",
           .slot = 2,
           .enterTarget = "InTerm",
           .mask = "###.00",
           .width = 13,
           .percent = PercentSign::AfterJustify});
    field({.control = "InTerm",
           .slot = 3,
           .filter = EntryFilter::Whole,
           .enterTarget = "Comperiod",
           .mask = "###",
           .width = 13});

    tk::Control& period = control("Comperiod");
    period.onKeyPress = [this](int& key) { Comperiod_KeyPress(key); };
    period.onClick = [this] { Comperiod_Click(); };
    control("Calc3").onClick = [this] { Calc3_Click(); };
    control("Help4").onClick = [this] { Help4_Click(); };
    control("Ptr3").onClick = [this] { Ptr3_Click(); };
    control("Graph").onClick = [this] { ShowGraph("30 Year/Month limit."); };
    control("ExitButt").onClick = [this] { ExitButt_Click(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void CdnMort::Form_Load() {
    SharedState& s = state();
    s.NumTable.redim(500, 5);
    s.ReportText.redim(3);
    s.InputValues.redim(3);
    s.HelpShown = 0;
    mode_ = s.CallMode == kRequestMortgageTable ? kMortgageMode : kLoanMode;
    const bool mortgage = mode_ == kMortgageMode;
    caption = std::string(LoanFormCaption(mode_));
    s.InputValues(1) = Currency::fromInt(mortgage ? 100000 : 10000);
    control("InPrincipal").setText(mortgage ? "  $100,000.00" : "   $10,000.00");
    control("Label1").caption = mortgage ? " Amount of Mortgage" : " Amount of Loan";
    control("Label3").caption = mortgage ? " Term in Years" : " Term in Months";
    s.InputValues(2) = Currency::fromInt(10);
    control("InRate").items = {"6", "7", "8", "9", "10"};
    s.InputValues(3) = Currency::fromInt(mortgage ? 25 : 12);
    tk::Control& term = control("InTerm");
    term.setText(mortgage ? "           25" : "           12");
    term.items = mortgage ? std::vector<std::string>{"20", "25", "30"}
                          : std::vector<std::string>{"24", "36", "48"};
    tk::Control& period = control("Comperiod");
    period.setText(std::string(kCompoundingPeriods[0].text));
    for (const CompoundingPeriod& p : kCompoundingPeriods) period.addItem(std::string(p.text));
}

void CdnMort::ClearResults() {
    headerBox().setText("");
    inMonthPI_->caption.clear();
    totYear_->caption.clear();
    // The frame takes back "Exit &Help"; a pending group is this screen's own.
    if (state().HelpShown != 1 && helpMode() == HelpButtonMode::Next) ShowCommands();
    CalcFrame::ClearResults();
}

void CdnMort::Calc3_Click() {
    refused_ = false;
    state().PageStart = 1;
    Calculate([this] { BuildGroup(); });
    // A term limit changes nothing more; every other run, a failed one too, is closed.
    if (!refused_) CloseTable();
}

void CdnMort::Help4_Click() {
    if (helpMode() == HelpButtonMode::Next) {
        NextGroup();
        return;
    }
    HelpToggle("Sample entry shown below.", helpText(mode_));
}

// The next twelve months, continuing the running totals; trapped like Calculate, but nothing
// shown is cleared first.
void CdnMort::NextGroup() {
    tk::Control& box = resultBox();
    box.foreColor = kResultColour;
    box.setFocus();
    state().ItemCount = 0;
    try {
        BuildGroup();
    } catch (const Failure&) {
        tk::app().msgBox("Wrong entry, try again", tk::MbOk, "Help");
    }
    CloseTable();
}

void CdnMort::BuildGroup() {
    SharedState& s = state();
    const LoanInputs in = LoanInputsFrom(s.InputValues, mode_, comperiod_->text());
    LoanResult result;
    try {
        BuildLoanTable(in, s.PageStart, loan_, s.NumTable, result);
    } catch (const Failure&) {
        ShowGroup(result);
        setTableCurrent(false);
        throw;
    }
    if (Refused(result.refusal)) {
        refused_ = true;
        return;
    }
    ShowGroup(result);
    setTableCurrent(true);
}

// A Next run leaves the heading and the payment figures as the first group set them.
void CdnMort::ShowGroup(const LoanResult& result) {
    if (result.fresh) headerBox().setText(LoanHeader(mode_));
    if (result.paymentWorked) {
        inMonthPI_->caption = PaymentText(result.payment);
        totYear_->caption = YearPaymentsText(result.yearPayments);
    }
    if (result.groupDone) resultBox().setText(LoanGroupText(result));
    if (result.more) setHelpMode(HelpButtonMode::Next);
}

void CdnMort::CloseTable() {
    SharedState& s = state();
    const LoanClosing closing = LoanClosingSteps(loan_, s.InputValues(3));
    if (closing.complete) ShowCommands();
    s.HelpShown = 0;
    s.GraphKind = closing.graphKind;
    s.ItemCount = closing.itemCount;
}

void CdnMort::ShowCommands() {
    setHelpMode(HelpButtonMode::Help);
}

void CdnMort::Ptr3_Click() {
    if (!RequireTable()) return;
    RunPrintJob([this](PrintComposer& out) {
        const SharedState& s = state();
        const LoanReportValues values{LoanInputsFrom(s.InputValues, mode_, comperiod_->text()),
                                      inMonthPI_->caption, totYear_->caption};
        PrintLoanReport(out, values, s.NumTable);
    });
}

// The whole table, not only the group of twelve months on screen.
void CdnMort::Form_ExportKey() {
    ExportShownTable(mode_ == kMortgageMode ? kMortgageCsvName : kLoanCsvName, [this] {
        return LoanTable(LoanInputsFrom(state().InputValues, mode_, comperiod_->text()), loan_);
    });
}

void CdnMort::Comperiod_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        calc3_->setFocus();
        return;
    }
    key = 0;
    tk::app().beep();
    Comperiod_Click();
}

// The period is read from the box, never committed; so it clears the results but leaves no
// numeric entry pending, which would make the next field keep its old text under new keys.
void CdnMort::Comperiod_Click() {
    ClearResults();
    state().EntryPending = 0;
}

void CdnMort::ExitButt_Click() {
    ExitScreen();
    state().CallMode = kNoRequest;
}
