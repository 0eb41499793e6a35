// The net worth statement as a CSV table, with the values exactly as the screen shows them.
#pragma once

#include "networth/netfile.h"
#include "shell/csv.h"

inline constexpr const char* kNetWorthCsvName = "NETWORTH.CSV";

// The assets and the liabilities side by side, row for row as the statement lists them
// (sub-total rows with their sums, a value left empty stays empty), then the "Total" row of
// both sides and the "Net Worth" row.
CsvTable NetWorthTable(const NetStatement& statement);
