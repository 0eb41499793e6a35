// The fund screens' tables as CSV tables: the record display, its records with every stored
// decimal, and the current value report with the values exactly as the screen shows them.
#pragma once

#include "funds/fundreturn.h"
#include "funds/fundstore.h"
#include "funds/valuehistory.h"
#include "shell/csv.h"

inline constexpr const char* kRecordsCsvName = "RECORDS.CSV";
inline constexpr const char* kCurrentValueCsvName = "CURVALUE.CSV";

// Every record the record display of fund `fund` (kAllFundsRow: all records) shows, in store
// order, on all its pages: Fund, Type, Date, Price, Shares, Fees, Cash, Book Value, each number
// with all its stored decimals, so that the import gives back the same records. Then the
// totals row: "Total", the average cost per share in the Price column, the shares held and
// the book cost. The fund menu's import reads this table back.
CsvTable RecordDisplayTable(const FundStore& store, int fund);

// The current value report from the totals its Calculate left: one row per fund with its
// weight and the money-weighted and time-weighted returns the report worked out, then the
// totals row with the returns of all funds.
CsvTable CurrentValueTable(const FundStore& store, const Table<Currency>& FundTotals,
                           const FundReturns& returns, const TimeWeightedReturns& timeWeighted);
