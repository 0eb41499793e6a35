// Importing fund records from a CSV file.
#include "funds/fundimport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "funds/fundsums.h"
#include "shell/csv.h"
#include "toolkit/app.h"
#include "toolkit/dates.h"
#include "toolkit/files.h"

namespace {

constexpr std::size_t kListedRows = 5;
// Far above 1000 rows at any sensible width; a larger file is refused before it is read.
constexpr std::size_t kMaxImportBytes = 8 * 1024 * 1024;
constexpr std::size_t kQuotedLength = 24;  // longer texts are cut in the messages

enum Column { Fund, Type, Date, Price, Shares, Fees, Cash, kColumns };
constexpr std::array<const char*, kColumns> kColumnNames = {"Fund",   "Type", "Date", "Price",
                                                            "Shares", "Fees", "Cash"};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameWords(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::string quoted(std::string_view text) {
    if (text.size() <= kQuotedLength) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kQuotedLength)) + "...\"";
}

// The one-letter code, from the code in either case or the type name the display shows.
std::string importedTypeCode(std::string_view text) {
    text = trimmed(text);
    for (const char code : std::string_view("BSCDFU")) {
        const std::string_view letter(&code, 1);
        if (sameWords(text, letter) || sameWords(text, trimmed(typeNameOfCode(letter))))
            return std::string(letter);
    }
    return {};
}

// What each type needs, in the words of the entry help.
const char* typeRule(const std::string& code) {
    if (code == "B" || code == "S") return "needs a price and shares above 0 and no cash";
    if (code == "C") return "needs cash above 0 and no price, shares or fees";
    if (code == "F") return "needs fees above 0 and no price, shares or cash";
    return "needs a price and shares above 0 and no fees or cash";  // D and U
}

// Where each needed column stands in the rows; the error names a column missing or twice.
struct Header {
    std::array<std::size_t, kColumns> at{};
    std::size_t fields = 0;
    std::string error;
};

Header readHeader(const CsvRow& row) {
    Header header;
    header.fields = row.fields.size();
    std::array<bool, kColumns> found{};
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        for (int c = 0; c < kColumns; ++c) {
            if (!sameWords(trimmed(row.fields[i]), kColumnNames[c])) continue;
            if (found[c]) {
                header.error = std::string("The file has two ") + kColumnNames[c] + " columns.";
                return header;
            }
            found[c] = true;
            header.at[c] = i;
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        if (!found[c]) {
            header.error = std::string("The file has no ") + kColumnNames[c] + " column.";
            return header;
        }
    }
    return header;
}

// A row's field in a column, empty where the row is short.
const std::string& fieldOf(const CsvRow& row, const Header& header, Column c) {
    static const std::string kEmpty;
    const std::size_t i = header.at[c];
    return i < row.fields.size() ? row.fields[i] : kEmpty;
}

// The totals row a table ends with: "Total" first, and no type or date, so the records of a
// fund that is itself named "Total" are still read.
bool totalsRow(const CsvRow& row, const Header& header) {
    return !row.fields.empty() && row.fields[0] == "Total" &&
           trimmed(fieldOf(row, header, Type)).empty() &&
           trimmed(fieldOf(row, header, Date)).empty();
}

bool emptyRow(const CsvRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& f) { return trimmed(f).empty(); });
}

// The file keeps names between quotes on lines of their own.
std::string fundNameProblem(std::string_view name) {
    if (name.empty()) return "no fund name";
    if (name.size() > kMaxFundNameLength)
        return "a fund name may not be longer than " + std::to_string(kMaxFundNameLength) +
               " characters";
    if (name.find('"') != std::string_view::npos) return "a fund name may not hold a double quote";
    if (std::any_of(name.begin(), name.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 32 || byte == 127;
        }))
        return "a fund name may not hold a line end or a control character";
    return {};
}

// Reads one row into an entry as record entry would take it from its boxes; the reason it
// cannot be taken, or nothing.
class RowReader {
  public:
    RowReader(const CsvRow& row, const Header& header) : row_(row), header_(header) {}

    std::string read(std::string& fundName, RecordEntryValues& entry) {
        if (!row_.error.empty()) return row_.error;
        // An unquoted "1,250.00" is two fields: read by position it would be two numbers.
        if (row_.fields.size() > header_.fields)
            return "the row has " + std::to_string(row_.fields.size()) + " fields, the header " +
                   std::to_string(header_.fields);
        // A blank a spreadsheet left around a name does not make it another fund.
        fundName = std::string(trimmed(field(Fund)));
        if (std::string problem = fundNameProblem(fundName); !problem.empty()) return problem;
        entry.typeCode = importedTypeCode(field(Type));
        if (entry.typeCode.empty())
            return "type " + quoted(trimmed(field(Type))) + " is not B, S, C, D, F or U";
        entry.tradeDate = std::string(trimmed(field(Date)));
        try {
            tk::dateValue(entry.tradeDate);
        } catch (const Failure&) {
            return "date " + quoted(entry.tradeDate) + " is not a date like " + tk::todayText();
        }
        std::string problem;
        for (auto [column, value] : {std::pair{Price, &entry.sharePrice},
                                     {Shares, &entry.shares},
                                     {Fees, &entry.fees},
                                     {Cash, &entry.cashDiv}}) {
            if (!number(column, *value, problem)) return problem;
        }
        // The display shows the shares of sales and unit fees below 0; entry takes them as
        // typed, above 0.
        if ((entry.typeCode == "S" || entry.typeCode == "U") && entry.shares < Currency{})
            entry.shares = -entry.shares;
        if (!entriesNotNegative(entry))
            return "price, fees and cash may not be below 0, nor shares but those of S and U";
        if (!entriesAccepted(entry))
            return "type " + entry.typeCode + " " + typeRule(entry.typeCode);
        return {};
    }

  private:
    const std::string& field(Column c) const { return fieldOf(row_, header_, c); }

    bool number(Column c, Currency& value, std::string& problem) const {
        const std::optional<Currency> read = readCsvNumber(field(c));
        if (read) {
            value = *read;
            return true;
        }
        problem =
            std::string(kColumnNames[c]) + " " + quoted(trimmed(field(c))) + " is not a number";
        return false;
    }

    const CsvRow& row_;
    const Header& header_;
};

// Funds of the store by name, outer blanks aside (a fund file may keep a name with them); with
// two funds of one name the later one is taken, as record entry's fund box takes it.
struct FundLookup {
    std::vector<std::string> names;  // fund k at k - 1, without outer blanks

    explicit FundLookup(const FundStore& s) {
        for (int k = 1; k <= s.ItemCount; ++k)
            names.emplace_back(trimmed(s.FundNames(k, ColFundName)));
    }
    int find(std::string_view name) const {
        for (std::size_t i = names.size(); i > 0; --i)
            if (names[i - 1] == name) return static_cast<int>(i);
        return 0;
    }
};

// What the record display makes of the store's records with the rows taken so far: its sums,
// and the shares and book cost of each fund and of all records that its average cost per
// share divides.
class DisplayFigures {
  public:
    explicit DisplayFigures(const FundStore& s) {
        for (int r = 1; r <= s.RecCount && fits_; ++r) fits_ = sums_.take(s.record(r));
        for (int r = 1; r <= s.RecCount && fits_; ++r) count(s.fundOf(r), s.record(r));
    }
    // Only the first row that takes a sum out of range is named: the rows after it are no
    // worse for it.
    bool firstToCross(const FundRecord& record) {
        if (crossed_) return false;
        crossed_ = !(fits_ && sums_.take(record));
        return crossed_;
    }
    // A record of fund k, from the given line, that firstToCross let through. Once a row has
    // crossed, the file is refused and nothing more is counted.
    void add(int k, const FundRecord& record, int line) {
        if (crossed_) return;
        count(k, record);
        lastLine_[k] = lastLine_[kAllFundsRow] = line;
    }
    // The last line of a fund, or of the whole file, whose average cost per share then leaves
    // the number range (the first such line); 0 when every average fits.
    int averageBeyondRange() const {
        int first = 0;
        for (int k = 1; k <= kAllFundsRow; ++k) {
            if (lastLine_[k] == 0 || (first != 0 && lastLine_[k] >= first)) continue;
            try {
                (void)AverageCostPerShare(shares_[k], costs_[k]);
            } catch (const Failure&) {
                first = lastLine_[k];
            }
        }
        return first;
    }

  private:
    // Within range: every sum is bounded by sums_.
    void count(int k, const FundRecord& record) {
        for (const int row : {k, kAllFundsRow}) {
            shares_[row] += record.shares;
            costs_[row] += record.bookValue;
        }
    }

    RecordSumBound sums_;
    bool fits_ = true;
    bool crossed_ = false;
    std::array<Currency, kAllFundsRow + 1> shares_{}, costs_{};
    std::array<int, kAllFundsRow + 1> lastLine_{};
};

struct Failing {
    int line;
    std::string reason;
};

std::string failingText(const std::vector<Failing>& failing) {
    std::string text;
    for (std::size_t i = 0; i < failing.size() && i < kListedRows; ++i) {
        if (i > 0) text += "\r\n";
        text += "Line " + std::to_string(failing[i].line) + ": " + failing[i].reason;
    }
    if (failing.size() > kListedRows)
        text += "\r\nand " + std::to_string(failing.size() - kListedRows) + " more";
    return text;
}

}  // namespace

FundImport CheckFundImport(const FundStore& s, std::string_view bytes) {
    FundImport result;
    const std::vector<CsvRow> rows = readCsv(bytes);
    if (rows.empty()) {
        result.errorText = "The file is empty.";
        return result;
    }
    if (!rows[0].error.empty()) {
        result.errorText = failingText({{rows[0].line, rows[0].error}});
        return result;
    }
    const Header header = readHeader(rows[0]);
    if (!header.error.empty()) {
        result.errorText = header.error;
        return result;
    }

    FundLookup funds(s);
    std::vector<Failing> failing;
    DisplayFigures figures(s);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        if (row.error.empty() && (emptyRow(row) || totalsRow(row, header))) continue;
        ImportedRecord imported;
        RecordEntryValues entry;
        std::string reason = RowReader(row, header).read(imported.fundName, entry);
        const bool newFund = reason.empty() && funds.find(imported.fundName) == 0;
        if (reason.empty() && s.RecCount + result.records.size() >= kMaxRecords) {
            reason = "Files are limited to 1000 records";
        } else if (newFund && funds.names.size() >= kMaxFunds) {
            reason = "Funds are limited to 30";
        } else if (reason.empty()) {
            try {
                imported.record = makeRecord(0, entry);
            } catch (const Failure&) {
                reason = "the book value is beyond the number range";
            }
            if (reason.empty() && figures.firstToCross(imported.record))
                reason = "with this record the sums of the records pass the number range";
        }
        if (!reason.empty()) {
            failing.push_back({row.line, std::move(reason)});
            continue;
        }
        if (newFund) {
            funds.names.push_back(imported.fundName);
            result.newFunds.push_back(imported.fundName);
        }
        figures.add(funds.find(imported.fundName), imported.record, row.line);
        result.records.push_back(std::move(imported));
    }
    if (const int line = figures.averageBeyondRange(); failing.empty() && line > 0)
        failing.push_back(
            {line, "with this record the average cost per share passes the number range"});
    if (!failing.empty()) {
        result.records.clear();
        result.newFunds.clear();
        result.errorText = failingText(failing);
    } else if (result.records.empty()) {
        result.errorText = "The file holds no records.";
    }
    return result;
}

SortResult AddImportedRecords(FundSession& session, const FundImport& import) {
    FundStore& s = session.store;
    for (const std::string& name : import.newFunds) s.addFund(name);
    const FundLookup funds(s);
    for (const ImportedRecord& imported : import.records) {
        FundRecord record = imported.record;
        record.fundNo = Currency::fromInt(funds.find(imported.fundName));
        s.putRecord(++s.RecCount, record);
    }
    return SortFundStore(session);
}

bool RunImportCommand(FundSession& session, const std::string& path) {
    tk::App& app = tk::app();
    FundImport import;
    try {
        import = CheckFundImport(session.store, tk::readWholeFile(path, kMaxImportBytes));
    } catch (const Failure& failure) {
        import.errorText = failure.text();
    }
    if (!import.errorText.empty()) {
        app.msgBox(import.errorText, tk::MbOk, kImportErrorTitle);
        return false;
    }
    const std::string question =
        "Add " + std::to_string(import.records.size()) + " records to the funds in memory?";
    if (app.msgBox(question, tk::MbYesNo, "Import") != tk::IdYes) return false;
    if (AddImportedRecords(session, import) == SortResult::BadDate) ShowSortError();
    return true;
}
