// Sorting the fund store: funds by name with their records following, records by date.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "fund_fixture.h"
#include "funds/fundsort.h"

namespace {

using namespace fundtest;

using FundSorting = FundStoreFixture;

// Fund name of every record, in record order.
std::vector<std::string> fundOfEachRecord(const FundStore& store) {
    std::vector<std::string> out;
    for (int r = 1; r <= store.RecCount; ++r) {
        const auto k = static_cast<int>(store.NumTable(r, ColFundNo).raw() / Currency::kScale);
        out.push_back(store.FundNames(k, ColFundName));
    }
    return out;
}

TEST_F(FundSorting, FundsSortByCharacterCodeAndEveryRecordStaysWithItsFund) {
    addFund("beta");
    addFund("Alpha");
    addFund("alpha");
    addRecord(1, "B", "01/01/1995", 1, 1);
    addRecord(2, "B", "01/02/1995", 2, 2);
    addRecord(3, "B", "01/03/1995", 3, 3);
    addRecord(1, "S", "01/04/1995", 1, 1);
    const std::vector<std::string> before = fundOfEachRecord(store());
    FundSort(store());
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    EXPECT_EQ(fundOfEachRecord(store()), before);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store().FundNames(k, 1), fundNumText(k));
}

TEST_F(FundSorting, ManyFundsSortWithPrefixesAndHighBytesAndKeepTheirRecords) {
    const std::vector<std::string> names = {"Zeta",    "Ab",  "A",     "\x90tude",
                                            "zeta",    "Mid", "Ab ",   "Bond 2",
                                            "Bond 10", "",    "Alpha", "mid cap"};
    for (const std::string& n : names) addFund(n);
    for (int i = 0; i < 40; ++i) addRecord(1 + (i * 7) % 12, "B", "05/05/1995", 1 + i, 1);
    const std::vector<std::string> before = fundOfEachRecord(store());
    FundSort(store());
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });
    EXPECT_EQ(fundNames(), expected);
    EXPECT_EQ(fundNames().front(), "");
    EXPECT_EQ(fundNames().back(), "\x90tude");
    EXPECT_EQ(fundOfEachRecord(store()), before);
}

TEST_F(FundSorting, RecordsSortByCalendarDateWithAllEightFieldsTogether) {
    addFund("One");
    addFund("Two");
    // Text order and date order differ: the sort must compare dates.
    addRecord(1, "B", "12/01/1994", 10, 5, 1);
    addRecord(2, "C", "1/5/1995", 0, 0, 0, 30);
    addRecord(1, "S", "02/01/1995", 12, 2, 1);
    addRecord(2, "F", "11-30-1994", 0, 0, 7);
    addRecord(1, "U", "01/04/95", 11, 1);
    std::vector<FundRecord> before = records();
    EXPECT_EQ(RecordSort(store()), SortResult::Sorted);
    EXPECT_EQ(dates(), (std::vector<std::string>{"11-30-1994", "12/01/1994", "01/04/95", "1/5/1995",
                                                 "02/01/1995"}));
    std::vector<FundRecord> after = records();
    auto byDate = [](const FundRecord& a, const FundRecord& b) {
        return a.tradeDate < b.tradeDate;
    };
    std::sort(before.begin(), before.end(), byDate);
    std::sort(after.begin(), after.end(), byDate);
    EXPECT_EQ(after, before);
}

TEST_F(FundSorting, EqualDatesAreNeverExchangedSoEqualsEndWhereThePassesLeaveThem) {
    addFund("One");
    // Worked by hand: gap 2 compares 1-3 (equal, kept) and 2-4 (exchanged); gap 1 then
    // finds only equal or ordered neighbours. Records 3 and 4 end reversed, which a stable
    // sort would not do, and record 1 never moves past its equal.
    addRecord(1, "B", "01/10/1995", 1, 1);
    addRecord(1, "B", "02/10/1995", 2, 1);
    addRecord(1, "B", "01/10/1995", 3, 1);
    addRecord(1, "B", "1/10/1995", 4, 1);
    EXPECT_EQ(RecordSort(store()), SortResult::Sorted);
    std::vector<Currency> prices;
    for (const FundRecord& r : records()) prices.push_back(r.sharePrice);
    EXPECT_EQ(prices, (std::vector<Currency>{money(1), money(4), money(3), money(2)}));

    // Two records of one date stay as they are.
    session = FundSession{};
    addFund("One");
    addRecord(1, "B", "07/04/1996", 9, 1);
    addRecord(1, "S", "07/04/1996", 8, 1);
    const std::vector<FundRecord> pair = records();
    EXPECT_EQ(RecordSort(store()), SortResult::Sorted);
    EXPECT_EQ(records(), pair);
}

TEST_F(FundSorting, ADateThatDoesNotConvertStopsTheSortWhereItStands) {
    addFund("One");
    addRecord(1, "B", "03/01/1995", 1, 1);
    addRecord(1, "B", "01/01/1995", 2, 1);
    addRecord(1, "B", "31/01/1995", 3, 1);  // day first: not a date in month/day/year
    addRecord(1, "B", "01/01/1990", 4, 1);
    // gap 2: 1-3 meets the bad date at once; nothing was exchanged before it.
    EXPECT_EQ(RecordSort(store()), SortResult::BadDate);
    EXPECT_EQ(dates(),
              (std::vector<std::string>{"03/01/1995", "01/01/1995", "31/01/1995", "01/01/1990"}));

    // With three records the first exchange is made, then the bad date stops the rest.
    session = FundSession{};
    addFund("One");
    addRecord(1, "B", "03/01/1995", 1, 1);
    addRecord(1, "B", "01/01/1995", 2, 1);
    addRecord(1, "B", "garbage", 3, 1);
    EXPECT_EQ(RecordSort(store()), SortResult::BadDate);
    EXPECT_EQ(dates(), (std::vector<std::string>{"01/01/1995", "03/01/1995", "garbage"}));

    // Day first, the texts read as other dates and the bad one converts.
    tk::setDateOrder(tk::DateOrder::DayMonthYear);
    store().RecText(1, ColTradeDate) = "31/01/1995";
    store().RecText(3, ColTradeDate) = "02/01/1995";
    EXPECT_EQ(RecordSort(store()), SortResult::Sorted);
    EXPECT_EQ(dates(), (std::vector<std::string>{"02/01/1995", "03/01/1995", "31/01/1995"}));
}

TEST_F(FundSorting, TheSortCommandClearsTotalsAndMarksTheFileChangedEvenWhenNothingMoves) {
    addFund("Solo");
    addRecord(1, "B", "not checked", 5, 5);  // one record: no comparison is made
    session.FundTotals(1, 2) = money(12.5);
    session.FundTotals(31, 4) = money(-3);
    EXPECT_EQ(SortFundStore(session), SortResult::Sorted);
    EXPECT_EQ(session.FundTotals(1, 2), Currency());
    EXPECT_EQ(session.FundTotals(31, 4), Currency());
    EXPECT_TRUE(session.FileChanged);
    EXPECT_EQ(dates(), std::vector<std::string>{"not checked"});

    // Funds are sorted before the records, and a bad date still marks the file changed.
    addFund("Able");
    addRecord(2, "B", "bad", 1, 1);
    session.FileChanged = false;
    EXPECT_EQ(SortFundStore(session), SortResult::BadDate);
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Able", "Solo"}));
    EXPECT_EQ(fundOfEachRecord(store()), (std::vector<std::string>{"Solo", "Able"}));
    EXPECT_TRUE(session.FileChanged);
}

TEST_F(FundSorting, EmptyStoreSortsToNothing) {
    EXPECT_EQ(SortFundStore(session), SortResult::Sorted);
    EXPECT_EQ(store().RecCount, 0);
    EXPECT_EQ(store().ItemCount, 0);
}

TEST_F(FundSorting, TheSortErrorMessage) {
    StoreSession run;
    const tk::MessageRecord& m = run.answered(ShowSortError);
    EXPECT_EQ(m.text, "Cannot sort, dates not same as computer setup.");
    EXPECT_EQ(m.title, "Sort Error");
    EXPECT_EQ(m.kind, tk::MbOk);
}

}  // namespace
