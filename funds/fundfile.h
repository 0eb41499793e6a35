// The fund file: the whole fund record store as comma-delimited lines (a counts line, a line
// per fund, a line per record), and the load and save procedures of the fund menu.
#pragma once

#include <string>
#include <string_view>

#include "shell/filechoice.h"

inline constexpr const char* kLoadErrorText = "File not found. Check Filename and/or Directory. ";
inline constexpr const char* kLoadErrorTitle = "Load Error";
inline constexpr const char* kDateWarningText =
    "File loaded has wrong date format. Correct Records to Date format shown.";
inline constexpr const char* kDateWarningTitle = "Warning";
inline constexpr const char* kNoRecordsText = "No Records to Save";
inline constexpr const char* kSaveErrorSuffix = " Bad Filename, must be in form MYFILE.TVS";
inline constexpr const char* kSaveErrorTitle = "Save Error";

// The file's bytes for the store as it stands. A text that could not be read back (one
// holding a double quote or a control character) is a Failure (BadFileFormat).
std::string formatFundFile();

// Reads a fund file's bytes into the store: all or nothing. Anything that is not a fund
// file within the store's limits (counts beyond 30 funds or 1000 records, a number outside
// Currency, control bytes, missing or extra items, a record of no listed fund) is a Failure
// and leaves the store exactly as it was. Rows above the new counts keep what they held.
// Lines may end in CR LF, LF or CR, the last one need not end, a final byte 26 is passed
// over, and a tab inside a quoted text reads as a blank.
void readFundFile(std::string_view bytes);

// True when record 1's TradeDate converts in the computer's date order.
bool firstDateConverts();

enum class LoadResult { Loaded, WrongDateFormat, Failed };
// Reads the file at path into the store; on success CurFileName becomes fileName,
// CurFilePath path, FileChanged 0, and the date check runs when the file holds a record. On failure
// all three keep their values.
LoadResult readStoreFromFile(const std::string& path, const std::string& fileName);

// Writes the store to path through a temporary file renamed over it, so a failed save leaves
// the old file whole. A file longer than the load reads is not written. On success CurFileName
// becomes fileName, CurFilePath path and FileChanged 0; on failure they keep their values.
bool writeStoreToFile(const std::string& path, const std::string& fileName);

// The Load command after the file chooser returned a choice: reads it unless its name is
// empty, shows "Load Error" or the date "Warning", clears the
// totals and sets CallMode to kNoRequest. The caller refreshes its status line.
void RunLoadCommand(const FileChoice& chosen);

// The Save command's first step: CallMode kNoRequest, and when there are no records the
// "No Records to Save" message and true (the caller refreshes its status line and stops).
bool NoRecordsToSave();

// The Save command after the file chooser returned a choice: writes it unless its name is
// empty, shows "Save Error" on a failure, sets CallMode to
// kNoRequest. The caller refreshes its status line.
void RunSaveCommand(const FileChoice& chosen);
