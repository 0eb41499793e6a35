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

    static StoreSnapshot take(const FundStore& s) {
        return {s.FundNames, s.NumTable, s.RecText, s.RecCount, s.ItemCount};
    }
    bool matches(const FundStore& s) const {
        return recCount == s.RecCount && itemCount == s.ItemCount &&
               sameTable(names, s.FundNames) && sameTable(numbers, s.NumTable) &&
               sameTable(texts, s.RecText);
    }
};

// Two funds and three records, so that a shorter file leaves rows behind it.
FundStore startingStore() {
    FundStore s;
    s.addFund("Bond Fund");
    s.addFund("Growth, Class A");
    for (int r = 1; r <= 3; ++r) {
        FundRecord rec;
        rec.fundNo = Currency::fromInt(1 + r % 2);
        rec.sharePrice = money(10.125 * r);
        rec.shares = money(100.5);
        rec.typeCode = "B";
        rec.tradeDate = "03/15/1994";
        s.putRecord(r, rec);
    }
    s.RecCount = 3;
    return s;
}

// The store every input is read into, built once: most inputs are refused and leave it as it
// is, so it is put back only after one was taken.
const FundStore kStarting = startingStore();
const StoreSnapshot kBefore = StoreSnapshot::take(kStarting);
FundStore store = kStarting;
bool storeChanged = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (storeChanged) store = kStarting;
    storeChanged = false;
    try {
        readFundFile(store, asText(data, size));
    } catch (const Failure&) {
        fuzzCheck(kBefore.matches(store), "a refused fund file changed the store");
        return 0;
    }
    storeChanged = true;
    fuzzCheck(store.RecCount >= 0 && store.RecCount <= kMaxRecords, "RecCount out of limits");
    fuzzCheck(store.ItemCount >= 0 && store.ItemCount <= kMaxFunds, "ItemCount out of limits");
    (void)firstDateConverts(store);
    std::string written;
    try {
        written = formatFundFile(store);
    } catch (const Failure&) {
        return 0;  // a text with a quote in it: refused on save, never half written
    }
    const StoreSnapshot loaded = StoreSnapshot::take(store);
    try {
        readFundFile(store, written);
    } catch (const Failure&) {
        fuzzCheck(false, "a fund file the program wrote does not read back");
    }
    fuzzCheck(loaded.matches(store), "a fund file written and read back gives another store");
    return 0;
}
