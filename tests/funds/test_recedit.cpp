// Record entry on screen: derived fields, the type, date and amount boxes, browsing, the
// refusals, correcting and renaming, deleting records and funds, the limits and Exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "fund_screen_fixture.h"
#include "shell/numfields.h"
#include "support/screen_model.h"

namespace {

using namespace fundtest;

// What a person types for one record; an empty text is a box left alone.
struct Typed {
    // The code and the date are typed as they stand, even when empty; the four amounts are skipped
    // when empty.
    const char* code;
    const char* price;
    const char* shares;
    const char* commission;
    const char* cash;
    // The case tables leave the date out, so their records are dated 03/15/1994 by this default.
    const char* date = "03/15/1994";
};

class RecordScreen : public FundScreens {
  protected:
    tk::Session& openRecords() {
        if (!started() || !s().app().isLoaded("FundMenu")) startManager();
        s().click("Editrec");
        EXPECT_TRUE(s().app().isLoaded("RecordEntry"));
        return s();
    }
    // Add New Fund with a name typed in the dialog; `answered` message boxes that follow
    // are answered with Enter.
    void newFund(const std::string& name, int answered = 0) {
        queueName(name);
        for (int i = 0; i < answered; ++i) s().queueKey(tk::KeyEnter);
        s().click("createfund");
    }
    void pickFund(int k) { s().pickItem("Funds", k - 1); }
    const NumericForm& recordEntry() { return screenOf<NumericForm>(s(), "RecordEntry"); }
    // In add mode: types the boxes and presses Save Record, answering `answered` message
    // boxes with Enter.
    void typeRecord(const Typed& t, int answered = 0) {
        s().click("InTrans");
        s().type(t.code);
        s().click("InDate");
        s().type(t.date);
        const std::pair<const char*, const char*> boxes[] = {{"InPrice", t.price},
                                                             {"InNumber", t.shares},
                                                             {"InComm", t.commission},
                                                             {"InCashDiv", t.cash}};
        for (const auto& [box, text] : boxes) {
            if (*text == '\0') continue;
            s().click(box);
            s().type(text);
        }
        for (int i = 0; i < answered; ++i) s().queueKey(tk::KeyEnter);
        s().click("AddaRec");
    }
    void backspaces(int n) {
        for (int i = 0; i < n; ++i) s().key(tk::KeyBackspace);
    }
    std::string text(const char* name) { return s().control(name).text(); }
    bool shown(const char* name) { return s().control(name).visible; }
};

// The signed values expected in the store; what is typed has no sign, because the type decides it.
struct DerivedCase {
    Typed typed;
    double shares;
    double bookValue;
};

TEST_F(RecordScreen, EachTypeIsStoredWithItsDerivedFields) {
    const DerivedCase cases[] = {
        {{"S", "5.00", "10", "1.00", ""}, -10, -49}, {{"s", "10", "100", "50", ""}, -100, -950},
        {{"B", "10", "100", "50", ""}, 100, 1050},   {{"C", "", "", "", "100"}, 0, -100},
        {{"F", "", "", "100", ""}, 0, 100},          {{"U", "10", "5", "", ""}, -5, 0},
        {{"D", "10.00", "10", "", ""}, 10, 0},
    };
    for (const auto& c : cases) {
        startManager();
        openRecords();
        newFund("Growth");
        typeRecord(c.typed);
        const std::string what = c.typed.code;
        ASSERT_EQ(store().RecCount, 1)
            << what << (s().messages().empty() ? "" : s().lastMessage().text);
        const FundRecord r = store().record(1);
        EXPECT_EQ(r.fundNo, money(1)) << what;
        EXPECT_EQ(r.typeCode, std::string(1, static_cast<char>(std::toupper(*c.typed.code))))
            << what;
        EXPECT_EQ(r.tradeDate, "03/15/1994") << what;
        EXPECT_EQ(r.shares, money(c.shares)) << what;
        EXPECT_EQ(r.bookValue, money(c.bookValue)) << what;
        EXPECT_EQ(s().control("AddaRec").caption, "&Add Record") << what;
        EXPECT_TRUE(fundSession().FileChanged) << what;
        EXPECT_EQ(s().control("NumRec").caption, " 1") << what;
        EXPECT_EQ(s().control("Done").caption, " Instruction completed") << what;
        s().advanceTime(700);
        EXPECT_EQ(s().control("Done").caption, "       ") << what << ": the blink is over";
        EXPECT_EQ(s().control("Label14").caption, " Record  1") << what;
        EXPECT_EQ(s().control("FundMenu", "InfoBox", -1).caption, "    Funds = 1    Records = 1");
        EXPECT_TRUE(s().messages().empty()) << what;
    }
}

TEST_F(RecordScreen, OpensWithTheFundListTheCountsAndTheHelp) {
    startManager();
    addFund("Growth");
    addFund("Income");
    addRecord(1, "B", "03/15/1994", 10, 5);
    fundSession().CurFile.name = "MINE.TVS";
    openRecords();
    EXPECT_EQ(text("Funds"), "Press Dn/Arrow for List");
    EXPECT_EQ(s().control("Funds").items, (std::vector<std::string>{"Growth", "Income"}));
    EXPECT_EQ(s().control("NumFunds").caption, " 2");
    EXPECT_EQ(s().control("NumRec").caption, " 1");
    EXPECT_EQ(s().control("Done").caption, "      MINE.TVS");
    EXPECT_EQ(s().control("Label2").caption, " Date (" + tk::todayText() + ")");
    const std::string help = text("TxtBox");
    EXPECT_EQ(help.rfind("Select Fund from Name of Fund List Box.\r\n", 0), 0u);
    EXPECT_NE(help.find(" " + tk::todayText()), std::string::npos);
    EXPECT_EQ(help.substr(help.size() - 18), std::string(15, ' ') + "End");
    // The help box is read only.
    s().click("TxtBox");
    const int beeps = s().beeps();
    s().type("x");
    EXPECT_EQ(s().beeps(), beeps + 1);
    EXPECT_EQ(text("TxtBox"), help);
}

TEST_F(RecordScreen, ChoosingAFundWithoutRecordsGoesStraightToAddMode) {
    startManager();
    addFund("Empty");
    openRecords();
    pickFund(1);
    EXPECT_EQ(s().control("AddaRec").caption, "&Save Record");
    EXPECT_TRUE(s().control("InTrans").hasFocus());
    for (const char* hidden :
         {"createfund", "DelRec", "Correctrec", "ExBut", "PrevRec", "NextRec", "Label14"})
        EXPECT_FALSE(shown(hidden)) << hidden;
}

struct HiddenCase {
    const char* key;
    std::vector<const char*> hidden;
};

// Boxes hidden by an earlier letter have to come back as well. D is typed first and hides InComm
// and InCashDiv, so for "b" the commission box must reappear while the dividend box stays hidden.
TEST_F(RecordScreen, TheTypeLetterHidesTheBoxesItDoesNotUseWhileAdding) {
    const HiddenCase cases[] = {
        {"b", {"InCashDiv"}},
        {"S", {"InCashDiv"}},
        {"c", {"InPrice", "InNumber", "InComm"}},
        {"D", {"InComm", "InCashDiv"}},
        {"F", {"InPrice", "InNumber", "InCashDiv"}},
        {"u", {"InComm", "InCashDiv"}},
    };
    for (const auto& c : cases) {
        startManager();
        openRecords();
        newFund("Growth");
        s().type("D");  // a letter typed first is replaced, never added to
        s().type(c.key);
        EXPECT_EQ(text("InTrans"), c.key) << c.key;
        for (const char* box : {"InPrice", "InNumber", "InComm", "InCashDiv"}) {
            // The string_view makes find compare the characters; two plain char pointers would be
            // compared by address.
            const bool hide = std::find(c.hidden.begin(), c.hidden.end(), std::string_view(box)) !=
                              c.hidden.end();
            EXPECT_EQ(shown(box), !hide) << c.key << " " << box;
        }
        // The letter stays as typed while the box has the focus and is put in upper case when the
        // focus leaves it.
        s().click("InDate");
        EXPECT_EQ(text("InTrans"), std::string(1, static_cast<char>(std::toupper(*c.key))));
    }
}

TEST_F(RecordScreen, AnyOtherTypeKeyExplainsTheCodesAndEmptiesTheBox) {
    openRecords();
    newFund("Growth");
    // C hides three boxes first, so the check after the wrong key shows that they come back along
    // with the emptied type.
    s().type("C");
    EXPECT_FALSE(shown("InPrice"));
    // Queued ahead to close the message box that the wrong key opens.
    s().queueKey(tk::KeyEnter);
    s().type("x");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().text,
              "Transaction Code must be:  B=Bought,\r\nS=Sold, C=Cash Div, D=Div. Shares,\r\n"
              "F=Fee Cash and U=Unit Fee");
    EXPECT_EQ(s().lastMessage().title, "Help");
    EXPECT_EQ(text("InTrans"), "");
    for (const char* box : {"InPrice", "InNumber", "InComm", "InCashDiv"})
        EXPECT_TRUE(shown(box)) << box;
    // Enter on an empty box is such a key too.
    s().queueKey(tk::KeyEnter);
    s().enter();
    EXPECT_EQ(s().messages().size(), 2u);
    EXPECT_TRUE(s().control("InTrans").hasFocus());
}

struct EnterCase {
    const char* code;
    const char* from;
    const char* to;
};

TEST_F(RecordScreen, EnterMovesOnToTheNextBoxTheTypeUses) {
    // Pairs of the box left with Enter and the one that must get the focus. The way follows the
    // boxes the type shows: B goes through price, shares and commission, D and U end after the
    // shares, C and F go from the date to their single amount.
    const EnterCase cases[] = {
        {"B", "InTrans", "InDate"},  {"B", "InDate", "InPrice"},   {"C", "InDate", "InCashDiv"},
        {"F", "InDate", "InComm"},   {"U", "InDate", "InPrice"},   {"B", "InPrice", "InNumber"},
        {"B", "InNumber", "InComm"}, {"D", "InNumber", "AddaRec"}, {"U", "InNumber", "AddaRec"},
        {"S", "InComm", "AddaRec"},  {"F", "InComm", "AddaRec"},   {"C", "InCashDiv", "AddaRec"},
    };
    for (const auto& c : cases) {
        startManager();
        openRecords();
        newFund("Growth");
        s().type(c.code);
        s().click("InDate");
        // A readable date is needed in the cases that start from another box, because leaving
        // InDate with a bad one opens a message and keeps the focus there.
        s().type("03/15/1994");
        s().click(c.from);
        s().enter();
        EXPECT_TRUE(s().control(c.to).hasFocus()) << c.code << " " << c.from << " -> " << c.to;
        EXPECT_TRUE(s().messages().empty()) << c.code << " " << c.from;
    }
}

TEST_F(RecordScreen, KeysADateOrAnAmountCannotHoldAreRefusedWithABeep) {
    openRecords();
    newFund("Growth");
    s().type("B");
    s().click("InDate");
    int beeps = s().beeps();
    s().type("03/1a5\"/1994");
    EXPECT_EQ(text("InDate"), "03/15/1994");
    EXPECT_EQ(s().beeps(), beeps + 2);
    s().click("InPrice");
    beeps = s().beeps();
    s().type("1-2x.5");
    EXPECT_EQ(text("InPrice"), "12.5");
    EXPECT_EQ(s().beeps(), beeps + 2);
    s().click("InNumber");
    EXPECT_EQ(text("InPrice"), "    $12.5000");
    EXPECT_EQ(recordEntry().inputValues()(1), money(12.5));
}

TEST_F(RecordScreen, ADateThatIsNotADateKeepsTheFocusAndNothingIsSaved) {
    openRecords();
    newFund("Growth");
    s().type("B");
    s().click("InDate");
    s().type("13/45/1994");
    s().queueKey(tk::KeyEnter);
    s().click("AddaRec");
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().text, "See format beside date - no brackets.");
    EXPECT_EQ(s().lastMessage().title, "Invalid Date");
    EXPECT_TRUE(s().control("InDate").hasFocus());
    EXPECT_EQ(text("InDate"), "13/45/1994");
    EXPECT_EQ(s().control("AddaRec").caption, "&Save Record");
    EXPECT_EQ(store().RecCount, 0);
}

TEST_F(RecordScreen, EntriesOutsideTheTypesRulesAreNotSavedAndTheScreenGoesBackToBrowsing) {
    const Typed refused[] = {
        {"B", "10", "", "5", ""},  // no shares
        {"S", "", "10", "", ""},   // no price
        {"C", "", "", "", ""},     // no dividend
        {"F", "", "", "", ""},     // no fee
        {"D", "10", "0", "", ""},  // no shares
    };
    for (const auto& t : refused) {
        startManager();
        openRecords();
        newFund("Growth");
        typeRecord(t, 1);
        ASSERT_EQ(s().messages().size(), 1u) << t.code;
        EXPECT_EQ(s().lastMessage().text,
                  "Record not Saved. Entries must be exactly\r\nas shown in Entry Help. Select "
                  "it,\r\nthen Pg/Dn to your transaction type.")
            << t.code;
        EXPECT_EQ(s().lastMessage().title, "Entry Error") << t.code;
        EXPECT_EQ(store().RecCount, 0) << t.code;
        EXPECT_FALSE(fundSession().FileChanged) << t.code;
        EXPECT_EQ(s().control("AddaRec").caption, "&Add Record") << t.code;
        for (const char* c : {"createfund", "ExBut", "InPrice", "InNumber", "InComm", "InCashDiv"})
            EXPECT_TRUE(shown(c)) << t.code << " " << c;
        EXPECT_EQ(text("InTrans"), "") << t.code;
    }
}

TEST_F(RecordScreen, WithoutASelectedFundAddDeleteAndCorrectAreRefused) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "03/15/1994", 10, 5);
    openRecords();
    s().queueKey(tk::KeyEnter);
    s().click("AddaRec");
    EXPECT_EQ(s().lastMessage().text,
              "First select the Fund name to which\r\nthe record will be added. Use Help");
    EXPECT_EQ(s().lastMessage().title, "Add Record Error");
    s().queueKey(tk::KeyEnter);
    s().click("DelRec");
    EXPECT_EQ(s().lastMessage().text, "No Fund Selected");
    s().queueKey(tk::KeyEnter);
    s().click("Correctrec");
    EXPECT_EQ(s().lastMessage().text,
              "Cannot Save.\r\nUse Add Record not Correct Record.\r\nSee Help.");
    EXPECT_EQ(s().lastMessage().title, "Entry Error");
    EXPECT_EQ(s().messages().size(), 3u);
    EXPECT_EQ(s().control("AddaRec").caption, "&Add Record");
    EXPECT_EQ(records().size(), 1u);
    EXPECT_FALSE(fundSession().FileChanged);
}

TEST_F(RecordScreen, ChangingFundWhileAddingIsRefused) {
    startManager();
    addFund("Growth");
    addFund("Income");
    addRecord(2, "B", "03/15/1994", 10, 5);
    openRecords();
    pickFund(1);  // no records: add mode
    s().queueKey(tk::KeyEnter);
    pickFund(2);
    EXPECT_EQ(s().lastMessage().text, "Save Record before changing Fund.");
    EXPECT_EQ(text("Funds"), "Growth");
    EXPECT_TRUE(s().control("InTrans").hasFocus());
}

TEST_F(RecordScreen, NextAndPreviousBrowseTheFundsRecordsAndBeepAtTheEnds) {
    startManager();
    addFund("Growth");
    addFund("Other");
    addRecord(1, "B", "01/10/1994", 10, 100, 50);
    addRecord(2, "B", "01/11/1994", 99, 1);
    addRecord(1, "S", "01/12/1994", 5, 10, 1);
    addRecord(1, "C", "01/13/1994", 0, 0, 0, 84);
    openRecords();
    pickFund(1);
    EXPECT_EQ(text("InTrans"), "Bought  ");
    EXPECT_EQ(text("InPrice"), "    $10.0000");
    EXPECT_EQ(text("InNumber"), "    100.0000");
    EXPECT_EQ(text("InComm"), "    $50.0000");
    EXPECT_EQ(text("InCashDiv"), "");
    EXPECT_EQ(s().control("Label13").caption, "    $1,050.0000");
    EXPECT_EQ(s().control("Label14").caption, " Record  1");

    s().click("NextRec");  // the other fund's record is passed over
    EXPECT_EQ(text("InDate"), "01/12/1994");
    EXPECT_EQ(text("InTrans"), "Sold    ");
    EXPECT_EQ(text("InNumber"), "     10.0000");  // a sale shows the shares it sold
    EXPECT_EQ(recordEntry().inputValues()(2), money(10));
    EXPECT_EQ(s().control("Label13").caption, "      -$49.0000");
    EXPECT_EQ(s().control("Label14").caption, " Record  2");

    s().click("NextRec");
    EXPECT_EQ(text("InTrans"), "Cash Div");
    EXPECT_EQ(text("InPrice"), "");
    const int beeps = s().beeps();
    s().click("NextRec");
    EXPECT_EQ(s().beeps(), beeps + 1);
    EXPECT_EQ(text("InDate"), "01/13/1994");
    EXPECT_EQ(text("InTrans"), "Cash Div");
    EXPECT_EQ(s().control("Label14").caption, " Record  3");
    EXPECT_FALSE(s().control("NextRec").enabled);

    s().click("PrevRec");
    s().click("PrevRec");
    EXPECT_EQ(text("InDate"), "01/10/1994");
    EXPECT_TRUE(s().control("NextRec").enabled);
    s().click("PrevRec");
    EXPECT_EQ(s().beeps(), beeps + 2);
    EXPECT_EQ(text("InDate"), "01/10/1994");
    EXPECT_EQ(s().control("Label14").caption, " Record  1");
    EXPECT_FALSE(s().control("PrevRec").enabled);
    EXPECT_TRUE(s().control("NextRec").hasFocus());
    s().click("NextRec");
    EXPECT_TRUE(s().control("PrevRec").enabled);
}

TEST_F(RecordScreen, CorrectingWithoutChangesKeepsASaleAsItWas) {
    startManager();
    addFund("Growth");
    addRecord(1, "S", "01/12/1994", 5, 10, 1);
    const FundRecord before = store().record(1);
    openRecords();
    pickFund(1);
    s().click("Correctrec");
    EXPECT_TRUE(s().messages().empty());
    EXPECT_EQ(store().record(1), before);
    EXPECT_TRUE(fundSession().FileChanged);
    EXPECT_TRUE(s().app().isLoaded("RecordEntry"));
    EXPECT_EQ(text("InTrans"), "Sold    ");
}

TEST_F(RecordScreen, CorrectingStoresTheNewAmountsAndANewTypeNeedsThemTypedAgain) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "01/12/1994", 10, 100);
    openRecords();
    pickFund(1);
    s().click("InComm");
    s().type("25");
    s().click("Correctrec");
    EXPECT_EQ(store().record(1).bookValue, money(1025));

    // A new type letter starts the amounts afresh, whatever the boxes still show.
    s().click("InTrans");
    s().type("S");
    s().queueKey(tk::KeyEnter);
    s().click("Correctrec");
    EXPECT_EQ(s().lastMessage().title, "Entry Error");
    EXPECT_EQ(store().record(1).typeCode, "B");
    EXPECT_EQ(store().record(1).bookValue, money(1025));
    EXPECT_EQ(text("InTrans"), "Bought  ");  // the record is shown again
}

TEST_F(RecordScreen, RenamingAFundClosesTheScreenAndPutsTheNameInOrder) {
    startManager();
    addFund("Middle");
    addFund("Zed");
    addRecord(1, "B", "01/12/1994", 10, 100);
    addRecord(2, "B", "01/13/1994", 20, 5);
    const long valued = tk::dateValue("12/31/1994");
    fundSession().Prices.keep({{"Middle", valued, money(11)}, {"Zed", valued, money(21)}});
    openRecords();
    pickFund(2);
    s().click("Funds");
    s().key(tk::KeyEnd);
    backspaces(3);
    s().type("Able");
    s().click("Correctrec");
    EXPECT_FALSE(s().app().isLoaded("RecordEntry"));
    EXPECT_EQ(s().app().topForm()->name(), "FundMenu");
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Able", "Middle"}));
    EXPECT_EQ(store().record(2).fundNo, money(1));  // Zed's record follows its new name
    EXPECT_EQ(store().record(2).sharePrice, money(20));
    EXPECT_EQ(store().record(1).fundNo, money(2));
    EXPECT_TRUE(fundSession().FileChanged);
    // The prices kept go with the name; the other fund keeps its own.
    const PriceHistory& kept = fundSession().Prices;
    EXPECT_EQ(kept.funds(), (std::vector<std::string>{"Able", "Middle"}));
    ASSERT_EQ(kept.pricesOf("Able").size(), 1u);
    EXPECT_EQ(kept.pricesOf("Able")[0], (DayPrice{valued, money(21)}));
    EXPECT_EQ(kept.pricesOf("Middle")[0], (DayPrice{valued, money(11)}));
    openRecords();
    EXPECT_EQ(s().control("Funds").items, (std::vector<std::string>{"Able", "Middle"}));
}

TEST_F(RecordScreen, AFundNameCannotHoldADoubleQuote) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "01/12/1994", 10, 100);
    openRecords();
    int beeps = s().beeps();
    newFund("Big \"A\"");
    EXPECT_EQ(s().beeps(), beeps + 2);
    EXPECT_EQ(store().FundNames(2, ColFundName), "Big A");

    s().queueKey(tk::KeyEnter);
    s().click("AddaRec");  // nothing typed: refused, and back to browsing
    pickFund(1);
    s().click("Funds");
    beeps = s().beeps();
    s().type("\"");
    EXPECT_EQ(s().beeps(), beeps + 1);
    EXPECT_EQ(text("Funds"), "Growth");
}

TEST_F(RecordScreen, DeletingTheLastRecordLeavesAnEmptyScreenThenDeletesTheFund) {
    startManager();
    addFund("Alpha");
    addFund("Beta");
    addRecord(2, "B", "01/12/1994", 10, 100);
    addRecord(1, "B", "01/13/1994", 20, 5);
    openRecords();
    pickFund(1);
    s().queueKey(tk::KeyEnter);  // OK
    s().click("DelRec");
    EXPECT_EQ(s().lastMessage().text, "Are you sure you wish to delete the current record.");
    EXPECT_EQ(s().lastMessage().kind, 1);
    ASSERT_EQ(store().RecCount, 1);
    EXPECT_EQ(store().record(1).fundNo, money(2));
    EXPECT_EQ(text("InTrans"), "");
    EXPECT_EQ(text("InPrice"), "");
    EXPECT_EQ(s().control("Label14").caption, "");
    EXPECT_EQ(s().control("NumRec").caption, " 1");
    EXPECT_EQ(s().control("FundMenu", "InfoBox", -1).caption, "    Funds = 2    Records = 1");

    s().queueKey(tk::KeyEsc);  // Cancel keeps the fund
    s().click("DelRec");
    EXPECT_EQ(store().ItemCount, 2);

    s().queueKey(tk::KeyEnter);
    s().click("DelRec");
    EXPECT_FALSE(s().app().isLoaded("RecordEntry"));
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Beta"}));
    EXPECT_EQ(store().record(1).fundNo, money(1));  // Beta's record moved with it
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 1    Records = 1");
}

// The record goes even when another record's date stops the sort that follows.
TEST_F(RecordScreen, ADeletedRecordIsTakenOutDirectlyAndTheRestKept) {
    startManager();
    addFund("Growth");
    addRecord(1, "B", "01/12/1994", 10, 1);
    addRecord(1, "B", "01/13/1994", 20, 2);
    addRecord(1, "B", "1994-99-99", 30, 3);
    addRecord(1, "B", "01/10/1994", 40, 4);
    openRecords();
    pickFund(1);
    s().click("NextRec");
    ASSERT_EQ(text("InDate"), "01/13/1994");
    s().queueKey(tk::KeyEnter);  // OK
    s().queueKey(tk::KeyEnter);  // the sort's message
    s().click("DelRec");
    EXPECT_EQ(s().lastMessage().title, "Sort Error");
    ASSERT_EQ(store().RecCount, 3);
    std::vector<Currency> prices;
    for (const FundRecord& r : records()) prices.push_back(r.sharePrice);
    EXPECT_EQ(std::count(prices.begin(), prices.end(), money(20)), 0);
    for (double kept : {10.0, 30.0, 40.0})
        EXPECT_EQ(std::count(prices.begin(), prices.end(), money(kept)), 1) << kept;
    EXPECT_EQ(store().RecText(4, ColTypeCode), "");
}

// Once a fund has no record on screen, Next and Previous fall back on the record shown last,
// which may now be another fund's: Correct Record must not rewrite it.
TEST_F(RecordScreen, CorrectingWhenTheFundShowsNoRecordLeavesOtherFundsAlone) {
    // Both are declared as std::function because the braced list in the loop below needs elements
    // of one type, and every lambda has its own.
    const std::function<void()> emptiedByDelete = [this] {
        s().queueKey(tk::KeyEnter);  // OK
        s().click("DelRec");
    };
    const std::function<void()> emptiedByRefusedSave = [this] {
        pickFund(2);  // the Beta record is shown last
        pickFund(3);  // no records: add mode
        s().queueKey(tk::KeyEnter);
        s().click("AddaRec");  // nothing typed: refused, and back to browsing
    };
    for (const auto& emptyTheScreen : {emptiedByDelete, emptiedByRefusedSave}) {
        startManager();
        addFund("Alpha");
        addFund("Beta");
        addFund("Gamma");
        addRecord(1, "B", "01/12/1994", 10, 100);
        addRecord(2, "B", "01/13/1994", 20, 5);
        addRecord(2, "B", "01/14/1994", 30, 6);
        openRecords();
        pickFund(1);
        emptyTheScreen();
        ASSERT_EQ(text("InTrans"), "");
        // Copied after the screen was emptied, since one of the two ways has just deleted a
        // record.
        const std::vector<FundRecord> before = records();
        // The boxes are filled with a complete purchase, 3 shares at 7, so the refusal can come
        // only from the fund having no record to correct and not from a faulty entry.
        for (const char* button : {"NextRec", "PrevRec"}) {
            s().click(button);
            s().click("InTrans");
            s().type("B");
            s().click("InDate");
            s().type("02/01/1994");
            s().click("InPrice");
            s().type("7");
            s().click("InNumber");
            s().type("3");
            s().queueKey(tk::KeyEnter);
            s().click("Correctrec");
            EXPECT_EQ(s().lastMessage().text,
                      "Cannot Save.\r\nUse Add Record not Correct Record.\r\nSee Help.")
                << button;
            EXPECT_EQ(records(), before) << button;
        }
    }
}

TEST_F(RecordScreen, TheThousandthRecordIsTakenAndTheNextRefused) {
    startManager();
    addFund("Growth");
    while (store().RecCount < 999) addRecord(1, "B", "01/12/1994", 10, 1);
    openRecords();
    pickFund(1);
    s().click("AddaRec");
    typeRecord({"C", "", "", "", "12"});
    ASSERT_EQ(store().RecCount, 1000);
    EXPECT_EQ(store().record(1000).bookValue, money(-12));
    EXPECT_EQ(s().control("NumRec").caption, " 1000");

    s().click("AddaRec");
    typeRecord({"C", "", "", "", "13"}, 1);
    EXPECT_EQ(s().lastMessage().text,
              "Files are limited to 1000 records\r\nYou will have to start a new\r\nFile.");
    EXPECT_EQ(store().RecCount, 1000);
    EXPECT_EQ(store().RecText(1001, ColTypeCode), "");
}

TEST_F(RecordScreen, TheThirtiethFundIsTakenAndTheNextRefused) {
    startManager();
    while (store().ItemCount < 29) addFund("Fund " + std::to_string(store().ItemCount + 1));
    openRecords();
    newFund("Thirtieth");
    ASSERT_EQ(store().ItemCount, 30);
    EXPECT_EQ(store().FundNames(30, ColFundNumText), " 30");
    EXPECT_EQ(s().control("Funds").items.back(), "Thirtieth");
    EXPECT_EQ(s().control("NumFunds").caption, " 30");
    EXPECT_EQ(s().control("AddaRec").caption, "&Save Record");

    s().queueKey(tk::KeyEnter);
    s().click("AddaRec");  // nothing typed: refused, back to browsing
    newFund("Thirty-first", 1);
    EXPECT_EQ(s().lastMessage().text,
              "Funds are limited to 30. \r\nYou will have to start a new\r\n File.");
    EXPECT_EQ(store().ItemCount, 30);
    EXPECT_EQ(s().control("Funds").listCount(), 30);
}

// Esc and Alt+X, the hidden Exit's letter, cancel a record being added: back to browsing with
// the record shown before, nothing stored, no message; a fund just made stays without records.
TEST_F(RecordScreen, EscAndAltXCancelTheRecordBeingAdded) {
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Esc", [this] { s().key(tk::KeyEsc); }},
        {"Alt+X", [this] { s().alt('x'); }},
    };
    for (const auto& [what, leave] : leaves) {
        SCOPED_TRACE(what);
        startManager();
        addFund("Growth");
        addRecord(1, "B", "03/15/1994", 10, 5);
        openRecords();
        pickFund(1);
        s().click("AddaRec");
        s().app().refresh();
        EXPECT_NE(s().terminal().hint.find("Esc cancel"), std::string::npos) << s().terminal().hint;
        s().click("InTrans");
        s().type("S");
        s().click("InPrice");
        s().type("12");
        s().click("InDate");
        s().type("13/45/1994");  // no date: leaving the box would be refused
        leave();
        EXPECT_TRUE(s().app().isLoaded("RecordEntry")) << "the screen itself stays";
        EXPECT_EQ(s().control("AddaRec").caption, "&Add Record");
        for (const char* back :
             {"createfund", "DelRec", "Correctrec", "ExBut", "PrevRec", "NextRec", "Label14"})
            EXPECT_TRUE(shown(back)) << back;
        EXPECT_EQ(store().RecCount, 1);
        EXPECT_EQ(store().record(1).sharePrice, money(10));
        EXPECT_EQ(text("InTrans"), "Bought  ") << "record 1 is shown again";
        EXPECT_EQ(s().control("Label14").caption, " Record  1");
        EXPECT_FALSE(fundSession().FileChanged);
        s().app().refresh();
        EXPECT_EQ(s().terminal().hint.find("Esc cancel"), std::string::npos);

        newFund("Income");
        ASSERT_EQ(s().control("AddaRec").caption, "&Save Record");
        leave();
        EXPECT_EQ(s().control("AddaRec").caption, "&Add Record");
        EXPECT_EQ(fundNames(), (std::vector<std::string>{"Growth", "Income"}));
        EXPECT_EQ(store().RecCount, 1);
        EXPECT_EQ(text("InTrans"), "") << "the new fund has no record to show";
        EXPECT_TRUE(s().messages().empty());
        // Browsing again, Esc is the way back to the fund menu.
        s().key(tk::KeyEsc);
        EXPECT_FALSE(s().app().isLoaded("RecordEntry"));
    }
}

TEST_F(RecordScreen, CancellingOrAnEmptyNameAddsNoFund) {
    openRecords();
    s().queueClick("NamInput", "NAcept");
    s().click("createfund");
    queueName("");
    s().click("createfund");
    queueName("1");
    s().click("createfund");
    EXPECT_EQ(store().ItemCount, 0);
    EXPECT_EQ(s().control("AddaRec").caption, "&Add Record");
}

// The box takes no more than the longest name an import takes; Backspace still works there.
TEST_F(RecordScreen, ANewFundNameHoldsAtMost255Characters) {
    openRecords();
    const int beeps = s().beeps();
    s().queueKeys(std::string(300, 'n'));
    s().queueKey(tk::KeyBackspace);
    queueName("xy");
    s().click("createfund");
    ASSERT_EQ(store().ItemCount, 1);
    EXPECT_EQ(store().FundNames(1, 0), std::string(254, 'n') + "x");
    EXPECT_EQ(s().beeps() - beeps, 46);
}

// A full name, selected as the focus comes back to it, is replaced by the next key.
TEST_F(RecordScreen, AKeyReplacesAFullNameThatIsSelected) {
    openRecords();
    s().queueKeys(std::string(255, 'm'));
    for (int i = 0; i < 3; ++i) s().queueKey(tk::KeyTab);  // round the dialog to the name
    const int beeps = s().beeps();
    newFund("Z");
    ASSERT_EQ(store().ItemCount, 1);
    EXPECT_EQ(store().FundNames(1, 0), "Z");
    EXPECT_EQ(s().beeps(), beeps);
}

TEST_F(RecordScreen, ExitReturnsToTheFundMenuWithItsStatusLine) {
    openRecords();
    newFund("Growth");
    typeRecord({"B", "10", "100", "", ""});
    s().click("ExBut");
    EXPECT_FALSE(s().app().isLoaded("RecordEntry"));
    EXPECT_EQ(s().app().topForm()->name(), "FundMenu");
    EXPECT_EQ(s().control("InfoBox").caption, "    Funds = 1    Records = 1");
    // The store stays; the screen opens afresh.
    openRecords();
    EXPECT_EQ(text("Funds"), "Press Dn/Arrow for List");
    EXPECT_EQ(store().RecCount, 1);
}

// The counts show at once; the notice blinks from timers, at these times on the clock.
TEST_F(RecordScreen, AChangeShowsTheCountsAtOnceThenBlinksTheNotice) {
    startManager();
    fundSession().CurFile.name = "DTASAMPL.TVS";
    openRecords();
    newFund("Growth");
    typeRecord({"B", "10", "100", "", ""});
    EXPECT_TRUE(fundSession().FileChanged);
    EXPECT_EQ(s().control("NumRec").caption, " 1");
    EXPECT_EQ(s().control("NumFunds").caption, " 1");

    const std::string shown = " Instruction completed", blank(21, ' ');
    struct Moment {
        int at;
        std::string done;
    };
    int now = 0;
    for (const Moment& m :
         {Moment{0, shown}, Moment{249, shown}, Moment{250, blank}, Moment{350, shown},
          Moment{599, shown}, Moment{600, blank}, Moment{700, "       DTASAMPL.TVS"}}) {
        s().advanceTime(m.at - now);
        now = m.at;
        EXPECT_EQ(s().control("Done").caption, m.done) << "at " << m.at << " ms";
    }
    EXPECT_FALSE(s().app().nextTimerDue()) << "the blink has ended";
}

}  // namespace
namespace {

// After "Invalid Date" the date box has its text selected, so the date typed again replaces it.
TEST_F(RecordScreen, ADateTypedAgainAfterARefusalReplacesTheRefusedOne) {
    openRecords();
    newFund("Growth");
    s().type("B");
    s().click("InDate");
    s().type("2024-01-15");
    s().queueKey(tk::KeyEnter);
    s().click("AddaRec");
    ASSERT_EQ(s().lastMessage().title, "Invalid Date");
    ASSERT_TRUE(s().control("InDate").hasFocus());
    s().type("01/15/2024");
    EXPECT_EQ(text("InDate"), "01/15/2024");
}
}  // namespace
