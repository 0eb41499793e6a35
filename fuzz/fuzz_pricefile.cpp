// Fuzzes the prices file reader: any bytes; only a Failure may come out, a file it takes is
// within the history's cap, and writing it back gives bytes that read as the same history.
#include <cstdint>

#include "funds/pricefile.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PriceHistory history;
    try {
        history = readPriceFile(asText(data, size));
    } catch (const Failure&) {
        return 0;
    }
    fuzzCheck(history.size() <= kMaxKeptPrices, "a prices file past the cap was taken");
    PriceHistory back;
    try {
        back = readPriceFile(formatPriceFile(history));
    } catch (const Failure&) {
        fuzzCheck(false, "a prices file the program wrote does not read back");
    }
    fuzzCheck(back == history, "a prices file written and read back gives another history");
    return 0;
}
