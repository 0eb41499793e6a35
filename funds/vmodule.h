// The record rules the investment manager's screens share: the record a person's entries make,
// the entry rules, the type names and the empty-fund check.
#pragma once

#include <string>
#include <string_view>

#include "funds/fundstore.h"
#include "shell/numbers.h"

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

// The eight-character name of a type code, or the code itself padded to eight: a record that
// none of the six naming rules fits is named after its own code.
std::string typeNameOfCode(std::string_view code);

// True for the keys a date box takes: digits, the separators "/", ".", "-" and blank,
// Backspace and Delete. A quote is not among them: a date is kept between quotes in the file.
bool isDateKey(int key);

// Shows the empty-fund message and gives true when a fund of the store has no record.
bool EmptyFundCheck(const FundStore& store);
