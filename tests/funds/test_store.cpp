// The fund record store: creation and release, derived fields, entry rules, type names,
// the empty-fund rule and the removal of records and funds.
#include <gtest/gtest.h>

#include "fund_fixture.h"
#include "funds/vmodule.h"

namespace {

using namespace fundtest;

// Lets the case tables hold plain doubles. Converting here means results are compared as Currency,
// exact to the four decimals that the 3.7035 case needs.
Currency c(double v) {
    return money(v);
}

using FundStore = FundStoreFixture;

TEST_F(FundStore, CreateMakesEveryTableEmptyWithTheAllFundsRowAndKeepsTheCounters) {
    SharedState& s = state();
    s.RecCount = 4;
    s.ItemCount = 2;
    s.NumTable(5, ColFees) = c(9);
    CreateFundStore();
    EXPECT_EQ(s.NumTable.rows(), 1002);
    EXPECT_EQ(s.NumTable.cols(), 5);
    EXPECT_EQ(s.RecText.rows(), 1002);
    EXPECT_EQ(s.RecText.cols(), 1);
    EXPECT_EQ(s.FundTotals.rows(), 31);
    EXPECT_EQ(s.FundTotals.cols(), 6);
    EXPECT_EQ(s.NetLines.rows(), 31);
    EXPECT_EQ(s.NetLines.cols(), 1);
    EXPECT_EQ(s.ReportText.rows(), 3);
    EXPECT_EQ(s.PrintText.rows(), 3);
    EXPECT_EQ(s.NumTable(5, ColFees), Currency());
    EXPECT_EQ(s.FundNames(31, 0), "All Records");
    EXPECT_EQ(s.FundNames(31, 1), "31");
    EXPECT_EQ(s.RecCount, 4);
    EXPECT_EQ(s.ItemCount, 2);
}

TEST_F(FundStore, DiscardReleasesTheStoreAndForgetsTheFile) {
    addFund("Growth");
    addRecord(1, "B", "03/15/1994", 10, 5);
    state().CurFileName = "MINE.TVS";
    state().FileChanged = 1;
    DiscardFundStore();
    const SharedState& s = state();
    EXPECT_EQ(s.RecCount, 0);
    EXPECT_EQ(s.ItemCount, 0);
    EXPECT_FALSE(s.NumTable.created());
    EXPECT_FALSE(s.RecText.created());
    EXPECT_FALSE(s.FundNames.created());
    EXPECT_FALSE(s.FundTotals.created());
    EXPECT_FALSE(s.ReportText.created());
    EXPECT_FALSE(s.PrintText.created());
    EXPECT_FALSE(s.NetLines.created());
    EXPECT_EQ(s.CurFileName, "");
    EXPECT_EQ(s.FileChanged, 0);
    // Once the store is released, touching a table throws Failure, so CreateFundStore has to run
    // again before any table is used.
    EXPECT_THROW(s.NumTable(1, 0), Failure);
}

// The first five fields are what is typed in. heldShares and bookValue are what makeRecord must
// derive from them, while price, fees and cash come back unchanged.
struct DerivedCase {
    const char* code;
    double price, shares, fees, cash;
    double heldShares, bookValue;
};

TEST_F(FundStore, StoredRecordsCarryTheDerivedFieldsOfTheirType) {
    // The type decides the sign of the shares and which formula gives the book value. A sale of
    // 100 at 10 with 50 in fees holds -100 shares, and -100 x 10 + 50 = -950. Types D and U move
    // shares without changing the book value.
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
        // The fund number is a Currency too, because it is kept in the same numeric table as the
        // amounts.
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

// Each factor fits in a Currency by itself, but the product 1e18 does not. The exception is caught
// by hand because its kind has to be checked as well as its type.
TEST_F(FundStore, ABookValueBeyondCurrencyIsAnOverflowNotAWrappedNumber) {
    try {
        makeRecord(1, {"B", "01/01/1999", c(1e9), c(1e9), c(0), c(0)});
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Overflow);
    }
}

TEST_F(FundStore, PutAndGetKeepEveryFieldOfARecord) {
    // The values all differ, so two swapped columns would show. They also break the sale formula
    // (-3 x 1.5 + 0.25 is -4.25, not -4.5), which shows that putRecord stores what it is given and
    // derives nothing.
    const FundRecord rec{c(2), c(1.5), c(-3), c(0.25), c(7), c(-4.5), "S", "12/31/1999"};
    putRecord(17, rec);
    EXPECT_EQ(getRecord(17), rec);
    // Reading the tables directly catches a wrong column that putRecord and getRecord might share,
    // which the round trip above cannot see.
    EXPECT_EQ(state().NumTable(17, ColBookValue), c(-4.5));
    EXPECT_EQ(state().RecText(17, ColTradeDate), "12/31/1999");
}

struct AcceptCase {
    const char* code;
    double price, shares, fees, cash;
    bool accepted;
};

TEST_F(FundStore, EntryRulesFollowEachTypesRow) {
    // Purchases need a price and shares, may have fees and must have no cash. C takes cash alone
    // and F takes fees alone. D refuses fees, and a lower-case, unknown or empty code is refused
    // whatever the amounts.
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
        // The date is left empty and good rows still pass, so entriesAccepted does not judge
        // dates.
        EXPECT_EQ(entriesAccepted({t.code, "", c(t.price), c(t.shares), c(t.fees), c(t.cash)}),
                  t.accepted);
    }
}

TEST_F(FundStore, TypeNamesAreEightCharactersAndNeverLeakFromThePreviousRecord) {
    struct Case {
        FundRecord rec;
        const char* name;
    };
    // A known code gives its name even when the amounts break its rule. Any other code is shown as
    // itself, padded to the eight characters that the table's fixed columns rely on.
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
    // A name from an earlier record stands in TypeName before each lookup, as in the display.
    int r = 0;
    for (const Case& t : cases) {
        putRecord(++r, t.rec);
        state().TypeName = "Stale!!!";
        // The lookup takes no argument and returns nothing: it reads the record chosen by RecIndex
        // and leaves its answer in TypeName, so both must be set up before the call.
        state().RecIndex = r;
        TypeNameLookup();
        EXPECT_EQ(state().TypeName, t.name) << "record " << r << " code " << t.rec.typeCode;
    }
}

// The result is a fund number counted from 1, with 0 meaning that no fund is empty. The steps
// build on one another, so their order matters.
TEST_F(FundStore, FirstEmptyFundFollowsTheEmptyFundRules) {
    // No funds: nothing to refuse.
    EXPECT_EQ(firstEmptyFund(), 0);
    // No records at all: fund 1 fails whatever its name.
    addFund("");
    addFund("Second");
    EXPECT_EQ(firstEmptyFund(), 1);
    // Only fund 2 has records: fund 1 has an empty name and is skipped.
    addRecord(2, "B", "01/02/1995", 1, 1);
    EXPECT_EQ(firstEmptyFund(), 0);
    // A named fund without records is the one that fails.
    state().FundNames(1, 0) = "First";
    EXPECT_EQ(firstEmptyFund(), 1);
    // The last argument is the cash amount. Funds 1 and 2 now both have records, which leaves the
    // new third fund as the one to report.
    addRecord(1, "C", "01/03/1995", 0, 0, 0, 5);
    addFund("Third");
    EXPECT_EQ(firstEmptyFund(), 3);
    addRecord(3, "F", "01/04/1995", 0, 0, 2);
    EXPECT_EQ(firstEmptyFund(), 0);
}

TEST_F(FundStore, RemoveRecordMovesLaterRecordsUpEvenAmongDatesThatDoNotConvert) {
    addFund("Only");
    addRecord(1, "B", "03/01/1995", 10, 1);
    addRecord(1, "B", "not a date", 11, 2);
    addRecord(1, "B", "01/01/1995", 12, 3);
    // Both records are copied before the removal, since row 3 is moved to row 2 and then cleared.
    // The dates are out of order as well, so a removal that sorted the records would fail here.
    const FundRecord third = getRecord(3);
    const FundRecord first = getRecord(1);
    RemoveRecord(2);
    EXPECT_EQ(state().RecCount, 2);
    EXPECT_EQ(getRecord(1), first);
    EXPECT_EQ(getRecord(2), third);
    // The row left over at the end must be blank, so that no old record remains beyond RecCount.
    EXPECT_EQ(getRecord(3), FundRecord{});
    RemoveRecord(2);
    RemoveRecord(1);
    EXPECT_EQ(state().RecCount, 0);
    // Record 1 empty: the fund menu's "No Records in Memory" test sees the store as empty.
    EXPECT_EQ(state().RecText(1, ColTypeCode), "");
    EXPECT_THROW(RemoveRecord(1), Failure);
}

TEST_F(FundStore, RemoveFundRenumbersTheLaterFundsWithTheirRecords) {
    addFund("Alpha");
    addFund("Empty");
    addFund("Gamma");
    addRecord(1, "B", "01/01/1995", 1, 1);
    addRecord(3, "B", "01/02/1995", 2, 2);
    addRecord(3, "S", "01/03/1995", 2, 1);
    EXPECT_FALSE(RemoveFund(1));  // it has a record
    EXPECT_EQ(state().ItemCount, 3);
    // Gamma moves from number 3 to 2, so records 2 and 3 must change their fund number with it, or
    // they would point to a fund that is gone. A fund with records gives false and changes
    // nothing; a number beyond the last fund throws.
    EXPECT_TRUE(RemoveFund(2));
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "Gamma"}));
    // The second column keeps the fund's number as text, two characters wide, and must follow the
    // new position.
    EXPECT_EQ(state().FundNames(2, 1), " 2");
    EXPECT_EQ(state().FundNames(3, 0), "");
    EXPECT_EQ(state().NumTable(1, ColFundNo), Currency::fromInt(1));
    EXPECT_EQ(state().NumTable(2, ColFundNo), Currency::fromInt(2));
    EXPECT_EQ(state().NumTable(3, ColFundNo), Currency::fromInt(2));
    EXPECT_THROW(RemoveFund(3), Failure);
}

TEST_F(FundStore, EmptyFundCheckShowsItsHelpAndSetsCallModeOnlyWhenAFundIsEmpty) {
    StoreSession run;
    addFund("Has records");
    addFund("Nothing yet");
    addRecord(1, "B", "01/01/1995", 10, 1);
    // CallMode is cleared before each check because EmptyFundCheck leaves it alone when no fund is
    // empty, and an old value would then look like a result.
    state().CallMode = 0;
    const tk::MessageRecord& m = run.answered(EmptyFundCheck);
    EXPECT_EQ(m.text,
              "You have added a fund name but have not\r\nentered a record in it.\r\n"
              "Either delete the Fund name or add a record.\r\n"
              "I cannot work with an empty Fund.\r\n");
    EXPECT_EQ(m.title, "Help");
    EXPECT_EQ(m.kind, tk::MbOk);
    EXPECT_EQ(state().CallMode, kEmptyFund);

    addRecord(2, "D", "01/02/1995", 10, 1);
    state().CallMode = 0;
    EmptyFundCheck();  // no box: the script holds no answer, so one would fail the test
    EXPECT_EQ(state().CallMode, 0);
    EXPECT_EQ(run.session.messages().size(), 1u);
}

// The counts show at once; the blink runs from timers, at these times on the clock.
TEST_F(FundStore, RecordChangeNoticeShowsTheCountsAtOnceThenBlinksFromTimers) {
    tk::HeadlessTerminal terminal;
    tk::App app(terminal, std::make_unique<tk::MemoryPrinterSink>());
    registerStatusForm(app);
    tk::Form& form = app.show("Records");
    // These records name fund 1 before it exists. The notice just shows the counts: 14 here and
    // one more below make 15.
    for (int i = 0; i < 14; ++i) addRecord(1, "B", "01/01/1995", 1, 1);
    addFund("Only");
    addRecord(1, "B", "01/01/1995", 1, 1);
    state().CurFileName = "DTASAMPL.TVS";
    state().FileChanged = 0;
    RecordChangeNotice(form);
    EXPECT_EQ(state().FileChanged, 1);
    EXPECT_EQ(form.control("NumRec").caption, " 15");
    EXPECT_EQ(form.control("NumFunds").caption, " 1");

    const std::string shown = " Instruction completed", blank(21, ' ');
    struct Moment {
        int at;
        std::string done;
    };
    // The text shows for 250 ms and is blank for 100, twice over, then gives way to the file name
    // at 700. The times 249 and 599 are one millisecond before a change and pin down its exact
    // moment.
    for (const Moment& m :
         {Moment{0, shown}, Moment{249, shown}, Moment{250, blank}, Moment{350, shown},
          Moment{599, shown}, Moment{600, blank}, Moment{700, "       DTASAMPL.TVS"}}) {
        // The clock must be moved before the timers are run, and only forwards, since each caption
        // depends on the timers that have already fired.
        terminal.clock = m.at;
        app.runDueTimers();
        EXPECT_EQ(form.control("Done").caption, m.done) << "at " << m.at << " ms";
    }
    EXPECT_FALSE(app.nextTimerDue()) << "the blink has ended";
}

}  // namespace
