// The figures the record display and the current value report take from the records, kept
// once for the screens, their CSV tables and the import's range check.
#pragma once

#include <cstdint>

#include "funds/fundstore.h"
#include "shell/numbers.h"

// Whether the record display of fund `fund` (kAllFundsRow: all records) shows record r.
bool RecordDisplayShows(const FundStore& store, int fund, int r);
// Average cost per share of the shown records: nothing for no shares or no cost.
Currency AverageCostPerShare(Currency shares, Currency cost);
// The current value report's figures in FundTotals, from the records and the prices typed
// into TotCurPrice. ClearSummary sets every figure but the prices to 0; SumRecords adds each
// record to its fund's shares held, book cost and book value without sales; PriceMissing is
// true when a named fund with shares held has no price above 0 (one whose shares are all
// sold needs none); ComputeSummary works each fund's value, gain and percent, and the totals
// of all funds in kAllFundsRow. A figure beyond the Currency range is a Failure.
void ClearSummary(Table<Currency>& FundTotals);
void SumRecords(const FundStore& store, Table<Currency>& FundTotals);
bool PriceMissing(const FundStore& store, const Table<Currency>& FundTotals);
void ComputeSummary(const FundStore& store, Table<Currency>& FundTotals);

// A fund's share of the whole current value in percent, cut down to two decimals; 0 for a
// fund without a current value.
float FundWeight(Currency fundTotal, Currency allTotal);

// Keeps every sum the record display and the current value report make of the records (their
// shares, book values and book values without sales, of one fund or all) within the Currency
// range, whichever records a sum takes and in whatever order: the sizes of all the records
// taken so far, added up, stay within it.
class RecordSumBound {
  public:
    // Takes the record when the bound still holds with it; false, and the record left out,
    // when it would not.
    bool take(const FundRecord& record);

  private:
    std::int64_t shares_ = 0;
    std::int64_t bookValues_ = 0;
};
