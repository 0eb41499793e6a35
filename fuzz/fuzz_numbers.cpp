// Fuzzes the number reader: any text read as a double and as Currency; only a Failure may come
// out, the two readings agree, and every Currency it gives writes back to the same value.
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shell/numread.h"
#include "shell/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = asText(data, size);
    double number = 0;
    bool numberRead = false;
    try {
        number = readNumber(text);
        numberRead = true;
        fuzzCheck(std::isfinite(number), "readNumber gave a value that is not finite");
    } catch (const Failure&) {
    }
    try {
        const Currency value = readCurrency(text);
        fuzzCheck(numberRead, "readCurrency took a text that readNumber refused");
        // The double keeps 15-16 digits; Currency rounds at the fourth decimal.
        const double slack = 0.00005 + std::abs(number) * 1e-15;
        fuzzCheck(std::abs(value.toDouble() - number) <= slack,
                  "readCurrency and readNumber disagree");
        fuzzCheck(readCurrency(fileText(value)) == value, "Currency file text reads back wrong");
        fuzzCheck(readCurrency(messageText(value)) == value,
                  "Currency message text reads back wrong");
    } catch (const Failure&) {
    }
    return 0;
}
