// The investment manager's records and funds (the store), and the fund session that owns the
// store with the file it came from, whether it changed since, the current value totals and
// the prices kept.
#pragma once

#include <cstddef>
#include <string>

#include "funds/pricehistory.h"
#include "shell/filechoice.h"
#include "shell/numbers.h"
#include "shell/table.h"

// Table bounds and limits of the store.
constexpr int kMaxFunds = 30;
constexpr int kMaxRecords = 1000;
constexpr int kAllFundsRow = 31;
constexpr int kRecordRows = 1002;
// The longest fund name: the new-fund box takes no more, an import refuses a longer one.
constexpr std::size_t kMaxFundNameLength = 255;

// NumTable columns of a record.
enum RecordColumn { ColFundNo = 0, ColSharePrice, ColShares, ColFees, ColCashDiv, ColBookValue };
// RecText columns of a record.
enum RecordTextColumn { ColTypeCode = 0, ColTradeDate };
// FundNames columns of a fund.
enum FundColumn { ColFundName = 0, ColFundNumText };
// FundTotals columns: what the current value report holds for each fund and, in
// kAllFundsRow, for all funds.
enum FundTotalsColumn {
    TotSharesHeld = 0,
    TotBookCost,
    TotCurPrice,
    TotCurTotal,
    TotGainLoss,
    TotGainPct,
    TotBookExSales
};

// One transaction record, field by field, as the store keeps it.
struct FundRecord {
    Currency fundNo;
    Currency sharePrice;
    Currency shares;
    Currency fees;
    Currency cashDiv;
    Currency bookValue;
    std::string typeCode;
    std::string tradeDate;
    friend bool operator==(const FundRecord&, const FundRecord&) = default;
};

// FundNumText of fund k: its number with one leading blank (" 7").
std::string fundNumText(int k);

// The fund a record's FundNo names among funds 1..funds, or 0 when it names none (not a whole
// number, or out of range): the one place a FundNo is decoded.
int fundNumbered(Currency fundNo, int funds);

// Funds 1..ItemCount and records 1..RecCount. A fund is its row: record r belongs to fund k
// when its FundNo is k, and FundNumText always holds the row's own number. Row kAllFundsRow of
// FundNames names all records.
struct FundStore {
    // Every table made (numbers 0, texts empty), the All Records row set, no fund, no record.
    FundStore();

    Table<std::string> FundNames;  // 0..31 x 0..1
    Table<Currency> NumTable;      // records' numbers 0..1002 x 0..5
    Table<std::string> RecText;    // records' texts 0..1002 x 0..1
    int RecCount = 0;
    int ItemCount = 0;

    // Reads record r into a value, or writes a value into row r.
    FundRecord record(int r) const;
    void putRecord(int r, const FundRecord& record);
    // The fund record r belongs to: 1..ItemCount, or 0 when its FundNo names no listed fund.
    int fundOf(int r) const;
    // Appends a fund by that name after the others and returns its row (the caller keeps to
    // kMaxFunds).
    int addFund(std::string name);
    // True when the first row holds no record: "No Records in Memory".
    bool noRecords() const;

    // Takes record r out: the records after it move up one row, RecCount drops by one and
    // the vacated last row is emptied.
    void RemoveRecord(int r);
    // Takes fund k out of the fund list when no record belongs to it (returns false and
    // changes nothing otherwise): later funds move up, their records follow them.
    bool RemoveFund(int k);
    // The first fund that has no record (0 when every fund passes), by the empty-fund rules:
    // with records, a fund with an empty name is skipped; with none, fund 1 fails.
    int firstEmptyFund() const;
};

// What the investment manager works on while its fund menu is open: the fund menu owns it and
// hands it by reference to the screens it opens.
struct FundSession {
    FundSession();

    FundStore store;
    Table<Currency> FundTotals;  // the current value report's figures, 0..31 x 0..6
    FileChoice CurFile;          // the fund file the store was loaded from or saved to, none: empty
    bool FileChanged = false;    // the store or the prices differ from CurFile's
    // The prices kept by the valuations, read and saved in the prices file beside CurFile.
    PriceHistory Prices;
    // The prices file the last load refused ("" when none, or once its copy is kept): a save
    // keeps a copy of it before it writes the prices over it, so a file a person can mend is
    // never lost.
    std::string RefusedPrices;

    // FundTotals made anew, all 0: the prices typed are forgotten too.
    void ClearFundTotals();
};
