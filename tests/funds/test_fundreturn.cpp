// The money-weighted annual return: the rate of dated cash flows against figures worked by
// hand, and every fund's and all funds' return from the store.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fund_fixture.h"
#include "funds/fundreturn.h"
#include "funds/vmodule.h"
#include "toolkit/dates.h"

namespace {

constexpr long kValued = 46376;  // 12/20/2026
constexpr int kCurTotal = 3;     // FundTotals column

TEST(AnnualReturn, RatesOfDatedFlows) {
    struct Case {
        const char* what;
        std::vector<CashFlow> flows;
        std::optional<double> rate;
        bool several = false;  // other rates fit the flows too
    };
    const long v = kValued;
    const Case cases[] = {
        {"1,000 two years ago worth 1,210", {{v - 730, 1000}, {v, -1210}}, 0.10},
        {"1,000 a year ago worth 1,210", {{v - 365, 1000}, {v, -1210}}, 0.21},
        // 1,000 x 1.1 + 1,000 = 2,100
        {"paid in twice", {{v - 365, 1000}, {v, 1000}, {v, -2100}}, 0.10},
        {"bought and sold a year later, long ago", {{v - 1000, 2000}, {v - 635, -2200}}, 0.10},
        {"worth what was paid", {{v - 400, 500}, {v, -500}}, 0.0},
        {"half lost in two years", {{v - 730, 1000}, {v, -250}}, -0.5},
        // 1,000 x 0.0002: -99.98 % is inside the range, -99.995 % is not
        {"a loss near all", {{v - 365, 1000}, {v, -0.2}}, -0.9998},
        {"a loss beyond -99.99 %", {{v - 365, 1000}, {v, -0.05}}, std::nullopt},
        {"9,900 % in a year", {{v - 365, 1}, {v, -100}}, 99.0},
        {"beyond 10,000 %", {{v - 365, 1}, {v, -200}}, std::nullopt},
        // 1000 x^2 - 2300 x + 1320 = 0 at x = 1.1 and 1.2: the rate nearer 0
        {"two rates, both gains", {{v - 730, 1000}, {v - 365, -2300}, {v, 1320}}, 0.10, true},
        // 1000 x^2 - 2100 x + 1080 = 0 at x = 0.9 and 1.2
        {"a loss and a gain", {{v - 730, 1000}, {v - 365, -2100}, {v, 1080}}, -0.10, true},
        // 1000 x^2 - 2100 x + 1100 = 0 at x = 1 and 1.1: the flows cancel at 0 %
        {"0 % and a gain", {{v - 730, 1000}, {v - 365, -2100}, {v, 1100}}, 0.0, true},
        // 0.1 % and 0.5 % both solve it, closer together than the search's steps.
        {"two rates close together",
         {{v - 730, 1000000}, {v - 365, -2006000}, {v, 1006005}},
         0.001,
         true},
        // 1000 x^3 - 1500 x^2 + 1000 x - 600 rises everywhere: its running sums change sign
        // often, but one rate fits.
        {"one rate where the signs would allow more",
         {{v - 1095, 1000}, {v - 730, -1500}, {v - 365, 1000}, {v, -600}},
         0.08776883246140654},
        {"one flow", {{v - 365, 1000}}, std::nullopt},
        {"only paid in", {{v - 365, 1000}, {v - 100, 500}}, std::nullopt},
        {"only received", {{v - 365, -1000}, {v, -500}}, std::nullopt},
        {"less than a day", {{v, 1000}, {v, -1100}}, std::nullopt},
        // Bought and sold again the same day, nothing left: no time for any rate, not 0 %.
        {"one day's flows that cancel", {{v - 100, 1000}, {v - 100, -1000}, {v, 0}}, std::nullopt},
        {"nothing but zeros", {{v - 365, 0}, {v, 0}}, std::nullopt},
        // The zero of a dividend in shares adds nothing, not even a day.
        {"a zero flow does not stretch the span",
         {{v - 365, 0}, {v, 1000}, {v, -1100}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnnualRate annual = AnnualReturn(c.flows, kValued);
        ASSERT_EQ(annual.rate.has_value(), c.rate.has_value()) << annual.rate.value_or(0);
        if (annual.rate) {
            EXPECT_NEAR(*annual.rate, *c.rate, 1e-9);
        }
        EXPECT_EQ(annual.oneOfSeveral, c.several);
    }
}

TEST(AnnualReturn, ShownWithTwoDecimalsMarkedWhenOneOfSeveralOrAsNotAvailable) {
    EXPECT_EQ(returnText({0.0785}), "7.85%");
    EXPECT_EQ(returnText({-0.031}), "-3.10%");
    EXPECT_EQ(returnText({0.0}), "0.00%");
    EXPECT_EQ(returnText({12.3456}), "1234.56%");
    EXPECT_EQ(returnText({0.04, true}), "4.00%*");
    EXPECT_EQ(returnText({}), "n/a");
}

class FundReturnsOfTheStore : public fundtest::FundStoreFixture {
  protected:
    // A record with only its book value and date, the rest as the store may hold it.
    void put(int fund, const std::string& code, const std::string& date, double book) {
        FundRecord rec;
        rec.fundNo = Currency::fromInt(fund);
        rec.typeCode = code;
        rec.tradeDate = date;
        rec.bookValue = Currency::fromDouble(book);
        store().putRecord(++store().RecCount, rec);
    }
    void worth(int fund, double total) {
        session.FundTotals(fund, kCurTotal) = Currency::fromDouble(total);
        session.FundTotals(kAllFundsRow, kCurTotal) += Currency::fromDouble(total);
    }
};

TEST_F(FundReturnsOfTheStore, EachFundAllFundsSoldOutAndUnreadableDates) {
    ASSERT_EQ(tk::dateValue("12/20/2026"), kValued);
    const int held = addFund("Held");
    put(held, "B", "12/20/2024", 1000);  // 730 days before
    worth(held, 1210);
    // Every share sold: 2,000 in, 2,200 out 365 days later.
    const int sold = addFund("Sold");
    put(sold, "B", "01/01/2020", 2000);
    put(sold, "S", "12/31/2020", -2200);
    put(sold, "D", "06/01/2020", 0);
    const FundReturns both = ComputeFundReturns(store(), session.FundTotals, kValued);
    ASSERT_TRUE(both[1].rate && both[2].rate && both[kAllFundsRow].rate);
    EXPECT_NEAR(*both[1].rate, 0.10, 1e-9);
    EXPECT_NEAR(*both[2].rate, 0.10, 1e-9);
    // The same rate on both sides is the rate of the whole.
    EXPECT_NEAR(*both[kAllFundsRow].rate, 0.10, 1e-9);
    EXPECT_FALSE(both[3].rate) << "no third fund";
    EXPECT_FALSE(anyOfSeveral(both));

    // A date that does not read in the computer's order takes the fund and the whole.
    const int unread = addFund("Unread");
    put(unread, "B", "13/45/2020", 100);
    worth(unread, 100);
    const FundReturns some = ComputeFundReturns(store(), session.FundTotals, kValued);
    EXPECT_TRUE(some[1].rate && some[2].rate);
    EXPECT_FALSE(some[unread].rate);
    EXPECT_FALSE(some[kAllFundsRow].rate);
}

// 1000 records over 30 funds: fund k bought 100.00 every year for up to 34 years and grew
// k percent a year, so its worth is the sum of 100 x (1 + k %)^years.
TEST_F(FundReturnsOfTheStore, AThousandRecordsOverThirtyFunds) {
    for (int k = 1; k <= kMaxFunds; ++k) addFund("Fund " + std::to_string(k));
    std::vector<double> totals(kMaxFunds + 1, 0);
    for (int r = 0; r < kMaxRecords; ++r) {
        const int fund = 1 + r % kMaxFunds;
        const int years = r / kMaxFunds;
        put(fund, "B", "12/20/" + std::to_string(2026 - years), 100);
        // Leap days make some years 366 days: the growth counts the days.
        const long days = kValued - tk::dateValue("12/20/" + std::to_string(2026 - years));
        totals[fund] += 100 * std::pow(1 + fund / 100.0, days / 365.0);
    }
    for (int k = 1; k <= kMaxFunds; ++k) worth(k, totals[k]);
    const FundReturns returns = ComputeFundReturns(store(), session.FundTotals, kValued);
    for (int k = 1; k <= kMaxFunds; ++k) {
        ASSERT_TRUE(returns[k].rate) << k;
        EXPECT_EQ(returnText(returns[k]), std::to_string(k) + ".00%");
    }
    ASSERT_TRUE(returns[kAllFundsRow].rate);
    EXPECT_GT(*returns[kAllFundsRow].rate, 0.01);
    EXPECT_LT(*returns[kAllFundsRow].rate, 0.30);
    EXPECT_FALSE(anyOfSeveral(returns));
}

}  // namespace
