// The time-weighted return against cases worked by hand, beside the money-weighted one, and the
// value of all funds at each year's or month's end.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "funds/fundreturn.h"
#include "funds/prices.h"
#include "funds/valuehistory.h"
#include "price_fixture.h"

namespace {

using pricetest::day;
using pricetest::PriceTest;
using pricetest::record;

struct Portfolio {
    std::vector<FundRecord> records;
    std::vector<std::string> names;
    std::vector<FundPrice> kept;
};

TimeWeightedReturns returnsOf(const Portfolio& p, const std::string& valued) {
    PriceHistory history;
    history.keep(p.kept);
    const DatedRecords dated = datedRecords(p.records, static_cast<int>(p.names.size()));
    return timeWeightedReturns(dated, PriceBook(dated, p.names, history), day(valued));
}

void expectRate(const std::optional<double>& rate, const std::optional<double>& expected,
                const std::string& what) {
    ASSERT_EQ(rate.has_value(), expected.has_value()) << what;
    if (rate) {
        EXPECT_NEAR(*rate, *expected, 5e-9) << what;
    }
}

// 100 shares at 10.00 on 01/02/2020 and 100 at 12.00 on 01/04/2021, worth 11.00 on 01/03/2022.
// The money paid in (1,000 + 1,200) is the money there at the end (2,200): 0 % money-weighted.
// Time-weighted: 1,000 grew to 1,200 by the second buy (x 1.2), then 2,400 fell to 2,200
// (x 11/12): 1.1 over the 732 days, 1.1^(365/732) - 1 = 4.867 % a year.
TEST_F(PriceTest, WorkedCheckBesideTheMoneyWeightedReturn) {
    const Portfolio p{
        {record(1, "B", "01/02/2020", 10, 100), record(1, "B", "01/04/2021", 12, 100)},
        {"Growth"},
        {{"Growth", day("01/03/2022"), money(11)}}};
    const TimeWeightedReturns twr = returnsOf(p, "01/03/2022");
    ASSERT_TRUE(twr.funds[0]);
    EXPECT_NEAR(*twr.funds[0], std::pow(1.1, 365.0 / 732) - 1, 1e-12);
    EXPECT_EQ(returnText({twr.funds[0]}), "4.87%");
    EXPECT_EQ(returnText({twr.all}), "4.87%");

    const std::vector<CashFlow> flows = {
        {day("01/02/2020"), 1000}, {day("01/04/2021"), 1200}, {day("01/03/2022"), -2200}};
    EXPECT_EQ(returnText(AnnualReturn(flows, day("01/03/2022"))), "0.00%");
}

TEST_F(PriceTest, TimeWeightedReturnsOfWorkedCases) {
    struct Case {
        const char* what;
        Portfolio portfolio;
        const char* valued;
        std::vector<std::optional<double>> funds;
        std::optional<double> all;
    };
    const Case cases[] = {
        // 1,000 grows to 1,210 in 730 days: 1.21^(1/2) = 1.1.
        {"a price that rose",
         {{record(1, "B", "01/01/2021", 10, 100)}, {"A"}, {{"A", day("01/01/2023"), money(12.1)}}},
         "01/01/2023",
         {0.10},
         0.10},
        // The dividend is growth: (1,000 + 100) / 1,000 at the dividend (the price still the
        // buy's), then 1,100 / 1,000 on a price kept: 1.21 over 730 days.
        {"a cash dividend",
         {{record(1, "B", "01/01/2021", 10, 100), record(1, "C", "01/01/2022", 0, 0, 0, 100)},
          {"A"},
          {{"A", day("01/01/2023"), money(11)}}},
         "01/01/2023",
         {0.10},
         0.10},
        // Sold whole at 1,100 after 365 days (x 1.1), nothing held for a year (left out), then
        // 2,000 grows to 2,200 in 365 days (x 1.1): 1.21 over the 730 days that count.
        {"a year with nothing held",
         {{record(1, "B", "01/01/2021", 10, 100), record(1, "S", "01/01/2022", 11, 100),
           record(1, "B", "01/01/2023", 20, 100)},
          {"A"},
          {{"A", day("01/01/2024"), money(22)}}},
         "01/01/2024",
         {0.10},
         0.10},
        // A: 1,000 to 1,100 in 365 days. B (07/02/2021, 183 days before the end): 1,000 to 900,
        // 0.9^(365/183) - 1. All: 1,000 to 1,050 by B's buy (A kept at 10.50 that day), then
        // 2,050 to 2,000: 1.05 x 2000/2050 = 1.02439 over 365 days.
        {"two funds",
         {{record(1, "B", "01/01/2021", 10, 100), record(2, "B", "07/02/2021", 100, 10)},
          {"A", "B"},
          {{"A", day("07/02/2021"), money(10.5)},
           {"A", day("01/01/2022"), money(11)},
           {"B", day("01/01/2022"), money(90)}}},
         "01/01/2022",
         {0.10, std::pow(0.9, 365.0 / 183) - 1},
         1.05 * 2000 / 2050 - 1},
        // Fees lower the growth: 1,000 + 10 fee paid; 10 units of 10.00 sold for a fee, book 0.
        // (1,000 - 100) / 1,000 = 0.9 in 365 days, then 900 x 11/10 = 990 / 900 in 365 days,
        // 0.99 over 730 days; the fee paid in the buy is the book of its first day, not growth.
        {"units sold for fees",
         {{record(1, "B", "01/01/2021", 10, 100, 10), record(1, "U", "01/01/2022", 10, 10)},
          {"A"},
          {{"A", day("01/01/2023"), money(11)}}},
         "01/01/2023",
         {std::sqrt(0.99) - 1},
         std::sqrt(0.99) - 1},
        // The buy after the valuation day does not count.
        {"a later record",
         {{record(1, "B", "01/01/2021", 10, 100), record(1, "B", "06/01/2022", 50, 100)},
          {"A"},
          {{"A", day("01/01/2022"), money(11)}}},
         "01/01/2022",
         {0.10},
         0.10},
        {"no records", {{}, {"A"}, {}}, "01/01/2022", {std::nullopt}, std::nullopt},
        {"bought on the valuation day",
         {{record(1, "B", "01/01/2022", 10, 100)}, {"A"}, {}},
         "01/01/2022",
         {std::nullopt},
         std::nullopt},
        // Fund B only holds cash dividends: nothing of value, no period; A's rate stands.
        {"a fund of cash alone",
         {{record(1, "B", "01/01/2021", 10, 100), record(2, "C", "06/01/2021", 0, 0, 0, 50)},
          {"A", "B"},
          {{"A", day("01/01/2022"), money(11)}}},
         "01/01/2022",
         {0.10, std::nullopt},
         // All: 1,000 to 1,050 by the dividend (A still at 10), then 1,000 to 1,100.
         1.05 * 1.1 - 1},
        // A cash fee larger than all the fund is worth: growth below 0, no rate.
        {"a fee beyond the value",
         {{record(1, "B", "01/01/2021", 1, 1), record(1, "F", "06/01/2021", 0, 0, 5)}, {"A"}, {}},
         "01/01/2022",
         {std::nullopt},
         std::nullopt},
        // Shares bought at no price: their value is not known, for the fund nor for all.
        {"shares without a price",
         {{record(1, "B", "01/01/2021", 10, 100), record(2, "B", "01/01/2021", 0, 5)},
          {"A", "B"},
          {{"A", day("01/01/2022"), money(11)}}},
         "01/01/2022",
         {0.10, std::nullopt},
         std::nullopt},
        {"a date that does not read",
         {{record(1, "B", "01/01/2021", 10, 100), record(2, "B", "31/12/2021", 10, 5),
           record(2, "B", "01/01/2021", 10, 5)},
          {"A", "B"},
          {{"A", day("01/01/2022"), money(11)}, {"B", day("01/01/2022"), money(11)}}},
         "01/01/2022",
         {0.10, std::nullopt},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const TimeWeightedReturns twr = returnsOf(c.portfolio, c.valued);
        ASSERT_EQ(twr.funds.size(), c.funds.size()) << c.what;
        for (std::size_t f = 0; f < c.funds.size(); ++f)
            expectRate(twr.funds[f], c.funds[f],
                       std::string(c.what) + ", fund " + std::to_string(f + 1));
        expectRate(twr.all, c.all, std::string(c.what) + ", all");
    }
}

TEST_F(PriceTest, TypedValuationPriceCountsWithoutBeingKept) {
    const std::vector<FundRecord> records = {record(1, "B", "01/01/2021", 10, 100)};
    const std::vector<std::string> names = {"A"};
    const DatedRecords dated = datedRecords(records, 1);
    PriceHistory kept;
    kept.keep({"A", day("01/01/2022"), money(9)});
    PriceBook book(dated, names, kept);
    book.setPrice(1, day("01/01/2022"), money(11));
    expectRate(timeWeightedReturns(dated, book, day("01/01/2022")).funds[0], 0.10, "typed");
}

std::vector<std::string> labelsOf(const std::vector<ValuePoint>& points) {
    std::vector<std::string> labels;
    for (const ValuePoint& p : points) labels.push_back(p.label);
    return labels;
}

TEST_F(PriceTest, ValueAtEachYearsEndAtThePricesKnown) {
    const std::vector<FundRecord> records = {record(1, "B", "03/15/2019", 10, 100),
                                             record(2, "B", "06/01/2020", 5, 10),
                                             record(1, "S", "02/01/2021", 12, 50)};
    const std::vector<std::string> names = {"A", "B"};
    PriceHistory kept;
    kept.keep({{"A", day("12/31/2019"), money(11)},
               {"B", day("07/01/2021"), money(6)},
               {"A", day("06/30/2022"), money(13)}});
    const DatedRecords dated = datedRecords(records, 2);
    const std::vector<ValuePoint> points =
        valueOverTime(dated, PriceBook(dated, names, kept), day("06/30/2022"));
    EXPECT_EQ(labelsOf(points), (std::vector<std::string>{"2019", "2020", "2021", "06/30/2022"}));
    struct Expected {
        const char* on;
        double value;
    };
    const Expected expected[] = {
        {"12/31/2019", 100 * 11},           // the kept price of that day
        {"12/31/2020", 100 * 11 + 10 * 5},  // B at its buy's price
        {"12/31/2021", 50 * 12 + 10 * 6},   // A at its sale's price
        {"06/30/2022", 50 * 13 + 10 * 6},
    };
    ASSERT_EQ(points.size(), std::size(expected));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].day, day(expected[i].on)) << i;
        EXPECT_DOUBLE_EQ(points[i].value, expected[i].value) << i;
    }
}

TEST_F(PriceTest, ValueChartSpansItsPoints) {
    struct Case {
        const char* first;
        const char* valued;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"11/15/2021", "02/10/2022", {"11/2021", "12/2021", "01/2022", "02/10/2022"}},
        // A valuation on a month's or year's end is its last point, once.
        {"11/15/2021", "01/31/2022", {"11/2021", "12/2021", "01/31/2022"}},
        {"05/01/2020", "12/31/2022", {"2020", "2021", "12/31/2022"}},
        // 29 months and a day short of 30 are months; 30 are years.
        {"01/15/2020", "07/14/2022", {}},
        {"01/15/2020", "07/15/2022", {"2020", "2021", "07/15/2022"}},
        {"03/10/2022", "03/10/2022", {"03/10/2022"}},
    };
    for (const Case& c : cases) {
        const std::vector<FundRecord> records = {record(1, "B", c.first, 10, 1)};
        const DatedRecords dated = datedRecords(records, 1);
        const std::vector<ValuePoint> points = valueOverTime(
            dated, PriceBook(dated, std::vector<std::string>{"A"}, PriceHistory{}), day(c.valued));
        const std::vector<std::string> labels = labelsOf(points);
        if (c.labels.empty()) {
            // Monthly: 01/2020 to 06/2022 and the valuation day.
            ASSERT_EQ(labels.size(), 31u) << c.first << " " << c.valued;
            EXPECT_EQ(labels.front(), "01/2020");
            EXPECT_EQ(labels[29], "06/2022");
        } else {
            EXPECT_EQ(labels, c.labels) << c.first << " " << c.valued;
        }
    }
}

TEST_F(PriceTest, ValueChartIsEmptyWithoutARecordByTheDay) {
    const std::vector<FundRecord> records = {record(1, "B", "03/10/2022", 10, 1)};
    const DatedRecords dated = datedRecords(records, 1);
    EXPECT_TRUE(valueOverTime(dated,
                              PriceBook(dated, std::vector<std::string>{"A"}, PriceHistory{}),
                              day("03/09/2022"))
                    .empty());
}

}  // namespace
