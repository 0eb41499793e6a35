// The figures taken from the records: the current value summary worked in the totals, the
// average cost per share and each fund's weight, on stores built in memory.
#include <gtest/gtest.h>

#include "fund_fixture.h"
#include "funds/fundsums.h"

namespace {

using namespace fundtest;

using FundSums = FundStoreFixture;

Currency c(double v) {
    return money(v);
}

class Summary : public FundStoreFixture {
  protected:
    // Sums the records and works the summary at the prices given for funds 1, 2, ...
    void summarize(std::initializer_list<double> prices) {
        Table<Currency>& t = session.FundTotals;
        int f = 0;
        for (double price : prices) t(++f, TotCurPrice) = c(price);
        SumRecords(store(), t);
        ComputeSummary(store(), t);
    }
    Currency at(int row, int col) { return session.FundTotals(row, col); }
};

TEST_F(Summary, EachFundAndAllFundsFromTheRecordsAndThePrices) {
    const int alpha = addFund("Alpha");
    const int beta = addFund("Beta");
    addRecord(alpha, "B", "01/02/2001", 10, 100);
    addRecord(beta, "B", "01/03/2001", 8, 50);
    addRecord(beta, "S", "01/04/2001", 9, 50);
    summarize({12.5, 0});
    struct Row {
        int row;
        double shares, cost, price, total, gain, percent, exSales;
    };
    const Row rows[] = {
        {alpha, 100, 1000, 12.5, 1250, 250, 25, 1000},
        // Every share sold: no cost left, so the percent is over the purchases.
        {beta, 0, -50, 0, 0, 50, 12.5, 400},
        // 300 gained over 950 of cost; the price of all funds is not a figure of its own.
        {kAllFundsRow, 100, 950, 0, 1250, 300, 31.5789, 1400},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(at(r.row, TotSharesHeld), c(r.shares));
        EXPECT_EQ(at(r.row, TotBookCost), c(r.cost));
        EXPECT_EQ(at(r.row, TotCurPrice), c(r.price));
        EXPECT_EQ(at(r.row, TotCurTotal), c(r.total));
        EXPECT_EQ(at(r.row, TotGainLoss), c(r.gain));
        EXPECT_EQ(at(r.row, TotGainPct), c(r.percent));
        EXPECT_EQ(at(r.row, TotBookExSales), c(r.exSales));
    }

    // Clearing keeps the prices typed and nothing else.
    ClearSummary(session.FundTotals);
    EXPECT_EQ(at(alpha, TotCurPrice), c(12.5));
    for (int col : {TotSharesHeld, TotBookCost, TotCurTotal, TotGainLoss, TotGainPct})
        EXPECT_EQ(at(kAllFundsRow, col), Currency()) << col;
}

TEST_F(Summary, ANoCostFundClaimsAHundredPercentButTheTotalsNever) {
    addRecord(addFund("Dividends"), "D", "03/01/2003", 5, 10);
    summarize({5});
    EXPECT_EQ(at(1, TotGainPct), c(100));
    EXPECT_EQ(at(kAllFundsRow, TotGainPct), Currency());
}

TEST_F(Summary, AValueBeyondTheNumberRangeIsAFailure) {
    addRecord(addFund("Large"), "B", "06/06/2006", 1, 10000000);
    Table<Currency>& t = session.FundTotals;
    t(1, TotCurPrice) = c(100000000);
    SumRecords(store(), t);
    EXPECT_THROW(ComputeSummary(store(), t), Failure);
}

TEST_F(FundSums, APriceIsMissingOnlyForANamedFundWithSharesHeld) {
    const int held = addFund("Held");
    const int sold = addFund("Sold out");
    const int unnamed = addFund("");
    addRecord(held, "B", "01/02/2001", 10, 100);
    addRecord(sold, "B", "01/03/2001", 8, 50);
    addRecord(sold, "S", "01/04/2001", 9, 50);
    addRecord(unnamed, "B", "01/05/2001", 3, 3);
    Table<Currency>& t = session.FundTotals;
    SumRecords(store(), t);
    EXPECT_TRUE(PriceMissing(store(), t));
    t(held, TotCurPrice) = c(-1);
    EXPECT_TRUE(PriceMissing(store(), t)) << "a price below 0 is none";
    t(held, TotCurPrice) = c(0.0001);
    EXPECT_FALSE(PriceMissing(store(), t));
}

TEST_F(FundSums, AverageCostAndWeight) {
    const struct {
        double shares, cost, average;
    } averages[] = {{4, 10, 2.5}, {0.001, 5, 0}, {0.002, 5, 2500}, {3, 0.0009, 0}, {-2, 5, 0}};
    for (const auto& a : averages)
        EXPECT_EQ(AverageCostPerShare(c(a.shares), c(a.cost)), c(a.average))
            << a.shares << " " << a.cost;
    const struct {
        double fund, all;
        float weight;
    } weights[] = {{100, 300, 33.33f}, {200, 300, 66.66f}, {-5, 100, 0}, {5, 0, 0}, {0, 10, 0}};
    for (const auto& w : weights)
        EXPECT_EQ(FundWeight(c(w.fund), c(w.all)), w.weight) << w.fund << " of " << w.all;
}

TEST_F(FundSums, TheRecordDisplayShowsItsFundOrAllRecords) {
    addFund("One");
    addFund("Two");
    addRecord(1, "B", "01/02/2001", 1, 1);
    addRecord(2, "B", "01/02/2001", 1, 1);
    EXPECT_TRUE(RecordDisplayShows(store(), 1, 1));
    EXPECT_FALSE(RecordDisplayShows(store(), 1, 2));
    EXPECT_TRUE(RecordDisplayShows(store(), 2, 2));
    EXPECT_TRUE(RecordDisplayShows(store(), kAllFundsRow, 1));
    EXPECT_TRUE(RecordDisplayShows(store(), kAllFundsRow, 2));
}

}  // namespace
