// Exporting a table as a CSV file: the name asked with the text entry dialog, a question
// before an existing file is replaced, the file written whole or not at all (a temporary file
// renamed over the old one), and the outcome in a message box.
//
// A screen calls it from its Ctrl+E handler, for example
//   ExportTable("CURVALUE.CSV", CurrentValueTable(tk::todayValue()));
#pragma once

#include <string>
#include <string_view>

#include "shell/csv.h"

inline constexpr const char* kExportPrompt = " Export table to file (CSV)";

// Offers defaultName (in the current directory) for the file. Cancel, an empty name or a
// No to "File exists. Replace it?" writes nothing. A failed write is an "Export Error" box
// and leaves any old file whole; success says "N rows written to NAME". True when written.
bool ExportTable(std::string_view defaultName, const CsvTable& table);
