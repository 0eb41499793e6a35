// Reading and writing the prices file.
#include "funds/pricefile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "shell/csv.h"
#include "toolkit/failure.h"
#include "toolkit/files.h"

namespace {

constexpr const char* kHeader[] = {"Date", "Fund", "Price"};
constexpr std::size_t kFieldCount = std::size(kHeader);

// The longest line the system writes: a date, a name of 255 characters each taking up to
// three bytes of UTF-8 between quotes, the widest Currency and the line end. A larger file
// is no prices file, and is refused before it is read.
constexpr std::size_t kLongestLine = 10 + 1 + (2 + 3 * kMaxFundNameLength) + 1 + 21 + 2;
constexpr std::size_t kMaxPriceFileBytes = 64 + kMaxKeptPrices * kLongestLine;

[[noreturn]] void badLine(int line, const std::string& why) {
    throw Failure(FailureKind::BadFileFormat,
                  "Line " + std::to_string(line) + " of the prices file: " + why + ".");
}

bool blankRow(const CsvRow& row) {
    return row.error.empty() && row.fields.size() == 1 && row.fields[0].empty();
}

FundPrice priceOfRow(const CsvRow& row) {
    if (!row.error.empty()) badLine(row.line, row.error);
    if (row.fields.size() != kFieldCount)
        badLine(row.line, "it holds " + std::to_string(row.fields.size()) +
                              " fields, not the three Date,Fund,Price");
    const std::optional<long> day = dayOfIsoDate(row.fields[0]);
    if (!day) badLine(row.line, "\"" + row.fields[0] + "\" is not a date of the form YYYY-MM-DD");
    const std::string& fund = row.fields[1];
    if (const std::string fault = fundNameFault(fund); !fault.empty()) badLine(row.line, fault);
    const std::optional<Currency> price = readCsvNumber(row.fields[2]);
    if (!price || *price <= Currency{})
        badLine(row.line, "\"" + row.fields[2] + "\" is not a price above 0");
    return {fund, *day, *price};
}

}  // namespace

std::string priceFilePath(std::string_view fundFilePath) {
    const std::size_t slash = fundFilePath.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = fundFilePath.find_last_of('.');
    // A leading dot starts a hidden name, not an extension.
    const bool extended = dot != std::string_view::npos && dot > nameStart;
    const std::string_view stem = extended ? fundFilePath.substr(0, dot) : fundFilePath;
    const std::string_view extension = extended ? fundFilePath.substr(dot + 1) : "";
    const bool lowerCase =
        !extension.empty() && std::none_of(extension.begin(), extension.end(),
                                           [](char c) { return c >= 'A' && c <= 'Z'; });
    return std::string(stem) + (lowerCase ? ".tvp" : ".TVP");
}

std::string isoDate(long day) {
    const std::chrono::year_month_day date = calendarDate(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<long> dayOfIsoDate(std::string_view text) {
    constexpr std::string_view kForm = "dddd-dd-dd";
    if (text.size() != kForm.size()) return std::nullopt;
    int parts[3] = {0, 0, 0};
    int part = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kForm[i] == '-') {
            if (text[i] != '-') return std::nullopt;
            ++part;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            parts[part] = parts[part] * 10 + (text[i] - '0');
        }
    }
    using namespace std::chrono;
    const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    if (!date.ok()) return std::nullopt;
    return dayNumber(date);
}

std::string formatPriceFile(const PriceHistory& history) {
    struct Line {
        long day;
        const std::string* fund;
        Currency price;
    };
    std::vector<std::string> names = history.funds();
    std::vector<Line> lines;
    lines.reserve(history.size());
    for (const std::string& name : names)
        for (const DayPrice& p : history.pricesOf(name)) lines.push_back({p.day, &name, p.price});
    // The names come in order, and each one's days: a stable sort by day keeps names in order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.day < b.day; });
    CsvTable table;
    table.header.assign(std::begin(kHeader), std::end(kHeader));
    table.rows.reserve(lines.size());
    for (const Line& line : lines)
        table.rows.push_back({isoDate(line.day), *line.fund, csvExactNumber(line.price, 2)});
    return writeCsv(table);
}

PriceHistory readPriceFile(std::string_view bytes) {
    const std::vector<CsvRow> rows = readCsv(bytes);
    const bool headed = !rows.empty() && rows[0].error.empty() &&
                        std::equal(rows[0].fields.begin(), rows[0].fields.end(),
                                   std::begin(kHeader), std::end(kHeader));
    if (!headed) badLine(1, "it is not the header Date,Fund,Price");
    PriceHistory history;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (blankRow(rows[i])) continue;
        const FundPrice price = priceOfRow(rows[i]);
        if (holdsDay(history.pricesOf(price.fund), price.day))
            badLine(rows[i].line,
                    "a second price for \"" + price.fund + "\" on " + isoDate(price.day));
        if (history.size() == kMaxKeptPrices)
            badLine(rows[i].line, "the file holds more than 50,000 prices, the most kept");
        history.keep(price);
    }
    return history;
}

PriceHistory readPriceHistory(const std::string& path) {
    try {
        return readPriceFile(tk::readWholeFile(path, kMaxPriceFileBytes));
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::FileNotFound) return {};
        throw;
    }
}

void writePriceHistory(const std::string& path, const PriceHistory& history) {
    tk::writeFileAtomically(path, formatPriceFile(history));
}
