// The fund file: the whole fund record store as comma-delimited lines (a counts line, a line
// per fund, a line per record), and the load and save procedures of the fund menu.
#pragma once

#include <string>
#include <string_view>

#include "funds/fundstore.h"
#include "shell/filechoice.h"

inline constexpr const char* kLoadErrorText = "File not found. Check Filename and/or Directory. ";
inline constexpr const char* kLoadErrorTitle = "Load Error";
inline constexpr const char* kDateWarningText =
    "File loaded has wrong date format. Correct Records to Date format shown.";
inline constexpr const char* kDateWarningTitle = "Warning";
// After the fault of a prices file that was not read, a line break and this.
inline constexpr const char* kPricesNotLoadedText =
    "The records are loaded without the kept prices; a save keeps that prices file beside the\r\n"
    "new one, its name ending in .bad.";
inline constexpr const char* kNoRecordsText = "No Records to Save";
inline constexpr const char* kSaveErrorSuffix = " Bad Filename, must be in form MYFILE.TVS";
inline constexpr const char* kSaveErrorTitle = "Save Error";

// The file's bytes for the store as it stands. A text that could not be read back (one
// holding a double quote or a control character) is a Failure (BadFileFormat).
std::string formatFundFile(const FundStore& store);

// Reads a fund file's bytes into the store: all or nothing. Items are read as delimited text
// is, in order across commas and line ends: a text may stand without quotes, a fund's number
// may be 1 or " 1", an empty number item is 0, and a record may run over two lines. Anything
// that is not a fund file within the store's limits (counts beyond 30 funds or 1000 records,
// a number outside Currency or not a number, control bytes, missing or extra items, a fund
// out of its place, a record of no listed fund) is a Failure and leaves the store exactly as
// it was. Rows above the new counts keep what they held. Lines may end in CR LF, LF or CR,
// the last one need not end, a final byte 26 is passed over, and a tab inside a quoted text
// reads as a blank.
void readFundFile(FundStore& store, std::string_view bytes);

// True when record 1's TradeDate converts in the computer's date order.
bool firstDateConverts(const FundStore& store);

enum class LoadResult { Loaded, WrongDateFormat, Failed };
// Reads the file into the session's store and the prices file beside it (funds/pricefile.h)
// into its Prices; on success CurFile becomes file, FileChanged false, and the date check runs
// when the file holds a record. No prices file is no prices; a bad one leaves Prices empty
// and its fault in pricesFault (emptied otherwise) without keeping the fund file from loading.
// On failure the session keeps everything it held.
LoadResult readStoreFromFile(FundSession& session, const FileChoice& file,
                             std::string* pricesFault = nullptr);

// Writes the session's store to the file, and its prices to the prices file beside it, each
// through a temporary file renamed over it, so a failed save leaves the old files whole: the
// prices go first, and are put back as they were when the fund file then fails. A file
// longer than the load reads is not written; no prices file is made for no prices. On
// success CurFile becomes file and FileChanged false; on failure they keep their values. A
// prices file the load refused is first copied to a new name beside it (PLAN.TVP.bad, then
// PLAN.TVP.bad2, ...) by the first save over it, whatever was saved elsewhere before; when
// no copy can be made nothing is written.
bool writeStoreToFile(FundSession& session, const FileChoice& file);

// The Load command after the file chooser returned a choice: reads the file unless its path
// is empty, shows "Load Error", the prices file's fault or the date "Warning" and clears the
// totals. The caller
// refreshes its status line.
void RunLoadCommand(FundSession& session, const FileChoice& file);

// The Save command's first step: when there are no records, the "No Records to Save" message
// and true (the caller refreshes its status line and stops).
bool NoRecordsToSave(const FundStore& store);

// The Save command after the file chooser returned a choice: writes the file unless its name
// is empty and shows "Save Error" on a failure. The caller refreshes its status line.
void RunSaveCommand(FundSession& session, const FileChoice& file);
