// Reading and writing the fund file.
#include "funds/fundfile.h"

#include <vector>

#include "funds/vmodule.h"
#include "shell/delimited.h"
#include "shell/numread.h"
#include "shell/shared_state.h"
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
// point (never the exponent form, never empty), read exactly into Currency.
Currency currencyFromText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) notAFundFile();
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

// The store's tables as a load starts from them: a copy of what is held (rows above the
// new counts keep their contents), made to the store's bounds when they are not.
template <class T>
Table<T> startingCopy(const Table<T>& held, int rows, int cols) {
    if (held.created() && held.rows() == rows && held.cols() == cols) return held;
    Table<T> fresh;
    fresh.redim(rows, cols);
    return fresh;
}

std::vector<DelimitedItem> recordItems(int r) {
    const FundRecord rec = getRecord(r);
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

}  // namespace

std::string formatFundFile() {
    const SharedState& s = state();
    std::string out =
        textLine({DelimitedItem::ofInteger(s.RecCount), DelimitedItem::ofInteger(s.ItemCount),
                  DelimitedItem::ofText(s.FundNames(kAllFundsRow, ColFundName)),
                  DelimitedItem::ofText(s.FundNames(kAllFundsRow, ColFundNumText))});
    for (int k = 1; k <= s.ItemCount; ++k)
        out += textLine({DelimitedItem::ofText(s.FundNames(k, ColFundName)),
                         DelimitedItem::ofText(s.FundNames(k, ColFundNumText))});
    for (int r = 1; r <= s.RecCount; ++r) out += textLine(recordItems(r));
    return out;
}

void readFundFile(std::string_view bytes) {
    const std::vector<std::string> lines = tk::splitLines(bytes);
    std::size_t next = 0;
    auto nextLine = [&]() -> const std::string& {
        if (next >= lines.size()) notAFundFile();
        return lines[next++];
    };

    const std::vector<std::string> counts = readFileLineItems(nextLine(), 4);
    const int recCount = countFromText(counts[0], kMaxRecords);
    const int itemCount = countFromText(counts[1], kMaxFunds);
    if (counts[2] != "All Records" || counts[3] != "31") notAFundFile();

    SharedState& s = state();
    Table<std::string> names = startingCopy(s.FundNames, kAllFundsRow, ColFundNumText);
    Table<Currency> numbers = startingCopy(s.NumTable, kRecordRows, ColBookValue);
    Table<std::string> texts = startingCopy(s.RecText, kRecordRows, ColTradeDate);
    names(kAllFundsRow, ColFundName) = counts[2];
    names(kAllFundsRow, ColFundNumText) = counts[3];

    for (int k = 1; k <= itemCount; ++k) {
        std::vector<std::string> fund = readFileLineItems(nextLine(), 2);
        // Records refer to a fund by its row; a fund line out of its place would misfile them.
        if (fund[1] != fundNumText(k)) notAFundFile();
        names(k, ColFundName) = std::move(fund[0]);
        names(k, ColFundNumText) = std::move(fund[1]);
    }
    for (int r = 1; r <= recCount; ++r) {
        std::vector<std::string> rec = readFileLineItems(nextLine(), 8);
        const int fundNo = countFromText(rec[0], itemCount);
        if (fundNo < 1) notAFundFile();
        numbers(r, ColFundNo) = Currency::fromInt(fundNo);
        for (int c = ColSharePrice; c <= ColBookValue; ++c)
            numbers(r, c) = currencyFromText(rec[c]);
        texts(r, ColTypeCode) = std::move(rec[6]);
        texts(r, ColTradeDate) = std::move(rec[7]);
    }

    // Everything read: only now does the store change, and nothing below can fail.
    s.FundNames = std::move(names);
    s.NumTable = std::move(numbers);
    s.RecText = std::move(texts);
    s.RecCount = recCount;
    s.ItemCount = itemCount;
}

bool firstDateConverts() {
    try {
        tk::dateValue(state().RecText(1, ColTradeDate));
        return true;
    } catch (const Failure&) {
        return false;
    }
}

LoadResult readStoreFromFile(const std::string& path, const std::string& fileName) {
    try {
        readFundFile(tk::readWholeFile(path, kMaxFundFileBytes));
    } catch (const Failure&) {
        return LoadResult::Failed;
    }
    state().CurFileName = fileName;
    state().CurFilePath = path;
    // The store now holds just what the file holds.
    state().FileChanged = 0;
    // Rows above the counts are not the file's: with no records there is no date to check.
    if (state().RecCount == 0 || firstDateConverts()) return LoadResult::Loaded;
    return LoadResult::WrongDateFormat;
}

bool writeStoreToFile(const std::string& path, const std::string& fileName) {
    try {
        const std::string bytes = formatFundFile();
        // A file the load would refuse is no copy of the records.
        if (bytes.size() > kMaxFundFileBytes) return false;
        tk::writeFileAtomically(path, bytes);
    } catch (const Failure&) {
        return false;
    }
    state().CurFileName = fileName;
    state().CurFilePath = path;
    state().FileChanged = 0;
    return true;
}

void RunLoadCommand(const FileChoice& chosen) {
    if (!chosen.path().empty()) {
        const LoadResult result = readStoreFromFile(chosen.path(), chosen.name);
        if (result == LoadResult::Failed)
            tk::app().msgBox(kLoadErrorText, tk::MbOk, kLoadErrorTitle);
        if (result == LoadResult::WrongDateFormat)
            tk::app().msgBox(kDateWarningText, tk::MbOk, kDateWarningTitle);
    }
    ClearFundTotals();
    state().CallMode = kNoRequest;
}

bool NoRecordsToSave() {
    state().CallMode = kNoRequest;
    if (state().RecCount != 0) return false;
    tk::app().msgBox(kNoRecordsText, tk::MbOk, "Help");
    return true;
}

void RunSaveCommand(const FileChoice& chosen) {
    if (!chosen.name.empty() && !writeStoreToFile(chosen.path(), chosen.name))
        tk::app().msgBox(chosen.name + kSaveErrorSuffix, tk::MbOk, kSaveErrorTitle);
    state().CallMode = kNoRequest;
}
