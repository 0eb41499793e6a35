// Sorting the fund record store in place: funds by name, records by trade date.
#pragma once

#include "funds/fundstore.h"

// How a record sort ended.
enum class SortResult { Sorted, BadDate };

// Text and title of the message for a date that stops the record sort.
inline constexpr const char* kSortErrorText = "Cannot sort, dates not same as computer setup.";
inline constexpr const char* kSortErrorTitle = "Sort Error";

// Funds 1..ItemCount by FundName (character codes, so capitals first); every record keeps
// the fund it belonged to, its FundNo following the name.
void FundSort(FundStore& store);

// Records 1..RecCount by the calendar date of TradeDate, converted at each comparison in the
// computer's date order. A date that does not convert stops the sort at that comparison
// with every exchange made so far kept, and gives BadDate; the caller shows the message
// (ShowSortError) and refreshes its status line either way.
SortResult RecordSort(FundStore& store);

// The "Sort Error" message box.
void ShowSortError();

// The sort command's work on the session: totals cleared, funds then records sorted, and the
// file marked changed even when a date stopped the record sort.
SortResult SortFundStore(FundSession& session);
