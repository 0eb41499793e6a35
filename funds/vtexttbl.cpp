// Table window: the records of one fund or of all funds in pages of 50 with totals, the
// average cost and a single fund's current value; also shows the current value report.
#include "funds/vtexttbl.h"

#include <algorithm>
#include <array>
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
#include "shell/vvaluein.h"
#include "toolkit/app.h"

namespace {

constexpr int kPageRecords = 50;
constexpr char kCurrentValueCaption[] = "&Current Value";

const Currency kZero;
const Currency kThousandth = Currency::fromRaw(10);  // 0.001

// The columns share out the 77 columns a line of the table box shows (78 on paper); a value
// longer than its column's usual room takes the room of a neighbour that does not need it,
// so every value the record's own widths allow shows whole, one blank at least from the next.
const char kScreenHeadings[] =
    " Trans-        Trade      Share       Number      Comm  Cash Div         Book\r\n"
    " action         Date      Price       Shares      Fees     Total        Value\r\n";

std::string printHeadings(const std::string& fundName) {
    return Blanks(25) + fundName + LineEnds(2) +
           "Transaction   Trade      Share      Number       Comm   Cash Div          Book\r\n"
           "Type           Date      Price      Shares       Fees      Total         Value\r\n" +
           PrintRule(0, 78) + LineEnds(2);
}

// A number column of a record line: its mask, the longest text it shows whole (longer shows
// as "*"), and the column its values end at when nothing pushes them.
struct NumberColumn {
    std::string_view mask;
    int longest;
    int end;
};
using RecordColumns = std::array<NumberColumn, 5>;  // price, shares, fees, cash, book value

constexpr RecordColumns kScreenColumns = {{{"##,##0.0000", 11, 31},
                                           {"##,##0.0000", 12, 44},
                                           {"##,##0.00", 11, 54},
                                           {"##,##0.00", 10, 64},
                                           {"#,###,##0.00", 12, 77}}};
constexpr RecordColumns kPrintColumns = {{{"$#,##0.00", 11, 30},
                                          {"#,##0.000", 12, 42},
                                          {"$#,##0.00", 12, 53},
                                          {"$#,##0.00", 10, 64},
                                          {"$###,##0.00", 14, 78}}};

// Where each value ends: at its column's end unless the value before it pushes it right,
// then, when the line runs past its last column, pulled back left. Empty when the values
// cannot all stand one blank apart between `start` and the line's end.
std::optional<std::array<int, 5>> valueEnds(const std::array<std::string, 5>& texts,
                                            const RecordColumns& columns, int start) {
    std::array<int, 5> ends{};
    int used = start;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int length = static_cast<int>(texts[i].size());
        used = ends[i] = std::max(columns[i].end, used + 1 + length);
    }
    int limit = columns.back().end;
    for (std::size_t i = texts.size(); i-- > 0;) {
        ends[i] = std::min(ends[i], limit);
        limit = ends[i] - static_cast<int>(texts[i].size()) - 1;
    }
    if (limit < start) return std::nullopt;
    return ends;
}

// The five numbers of a record appended to `line`, which holds the type and the date.
void appendNumbers(std::string& line, const std::array<Currency, 5>& values,
                   const RecordColumns& columns) {
    const int start = static_cast<int>(line.size());
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = formatMask(values[i], columns[i].mask);
        const int longest = columns[i].longest;
        if (static_cast<int>(texts[i].size()) > longest)
            texts[i] = std::string(static_cast<std::size_t>(longest), '*');
    }
    std::optional<std::array<int, 5>> ends = valueEnds(texts, columns, start);
    // Too many long values at once: the one that overruns its own column most gives way
    // to a row of "*" that fits it, until the rest stand whole.
    while (!ends) {
        std::size_t widest = 0;
        int overrun = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int room = columns[i].end - (i == 0 ? start : columns[i - 1].end) - 1;
            if (static_cast<int>(texts[i].size()) - room > overrun) {
                widest = i;
                overrun = static_cast<int>(texts[i].size()) - room;
            }
        }
        texts[widest].assign(texts[widest].size() - static_cast<std::size_t>(overrun), '*');
        ends = valueEnds(texts, columns, start);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        line.append(static_cast<std::size_t>((*ends)[i]) - line.size() - texts[i].size(), ' ');
        line += texts[i];
    }
}

std::array<Currency, 5> recordNumbers(const FundRecord& rec) {
    return {rec.sharePrice, rec.shares, rec.fees, rec.cashDiv, rec.bookValue};
}

// The date as typed, after the blank that parts it from the type name.
std::string dateCell(const std::string& date) {
    return " " + RightJustify(date, 10);
}

std::string screenLine(const FundRecord& rec, const std::string& typeName) {
    std::string line = " " + typeName + dateCell(rec.tradeDate);
    appendNumbers(line, recordNumbers(rec), kScreenColumns);
    return line + std::string(CrLf);
}

std::string printLine(const FundRecord& rec, const std::string& typeName) {
    std::string line = typeName + dateCell(rec.tradeDate);
    appendNumbers(line, recordNumbers(rec), kPrintColumns);
    return line + std::string(CrLf);
}

// A figure that ends its line: right-justified in its width, or whole beyond it as far as
// the line has `room`; a row of "*" only when even that is too little.
template <class T>
std::string lineEndCell(T value, std::string_view mask, int width, int room) {
    const int length = static_cast<int>(formatMask(value, mask).size());
    return WholeCell(value, mask, std::clamp(length, width, std::max(width, room)));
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
           ScreenRule(1, 71) + std::string(CrLf) + Blanks(5) +
           WholeCell(v.price, "$#,###.0000", 9) + Blanks(8) +
           WholeCell(v.value, "$#,###,###.00", 12) + Blanks(11) +
           WholeCell(v.gain, "$###,###.00", 10) + Blanks(11) +
           lineEndCell(v.percent, "##0.00", 6, 11) + std::string(CrLf);
}

std::string valuePrintBlock(const ValueAtPrice& v) {
    return LineEnds(3) +
           "Current Price                   Value                Gain $             Gain %\r\n" +
           PrintRule(0, 78) + std::string(CrLf) + Blanks(6) + WholeCell(v.price, "$#,###.0000", 9) +
           Blanks(12) + WholeCell(v.value, "$#,###,###.00", 12) + Blanks(12) +
           WholeCell(v.gain, "$###,###.00", 10) + Blanks(13) + WholeCell(v.percent, "##0.00", 6) +
           std::string(CrLf);
}

}  // namespace

TextTable::TextTable(FundSession& session, tk::Form& fundMenu)
    : tk::Form("Table", "Display ", 0, 0, 25, 80), session_(session), fundMenu_(fundMenu) {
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

TextTable::TextTable(FundSession& session, tk::Form& fundMenu, int fund)
    : TextTable(session, fundMenu) {
    fund_ = fund;
    recordDisplay_ = true;
    graph_->caption = kCurrentValueCaption;
}

TextTable::TextTable(FundSession& session, tk::Form& fundMenu, TableText report, CsvTable exported,
                     ChartData valueChart)
    : TextTable(session, fundMenu) {
    report_ = std::move(report);
    exported_ = std::move(exported);
    valueChart_ = std::move(valueChart);
    keyHintNote = "  F5 value chart";
}

void TextTable::Form_Load() {
    next_->visible = false;
    if (recordDisplay_) {
        RecordDisplay(false);
        return;
    }
    nameHdr_->caption = report_.title;
    header_->setText(report_.headings);
    box_->setText(report_.screen);
    printText_ = report_.print;
}

void TextTable::RecordDisplay(bool nextPage) {
    const FundStore& s = session_.store;
    graph_->visible = false;
    if (nextPage) {
        pageStart_ = checkedInteger(pageStart_ + 1);
        box_->setText("");
    } else {
        pageStart_ = 1;
        sharesHeld_ = bookCost_ = notSales_ = kZero;
    }
    // Each page's print text holds that page alone.
    const std::string& fundName = s.FundNames(fund_, ColFundName);
    nameHdr_->caption = fundName;
    header_->setText(kScreenHeadings);
    screenText_.clear();
    printText_ = printHeadings(fundName);

    std::string& screen = screenText_;
    int shown = 0;
    for (int r = pageStart_; r <= s.RecCount; ++r) {
        if (!RecordDisplayShows(s, fund_, r)) continue;
        AppendRecord(r, screen);
        if (++shown % kPageRecords == 0) {
            ShowPageFull(screen, r);
            return;
        }
    }
    ShowTotals(screen);
}

void TextTable::AppendRecord(int r, std::string& screen) {
    const FundRecord rec = session_.store.record(r);
    const std::string typeName = typeNameOfCode(rec.typeCode);
    screen += screenLine(rec, typeName);
    printText_ += printLine(rec, typeName);
    sharesHeld_ += rec.shares;
    bookCost_ += rec.bookValue;
    if (rec.typeCode != "S") notSales_ += rec.bookValue;
}

void TextTable::ShowPageFull(const std::string& screen, int lastRecord) {
    next_->visible = true;
    box_->setText(screen + LineEnds(2) + " Display shows Pages of 50 records each." + LineEnds(2) +
                  " To see next Page, press Next Page." + LineEnds(2) +
                  " For printout, press To Printer and current Page will be printed." +
                  std::string(CrLf));
    screenText_.clear();
    pageStart_ = lastRecord;
}

void TextTable::ShowTotals(std::string& screen) {
    const Currency shares = sharesHeld_;
    const Currency cost = bookCost_;
    const Currency avgCost = AverageCostPerShare(shares, cost);

    // The totals stand under the columns of the shares and the book value.
    screen += ScreenRule(1, 76) + std::string(CrLf) + " Total:" + Blanks(23) +
              WholeCell(shares, "#,###,###.0000", 14) + Blanks(19) +
              WholeCell(cost, "$#,###,###.00", 14) + LineEnds(3) +
              " Average Cost per Share   =" + lineEndCell(avgCost, "$##,###.0000", 10, 50);
    printText_ += PrintRule(0, 78) + LineEnds(2) + "Total:" + Blanks(24) +
                  WholeCell(shares, "###,###.0000", 12) + Blanks(23) +
                  WholeCell(cost, "$###,###.00", 13) + LineEnds(3) +
                  "Average Cost per Share   =" + lineEndCell(avgCost, "$##,###.0000", 12, 52);

    // The last page hides Next Page; the focus must not stay on a button no one can see.
    if (next_->hasFocus()) box_->setFocus();
    next_->visible = false;
    box_->setText(screen);
    if (fund_ != kAllFundsRow) graph_->visible = true;
}

void TextTable::CurrentValue() {
    try {
        // Inside the try: a price too large to read is "Cannot Calculate" as well.
        const std::optional<double> price = askValue(ValueRequest::SharePrice);
        if (!price) return;
        const ValueAtPrice v = valueAtPrice(toSingle(*price), sharesHeld_, bookCost_, notSales_);
        const std::string screenBlock = valueScreenBlock(v);
        const std::string printBlock = valuePrintBlock(v);
        screenText_ += screenBlock;
        printText_ += printBlock;
    } catch (const Failure&) {
        tk::app().msgBox("Cannot Calculate", tk::MbOk, "Error");
        return;
    }
    box_->setText(screenText_);
    box_->setFocus();
}

bool TextTable::keyPreview(int key, bool alt) {
    if (recordDisplay_ || alt || key != tk::KeyF5) return false;
    OpenChart(valueChart_);
    return true;
}

void TextTable::Box_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void TextTable::DrwGraph_Click() {
    if (recordDisplay_) {
        CurrentValue();
        return;
    }
    // Of the summary.
    OpenChart(
        FundGainsChart(session_.FundTotals, session_.store.FundNames, session_.store.ItemCount));
}

void TextTable::Continue_Click() {
    reuseHeader_ = true;
    RecordDisplay(true);
}

void TextTable::Printr_Click() {
    const auto header = [this] {
        if (reuseHeader_) return true;  // the header of the first page again
        const std::optional<std::string> typed = AskPrintoutHeader();
        if (!typed) return false;
        printHeader_ = *typed;
        return true;
    };
    const auto body = [this](PrintComposer& out) {
        out.blank();
        out.text(printHeader_);
        out.text(printText_);
    };
    if (RunPrintJob(header, body)) reuseHeader_ = false;
}

// Every record of the display, on all its pages, or the report its caller handed it.
void TextTable::Form_ExportKey() {
    if (!recordDisplay_) {
        ExportTable(kCurrentValueCsvName, exported_);
        return;
    }
    const CsvTable table = RecordDisplayTable(session_.store, fund_);
    // The totals row alone: the chosen fund holds no record.
    if (table.rows.size() <= 1)
        tk::app().msgBox(kNoRecordsText, tk::MbOk, "Help");
    else
        ExportTable(kRecordsCsvName, table);
}

void TextTable::ExitBut_Click() {
    // The window only ever opens over the fund menu, which comes back in front.
    tk::app().show(fundMenu_);
    unload();
}
