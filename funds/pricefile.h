// The prices file kept beside a fund file (same name, extension .TVP): CSV with the header
// Date,Fund,Price, a line per fund and day, ISO 8601 dates, fund names as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "funds/prices.h"

// The prices file of a fund file: its name with the extension .TVP in place of its own
// ("/home/a/PLAN.TVS" -> "/home/a/PLAN.TVP"; ".tvp" after a lower-case extension, added to a
// name that has none).
std::string priceFilePath(std::string_view fundFilePath);

// A day number as an ISO 8601 date ("2020-01-02"), and back. The reading takes exactly that
// form of a real date; anything else has no day.
std::string isoDate(long day);
std::optional<long> dayOfIsoDate(std::string_view text);

// The file's bytes: the header, then the prices by day and, within a day, by fund name; every
// line ends in CR LF.
std::string formatPriceFile(const PriceHistory& history);

// The history a file's bytes hold: all or nothing. A file that is not such a file is a Failure
// (BadFileFormat) whose text names the first bad line and what is wrong with it; so is a
// second price for one fund and day, and a file of more than kMaxKeptPrices prices.
PriceHistory readPriceFile(std::string_view bytes);

// The history kept at path. No file there is no history (an empty one). A file that cannot be
// read is a Failure (FileIO), a bad one as readPriceFile says.
PriceHistory readPriceHistory(const std::string& path);

// Writes the history to path as the fund file is written: a temporary beside it, synced, then
// renamed over it, so a failed save leaves the old file whole. Failure (FileIO) on an error.
void writePriceHistory(const std::string& path, const PriceHistory& history);
