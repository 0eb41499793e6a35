// The PDF destination: each printed document a new PDF file in a folder.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/printer.h"

namespace tk {

// Each document becomes a new PDF file in `folder` (a "~" before its first "/" is the home
// folder) named "<title> YYYY-MM-DD HHMMSS.pdf": the report's title as printed, with the
// characters a file name cannot hold (here or on the systems a file is mailed to) made blanks,
// the periods at its end dropped, "Report" when there is none, cut at a whole character where the
// name (in UTF-8, with the largest number below) would pass the limit of a name, and the local time
// `clock` gives (unset, the system's clock). A name a file holds already gets " 2", " 3" ... before
// ".pdf"; no file is ever replaced. The file is written as every other one: a temporary file,
// synced, then named. A folder that does not exist or cannot be written fails the document, the
// reason noted.
std::unique_ptr<PrinterSink> pdfPrinterSink(std::string folder,
                                            std::function<std::time_t()> clock = {});

}  // namespace tk
