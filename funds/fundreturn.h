// The money-weighted annual return of the funds: the yearly rate at which the dated cash
// flows of a fund's records and its value on the valuation day balance out.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "funds/fundstore.h"

// The year both returns are taken to, and the range a rate must lie in to be shown.
inline constexpr double kDaysPerYear = 365;
inline constexpr double kLowestRate = -0.9999;  // -99.99 %
inline constexpr double kHighestRate = 100;     // 10,000 %

// One cash flow: its day number (as tk::dateValue counts) and the amount, positive for cash
// paid in, negative for cash received.
struct CashFlow {
    long day = 0;
    double amount = 0;
};

// A fund's annual return: the rate, if there is one, and whether other rates fit the flows too.
struct AnnualRate {
    std::optional<double> rate;
    bool oneOfSeveral = false;
};

// The rate R (0.1 for 10 %) that makes the flows, each grown at (1 + R) a year from its day to
// the valuation day, sum to nothing. Nothing when no such rate lies between -99.99 % and
// 10,000 % or when the flows span less than one day; of several rates the one nearest 0,
// marked as one of several.
AnnualRate AnnualReturn(std::span<const CashFlow> flows, long valuationDay);

// The annual return of every fund (rows 1 to ItemCount) and of all funds together (row 31),
// from the store's records and the CurTotal that the current value report left in its totals,
// valued on the given day. A fund whose records hold a date that cannot be read has none,
// and then neither have all funds.
using FundReturns = std::array<AnnualRate, 32>;
FundReturns ComputeFundReturns(const FundStore& store, const Table<Currency>& FundTotals,
                               long valuationDay);

// A return as the report shows it: "7.85%", "7.85%*" when other rates fit too, or "n/a".
std::string returnText(const AnnualRate& annual);

// The line below a report whose returns hold a marked one.
inline constexpr const char* kSeveralRatesNote =
    "* more than one rate fits these flows; the one nearest 0 is shown";
// True when a fund's or all funds' return is marked.
bool anyOfSeveral(const FundReturns& returns);
