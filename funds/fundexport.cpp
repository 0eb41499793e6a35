// The record display and the current value report as CSV tables.
#include "funds/fundexport.h"

#include <optional>
#include <string>

#include "funds/fundsums.h"
#include "funds/vmodule.h"

namespace {

// Decimals the screens show; the least a record's money amounts are written with.
constexpr int kAmount = 2;
constexpr int kFine = 4;  // shares and prices

std::string fundNameOf(const FundStore& store, int r) {
    const int k = store.fundOf(r);
    return k == 0 ? std::string() : store.FundNames(k, ColFundName);
}

// The type name the display shows, without the blanks that pad it to eight.
std::string shownTypeName(const FundRecord& rec) {
    std::string name = typeNameOfCode(rec.typeCode);
    // For a name of blanks only, the search returns npos, and adding 1 wraps to 0, so the whole
    // text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// A return as the report shows it, without its "%"; empty where the report shows "n/a".
// A plain number: the mark of a rate that is one of several is the report's, not the table's.
std::string csvReturn(const AnnualRate& annual) {
    return annual.rate ? csvPercent(*annual.rate, NumKind::Double, kAmount) : std::string();
}

}  // namespace

CsvTable RecordDisplayTable(const FundStore& s, int fund) {
    CsvTable table;
    table.header = {"Fund", "Type", "Date", "Price", "Shares", "Fees", "Cash", "Book Value"};
    Currency shares, cost;
    for (int r = 1; r <= s.RecCount; ++r) {
        if (!RecordDisplayShows(s, fund, r)) continue;
        const FundRecord rec = s.record(r);
        table.rows.push_back({fundNameOf(s, r), shownTypeName(rec), rec.tradeDate,
                              csvExactNumber(rec.sharePrice, kAmount),
                              csvExactNumber(rec.shares, 0), csvExactNumber(rec.fees, kAmount),
                              csvExactNumber(rec.cashDiv, kAmount),
                              csvExactNumber(rec.bookValue, kAmount)});
        shares += rec.shares;
        cost += rec.bookValue;
    }
    table.rows.push_back({"Total", "", "", csvNumber(AverageCostPerShare(shares, cost), kFine),
                          csvNumber(shares, kFine), "", "", csvNumber(cost, kAmount)});
    return table;
}

CsvTable CurrentValueTable(const FundStore& s, const Table<Currency>& t, const FundReturns& returns,
                           const TimeWeightedReturns& timeWeighted) {
    CsvTable table;
    table.header = {"Name of Fund",    "Weight %",       "Number Shares", "Book Cost",
                    "Current Price",   "Current Total",  "Gain/Loss $",   "Gain/Loss %",
                    "Annual Return %", "Time-weighted %"};
    const Currency allTotal = t(kAllFundsRow, TotCurTotal);
    for (int f = 1; f <= s.ItemCount; ++f) {
        const float weight = FundWeight(t(f, TotCurTotal), allTotal);
        table.rows.push_back(
            {s.FundNames(f, ColFundName), csvNumber(weight, NumKind::Single, kAmount),
             csvNumber(t(f, TotSharesHeld), kFine), csvNumber(t(f, TotBookCost), kAmount),
             csvNumber(t(f, TotCurPrice), kFine), csvNumber(t(f, TotCurTotal), kAmount),
             csvNumber(t(f, TotGainLoss), kAmount), csvNumber(t(f, TotGainPct), kAmount),
             csvReturn(returns[static_cast<std::size_t>(f)]),
             csvReturn({timeWeighted.funds.at(static_cast<std::size_t>(f - 1))})});
    }
    const int all = kAllFundsRow;
    table.rows.push_back(
        {"Total", "", csvNumber(t(all, TotSharesHeld), kFine),
         csvNumber(t(all, TotBookCost), kAmount), "", csvNumber(t(all, TotCurTotal), kAmount),
         csvNumber(t(all, TotGainLoss), kAmount), csvNumber(t(all, TotGainPct), kAmount),
         csvReturn(returns[kAllFundsRow]), csvReturn({timeWeighted.all})});
    return table;
}
