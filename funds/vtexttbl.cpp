// Table window: the records of one fund or of all funds in pages of 50 with totals, the
// average cost and a single fund's current value; also shows the current value report.
#include "funds/vtexttbl.h"

#include <optional>
#include <string_view>

#include "funds/fundexport.h"
#include "funds/fundfile.h"
#include "funds/fundsums.h"
#include "funds/vmodule.h"
#include "shell/entry.h"
#include "shell/export.h"
#include "shell/numread.h"
#include "shell/printjob.h"
#include "shell/shared_state.h"
#include "toolkit/app.h"

namespace {

constexpr int kPageRecords = 50;
constexpr int kDisplayCommand = 2;  // CallMode of the fund menu's Display command
constexpr int kAskPrice = 3;        // CallMode while the price is asked
constexpr int kNextPage = 8;        // CallMode after Next Page
constexpr char kCurrentValueCaption[] = "&Current Value";
// FundTotals columns of the running totals in row 31.
constexpr int kSharesHeld = 0, kBookCost = 1, kNotSales = 2;

const Currency kZero;
const Currency kThousandth = Currency::fromRaw(10);  // 0.001

// Every column keeps a blank in front of its value, so no two values run together; the
// widths share out the 77 columns a line of the table box shows (78 on paper).
const char kScreenHeadings[] =
    " Trans-        Trade      Share       Number     Comm  Cash Div          Book\r\n"
    " action         Date      Price       Shares     Fees     Total         Value\r\n";

std::string printHeadings(const std::string& fundName) {
    return Blanks(25) + fundName + LineEnds(2) +
           "Transaction   Trade      Share      Number      Comm   Cash Div           Book\r\n"
           "Type           Date      Price      Shares      Fees      Total          Value\r\n" +
           PrintRule(0, 78) + LineEnds(2);
}

// A value right-justified in its column behind at least one blank; one too long for that
// shows as "*", since a cut number would be a wrong one.
template <class T>
std::string spacedCell(T value, std::string_view mask, int width) {
    const std::string text = formatMask(value, mask);
    if (static_cast<int>(text.size()) < width) return RightJustify(text, width);
    return " " + std::string(static_cast<std::size_t>(width - 1), '*');
}

// The date as typed, after the blank that parts it from the type name.
std::string dateCell(const std::string& date) {
    return " " + RightJustify(date, 10);
}

std::string screenLine(const FundRecord& rec, const std::string& typeName) {
    return " " + typeName + dateCell(rec.tradeDate) +
           spacedCell(rec.sharePrice, "##,##0.0000", 11) +
           spacedCell(rec.shares, "##,##0.0000", 13) + spacedCell(rec.fees, "##,##0.00", 9) +
           spacedCell(rec.cashDiv, "##,##0.00", 10) +
           spacedCell(rec.bookValue, "#,###,##0.00", 14) + std::string(CrLf);
}

std::string printLine(const FundRecord& rec, const std::string& typeName) {
    return typeName + dateCell(rec.tradeDate) + spacedCell(rec.sharePrice, "$#,##0.00", 11) +
           spacedCell(rec.shares, "#,##0.000", 12) + spacedCell(rec.fees, "$#,##0.00", 10) +
           spacedCell(rec.cashDiv, "$#,##0.00", 11) + spacedCell(rec.bookValue, "$###,##0.00", 15) +
           std::string(CrLf);
}

// The current value of the shown records at a typed price, in single precision.
struct ValueAtPrice {
    float price = 0;
    float value = 0;
    float gain = 0;
    float percent = 0;
};

ValueAtPrice valueAtPrice(float price, Currency shares, Currency cost, Currency notSales) {
    ValueAtPrice v;
    v.price = price;
    v.value = toSingle(checkedFinite(shares.toDouble() * price));
    v.gain = toSingle((Currency::fromDouble(v.value) - cost).toDouble());
    if (cost != kZero) {
        // Also when every share is sold: a loss on a positive cost is a percent of that cost.
        v.percent = toSingle(checkedDivide(v.gain, cost.toDouble()) * 100);
    } else if (shares != kZero && v.gain == 0) {
        // Shares held at a price that values them at nothing against no cost: no ratio.
        throw Failure(FailureKind::DivisionByZero);
    }
    if (cost < kThousandth) {
        v.percent = toSingle(checkedDivide(v.gain, notSales.toDouble()) * 100);
        if (v.value == 0) v.price = 0;
    }
    return v;
}

std::string valueScreenBlock(const ValueAtPrice& v) {
    return LineEnds(3) +
           " Current Price               Value               Gain $           Gain %\r\n" +
           ScreenRule(1, 71) + std::string(CrLf) + Blanks(5) + MaskCell(v.price, "$#,###.0000", 9) +
           Blanks(8) + MaskCell(v.value, "$#,###,###.00", 12) + Blanks(11) +
           MaskCell(v.gain, "$###,###.00", 10) + Blanks(11) + MaskCell(v.percent, "##0.00", 6) +
           std::string(CrLf);
}

std::string valuePrintBlock(const ValueAtPrice& v) {
    return LineEnds(3) +
           "Current Price                   Value                Gain $             Gain %\r\n" +
           PrintRule(0, 78) + std::string(CrLf) + Blanks(6) + MaskCell(v.price, "$#,###.0000", 9) +
           Blanks(12) + MaskCell(v.value, "$#,###,###.00", 12) + Blanks(12) +
           MaskCell(v.gain, "$###,###.00", 10) + Blanks(13) + MaskCell(v.percent, "##0.00", 6) +
           std::string(CrLf);
}

}  // namespace

TextTable::TextTable() : tk::Form("Table", "Display ", 0, 0, 25, 80) {
    nameHdr_ = &addLabel("NameHdr", 0, 0, 1, 78, "");
    header_ = &addTextBox("Header5", 1, 0, 2, 79, "", true);
    box_ = &addTextBox("TextBox", 3, 0, 19, 78, "", true);
    for (tk::Control* shown : {header_, box_})
        shown->onKeyPress = [this](int& key) { Box_KeyPress(key); };
    addButton("ExitBut", 22, 2, 1, 17, "E&xit to Menu").onClick = [this] { ExitBut_Click(); };
    graph_ = &addButton("DrwGraph", 22, 30, 1, 17, "&Graphs");
    graph_->onClick = [this] { DrwGraph_Click(); };
    next_ = &addButton("Continue", 22, 47, 1, 13, "&Next Page");
    next_->onClick = [this] { Continue_Click(); };
    addButton("Printr", 22, 61, 1, 14, "To &Printer").onClick = [this] { Printr_Click(); };
    onExportKey = [this] { Form_ExportKey(); };
}

void TextTable::Form_Load() {
    const SharedState& s = state();
    if (s.CallMode == kDisplayCommand) {
        offersCurrentValue_ = true;
        graph_->caption = kCurrentValueCaption;
    }
    if (s.FundChoice == kAllFundsRow) graph_->visible = true;
    next_->visible = false;
    recordDisplay_ = s.CallMode == kDisplayCommand && s.FundChoice != 0;
    if (recordDisplay_) RecordDisplay();
}

void TextTable::RecordDisplay() {
    SharedState& s = state();
    graph_->visible = false;
    if (s.CallMode == kNextPage) {
        s.PageStart = checkedInteger(s.PageStart + 1);
        box_->setText("");
    } else {
        s.PageStart = 1;
        for (int col : {kSharesHeld, kBookCost, kNotSales}) s.FundTotals(kAllFundsRow, col) = kZero;
        s.AvgCost = kZero;
    }
    // Each page's print text holds that page alone.
    s.PrintText(1).clear();
    const std::string& fundName = s.FundNames(s.FundChoice, ColFundName);
    nameHdr_->caption = fundName;
    header_->setText(kScreenHeadings);
    s.ReportText(1).clear();
    s.PrintText(1) += printHeadings(fundName);

    std::string& screen = s.ReportText(1);
    int shown = 0;
    for (int r = s.PageStart; r <= s.RecCount; ++r) {
        if (!RecordDisplayShows(s.FundChoice, r)) continue;
        AppendRecord(r, screen);
        if (++shown % kPageRecords == 0) {
            ShowPageFull(screen, r);
            return;
        }
    }
    ShowTotals(screen);
}

void TextTable::AppendRecord(int r, std::string& screen) {
    SharedState& s = state();
    s.RecIndex = r;
    TypeNameLookup();
    const FundRecord rec = getRecord(r);
    screen += screenLine(rec, s.TypeName);
    s.PrintText(1) += printLine(rec, s.TypeName);
    s.FundTotals(kAllFundsRow, kSharesHeld) += rec.shares;
    s.FundTotals(kAllFundsRow, kBookCost) += rec.bookValue;
    if (rec.typeCode != "S") s.FundTotals(kAllFundsRow, kNotSales) += rec.bookValue;
}

void TextTable::ShowPageFull(const std::string& screen, int lastRecord) {
    SharedState& s = state();
    next_->visible = true;
    box_->setText(screen + LineEnds(2) + " Display shows Pages of 50 records each." + LineEnds(2) +
                  " To see next Page, press Next Page." + LineEnds(2) +
                  " For printout, press To Printer and current Page will be printed." +
                  std::string(CrLf));
    s.ReportText(1).clear();
    s.PageStart = lastRecord;
}

void TextTable::ShowTotals(std::string& screen) {
    SharedState& s = state();
    const Currency shares = s.FundTotals(kAllFundsRow, kSharesHeld);
    const Currency cost = s.FundTotals(kAllFundsRow, kBookCost);
    s.AvgCost = AverageCostPerShare(shares, cost);

    // The totals stand under the columns of the shares and the book value.
    screen += ScreenRule(1, 76) + std::string(CrLf) + " Total:" + Blanks(23) +
              MaskCell(shares, "#,###,###.0000", 14) + Blanks(19) +
              MaskCell(cost, "$#,###,###.00", 14) + LineEnds(3) +
              " Average Cost per Share   =" + MaskCell(s.AvgCost, "$##,###.0000", 10);
    s.PrintText(1) += PrintRule(0, 78) + LineEnds(2) + "Total:" + Blanks(24) +
                      MaskCell(shares, "###,###.0000", 12) + Blanks(23) +
                      MaskCell(cost, "$###,###.00", 13) + LineEnds(3) +
                      "Average Cost per Share   =" + MaskCell(s.AvgCost, "$##,###.0000", 12);

    // The last page hides Next Page; the focus must not stay on a button no one can see.
    if (next_->hasFocus()) box_->setFocus();
    next_->visible = false;
    box_->setText(screen);
    if (s.FundChoice != kAllFundsRow) graph_->visible = true;
}

void TextTable::CurrentValue() {
    SharedState& s = state();
    const int savedMode = s.CallMode;
    s.CallMode = kAskPrice;
    tk::app().showModal("InCurVal");
    s.CallMode = savedMode;
    if (s.ReplyText.empty()) return;
    try {
        const ValueAtPrice v = valueAtPrice(
            toSingle(readNumber(s.ReplyText)), s.FundTotals(kAllFundsRow, kSharesHeld),
            s.FundTotals(kAllFundsRow, kBookCost), s.FundTotals(kAllFundsRow, kNotSales));
        const std::string screenBlock = valueScreenBlock(v);
        const std::string printBlock = valuePrintBlock(v);
        s.ReportText(1) += screenBlock;
        s.PrintText(1) += printBlock;
    } catch (const Failure&) {
        tk::app().msgBox("Cannot Calculate", tk::MbOk, "Error");
        return;
    }
    box_->setText(s.ReportText(1));
    box_->setFocus();
}

void TextTable::Box_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void TextTable::DrwGraph_Click() {
    if (offersCurrentValue_) {
        CurrentValue();
        return;
    }
    state().GraphKind = 0;  // the funds' gains of the summary
    ShowScreen("Fundgraph");
}

void TextTable::Continue_Click() {
    state().CallMode = kNextPage;
    RecordDisplay();
}

void TextTable::Printr_Click() {
    SharedState& s = state();
    const auto header = [&s] {
        if (s.CallMode == kNextPage) return true;  // the header of the first page again
        const std::optional<std::string> typed = AskPrintoutHeader();
        if (!typed) return false;
        s.PrintText(0) = *typed;
        return true;
    };
    const auto body = [&s](PrintComposer& out) {
        out.blank();
        out.text(s.PrintText(0));
        out.text(s.PrintText(1));
    };
    if (RunPrintJob(header, body)) s.CallMode = 0;
}

// Every record of the display, on all its pages, or the current value report its caller
// filled in.
void TextTable::Form_ExportKey() {
    if (!recordDisplay_) {
        ExportTable(kCurrentValueCsvName, CurrentValueTable());
        return;
    }
    const CsvTable table = RecordDisplayTable(state().FundChoice);
    // The totals row alone: the chosen fund holds no record.
    if (table.rows.size() <= 1)
        tk::app().msgBox(kNoRecordsText, tk::MbOk, "Help");
    else
        ExportTable(kRecordsCsvName, table);
}

void TextTable::ExitBut_Click() {
    SharedState& s = state();
    s.CallMode = 0;
    graph_->visible = true;
    s.ReportText.redim(3);
    s.PrintText.redim(3);
    s.PageStart = 0;
    s.FundChoice = 0;
    // The window only ever opens over the fund menu, which comes back in front.
    if (tk::app().isLoaded("FundMenu")) tk::app().show("FundMenu");
    unload();
}
