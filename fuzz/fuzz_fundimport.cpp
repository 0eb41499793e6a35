// Fuzzes the import's round trip: any bytes checked as a CSV file into an empty store. What
// an import takes must come back the same through a save and a load of the fund file, and
// through the record display's export imported into an empty store again.
#include <cstdint>
#include <string>
#include <vector>

#include "funds/fundexport.h"
#include "funds/fundfile.h"
#include "funds/fundimport.h"
#include "funds/vmodule.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Store {
    std::vector<std::string> funds;
    std::vector<FundRecord> records;
    bool operator==(const Store&) const = default;

    static Store take(const FundStore& s) {
        Store store;
        for (int k = 1; k <= s.ItemCount; ++k) store.funds.push_back(s.FundNames(k, ColFundName));
        for (int r = 1; r <= s.RecCount; ++r) store.records.push_back(s.record(r));
        return store;
    }
};

// Imports the bytes into an empty session; false when the file is refused.
bool importInto(FundSession& session, std::string_view bytes) {
    session = FundSession{};
    const FundImport import = CheckFundImport(session.store, bytes);
    if (!import.errorText.empty()) {
        fuzzCheck(import.records.empty() && import.newFunds.empty(), "a refused file has records");
        return false;
    }
    AddImportedRecords(session, import);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FundSession session;
    if (!importInto(session, asText(data, size))) return 0;
    const Store imported = Store::take(session.store);

    FundStore loaded;
    try {
        readFundFile(loaded, formatFundFile(session.store));
    } catch (const Failure&) {
        fuzzCheck(false, "imported records do not save and load");
    }
    fuzzCheck(Store::take(loaded) == imported, "a save and a load changed imported records");

    std::string exported;
    try {
        exported = writeCsv(RecordDisplayTable(session.store, kAllFundsRow));
    } catch (const Failure&) {
        fuzzCheck(false, "the record display of imported records cannot be exported");
    }
    fuzzCheck(importInto(session, exported), "the export of imported records is refused");
    fuzzCheck(Store::take(session.store) == imported,
              "an export and an import changed the records");
    return 0;
}
