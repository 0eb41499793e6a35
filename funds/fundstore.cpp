// The fund record store and the fund session.
#include "funds/fundstore.h"

#include <cstdint>
#include <utility>

#include "shell/numtext.h"

namespace {

constexpr int kTotalsCols = TotBookExSales;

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

std::string fundNumText(int k) {
    return messageText(static_cast<double>(k), NumKind::Integer);
}

FundStore::FundStore() {
    FundNames.redim(kAllFundsRow, ColFundNumText);
    NumTable.redim(kRecordRows, ColBookValue);
    RecText.redim(kRecordRows, ColTradeDate);
    FundNames(kAllFundsRow, ColFundName) = "All Records";
    FundNames(kAllFundsRow, ColFundNumText) = "31";
}

FundRecord FundStore::record(int r) const {
    return FundRecord{NumTable(r, ColFundNo),  NumTable(r, ColSharePrice),
                      NumTable(r, ColShares),  NumTable(r, ColFees),
                      NumTable(r, ColCashDiv), NumTable(r, ColBookValue),
                      RecText(r, ColTypeCode), RecText(r, ColTradeDate)};
}

void FundStore::putRecord(int r, const FundRecord& rec) {
    NumTable(r, ColFundNo) = rec.fundNo;
    NumTable(r, ColSharePrice) = rec.sharePrice;
    NumTable(r, ColShares) = rec.shares;
    NumTable(r, ColFees) = rec.fees;
    NumTable(r, ColCashDiv) = rec.cashDiv;
    NumTable(r, ColBookValue) = rec.bookValue;
    RecText(r, ColTypeCode) = rec.typeCode;
    RecText(r, ColTradeDate) = rec.tradeDate;
}

int fundNumbered(Currency fundNo, int funds) {
    const std::int64_t k = fundNo.raw() / Currency::kScale;
    if (fundNo.raw() % Currency::kScale != 0 || k < 1 || k > funds) return 0;
    return static_cast<int>(k);
}

int FundStore::fundOf(int r) const {
    return fundNumbered(NumTable(r, ColFundNo), ItemCount);
}

int FundStore::addFund(std::string name) {
    const int k = ++ItemCount;
    FundNames(k, ColFundName) = std::move(name);
    FundNames(k, ColFundNumText) = fundNumText(k);
    return k;
}

bool FundStore::noRecords() const {
    return RecText(1, ColTypeCode).empty();
}

void FundStore::RemoveRecord(int r) {
    if (r < 1 || r > RecCount) throw Failure(FailureKind::SubscriptRange);
    for (int i = r; i < RecCount; ++i) {
        moveRow(NumTable, i + 1, i);
        moveRow(RecText, i + 1, i);
    }
    // An emptied row keeps "No Records in Memory" true once the last record is gone.
    emptyRow(NumTable, RecCount);
    emptyRow(RecText, RecCount);
    --RecCount;
}

bool FundStore::RemoveFund(int k) {
    if (k < 1 || k > ItemCount) throw Failure(FailureKind::SubscriptRange);
    const Currency removed = Currency::fromInt(k);
    for (int r = 1; r <= RecCount; ++r)
        if (NumTable(r, ColFundNo) == removed) return false;
    // FundNumText always holds the row's own number, so only the names move.
    for (int i = k; i < ItemCount; ++i)
        FundNames(i, ColFundName) = std::move(FundNames(i + 1, ColFundName));
    emptyRow(FundNames, ItemCount);
    const Currency one = Currency::fromInt(1);
    for (int r = 1; r <= RecCount; ++r)
        if (NumTable(r, ColFundNo) > removed) NumTable(r, ColFundNo) -= one;
    --ItemCount;
    return true;
}

int FundStore::firstEmptyFund() const {
    for (int k = 1; k <= ItemCount; ++k) {
        if (RecCount > 0 && FundNames(k, ColFundName).empty()) continue;
        const Currency fundNo = Currency::fromInt(k);
        bool found = false;
        for (int r = 1; r <= RecCount && !found; ++r) found = NumTable(r, ColFundNo) == fundNo;
        if (!found) return k;
    }
    return 0;
}

FundSession::FundSession() {
    ClearFundTotals();
}

void FundSession::ClearFundTotals() {
    FundTotals.redim(kAllFundsRow, kTotalsCols);
}
