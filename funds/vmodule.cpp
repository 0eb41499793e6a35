// The fund record store: its tables and the procedures the fund screens share.
#include "funds/vmodule.h"

#include <iterator>

#include "shell/numread.h"
#include "shell/numtext.h"
#include "shell/shared_state.h"
#include "toolkit/app.h"
#include "toolkit/forms.h"

namespace {

constexpr int kTotalsCols = 6;
const Currency kZero;

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Moves row `from` of a table onto row `to`, every column.
template <class T>
void moveRow(Table<T>& table, int from, int to) {
    for (int c = 0; c <= table.cols(); ++c) table(to, c) = std::move(table(from, c));
}

template <class T>
void emptyRow(Table<T>& table, int row) {
    for (int c = 0; c <= table.cols(); ++c) table(row, c) = T{};
}

}  // namespace

void CreateFundStore() {
    SharedState& s = state();
    s.FundNames.redim(kAllFundsRow, 1);
    s.NumTable.redim(kRecordRows, ColBookValue);
    s.RecText.redim(kRecordRows, ColTradeDate);
    s.FundTotals.redim(kAllFundsRow, kTotalsCols);
    s.ReportText.redim(3);
    s.PrintText.redim(3);
    s.NetLines.redim(31, 1);
    s.FundNames(kAllFundsRow, ColFundName) = "All Records";
    s.FundNames(kAllFundsRow, ColFundNumText) = "31";
}

void DiscardFundStore() {
    SharedState& s = state();
    s.RecCount = 0;
    s.ItemCount = 0;
    s.NumTable.erase();
    s.RecText.erase();
    s.FundTotals.erase();
    s.FundNames.erase();
    s.ReportText.erase();
    s.PrintText.erase();
    s.NetLines.erase();
    s.CurFileName.clear();
    s.CurFilePath.clear();
    s.FileChanged = 0;
}

void ClearFundTotals() {
    state().FundTotals.redim(kAllFundsRow, kTotalsCols);
}

std::string fundNumText(int k) {
    return messageText(static_cast<double>(k), NumKind::Integer);
}

FundRecord getRecord(int r) {
    const SharedState& s = state();
    return FundRecord{s.NumTable(r, ColFundNo),  s.NumTable(r, ColSharePrice),
                      s.NumTable(r, ColShares),  s.NumTable(r, ColFees),
                      s.NumTable(r, ColCashDiv), s.NumTable(r, ColBookValue),
                      s.RecText(r, ColTypeCode), s.RecText(r, ColTradeDate)};
}

void putRecord(int r, const FundRecord& record) {
    SharedState& s = state();
    s.NumTable(r, ColFundNo) = record.fundNo;
    s.NumTable(r, ColSharePrice) = record.sharePrice;
    s.NumTable(r, ColShares) = record.shares;
    s.NumTable(r, ColFees) = record.fees;
    s.NumTable(r, ColCashDiv) = record.cashDiv;
    s.NumTable(r, ColBookValue) = record.bookValue;
    s.RecText(r, ColTypeCode) = record.typeCode;
    s.RecText(r, ColTradeDate) = record.tradeDate;
}

FundRecord makeRecord(int fundNo, const RecordEntryValues& entry) {
    FundRecord rec{Currency::fromInt(fundNo),
                   entry.sharePrice,
                   entry.shares,
                   entry.fees,
                   entry.cashDiv,
                   kZero,
                   entry.typeCode,
                   entry.tradeDate};
    const std::string& code = entry.typeCode;
    if (code == "S") rec.shares = -rec.shares;
    if (code == "B" || code == "S") {
        rec.bookValue = rec.sharePrice * rec.shares + rec.fees;
    } else if (code == "C") {
        rec.bookValue = -rec.cashDiv;
    } else if (code == "F") {
        if (rec.sharePrice == kZero && rec.shares == kZero) rec.bookValue = rec.fees;
    } else if (code == "U") {
        if (rec.shares > kZero) rec.shares = -rec.shares;
    }
    return rec;
}

bool entriesNotNegative(const RecordEntryValues& e) {
    return e.sharePrice >= kZero && e.shares >= kZero && e.fees >= kZero && e.cashDiv >= kZero;
}

bool entriesAccepted(const RecordEntryValues& e) {
    if (!entriesNotNegative(e)) return false;
    const bool price = e.sharePrice > kZero, shares = e.shares > kZero;
    const bool noPrice = e.sharePrice == kZero, noShares = e.shares == kZero;
    const bool noFees = e.fees == kZero, noCash = e.cashDiv == kZero;
    const std::string& code = e.typeCode;
    if (code == "B" || code == "S") return price && shares && noCash;
    if (code == "C") return noPrice && noShares && noFees && e.cashDiv > kZero;
    if (code == "D" || code == "U") return price && shares && noFees && noCash;
    if (code == "F") return noPrice && noShares && e.fees > kZero && noCash;
    return false;
}

void RemoveRecord(int r) {
    SharedState& s = state();
    if (r < 1 || r > s.RecCount) throw Failure(FailureKind::SubscriptRange);
    for (int i = r; i < s.RecCount; ++i) {
        moveRow(s.NumTable, i + 1, i);
        moveRow(s.RecText, i + 1, i);
    }
    // An emptied row keeps "No Records in Memory" true once the last record is gone.
    emptyRow(s.NumTable, s.RecCount);
    emptyRow(s.RecText, s.RecCount);
    --s.RecCount;
}

bool RemoveFund(int k) {
    SharedState& s = state();
    if (k < 1 || k > s.ItemCount) throw Failure(FailureKind::SubscriptRange);
    const Currency removed = Currency::fromInt(k);
    for (int r = 1; r <= s.RecCount; ++r)
        if (s.NumTable(r, ColFundNo) == removed) return false;
    // FundNumText always holds the row's own number, so only the names move.
    for (int i = k; i < s.ItemCount; ++i)
        s.FundNames(i, ColFundName) = std::move(s.FundNames(i + 1, ColFundName));
    emptyRow(s.FundNames, s.ItemCount);
    const Currency one = Currency::fromInt(1);
    for (int r = 1; r <= s.RecCount; ++r)
        if (s.NumTable(r, ColFundNo) > removed) s.NumTable(r, ColFundNo) -= one;
    --s.ItemCount;
    return true;
}

std::string typeNameOfCode(std::string_view code) {
    if (code == "B") return "Bought  ";
    if (code == "S") return "Sold    ";
    if (code == "C") return "Cash Div";
    if (code == "D") return "Div Shrs";
    if (code == "F") return "Fee Cash";
    if (code == "U") return "Unit Fee";
    return padded(code, 8);
}

void TypeNameLookup() {
    // The six naming rules only leave a record unnamed when its amounts do not fit its type;
    // such a record is still named after its own code, never after the record shown before.
    SharedState& s = state();
    s.TypeName = typeNameOfCode(s.RecText(s.RecIndex, ColTypeCode));
}

int firstEmptyFund() {
    const SharedState& s = state();
    for (int k = 1; k <= s.ItemCount; ++k) {
        if (s.RecCount > 0 && s.FundNames(k, ColFundName).empty()) continue;
        const Currency fundNo = Currency::fromDouble(readNumber(s.FundNames(k, ColFundNumText)));
        bool found = false;
        for (int r = 1; r <= s.RecCount && !found; ++r) found = s.NumTable(r, ColFundNo) == fundNo;
        if (!found) return k;
    }
    return 0;
}

void EmptyFundCheck() {
    if (firstEmptyFund() == 0) return;
    tk::app().msgBox(
        "You have added a fund name but have not\r\n"
        "entered a record in it.\r\n"
        "Either delete the Fund name or add a record.\r\n"
        "I cannot work with an empty Fund.\r\n",
        tk::MbOk, "Help");
    state().CallMode = kEmptyFund;
}

namespace {

// The notice's steps: what Done shows, and for how long. Two blinks, the text held longer than
// the blank, so the user sees the change was made; then the file name again.
struct NoticeStep {
    bool text;
    int milliseconds;
};
constexpr NoticeStep kNoticeSteps[] = {{true, 250}, {false, 100}, {true, 250}, {false, 100}};
constexpr std::size_t kNoticeStepCount = std::size(kNoticeSteps);

void showNoticeStep(tk::Form& recordForm, std::size_t step) {
    tk::Control& done = recordForm.control("Done");
    if (step == kNoticeStepCount) {
        done.caption = std::string(7, ' ') + state().CurFileName;
        return;
    }
    done.caption = kNoticeSteps[step].text ? " Instruction completed" : std::string(21, ' ');
    // The event loop draws each step while keys and clicks go on.
    recordForm.app().setTimer(recordForm, "Done", kNoticeSteps[step].milliseconds,
                              [&recordForm, step] { showNoticeStep(recordForm, step + 1); });
}

}  // namespace

void RecordChangeNotice(tk::Form& recordForm) {
    SharedState& s = state();
    s.FileChanged = 1;
    recordForm.control("NumFunds").caption = messageText(s.ItemCount, NumKind::Integer);
    recordForm.control("NumRec").caption = messageText(s.RecCount, NumKind::Integer);
    showNoticeStep(recordForm, 0);
}
