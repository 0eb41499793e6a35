// The net worth rows, their statement text and their file.
#include "networth/netfile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "shell/delimited.h"
#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/numread.h"
#include "shell/numtext.h"
#include "toolkit/files.h"

namespace {

constexpr int kNameWidth = 22;
// Wide enough for every amount below 10 billion ("9,999,999,999.99"); a line of the name and
// the value fills the 38 columns a statement box shows.
constexpr int kValueWidth = 16;
constexpr int kRuleWidth = 10;
constexpr int kFileLines = 32;
constexpr char kRuleChar = static_cast<char>(196);
// Far above 32 lines at their widest; anything larger is no net worth file.
constexpr std::size_t kMaxNetFileBytes = 1024 * 1024;

[[noreturn]] void notANetWorthFile() {
    throw Failure(FailureKind::BadFileFormat);
}

// The rule stands over the last 10 characters of the value field.
std::string ruleLine() {
    return std::string(kNameWidth + kValueWidth - kRuleWidth, ' ') +
           std::string(kRuleWidth, kRuleChar) + "\r\n";
}

// A value too long for its field shows as a row of "*": a cut number would be a wrong one.
template <class T>
std::string fittedValue(T value) {
    const std::string text = formatMask(value, kValueMask);
    if (text.size() > kValueWidth) return std::string(kValueWidth, '*');
    return RightJustify(text, kValueWidth);
}

std::string nameField(std::string_view name) {
    std::string field(name.substr(0, kNameWidth));
    field.resize(kNameWidth, ' ');
    return field;
}

std::string valueField(std::string_view value) {
    if (value.empty()) return std::string(kValueWidth, ' ');
    return fittedValue(NetValue(value));
}

bool isControlByte(unsigned char c) {
    return c < 32 || c == 127;
}

// A text that a quoted item carries and gives back unchanged.
bool storable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || isControlByte(static_cast<unsigned char>(c));
    });
}

// A count of the first line: a whole number from 0 to 30.
int rowCount(const std::string& text) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        notANetWorthFile();
    const int count = std::stoi(text);
    if (count > kNetRows) notANetWorthFile();
    return count;
}

void emptyRowsBeyond(Table<std::string>& lines, int count, int nameCol) {
    for (int row = count + 1; row <= kNetRows; ++row) {
        lines(row, nameCol).clear();
        lines(row, nameCol + 1).clear();
    }
}

}  // namespace

bool IsSubTotalName(std::string_view name) {
    constexpr std::string_view kSubTotal = "SUB TOTAL";
    return name.size() == kSubTotal.size() &&
           std::equal(name.begin(), name.end(), kSubTotal.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

double NetValue(std::string_view text) {
    return readNumber(text);
}

std::string SingleValueText(float value) {
    return messageText(value, NumKind::Single);
}

StatementSide BuildStatementSide(const Table<std::string>& lines, int count, int nameCol) {
    StatementSide side;
    for (int row = 1; row <= count; ++row) {
        const std::string& name = lines(row, nameCol);
        const std::string& value = lines(row, nameCol + 1);
        const bool subTotal = IsSubTotalName(name);
        if (subTotal) side.text += ruleLine();
        side.text += nameField(name) + valueField(value) + "\r\n";
        if (!subTotal) side.total = toSingle(static_cast<double>(side.total) + NetValue(value));
    }
    side.text += "\r\n" + ruleLine() + nameField("Total") + fittedValue(side.total) + "\r\n";
    return side;
}

float NetWorth(float totalAssets, float totalLiabilities) {
    return toSingle(static_cast<double>(totalAssets) - totalLiabilities);
}

NetSummary SummarizeStatement(const NetStatement& statement) {
    NetSummary summary;
    summary.assets = BuildStatementSide(statement.NetLines, statement.AssetCount, ColAssetName);
    summary.liabilities = BuildStatementSide(statement.NetLines, statement.LiabCount, ColLiabName);
    summary.net = NetWorth(summary.assets.total, summary.liabilities.total);
    return summary;
}

std::string FormatNetFile(const NetStatement& statement) {
    std::string out = writeDelimitedLine({DelimitedItem::ofInteger(statement.AssetCount),
                                          DelimitedItem::ofInteger(statement.LiabCount)});
    for (int row = 1; row <= kNetTotalsRow; ++row) {
        std::vector<DelimitedItem> items;
        for (int col = ColAssetName; col <= ColLiabValue; ++col) {
            const std::string& cell = statement.NetLines(row, col);
            if (!storable(cell)) notANetWorthFile();
            items.push_back(DelimitedItem::ofText(cell));
        }
        out += writeDelimitedLine(items);
    }
    return out;
}

NetStatement parseNetFile(std::string_view bytes) {
    std::vector<std::string> fileLines = tk::splitLines(bytes);
    // Editors and older systems may leave empty lines after the last row.
    while (fileLines.size() > kFileLines && fileLines.back().empty()) fileLines.pop_back();
    if (fileLines.size() != kFileLines) notANetWorthFile();

    NetStatement contents;
    const std::vector<std::string> counts = readFileLineItems(fileLines[0], 2);
    contents.AssetCount = rowCount(counts[0]);
    contents.LiabCount = rowCount(counts[1]);
    for (int row = 1; row <= kNetTotalsRow; ++row) {
        std::vector<std::string> cells = readFileLineItems(fileLines[row], 4);
        for (int col = ColAssetName; col <= ColLiabValue; ++col)
            contents.NetLines(row, col) = std::move(cells[col]);
    }
    emptyRowsBeyond(contents.NetLines, contents.AssetCount, ColAssetName);
    emptyRowsBeyond(contents.NetLines, contents.LiabCount, ColLiabName);
    // A value too large for the statement's single-precision totals is no statement of ours.
    try {
        (void)SummarizeStatement(contents);
    } catch (const Failure&) {
        notANetWorthFile();
    }
    return contents;
}

bool LoadNetFile(NetStatement& statement, const FileChoice& file) {
    try {
        NetStatement contents = parseNetFile(tk::readWholeFile(file.path(), kMaxNetFileBytes));
        statement.NetLines = std::move(contents.NetLines);
        statement.AssetCount = contents.AssetCount;
        statement.LiabCount = contents.LiabCount;
    } catch (const Failure&) {
        return false;
    }
    statement.file = file;
    // The rows now are just what the file holds.
    statement.NetChanged = false;
    return true;
}

bool SaveNetFile(NetStatement& statement, const FileChoice& file) {
    try {
        tk::writeFileAtomically(file.path(), FormatNetFile(statement));
    } catch (const Failure&) {
        return false;
    }
    statement.file = file;
    statement.NetChanged = false;
    return true;
}
