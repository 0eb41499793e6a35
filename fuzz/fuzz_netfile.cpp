// Fuzzes the net worth file reader: any bytes; only a Failure may come out, a file it takes
// is within the statement's limits, and writing it back gives bytes that read the same.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "networth/netfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetStatement statement;
    try {
        statement = parseNetFile(asText(data, size));
    } catch (const Failure&) {
        return 0;
    }
    fuzzCheck(statement.AssetCount >= 0 && statement.AssetCount <= kNetRows, "asset count");
    fuzzCheck(statement.LiabCount >= 0 && statement.LiabCount <= kNetRows, "liability count");
    fuzzCheck(
        statement.NetLines.rows() == kNetTotalsRow && statement.NetLines.cols() == ColLiabValue,
        "the rows table has the wrong bounds");
    (void)SummarizeStatement(statement);
    std::string written;
    try {
        written = FormatNetFile(statement);
    } catch (const Failure&) {
        return 0;  // a cell with a quote in it: refused on save
    }
    NetStatement back;
    try {
        back = parseNetFile(written);
    } catch (const Failure&) {
        fuzzCheck(false, "a net worth file the program wrote does not read back");
    }
    fuzzCheck(back.AssetCount == statement.AssetCount && back.LiabCount == statement.LiabCount &&
                  sameTable(back.NetLines, statement.NetLines),
              "a net worth file written and read back differs");
    return 0;
}
