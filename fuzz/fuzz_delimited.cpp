// Fuzzes the delimited line reader: any bytes read item by item in a mix of kinds chosen by the
// input; only a Failure may come out, reading always moves on, and what it reads writes back.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "shell/delimited.h"

namespace {

bool writableText(std::string_view t) {
    return t.find_first_of("\"\r\n") == std::string_view::npos;
}

void textReadsBack(const std::string& text) {
    if (!writableText(text)) return;
    const std::string line = writeDelimitedLine({DelimitedItem::ofText(text)});
    DelimitedReader back(line);
    fuzzCheck(back.readText() == text, "a text item written and read back differs");
    fuzzCheck(back.atEnd(), "a written text item leaves input behind");
}

void currencyReadsBack(Currency value) {
    const std::string line = writeDelimitedLine({DelimitedItem::ofCurrency(value)});
    DelimitedReader back(line);
    fuzzCheck(back.readCurrency() == value, "a Currency item written and read back differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the kinds of the reads, two bits per read, in a cycle.
    const unsigned kinds = data[0];
    DelimitedReader reader(asText(data + 1, size - 1));
    // Every item but an empty one after a comma uses up at least one byte.
    const std::size_t bound = 2 * size + 2;
    std::size_t reads = 0;
    try {
        while (!reader.atEnd()) {
            fuzzCheck(++reads <= bound, "the reader does not move on");
            switch ((kinds >> (2 * (reads % 4))) & 3) {
                case 0:
                    textReadsBack(reader.readText());
                    break;
                case 1:
                    (void)reader.readNumber();
                    break;
                case 2:
                    currencyReadsBack(reader.readCurrency());
                    break;
                default:
                    (void)reader.readLine();
                    break;
            }
        }
    } catch (const Failure&) {
        // Bad items are the file's fault; the caller reports them.
    }
    return 0;
}
