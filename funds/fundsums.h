// The figures the record display and the current value report take from the records, kept
// once for the screens, their CSV tables and the import's range check.
#pragma once

#include "funds/vmodule.h"
#include "shell/numbers.h"

// Whether the record display of fund fundChoice (31: all records) shows record r.
bool RecordDisplayShows(int fundChoice, int r);
// Average cost per share of the shown records: nothing for no shares or no cost.
Currency AverageCostPerShare(Currency shares, Currency cost);
// A fund's share of the whole current value in percent, cut down to two decimals; 0 for a
// fund without a current value.
float FundWeight(Currency fundTotal, Currency allTotal);
