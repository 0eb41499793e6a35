// The funds' value through time, at the prices known on each day: the time-weighted return
// and the value at each year's (or month's) end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "funds/prices.h"

// The records and the prices a valuation of the session on a day takes: the records of its
// funds, and the prices known for them with each fund's TotCurPrice as its price on the day
// (the price typed for it, kept or not).
struct SessionValuation {
    DatedRecords records;
    PriceBook prices;
};
SessionValuation valueSession(const FundSession& session, long valuationDay);

// The yearly rate of every fund (element k - 1 for fund k) and of all funds together.
struct TimeWeightedReturns {
    std::vector<std::optional<double>> funds;
    std::optional<double> all;
};

// The growth between the days that hold a record, chained up to the valuation day, as a
// yearly rate. A day's value is the shares held after its records at the latest price known
// on or before it; a period's growth is that value less the day's book values, over the value
// of the day before. A period that starts at a value of 0 or less is left out, and the rate is
// the chained growth over the days of the periods that count, taken to a year of 365 days as
// the money-weighted rate is. Records after the valuation day are passed over.
//
// None (n/a) for a fund where no period counts or where the rate falls outside -99.99 % to
// 10,000 % (the money-weighted rate's range), and where its records hold a date that does not
// read or it holds shares on a day no price is known for; for the last two, all funds have
// none as well. The records and the prices are of the same funds (a Failure, InvalidCall,
// otherwise), as are valueOverTime's.
TimeWeightedReturns timeWeightedReturns(const DatedRecords& records, const PriceBook& prices,
                                        long valuationDay);

// One bar of the value chart.
struct ValuePoint {
    std::string label;  // "2021" for a year's end, "03/2021" for a month's, the date for the last
    long day = 0;
    double value = 0;
};

// The value of all funds at the end of each year from the first record's year on, before the
// valuation day, then on the valuation day; at the end of each month instead when the first
// record lies less than 30 months before the valuation day. Shares for which no price is known
// on a day add nothing to its value. Nothing when no record lies on or before the valuation day.
std::vector<ValuePoint> valueOverTime(const DatedRecords& records, const PriceBook& prices,
                                      long valuationDay);
