// Fuzzes the mask formatter: a mask and a value of any kind taken from the input. Only a
// Failure may come out, and the text is as long as the mask's literals and digits allow.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "shell/masks.h"

namespace {

// The widest number text: the 309 integer digits of the largest double with their grouping
// commas and sign, on top of whatever the mask prints itself.
constexpr std::size_t kNumberRoom = 500;

template <class T>
T takeBytes(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // First byte: the kind; then the value's own bytes; the rest is the mask.
    const unsigned kind = takeBytes<std::uint8_t>(data, size) % 4;
    try {
        // Each kind as the program hands it over: a 16-bit integer, a float, a double or a
        // Currency, its bytes taken straight from the input so every value can turn up.
        std::string text;
        std::string_view mask;
        if (kind == 0) {
            const auto value = takeBytes<std::int16_t>(data, size);
            mask = asText(data, size);
            text = formatMask(int{value}, mask);
        } else if (kind == 1) {
            const auto value = takeBytes<float>(data, size);
            mask = asText(data, size);
            text = formatMask(value, mask);
        } else if (kind == 2) {
            const auto value = takeBytes<double>(data, size);
            mask = asText(data, size);
            text = formatMask(value, mask);
        } else {
            const auto raw = takeBytes<std::int64_t>(data, size);
            mask = asText(data, size);
            text = formatMask(Currency::fromRaw(raw), mask);
        }
        fuzzCheck(text.size() <= 2 * mask.size() + kNumberRoom, "a formatted text runs away");
    } catch (const Failure&) {
        // A value the kind cannot hold (Overflow) is the caller's to report.
    }
    return 0;
}
