// CdnMort: the monthly payment and table of a mortgage by years or of a loan by months in
// groups of twelve, for any interest compounding period.
#include "calculators/vmortgag.h"

#include <string>

#include "calculators/calcexport.h"
#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/palette.h"
#include "shell/printjob.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {

constexpr int kFieldWidth = 13;  // the width a field's value is right-justified to
// The amount's mask (moneyField's), but with the units digit kept, so that no extra reads
// "$0.00" as it starts, not "$.00".
constexpr const char* kExtraMask = "$#,###,##0.00";

// Joins the sample entry of the mode with the note on compounding periods, which both modes share.
// Every line but the closing "End" gets a line break.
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
        " Extra each Month.              $0.00  or more, to pay it off sooner",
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
        " Extra each Month.               $0.00  or more, to pay it off sooner",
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
    // Taking the array by reference keeps its length in the type, so one lambda can walk tables of
    // different lengths. By value it would arrive as a bare pointer and the loop would not
    // compile.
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

CdnMort::CdnMort(LoanRequest request) : CalcFrame("CdnMort", "Mortgage Tables"), request_(request) {
    layOut();
    declareFields();
    comperiod_->onKeyPress = [this](int& key) { Comperiod_KeyPress(key); };
    comperiod_->onClick = [this] { Comperiod_Click(); };
    calc3_->onClick = [this] { Calc3_Click(); };
    help4_->onClick = [this] { Help4_Click(); };
    ptr3_->onClick = [this] { Ptr3_Click(); };
    graph_->onClick = [this] { ShowGraph("30 Year/Month limit."); };
    exitButt_->onClick = [this] { unload(); };
    onExportKey = [this] { Form_ExportKey(); };
    // Enter from the period goes on to Calculate, so the extra is found by Tab.
    keyHintNote = "  Tab to Extra";
}

void CdnMort::layOut() {
    // Colours a control and hands the same one back, so that its address can be stored in the same
    // statement. The explicit reference return is needed, as the lambda would otherwise return a
    // copy.
    const auto coloured = [](tk::Control& c, int colour) -> tk::Control& {
        c.foreColor = colour;
        return c;
    };
    // Added in focus order: fields, commands, the result box, then the rest.
    inPrincipal_ = &coloured(addTextBox("InPrincipal", 0, 25, 1, 16), kFieldColour);
    // Form_Load puts 10 in slot 2 but leaves this text alone, so the two must be changed together.
    inRate_ = &coloured(addComboBox("InRate", 1, 25, 17, "        10.00%"), kFieldColour);
    inTerm_ = &coloured(addComboBox("InTerm", 2, 25, 17), kFieldColour);
    comperiod_ = &coloured(addComboBox("Comperiod", 3, 25, 17, "      Monthly"), kFieldColour);
    inExtra_ = &coloured(addTextBox("InExtra", 3, 63, 1, 15), kFieldColour);
    calc3_ = &coloured(addButton("Calc3", 22, 64, 1, 11, "&Calculate"), kButtonColour);
    help4_ = &coloured(addButton("Help4", 22, 49, 1, 11, "&Help "), kButtonColour);
    ptr3_ = &coloured(addButton("Ptr3", 22, 19, 1, 12, "To &Printer"), kButtonColour);
    exitButt_ = &coloured(addButton("ExitButt", 22, 2, 1, 14, "E&xit to Menu"), kButtonColour);
    txtBox_ = &coloured(addTextBox("TxtBox", 6, 0, 16, 78, "", true), kResultColour);
    label1_ = &coloured(addLabel("Label1", 0, 0, 1, 25, ""), kPromptColour);
    coloured(addLabel("Label2", 1, 0, 1, 25, " Annual Interest Rate(%)"), kPromptColour);
    label3_ = &coloured(addLabel("Label3", 2, 0, 1, 25, ""), kPromptColour);
    coloured(addLabel("Label6", 3, 0, 1, 25, " Compounding Periods"), kPromptColour);
    coloured(addLabel("Label4", 0, 43, 2, 19, " Monthly Principal   + Interest Payment"),
             kPromptColour);
    inMonthPI_ = &coloured(addLabel("InMonthPI", 2, 43, 1, 19, ""), kResultColour);
    coloured(addLabel("Label5", 0, 63, 2, 15, " Total Payments  for each Year"), kPromptColour);
    totYear_ = &coloured(addLabel("TotYear", 2, 63, 1, 15, ""), kResultColour);
    coloured(addLabel("Label7", 3, 43, 1, 19, " Extra each Month"), kPromptColour);
    header4_ = &coloured(addTextBox("Header4", 4, 0, 2, 78, "", true), kHeaderColour);
    graph_ = &coloured(addButton("Graph", 22, 35, 1, 11, "&Graph"), kButtonColour);
}

void CdnMort::declareFields() {
    frame({.headerBox = header4_,
           .resultBox = txtBox_,
           .helpButton = help4_,
           .printButton = ptr3_,
           .graphButton = graph_,
           .firstField = inPrincipal_});
    // A value too long for the field's width is shown whole in the box while it fits there.
    const auto whole = [](CalcField f) {
        f.room = f.box->textColumns();
        return f;
    };
    field(whole(moneyField(*inPrincipal_, 1, *inRate_, kFieldWidth)));
    field(whole(percentField(*inRate_, 2, *inTerm_, kFieldWidth)));
    field(whole(yearsField(*inTerm_, 3, *comperiod_, kFieldWidth)));
    CalcField extra = whole(moneyField(*inExtra_, kExtraSlot, *calc3_, kFieldWidth));
    extra.mask = kExtraMask;
    field(std::move(extra));
}

void CdnMort::Form_Load() {
    model_.NumTable.redim(500, 5);
    InputValues.redim(kExtraSlot);
    mode_ = request_ == LoanRequest::MortgageTable ? kMortgageMode : kLoanMode;
    const bool mortgage = mode_ == kMortgageMode;
    caption = std::string(LoanFormCaption(mode_));
    InputValues(1) = Currency::fromInt(mortgage ? 100000 : 10000);
    inPrincipal_->setText(mortgage ? "  $100,000.00" : "   $10,000.00");
    label1_->caption = mortgage ? " Amount of Mortgage" : " Amount of Loan";
    label3_->caption = mortgage ? " Term in Years" : " Term in Months";
    InputValues(2) = Currency::fromInt(10);
    inRate_->items = {"6", "7", "8", "9", "10"};
    InputValues(3) = Currency::fromInt(mortgage ? 25 : 12);
    inTerm_->setText(mortgage ? "           25" : "           12");
    inTerm_->items = mortgage ? std::vector<std::string>{"20", "25", "30"}
                              : std::vector<std::string>{"24", "36", "48"};
    comperiod_->setText(std::string(kCompoundingPeriods[0].text));
    for (const CompoundingPeriod& p : kCompoundingPeriods) comperiod_->addItem(std::string(p.text));
    InputValues(kExtraSlot) = Currency{};
    inExtra_->setText(RightJustify(formatMask(Currency{}, kExtraMask), kFieldWidth));
}

void CdnMort::clearShownResults() {
    headerBox().setText("");
    inMonthPI_->caption.clear();
    totYear_->caption.clear();
    // The frame takes back "Exit &Help"; a pending group is this screen's own.
    if (!model_.HelpShown && helpMode() == HelpButtonMode::Next) ShowCommands();
    CalcFrame::clearShownResults();
}

void CdnMort::Calc3_Click() {
    refused_ = false;
    pageStart_ = 1;
    Calculate([this] { BuildGroup(); });
    // A term limit changes nothing more; every other run, a failed one too, is closed.
    if (!refused_) CloseTable();
}

// One button with two roles: while a group is pending it continues the table, otherwise it shows
// or leaves help.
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
    model_.ItemCount = 0;
    try {
        BuildGroup();
    } catch (const Failure&) {
        tk::app().msgBox("Wrong entry, try again", tk::MbOk, "Help");
    }
    CloseTable();
}

void CdnMort::BuildGroup() {
    const LoanInputs in = CurrentInputs();
    LoanResult result;
    try {
        BuildLoanTable(in, pageStart_, loan_, model_.NumTable, result);
    } catch (const Failure&) {
        ShowGroup(result);
        setTableCurrent(false);
        throw;
    }
    if (Refused(result.refusal, *this)) {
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
    // Kept for the printed report, which is made later, when this result is gone.
    payoff_ = result.payoff;
    // Only switches to Next. The way back to Help is CloseTable's, which runs afterwards and finds
    // out whether the table is complete.
    if (result.more) setHelpMode(HelpButtonMode::Next);
}

void CdnMort::CloseTable() {
    const LoanClosing closing = LoanClosingSteps(loan_, InputValues(3));
    if (closing.complete) ShowCommands();
    model_.HelpShown = false;
    setChartKind(closing.graphKind);
    model_.ItemCount = closing.itemCount;
}

void CdnMort::ShowCommands() {
    setHelpMode(HelpButtonMode::Help);
}

void CdnMort::Ptr3_Click() {
    if (!RequireTable()) return;
    RunPrintJob([this](PrintComposer& out) {
        const LoanReportValues values{CurrentInputs(), inMonthPI_->caption, totYear_->caption,
                                      payoff_};
        PrintLoanReport(out, values, model_.NumTable);
    });
}

// The whole table, not only the group of twelve months on screen.
void CdnMort::Form_ExportKey() {
    ExportShownTable(mode_ == kMortgageMode ? kMortgageCsvName : kLoanCsvName,
                     [this] { return LoanTable(CurrentInputs(), loan_); });
}

LoanInputs CdnMort::CurrentInputs() const {
    return LoanInputsFrom(InputValues, mode_, comperiod_->text());
}

void CdnMort::Comperiod_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        calc3_->setFocus();
        return;
    }
    // Drops the typed character, so the text can change only by a choice from the list. The
    // results are cleared all the same.
    key = 0;
    tk::app().beep();
    Comperiod_Click();
}

// The period is read from the box, never committed; so it empties the results but leaves no
// numeric entry pending, which would make the next field keep its old text under new keys.
void CdnMort::Comperiod_Click() {
    EmptyResults();
}
