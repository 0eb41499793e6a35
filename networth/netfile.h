// The net worth statement's rows and what is made of them: sub-total rows, the statement text
// of one side, and the net worth file (a counts line and rows 1 to 31 as quoted texts) with its
// load and save.
#pragma once

#include <string>
#include <string_view>

#include "shell/filechoice.h"
#include "shell/table.h"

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

// Which side of the statement a screen works on.
enum class NetSide { Assets, Liabilities };

// The statement: rows 1..30 of both sides (row 31 the totals as last shown) with their counts,
// the file they were loaded from or last saved to, and whether they changed since. Owned by
// the statement screen, handed by reference to its entry grid.
struct NetStatement {
    NetStatement() { NetLines.redim(kNetTotalsRow, ColLiabValue); }

    Table<std::string> NetLines;  // 0..31 x 0..3
    int AssetCount = 0;
    int LiabCount = 0;
    FileChoice file;  // the file in memory, empty when none
    bool NetChanged = false;

    bool empty() const { return AssetCount == 0 && LiabCount == 0; }
    int& SideCount(NetSide side) { return side == NetSide::Assets ? AssetCount : LiabCount; }
};

// The column of NetLines holding a side's names (its values stand beside them).
inline int NameColumn(NetSide side) {
    return side == NetSide::Assets ? ColAssetName : ColLiabName;
}

// Both sides and the net worth, as the statement screen shows them. A total or a net worth
// beyond single precision is a Failure (Overflow).
struct NetSummary {
    StatementSide assets;
    StatementSide liabilities;
    float net = 0;
};
NetSummary SummarizeStatement(const NetStatement& statement);

// The net worth file's 32 lines for the statement's rows. A cell holding a double quote or a
// control character could not be read back whole: Failure (BadFileFormat).
std::string FormatNetFile(const NetStatement& statement);

// Parses a net worth file's bytes into rows and counts (no file, not changed). Anything else
// (too few or too many lines, a count that is not 0 to 30, a row that is not four texts, a
// value that is no number or a total beyond single precision) is a Failure (BadFileFormat).
// Rows beyond the counts come back empty: they are not part of the statement and must not
// turn up again in the grid. Lines may end in CR LF, LF or CR, the last one need not end,
// empty lines after it are passed over, a final byte 26 is passed over, and a tab inside a
// quoted text reads as a blank.
NetStatement parseNetFile(std::string_view bytes);

// Reads the file into the statement's rows and counts, all or nothing; on success its file
// becomes this one and it is no longer changed.
bool LoadNetFile(NetStatement& statement, const FileChoice& file);

// Writes the rows to the file through a temporary file renamed over it, so a failed save
// leaves the old file whole. On success the statement's file becomes this one and it is no
// longer changed; on failure both keep their values.
bool SaveNetFile(NetStatement& statement, const FileChoice& file);
