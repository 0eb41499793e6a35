// The fund record store: creation and release, derived fields, entry rules, type names,
// the empty-fund rule and the removal of records and funds.
#include <gtest/gtest.h>

#include "fund_fixture.h"
#include "funds/vmodule.h"

namespace {

using namespace fundtest;

Currency c(double v) {
    return money(v);
}

using FundStoreTest = FundStoreFixture;

TEST_F(FundStoreTest, ANewSessionHoldsEveryTableEmptyWithTheAllFundsRow) {
    const FundSession fresh;
    const FundStore& s = fresh.store;
    EXPECT_EQ(s.NumTable.rows(), 1002);
    EXPECT_EQ(s.NumTable.cols(), 5);
    EXPECT_EQ(s.RecText.rows(), 1002);
    EXPECT_EQ(s.RecText.cols(), 1);
    EXPECT_EQ(s.FundNames.rows(), 31);
    EXPECT_EQ(s.FundNames.cols(), 1);
    EXPECT_EQ(fresh.FundTotals.rows(), 31);
    EXPECT_EQ(fresh.FundTotals.cols(), 6);
    EXPECT_EQ(s.NumTable(1002, ColBookValue), Currency());
    EXPECT_EQ(s.FundNames(31, 0), "All Records");
    EXPECT_EQ(s.FundNames(31, 1), "31");
    EXPECT_EQ(s.RecCount, 0);
    EXPECT_EQ(s.ItemCount, 0);
    EXPECT_TRUE(s.noRecords());
    EXPECT_EQ(fresh.CurFile, FileChoice{});
    EXPECT_FALSE(fresh.FileChanged);
    EXPECT_THROW(s.NumTable(1003, 0), Failure);
}

TEST_F(FundStoreTest, ClearingTheTotalsForgetsThePricesToo) {
    session.FundTotals(1, TotCurPrice) = c(12.5);
    session.FundTotals(31, TotCurTotal) = c(99);
    session.ClearFundTotals();
    EXPECT_EQ(session.FundTotals(1, TotCurPrice), Currency());
    EXPECT_EQ(session.FundTotals(31, TotCurTotal), Currency());
    EXPECT_EQ(session.FundTotals.rows(), 31);
    EXPECT_EQ(session.FundTotals.cols(), 6);
}

// A record's fund is its row; a FundNo that names no listed fund belongs to none.
TEST_F(FundStoreTest, EachRecordBelongsToTheFundOfItsRow) {
    addFund("One");
    addFund("Two");
    addRecord(2, "B", "01/01/1995", 1, 1);
    const struct {
        Currency fundNo;
        int fund;
    } cases[] = {{c(1), 1}, {c(2), 2}, {c(3), 0}, {c(0), 0}, {c(-1), 0}, {c(1.5), 0}};
    for (const auto& t : cases) {
        store().NumTable(1, ColFundNo) = t.fundNo;
        EXPECT_EQ(store().fundOf(1), t.fund) << t.fundNo.raw();
    }
    EXPECT_EQ(store().FundNames(2, ColFundNumText), " 2");
}

struct DerivedCase {
    const char* code;
    double price, shares, fees, cash;
    double heldShares, bookValue;
};

TEST_F(FundStoreTest, StoredRecordsCarryTheDerivedFieldsOfTheirType) {
    const DerivedCase cases[] = {
        {"B", 10.5, 100, 25, 0, 100, 1075},  // price x shares + fees
        {"B", 1.2345, 3, 0, 0, 3, 3.7035},   // four decimals kept
        {"S", 5, 10, 1, 0, -10, -49},        // shares negated first, fees still added
        {"S", 10, 100, 50, 0, -100, -950},  {"C", 0, 0, 0, 100, 0, -100},  // cash received
        {"D", 10, 10, 0, 0, 10, 0},         {"F", 0, 0, 100, 0, 0, 100},   // cash paid out
        {"F", 2, 0, 100, 0, 0, 0},  // rule does not apply: no stale book value
        {"U", 10, 5, 0, 0, -5, 0},          {"U", 10, 0, 0, 0, 0, 0},
    };
    for (const DerivedCase& t : cases) {
        SCOPED_TRACE(std::string(t.code) + " price " + std::to_string(t.price));
        const FundRecord rec =
            makeRecord(3, {t.code, "06/30/1996", c(t.price), c(t.shares), c(t.fees), c(t.cash)});
        EXPECT_EQ(rec.fundNo, Currency::fromInt(3));
        EXPECT_EQ(rec.sharePrice, c(t.price));
        EXPECT_EQ(rec.shares, c(t.heldShares));
        EXPECT_EQ(rec.fees, c(t.fees));
        EXPECT_EQ(rec.cashDiv, c(t.cash));
        EXPECT_EQ(rec.bookValue, c(t.bookValue));
        EXPECT_EQ(rec.typeCode, t.code);
        EXPECT_EQ(rec.tradeDate, "06/30/1996");
    }
}

TEST_F(FundStoreTest, ABookValueBeyondCurrencyIsAnOverflowNotAWrappedNumber) {
    try {
        makeRecord(1, {"B", "01/01/1999", c(1e9), c(1e9), c(0), c(0)});
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Overflow);
    }
}

TEST_F(FundStoreTest, PutAndGetKeepEveryFieldOfARecord) {
    const FundRecord rec{c(2), c(1.5), c(-3), c(0.25), c(7), c(-4.5), "S", "12/31/1999"};
    store().putRecord(17, rec);
    EXPECT_EQ(store().record(17), rec);
    EXPECT_EQ(store().NumTable(17, ColBookValue), c(-4.5));
    EXPECT_EQ(store().RecText(17, ColTradeDate), "12/31/1999");
}

struct AcceptCase {
    const char* code;
    double price, shares, fees, cash;
    bool accepted;
};

TEST_F(FundStoreTest, EntryRulesFollowEachTypesRow) {
    const AcceptCase cases[] = {
        {"B", 10, 100, 50, 0, true}, {"B", 10, 100, 0, 0, true},  {"B", 0, 100, 0, 0, false},
        {"B", 10, 0, 0, 0, false},   {"B", 10, 100, 0, 5, false}, {"S", 10, 100, 0, 0, true},
        {"S", 10, 100, 0, 1, false}, {"C", 0, 0, 0, 100, true},   {"C", 0, 0, 0, 0, false},
        {"C", 1, 0, 0, 100, false},  {"C", 0, 0, 1, 100, false},  {"D", 10, 10, 0, 0, true},
        {"D", 10, 10, 1, 0, false},  {"D", 0, 10, 0, 0, false},   {"F", 0, 0, 100, 0, true},
        {"F", 0, 0, 0, 0, false},    {"F", 0, 1, 100, 0, false},  {"U", 10, 5, 0, 0, true},
        {"U", 10, 5, 0, 1, false},   {"U", 0, 5, 0, 0, false},    {"b", 10, 100, 0, 0, false},
        {"X", 10, 100, 0, 0, false}, {"", 0, 0, 0, 0, false},
    };
    for (const AcceptCase& t : cases) {
        SCOPED_TRACE(std::string(t.code) + " " + std::to_string(t.price) + " " +
                     std::to_string(t.shares) + " " + std::to_string(t.fees) + " " +
                     std::to_string(t.cash));
        EXPECT_EQ(entriesAccepted({t.code, "", c(t.price), c(t.shares), c(t.fees), c(t.cash)}),
                  t.accepted);
    }
}

TEST_F(FundStoreTest, TypeNamesAreEightCharactersAndCodesAreExact) {
    struct Case {
        FundRecord rec;
        const char* name;
    };
    const Case cases[] = {
        {{c(1), c(10), c(5), c(0), c(0), c(50), "B", ""}, "Bought  "},
        {{c(1), c(10), c(-5), c(0), c(0), c(-50), "S", ""}, "Sold    "},
        {{c(1), c(0), c(0), c(0), c(9), c(-9), "C", ""}, "Cash Div"},
        {{c(1), c(2), c(0), c(0), c(9), c(-9), "C", ""}, "Cash Div"},  // outside its rule
        {{c(1), c(10), c(1), c(0), c(0), c(0), "D", ""}, "Div Shrs"},
        {{c(1), c(10), c(1), c(0), c(0), c(3), "D", ""}, "Div Shrs"},  // outside its rule
        {{c(1), c(0), c(0), c(4), c(0), c(4), "F", ""}, "Fee Cash"},
        {{c(1), c(3), c(0), c(4), c(0), c(4), "F", ""}, "Fee Cash"},  // outside its rule
        {{c(1), c(10), c(-5), c(0), c(0), c(0), "U", ""}, "Unit Fee"},
        {{c(1), c(0), c(-5), c(0), c(0), c(0), "U", ""}, "Unit Fee"},  // outside its rule
        {{c(1), c(0), c(0), c(0), c(0), c(0), "b", ""}, "b       "},   // codes are exact
        {{c(1), c(0), c(0), c(0), c(0), c(0), "", ""}, "        "},
    };
    for (const Case& t : cases)
        EXPECT_EQ(typeNameOfCode(t.rec.typeCode), t.name) << "code " << t.rec.typeCode;
}

TEST_F(FundStoreTest, FirstEmptyFundFollowsTheEmptyFundRules) {
    // No funds: nothing to refuse.
    EXPECT_EQ(store().firstEmptyFund(), 0);
    // No records at all: fund 1 fails whatever its name.
    addFund("");
    addFund("Second");
    EXPECT_EQ(store().firstEmptyFund(), 1);
    // Only fund 2 has records: fund 1 has an empty name and is skipped.
    addRecord(2, "B", "01/02/1995", 1, 1);
    EXPECT_EQ(store().firstEmptyFund(), 0);
    // A named fund without records is the one that fails.
    store().FundNames(1, 0) = "First";
    EXPECT_EQ(store().firstEmptyFund(), 1);
    addRecord(1, "C", "01/03/1995", 0, 0, 0, 5);
    addFund("Third");
    EXPECT_EQ(store().firstEmptyFund(), 3);
    addRecord(3, "F", "01/04/1995", 0, 0, 2);
    EXPECT_EQ(store().firstEmptyFund(), 0);
}

TEST_F(FundStoreTest, RemoveRecordMovesLaterRecordsUpEvenAmongDatesThatDoNotConvert) {
    addFund("Only");
    addRecord(1, "B", "03/01/1995", 10, 1);
    addRecord(1, "B", "not a date", 11, 2);
    addRecord(1, "B", "01/01/1995", 12, 3);
    const FundRecord third = store().record(3);
    const FundRecord first = store().record(1);
    store().RemoveRecord(2);
    EXPECT_EQ(store().RecCount, 2);
    EXPECT_EQ(store().record(1), first);
    EXPECT_EQ(store().record(2), third);
    EXPECT_EQ(store().record(3), FundRecord{});
    store().RemoveRecord(2);
    store().RemoveRecord(1);
    EXPECT_EQ(store().RecCount, 0);
    // Record 1 empty: the fund menu's "No Records in Memory" test sees the store as empty.
    EXPECT_EQ(store().RecText(1, ColTypeCode), "");
    EXPECT_THROW(store().RemoveRecord(1), Failure);
}

TEST_F(FundStoreTest, RemoveFundRenumbersTheLaterFundsWithTheirRecords) {
    addFund("Alpha");
    addFund("Empty");
    addFund("Gamma");
    addRecord(1, "B", "01/01/1995", 1, 1);
    addRecord(3, "B", "01/02/1995", 2, 2);
    addRecord(3, "S", "01/03/1995", 2, 1);
    EXPECT_FALSE(store().RemoveFund(1));  // it has a record
    EXPECT_EQ(store().ItemCount, 3);
    EXPECT_TRUE(store().RemoveFund(2));
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(store().FundNames(2, 1), " 2");
    EXPECT_EQ(store().FundNames(3, 0), "");
    EXPECT_EQ(store().NumTable(1, ColFundNo), Currency::fromInt(1));
    EXPECT_EQ(store().NumTable(2, ColFundNo), Currency::fromInt(2));
    EXPECT_EQ(store().NumTable(3, ColFundNo), Currency::fromInt(2));
    EXPECT_THROW(store().RemoveFund(3), Failure);
}

TEST_F(FundStoreTest, EmptyFundCheckShowsItsHelpOnlyWhenAFundIsEmpty) {
    StoreSession run;
    addFund("Has records");
    addFund("Nothing yet");
    addRecord(1, "B", "01/01/1995", 10, 1);
    bool empty = false;
    const tk::MessageRecord& m = run.answered([&] { empty = EmptyFundCheck(store()); });
    EXPECT_EQ(m.text,
              "You have added a fund name but have not\r\nentered a record in it.\r\n"
              "Either delete the Fund name or add a record.\r\n"
              "I cannot work with an empty Fund.\r\n");
    EXPECT_EQ(m.title, "Help");
    EXPECT_EQ(m.kind, tk::MbOk);
    EXPECT_TRUE(empty);

    addRecord(2, "D", "01/02/1995", 10, 1);
    // No box: the script holds no answer, so one would fail the test.
    EXPECT_FALSE(EmptyFundCheck(store()));
    EXPECT_EQ(run.session.messages().size(), 1u);
}

}  // namespace
