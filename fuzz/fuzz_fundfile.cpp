// Fuzzes the fund file reader: any bytes read into a store that already holds the sample-like
// records. A refused file leaves the store exactly as it was; a taken one writes back to bytes
// that read to the same store.
#include <cstdint>

#include "funds/fundfile.h"
#include "funds/vmodule.h"
#include "fuzz/fuzz_support.h"

namespace {

struct StoreSnapshot {
    Table<std::string> names;
    Table<Currency> numbers;
    Table<std::string> texts;
    int recCount;
    int itemCount;

    static StoreSnapshot take() {
        const SharedState& s = state();
        return {s.FundNames, s.NumTable, s.RecText, s.RecCount, s.ItemCount};
    }
    bool matches() const {
        const SharedState& s = state();
        return recCount == s.RecCount && itemCount == s.ItemCount &&
               sameTable(names, s.FundNames) && sameTable(numbers, s.NumTable) &&
               sameTable(texts, s.RecText);
    }
    void restore() const {
        SharedState& s = state();
        s.FundNames = names;
        s.NumTable = numbers;
        s.RecText = texts;
        s.RecCount = recCount;
        s.ItemCount = itemCount;
    }
};

// Two funds and three records, so that a shorter file leaves rows behind it.
void fillStore() {
    resetState();
    CreateFundStore();
    SharedState& s = state();
    s.FundNames(1, ColFundName) = "Bond Fund";
    s.FundNames(1, ColFundNumText) = fundNumText(1);
    s.FundNames(2, ColFundName) = "Growth, Class A";
    s.FundNames(2, ColFundNumText) = fundNumText(2);
    for (int r = 1; r <= 3; ++r) {
        FundRecord rec;
        rec.fundNo = Currency::fromInt(1 + r % 2);
        rec.sharePrice = money(10.125 * r);
        rec.shares = money(100.5);
        rec.typeCode = "B";
        rec.tradeDate = "03/15/1994";
        putRecord(r, rec);
    }
    s.RecCount = 3;
    s.ItemCount = 2;
}

// The store every input is read into, built once: most inputs are refused and leave it as it
// is, so it is put back only after one was taken.
const StoreSnapshot& startingStore() {
    static const StoreSnapshot store = [] {
        fillStore();
        return StoreSnapshot::take();
    }();
    return store;
}

bool storeChanged = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const StoreSnapshot& before = startingStore();
    if (storeChanged) before.restore();
    storeChanged = false;
    try {
        readFundFile(asText(data, size));
    } catch (const Failure&) {
        fuzzCheck(before.matches(), "a refused fund file changed the store");
        return 0;
    }
    storeChanged = true;
    fuzzCheck(state().RecCount >= 0 && state().RecCount <= kMaxRecords, "RecCount out of limits");
    fuzzCheck(state().ItemCount >= 0 && state().ItemCount <= kMaxFunds, "ItemCount out of limits");
    (void)firstDateConverts();
    std::string written;
    try {
        written = formatFundFile();
    } catch (const Failure&) {
        return 0;  // a text with a quote in it: refused on save, never half written
    }
    const StoreSnapshot loaded = StoreSnapshot::take();
    try {
        readFundFile(written);
    } catch (const Failure&) {
        fuzzCheck(false, "a fund file the program wrote does not read back");
    }
    fuzzCheck(loaded.matches(), "a fund file written and read back gives another store");
    return 0;
}
