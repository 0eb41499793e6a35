// The fund record store shared by the investment manager's screens: its tables, the
// type-name lookup, the empty-fund check, the record change notice and record storage.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/numbers.h"

namespace tk {
class Form;
}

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

// Makes every table of the store anew (numbers 0, texts empty) and sets the AllFunds row. The
// counters keep their values.
void CreateFundStore();
// Releases the store and its report arrays; counters 0, no file, nothing changed.
void DiscardFundStore();
// FundTotals made anew, all 0.
void ClearFundTotals();

// FundNumText of fund k: its number with one leading blank (" 7").
std::string fundNumText(int k);

// Reads record r into a value, or writes a value into row r.
FundRecord getRecord(int r);
void putRecord(int r, const FundRecord& record);

// The entries a person typed for one record (all non-negative) and the record they make:
// S and U shares negated, BookValue by the type's rule. A type whose rule does not apply
// gets BookValue 0 rather than whatever the row held before. A product beyond Currency
// range is an Overflow failure.
struct RecordEntryValues {
    std::string typeCode;
    std::string tradeDate;
    Currency sharePrice;
    Currency shares;
    Currency fees;
    Currency cashDiv;
};
FundRecord makeRecord(int fundNo, const RecordEntryValues& entry);
// True when no amount is below 0: the entry boxes take no minus sign.
bool entriesNotNegative(const RecordEntryValues& entry);
// True when the amounts are not negative and fit the type's row of the entry rules (price,
// shares, commission, cash dividends); an unknown code never fits.
bool entriesAccepted(const RecordEntryValues& entry);

// Takes record r out of the store: the records after it move up one row, RecCount drops
// by one and the vacated last row is emptied.
void RemoveRecord(int r);
// Takes fund k out of the fund list when no record belongs to it (returns false and
// changes nothing otherwise): later funds move up, their records follow them.
bool RemoveFund(int k);

// TypeName for record RecIndex. A record that none of the six naming rules fits is named
// after its own type code, so the name never leaks over from the record shown before.
void TypeNameLookup();
// The eight-character name of a type code, or the code itself padded to eight.
std::string typeNameOfCode(std::string_view code);

// The first fund that has no record (0 when every fund passes), by the empty-fund rules:
// with records, a fund with an empty name is skipped; with none, fund 1 fails.
int firstEmptyFund();
// Shows the empty-fund message and sets CallMode to kEmptyFund when a fund has no record.
void EmptyFundCheck();
constexpr int kEmptyFund = 10;

// After a record was added, corrected or deleted: marks the file changed and shows the counts
// in NumFunds and NumRec at once, then blinks the form's Done label from timers (about 0.7 s)
// and shows the file name in it again.
void RecordChangeNotice(tk::Form& recordForm);
