// Reading and writing the fund file.
#include "funds/fundfile.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "funds/pricefile.h"
#include "shell/delimited.h"
#include "shell/numread.h"
#include "toolkit/app.h"
#include "toolkit/dates.h"
#include "toolkit/files.h"

namespace {

// Far above 1000 records and 30 funds at their widest; anything larger is no fund file.
constexpr std::size_t kMaxFundFileBytes = 8 * 1024 * 1024;

[[noreturn]] void notAFundFile() {
    throw Failure(FailureKind::BadFileFormat);
}

bool isControlByte(unsigned char c) {
    return c < 32 || c == 127;
}

// A text that a delimited line can carry and give back unchanged.
bool storable(std::string_view text) {
    for (unsigned char c : text)
        if (c == '"' || isControlByte(c)) return false;
    return true;
}

// A number item as the system writes it: blanks, an optional "-", digits with at most one
// point (never the exponent form), read exactly into Currency. An empty item is 0, as the
// delimited reader takes it.
Currency currencyFromText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return Currency();
    std::string_view number = text.substr(first, last - first + 1);
    if (number.front() == '-') number.remove_prefix(1);
    const std::size_t point = number.find('.');
    const bool digitsOnly = number.find_first_not_of("0123456789.") == std::string_view::npos;
    const bool onePoint =
        point == std::string_view::npos || number.find('.', point + 1) == std::string_view::npos;
    if (!digitsOnly || !onePoint || number.find_first_of("0123456789") == std::string_view::npos)
        notAFundFile();
    return readCurrency(text);
}

// A count of the counts line: a whole number from 0 to max.
int countFromText(std::string_view text, int max) {
    const Currency c = currencyFromText(text);
    if (c.raw() % Currency::kScale != 0 || c.raw() < 0 || c.raw() / Currency::kScale > max)
        notAFundFile();
    return static_cast<int>(c.raw() / Currency::kScale);
}

std::vector<DelimitedItem> recordItems(const FundRecord& rec) {
    return {DelimitedItem::ofCurrency(rec.fundNo),  DelimitedItem::ofCurrency(rec.sharePrice),
            DelimitedItem::ofCurrency(rec.shares),  DelimitedItem::ofCurrency(rec.fees),
            DelimitedItem::ofCurrency(rec.cashDiv), DelimitedItem::ofCurrency(rec.bookValue),
            DelimitedItem::ofText(rec.typeCode),    DelimitedItem::ofText(rec.tradeDate)};
}

std::string textLine(std::vector<DelimitedItem> items) {
    for (const DelimitedItem& item : items)
        if (item.kind == DelimitedItem::Kind::Text && !storable(item.text)) notAFundFile();
    return writeDelimitedLine(items);
}

// A prices file larger than this is not held to be copied or put back, and so a save does not
// write over it.
constexpr std::size_t kMostPricesBytesKept = 256 * 1024 * 1024;

// Copies a prices file that could not be read to the first free name of PLAN.TVP.bad,
// PLAN.TVP.bad2, ...: the copy is written whole and synced before it takes its name, and
// never replaces a file. Gives the bytes copied (none when there is no file); a Failure when
// no copy can be made.
std::optional<std::string> keepRefusedPrices(const std::string& prices) {
    std::string bytes;
    try {
        bytes = tk::readWholeFile(prices, kMostPricesBytesKept);
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::FileNotFound) return std::nullopt;
        throw Failure(FailureKind::FileIO, "The refused prices file could not be kept.");
    }
    const std::filesystem::path file(prices);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    const std::string name = file.filename().string();
    tk::writeNewFile(
        folder, [&name](int n) { return name + ".bad" + (n == 1 ? "" : std::to_string(n)); },
        bytes);
    return bytes;
}

// The bytes of a prices file, none when there is no file.
std::optional<std::string> fileBytesIfAny(const std::string& path) {
    try {
        return tk::readWholeFile(path, kMostPricesBytesKept);
    } catch (const Failure& failure) {
        if (failure.kind() == FailureKind::FileNotFound) return std::nullopt;
        throw;
    }
}

// Puts a prices file back as it was before a save (no file: none). The save has failed
// already and says so: a second failure here adds nothing to tell.
void putBack(const std::string& path, const std::optional<std::string>& bytes) {
    try {
        if (bytes) {
            tk::writeFileAtomically(path, *bytes);
        } else {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } catch (const Failure&) {
    }
}

}  // namespace

std::string formatFundFile(const FundStore& s) {
    std::string out =
        textLine({DelimitedItem::ofInteger(s.RecCount), DelimitedItem::ofInteger(s.ItemCount),
                  DelimitedItem::ofText(s.FundNames(kAllFundsRow, ColFundName)),
                  DelimitedItem::ofText(s.FundNames(kAllFundsRow, ColFundNumText))});
    for (int k = 1; k <= s.ItemCount; ++k)
        out += textLine({DelimitedItem::ofText(s.FundNames(k, ColFundName)),
                         DelimitedItem::ofText(s.FundNames(k, ColFundNumText))});
    for (int r = 1; r <= s.RecCount; ++r) out += textLine(recordItems(s.record(r)));
    return out;
}

void readFundFile(FundStore& s, std::string_view bytes) {
    constexpr char kEndOfFile = 26;
    if (bytes.ends_with(kEndOfFile)) bytes.remove_suffix(1);
    // Items are read in order across commas and line ends, as any delimited text is, so a
    // record may run over two lines; the counts alone say how many items there are.
    const std::string text = checkedFileText(bytes);
    DelimitedReader reader(text);
    auto items = [&reader](std::size_t count) {
        std::vector<std::string> read;
        for (std::size_t n = 0; n < count; ++n) read.push_back(reader.readText());
        return read;
    };

    const std::vector<std::string> counts = items(4);
    const int recCount = countFromText(counts[0], kMaxRecords);
    const int itemCount = countFromText(counts[1], kMaxFunds);
    if (counts[2] != "All Records" || counts[3] != "31") notAFundFile();

    // Read into copies: rows above the new counts keep what they held.
    Table<std::string> names = s.FundNames;
    Table<Currency> numbers = s.NumTable;
    Table<std::string> texts = s.RecText;
    names(kAllFundsRow, ColFundName) = counts[2];
    names(kAllFundsRow, ColFundNumText) = counts[3];

    for (int k = 1; k <= itemCount; ++k) {
        std::vector<std::string> fund = items(2);
        // Records refer to a fund by its row; a fund line out of its place would misfile them.
        // The number is read as a number, " 1" or 1 alike, and kept in the store's own form.
        if (countFromText(fund[1], kMaxFunds) != k) notAFundFile();
        names(k, ColFundName) = std::move(fund[0]);
        names(k, ColFundNumText) = fundNumText(k);
    }
    for (int r = 1; r <= recCount; ++r) {
        std::vector<std::string> rec = items(8);
        const int fundNo = countFromText(rec[0], itemCount);
        if (fundNo < 1) notAFundFile();
        numbers(r, ColFundNo) = Currency::fromInt(fundNo);
        for (int c = ColSharePrice; c <= ColBookValue; ++c)
            numbers(r, c) = currencyFromText(rec[c]);
        texts(r, ColTypeCode) = std::move(rec[6]);
        texts(r, ColTradeDate) = std::move(rec[7]);
    }
    if (!reader.atEnd()) notAFundFile();

    // Everything read: only now does the store change, and nothing below can fail.
    s.FundNames = std::move(names);
    s.NumTable = std::move(numbers);
    s.RecText = std::move(texts);
    s.RecCount = recCount;
    s.ItemCount = itemCount;
}

bool firstDateConverts(const FundStore& store) {
    try {
        tk::dateValue(store.RecText(1, ColTradeDate));
        return true;
    } catch (const Failure&) {
        return false;
    }
}

LoadResult readStoreFromFile(FundSession& session, const FileChoice& file,
                             std::string* pricesFault) {
    try {
        readFundFile(session.store, tk::readWholeFile(file.path(), kMaxFundFileBytes));
    } catch (const Failure&) {
        return LoadResult::Failed;
    }
    if (pricesFault) pricesFault->clear();
    session.RefusedPrices.clear();
    try {
        session.Prices = readPriceHistory(priceFilePath(file.path()));
    } catch (const Failure& failure) {
        // The records do not depend on the prices: they load all the same.
        session.Prices = {};
        session.RefusedPrices = priceFilePath(file.path());
        if (pricesFault) *pricesFault = failure.what();
    }
    session.CurFile = file;
    // The store now holds just what the file holds.
    session.FileChanged = false;
    // Rows above the counts are not the file's: with no records there is no date to check.
    if (session.store.RecCount == 0 || firstDateConverts(session.store)) return LoadResult::Loaded;
    return LoadResult::WrongDateFormat;
}

bool writeStoreToFile(FundSession& session, const FileChoice& file) {
    try {
        const std::string bytes = formatFundFile(session.store);
        // A file the load would refuse is no copy of the records.
        if (bytes.size() > kMaxFundFileBytes) return false;
        // The prices first: when they cannot be written, the fund file stays as it was too.
        const std::string prices = priceFilePath(file.path());
        std::error_code unknown;
        // What the prices file held, put back when the fund file cannot follow it.
        std::optional<std::string> before;
        const bool refused = prices == session.RefusedPrices;
        if (refused) {
            before = keepRefusedPrices(prices);
            // Its copy is made: a save after this one writes over the file without another.
            session.RefusedPrices.clear();
        }
        if (!session.Prices.empty() || std::filesystem::exists(prices, unknown)) {
            if (!refused) before = fileBytesIfAny(prices);
            writePriceHistory(prices, session.Prices);
            try {
                tk::writeFileAtomically(file.path(), bytes);
            } catch (const Failure&) {
                putBack(prices, before);
                throw;
            }
        } else {
            tk::writeFileAtomically(file.path(), bytes);
        }
    } catch (const Failure&) {
        return false;
    }
    session.CurFile = file;
    session.FileChanged = false;
    return true;
}

void RunLoadCommand(FundSession& session, const FileChoice& chosen) {
    if (!chosen.path().empty()) {
        std::string pricesFault;
        const LoadResult result = readStoreFromFile(session, chosen, &pricesFault);
        if (result == LoadResult::Failed)
            tk::app().msgBox(kLoadErrorText, tk::MbOk, kLoadErrorTitle);
        if (!pricesFault.empty())
            tk::app().msgBox(pricesFault + "\r\n" + kPricesNotLoadedText, tk::MbOk,
                             kLoadErrorTitle);
        if (result == LoadResult::WrongDateFormat)
            tk::app().msgBox(kDateWarningText, tk::MbOk, kDateWarningTitle);
    }
    session.ClearFundTotals();
}

bool NoRecordsToSave(const FundStore& store) {
    if (store.RecCount != 0) return false;
    tk::app().msgBox(kNoRecordsText, tk::MbOk, "Help");
    return true;
}

void RunSaveCommand(FundSession& session, const FileChoice& chosen) {
    if (!chosen.name.empty() && !writeStoreToFile(session, chosen))
        tk::app().msgBox(chosen.name + kSaveErrorSuffix, tk::MbOk, kSaveErrorTitle);
}
