// Bringing transactions in from a CSV file (a spreadsheet's, a broker's, or the record
// display's export): every row through record entry's rules, the whole file refused when
// any row fails, and nothing added unasked. Import never writes a file.
//
//   if (chosen->csv) RunImportCommand(chosen->path());
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "funds/fundsort.h"
#include "funds/vmodule.h"

inline constexpr const char* kImportErrorTitle = "Import Error";

// A record ready to add; its FundNo is given when it is added.
struct ImportedRecord {
    std::string fundName;
    FundRecord record;
};

// What checking a file found.
struct FundImport {
    std::vector<ImportedRecord> records;
    std::vector<std::string> newFunds;  // names the store lacks, in the order they first appear
    std::string errorText;              // the "Import Error" text; empty when all rows passed
};

// Checks a whole CSV file against the store as it stands and changes nothing. The header
// names the columns Fund, Type, Date, Price, Shares, Fees and Cash in any order and case
// (others are ignored); rows whose first field is "Total" and empty rows are skipped. The
// error text names up to five failing rows by line number and reason, then "and N more".
FundImport CheckFundImport(std::string_view bytes);

// Adds the records of a check that passed on the store as it stands: the new funds after the
// old ones, each record in the fund of its name, then funds and records sorted as the Sort
// command does (FileChanged set). The caller shows the sort's date message.
SortResult AddImportedRecords(const FundImport& import);

// The Load command's import of the file at path: reads and checks it, shows "Import Error"
// or asks "Add N records to the funds in memory?"; Yes adds them. CallMode becomes kNoRequest, as
// after a load. The caller refreshes its status line. True when records were added.
bool RunImportCommand(const std::string& path);
