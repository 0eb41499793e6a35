// Fuzzes the net worth file reader: any bytes; only a Failure may come out, a file it takes
// is within the statement's limits, and writing it back gives bytes that read the same.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "networth/netfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetFileContents contents;
    try {
        contents = parseNetFile(asText(data, size));
    } catch (const Failure&) {
        return 0;
    }
    fuzzCheck(contents.assetCount >= 0 && contents.assetCount <= kNetRows, "asset count");
    fuzzCheck(contents.liabCount >= 0 && contents.liabCount <= kNetRows, "liability count");
    fuzzCheck(contents.lines.rows() == kNetTotalsRow && contents.lines.cols() == ColLiabValue,
              "the rows table has the wrong bounds");
    resetState();
    SharedState& s = state();
    s.NetLines = contents.lines;
    s.AssetCount = contents.assetCount;
    s.LiabCount = contents.liabCount;
    (void)BuildStatementSide(s.NetLines, s.AssetCount, ColAssetName);
    (void)BuildStatementSide(s.NetLines, s.LiabCount, ColLiabName);
    std::string written;
    try {
        written = FormatNetFile();
    } catch (const Failure&) {
        return 0;  // a cell with a quote in it: refused on save
    }
    NetFileContents back;
    try {
        back = parseNetFile(written);
    } catch (const Failure&) {
        fuzzCheck(false, "a net worth file the program wrote does not read back");
    }
    fuzzCheck(back.assetCount == contents.assetCount && back.liabCount == contents.liabCount &&
                  sameTable(back.lines, contents.lines),
              "a net worth file written and read back differs");
    return 0;
}
