// The net worth rows: sub-total rows, the statement text of one side, and the net worth file
// (a counts line and rows 1 to 31 of NetLines as quoted texts) with its load and save.
#pragma once

#include <string>
#include <string_view>

#include "shell/shared_state.h"

inline constexpr int kNetRows = 30;       // rows 1..30 of each side
inline constexpr int kNetTotalsRow = 31;  // the two totals as last shown
// Columns of NetLines.
enum NetColumn { ColAssetName = 0, ColAssetValue = 1, ColLiabName = 2, ColLiabValue = 3 };

inline constexpr const char* kValueMask = "#,###,###.00";
inline constexpr const char* kNetLoadErrorText =
    "File not found. Check Filename and/or Directory. ";
inline constexpr const char* kNetSaveErrorSuffix = " Bad Filename, must be in form MYFILE.TVN";

// A name that, upper-cased, is exactly "SUB TOTAL".
bool IsSubTotalName(std::string_view name);

// The numeric value of a value text ("" is 0).
double NetValue(std::string_view text);

// A single-precision value as the rows keep it: plain text with its leading blank.
std::string SingleValueText(float value);

// One side's statement: its lines (ended by CR LF) and its total in single precision.
struct StatementSide {
    std::string text;
    float total = 0;
};
// Rows 1..count of the side whose name stands in nameCol (the value beside it).
StatementSide BuildStatementSide(const Table<std::string>& lines, int count, int nameCol);

// Total assets less total liabilities, in single precision as the statement shows it.
float NetWorth(float totalAssets, float totalLiabilities);

// Both sides and the net worth, as the statement screen shows them. A total or a net worth
// beyond single precision is a Failure (Overflow).
struct NetStatement {
    StatementSide assets;
    StatementSide liabilities;
    float net = 0;
};
NetStatement BuildNetStatement(const Table<std::string>& lines, int assetCount, int liabCount);

// The net worth file's 32 lines for the rows in memory. A cell holding a double quote or a
// control character could not be read back whole: Failure (BadFileFormat).
std::string FormatNetFile();

// What a net worth file holds.
struct NetFileContents {
    int assetCount = 0;
    int liabCount = 0;
    Table<std::string> lines;  // 0..31 x 0..3
};
// Parses a net worth file's bytes. Anything else (too few or too many lines, a count that is
// not 0 to 30, a row that is not four texts, a value that is no number or a total beyond
// single precision) is a Failure (BadFileFormat). Rows beyond the counts come back empty:
// they are not part of the statement and must not turn up again in the grid. Lines may end
// in CR LF, LF or CR, the last one need not end, empty lines after it are passed over, a
// final byte 26 is passed over, and a tab inside a quoted text reads as a blank.
NetFileContents parseNetFile(std::string_view bytes);

// Reads the file at path into NetLines and the counts, all or nothing; on success
// NetFileName becomes fileName, NetFilePath path and NetChanged 0.
bool LoadNetFile(const std::string& path, const std::string& fileName);

// Writes the rows to path through a temporary file renamed over it, so a failed save leaves
// the old file whole. On success NetFileName becomes fileName, NetFilePath path and
// NetChanged 0; on failure they keep their values.
bool SaveNetFile(const std::string& path, const std::string& fileName);
