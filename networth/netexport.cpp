// The net worth statement as a CSV table.
#include "networth/netexport.h"

#include <algorithm>

namespace {

constexpr int kDecimals = 2;

// A value cell as the statement shows it: the typed text's value, or nothing.
std::string valueCell(const std::string& text) {
    // The empty test comes first because NetValue reads "" as 0, which would put a zero amount
    // where the statement shows a blank.
    return text.empty() ? std::string() : csvNumber(NetValue(text), NumKind::Double, kDecimals);
}

std::string totalCell(float total) {
    return csvNumber(total, NumKind::Single, kDecimals);
}

}  // namespace

CsvTable NetWorthTable(const NetStatement& statement) {
    const Table<std::string>& lines = statement.NetLines;
    CsvTable table;
    table.header = {"Assets", "Asset Value", "Liabilities", "Liability Value"};
    for (int row = 1; row <= std::max(statement.AssetCount, statement.LiabCount); ++row) {
        std::vector<std::string> cells(4);
        if (row <= statement.AssetCount) {
            cells[0] = lines(row, ColAssetName);
            cells[1] = valueCell(lines(row, ColAssetValue));
        }
        if (row <= statement.LiabCount) {
            cells[2] = lines(row, ColLiabName);
            cells[3] = valueCell(lines(row, ColLiabValue));
        }
        table.rows.push_back(std::move(cells));
    }
    const NetSummary summary = SummarizeStatement(statement);
    table.rows.push_back(
        {"Total", totalCell(summary.assets.total), "Total", totalCell(summary.liabilities.total)});
    table.rows.push_back({"Net Worth", totalCell(summary.net), "", ""});
    return table;
}
