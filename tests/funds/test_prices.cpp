// The kept prices by fund name and day, the prices the records tell, and the latest price
// known for each fund on a day.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "funds/prices.h"
#include "price_fixture.h"
#include "toolkit/failure.h"

namespace {

using pricetest::day;
using pricetest::PriceTest;
using pricetest::record;

std::vector<DayPrice> listOf(const PriceHistory& history, const std::string& fund) {
    const std::span<const DayPrice> prices = history.pricesOf(fund);
    return {prices.begin(), prices.end()};
}

TEST(PriceHistory, KeepsOnePricePerFundAndDayInDayOrder) {
    PriceHistory history;
    history.keep(
        {{"Growth", 300, money(12)}, {"Growth", 100, money(10)}, {"Bonds", 300, money(5)}});
    history.keep({"Growth", 200, money(11)});
    // A new price replaces the day's; of two for one day in one batch the later stays.
    history.keep(
        {{"Growth", 300, money(12.5)}, {"Bonds", 300, money(6)}, {"Bonds", 300, money(7)}});
    // No price at all: passed over, not kept as 0.
    history.keep({{"Growth", 400, money(0)}, {"Cash", 400, money(-1)}});

    EXPECT_EQ(listOf(history, "Growth"),
              (std::vector<DayPrice>{{100, money(10)}, {200, money(11)}, {300, money(12.5)}}));
    EXPECT_EQ(listOf(history, "Bonds"), (std::vector<DayPrice>{{300, money(7)}}));
    EXPECT_TRUE(history.pricesOf("Cash").empty());
    EXPECT_EQ(history.size(), 4u);
    EXPECT_EQ(history.funds(), (std::vector<std::string>{"Bonds", "Growth"}));
}

// Whether keeping changed the history is what marks the fund file unsaved.
TEST(PriceHistory, KeepingTellsWhetherTheHistoryChanged) {
    PriceHistory history;
    const struct {
        const char* what;
        std::vector<FundPrice> prices;
        bool changed;
    } steps[] = {
        {"a first price", {{"Growth", 100, money(10)}}, true},
        {"the same price again", {{"Growth", 100, money(10)}}, false},
        {"another price for that day", {{"Growth", 100, money(10.5)}}, true},
        {"a held price beside a new day",
         {{"Growth", 100, money(10.5)}, {"Growth", 200, money(11)}},
         true},
        {"no price at all", {{"Growth", 300, money(0)}}, false},
        {"nothing", {}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(history.keep(step.prices), step.changed);
    }
    EXPECT_EQ(history.size(), 2u);
}

TEST(PriceHistory, RefusesPastTheCapAndKeepsWhatItHeld) {
    PriceHistory history;
    std::vector<FundPrice> fill;
    for (std::size_t i = 0; i + 1 < kMaxKeptPrices; ++i)
        fill.push_back({"Fund " + std::to_string(i % 30), static_cast<long>(i / 30), money(1)});
    history.keep(fill);
    ASSERT_EQ(history.size(), kMaxKeptPrices - 1);
    const PriceHistory before = history;

    // Two new fund-days where one is left: neither is kept.
    try {
        history.keep({{"New", 1, money(2)}, {"New", 2, money(2)}});
        FAIL() << "the history passed its cap";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text(), kPriceHistoryFullText);
    }
    EXPECT_EQ(history, before);

    // A price for a day already held, and one fund-day named twice, fill the last place.
    history.keep({{"Fund 0", 0, money(3)}, {"New", 1, money(2)}, {"New", 1, money(4)}});
    EXPECT_EQ(history.size(), kMaxKeptPrices);
    EXPECT_EQ(history.pricesOf("Fund 0").front().price, money(3));
    EXPECT_EQ(history.pricesOf("New").front().price, money(4));
    // Full: replacing still works, adding does not.
    history.keep({"New", 1, money(5)});
    EXPECT_THROW(history.keep({"New", 9, money(5)}), Failure);
    EXPECT_EQ(history.size(), kMaxKeptPrices);
}

// Names the prices file could not give back are refused before anything is kept.
TEST(PriceHistory, RefusesANameTheFileCannotCarry) {
    PriceHistory history;
    history.keep({"Growth", 1, money(10)});
    const PriceHistory before = history;
    for (const std::string& name : {std::string("Tab\there"), std::string("Line\r\nend"),
                                    std::string(kMaxFundNameLength + 1, 'x')}) {
        EXPECT_THROW(history.keep({{"Growth", 2, money(11)}, {name, 2, money(11)}}), Failure)
            << name;
        EXPECT_THROW(history.renameFund("Growth", name), Failure) << name;
        EXPECT_EQ(history, before) << name;
    }
    history.keep({std::string(kMaxFundNameLength, 'x'), 2, money(11)});
    EXPECT_EQ(history.size(), 2u);
}

TEST(PriceHistory, RenamedFundTakesItsPricesAlong) {
    PriceHistory history;
    history.keep({{"Old", 1, money(10)},
                  {"Old", 3, money(30)},
                  {"New", 2, money(2)},
                  {"New", 3, money(3)},
                  {"Other", 1, money(7)}});
    history.renameFund("Old", "New");
    EXPECT_TRUE(history.pricesOf("Old").empty());
    // On day 3 the renamed fund's own price wins over the one the name held before.
    EXPECT_EQ(listOf(history, "New"),
              (std::vector<DayPrice>{{1, money(10)}, {2, money(2)}, {3, money(30)}}));
    EXPECT_EQ(history.size(), 4u);
    history.renameFund("Missing", "Other");
    history.renameFund("Other", "Other");
    EXPECT_EQ(listOf(history, "Other"), (std::vector<DayPrice>{{1, money(7)}}));
    EXPECT_EQ(history.size(), 4u);
}

TEST(RecordPrice, OnlyTradesOfSharesAtAPriceTellOne) {
    struct Case {
        const char* what;
        FundRecord rec;
        std::optional<Currency> price;
    };
    FundRecord boughtFree = record(1, "B", "01/02/2020", 0, 10);
    const Case cases[] = {
        {"a buy", record(1, "B", "01/02/2020", 10.5, 100, 9.95), money(10.5)},
        {"a sale", record(1, "S", "01/02/2020", 12, 50), money(12)},
        {"a dividend in shares", record(1, "D", "01/02/2020", 11, 3), money(11)},
        {"units sold for the fees", record(1, "U", "01/02/2020", 9, 2), money(9)},
        {"a cash dividend", record(1, "C", "01/02/2020", 0, 0, 0, 100), std::nullopt},
        {"a fee paid in cash", record(1, "F", "01/02/2020", 0, 0, 25), std::nullopt},
        {"a buy at no price", boughtFree, std::nullopt},
        {"an unknown code", record(1, "X", "01/02/2020", 10, 10), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(recordPrice(c.rec), c.price) << c.what;
}

TEST_F(PriceTest, RecordsUpToADayKeepTheirOrderAndTheUnreadable) {
    const std::vector<FundRecord> records = {
        record(1, "B", "03/01/2021", 10, 1), record(1, "B", "03/02/2021", 10, 2),
        record(2, "B", "13/45/2021", 10, 3), record(2, "B", "02/28/2021", 10, 4),
        record(1, "S", "03/03/2021", 10, 5)};
    const std::vector<FundRecord> kept = recordsUpTo(records, day("03/02/2021"));
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0], records[0]);
    EXPECT_EQ(kept[1], records[1]);
    EXPECT_EQ(kept[2], records[2]);
    EXPECT_EQ(kept[3], records[3]);
}

TEST_F(PriceTest, DatedRecordsAreSortedAndMarkTheUndated) {
    const std::vector<FundRecord> records = {
        record(2, "B", "05/01/2021", 10, 1), record(1, "B", "04/01/2021", 11, 2),
        record(2, "S", "04/01/2021", 12, 3), record(3, "B", "04/01/2021", 10, 4),
        record(1, "C", "not a date", 0, 0, 0, 5)};
    const DatedRecords dated = datedRecords(records, 2);
    // Fund 3 is beyond the funds given; the undated dividend marks fund 1.
    ASSERT_EQ(dated.records.size(), 3u);
    EXPECT_EQ(dated.records[0].fund, 1);
    EXPECT_EQ(dated.records[1].fund, 2);
    EXPECT_EQ(dated.records[1].shares, money(-3));
    EXPECT_EQ(dated.records[2].day, day("05/01/2021"));
    EXPECT_EQ(dated.undated, (std::vector<bool>{true, false}));
}

TEST_F(PriceTest, LatestPriceIsTheNewestKeptOrTraded) {
    const std::vector<FundRecord> records = {
        record(1, "B", "01/10/2020", 10, 100),
        record(1, "C", "02/10/2020", 0, 0, 0, 50),  // no price
        record(1, "B", "03/10/2020", 12, 10),
        record(1, "S", "03/10/2020", 12.5, 10),  // later the same day: this one
        record(1, "B", "05/10/2020", 15, 10),    // a kept price that day goes first
        record(2, "D", "01/20/2020", 20, 1),
    };
    const std::vector<std::string> names = {"Growth", "Income", "Empty"};
    PriceHistory kept;
    kept.keep({{"Growth", day("04/01/2020"), money(13)},
               {"Growth", day("05/10/2020"), money(14)},
               {"Income", day("01/01/2020"), money(19)},
               {"Nobody", day("01/01/2020"), money(99)}});
    const PriceBook book(datedRecords(records, 3), names, kept);

    struct Case {
        int fund;
        const char* on;
        std::optional<Currency> price;
    };
    const Case cases[] = {
        {1, "01/09/2020", std::nullopt}, {1, "01/10/2020", money(10)}, {1, "03/09/2020", money(10)},
        {1, "03/10/2020", money(12.5)},  {1, "04/01/2020", money(13)}, {1, "05/10/2020", money(14)},
        {1, "12/31/2029", money(14)},    {2, "01/01/2020", money(19)}, {2, "01/20/2020", money(20)},
        {3, "12/31/2029", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(book.latest(c.fund, day(c.on)), c.price) << c.fund << " " << c.on;
    EXPECT_EQ(book.latestAll(day("02/01/2020")),
              (std::vector<std::optional<Currency>>{money(10), money(20), std::nullopt}));
}

TEST_F(PriceTest, TypedPriceGoesAboveTheDaysOthers) {
    const std::vector<FundRecord> records = {record(1, "B", "01/10/2020", 10, 100)};
    PriceHistory kept;
    kept.keep({"Growth", day("06/01/2020"), money(11)});
    PriceBook book(datedRecords(records, 1), std::vector<std::string>{"Growth"}, kept);
    book.setPrice(1, day("06/01/2020"), money(11.75));
    book.setPrice(1, day("01/10/2020"), money(0));  // no price: the record's stays
    EXPECT_EQ(book.latest(1, day("06/01/2020")), money(11.75));
    EXPECT_EQ(book.latest(1, day("01/10/2020")), money(10));
}

// The fund sort renumbers funds; a price kept under a name still finds its fund.
TEST_F(PriceTest, KeptPricesFollowTheNameNotTheNumber) {
    PriceHistory kept;
    kept.keep({{"Alpha", day("01/01/2021"), money(1)}, {"Beta", day("01/01/2021"), money(2)}});
    const std::vector<std::string> before = {"Beta", "Alpha"};
    const std::vector<std::string> after = {"Alpha", "Beta"};
    const PriceBook first(datedRecords({}, 2), before, kept);
    const PriceBook second(datedRecords({}, 2), after, kept);
    EXPECT_EQ(first.latest(1, day("01/01/2021")), money(2));
    EXPECT_EQ(second.latest(1, day("01/01/2021")), money(1));
    EXPECT_EQ(second.latest(2, day("01/01/2021")), money(2));
}

}  // namespace
