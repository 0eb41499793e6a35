// Fuzzes the CSV reader and the fund records import on top of it: any bytes read without a
// throw, rows on rising lines, every row read cleanly written back and read to the same
// fields, every number read written back to the same value, and a file the import takes
// added within the store's limits.
#include <cstdint>

#include "funds/fundimport.h"
#include "funds/vmodule.h"
#include "fuzz/fuzz_support.h"
#include "shell/csv.h"
#include "toolkit/dates.h"

namespace {

void rowReadsBack(const CsvRow& row) {
    CsvTable table;
    table.header = row.fields;
    const std::vector<CsvRow> back = readCsv(writeCsv(table));
    fuzzCheck(back.size() == 1, "a row written back reads as another count of rows");
    fuzzCheck(back[0].error.empty(), "a row written back cannot be read");
    fuzzCheck(back[0].fields == row.fields, "a row written back reads to other fields");
}

void numberReadsBack(const std::string& field) {
    const std::optional<Currency> value = readCsvNumber(field);
    if (!value) return;
    const std::optional<Currency> back = readCsvNumber(csvNumber(*value, 4));
    fuzzCheck(back && *back == *value, "a number written back reads to another value");
}

void importWithinLimits(std::string_view bytes) {
    FundSession session;
    const FundImport import = CheckFundImport(session.store, bytes);
    if (!import.errorText.empty()) {
        fuzzCheck(import.records.empty() && import.newFunds.empty(),
                  "a refused file still offers records");
        return;
    }
    fuzzCheck(!import.records.empty(), "an accepted file offers no record");
    AddImportedRecords(session, import);
    const FundStore& s = session.store;
    fuzzCheck(s.RecCount <= kMaxRecords && s.ItemCount <= kMaxFunds, "the import broke a limit");
    fuzzCheck(s.RecCount == static_cast<int>(import.records.size()), "records went missing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    const std::string_view bytes = asText(data, size);
    const std::vector<CsvRow> rows = readCsv(bytes);
    int line = 0;
    for (const CsvRow& row : rows) {
        fuzzCheck(row.line > line, "rows do not stand on rising lines");
        line = row.line;
        if (!row.error.empty()) continue;
        fuzzCheck(!row.fields.empty(), "a row read cleanly has no field");
        rowReadsBack(row);
        for (const std::string& field : row.fields) numberReadsBack(field);
    }
    importWithinLimits(bytes);
    return 0;
}
