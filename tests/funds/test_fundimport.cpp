// Importing fund records from a CSV file through the fund menu's Load: good rows of every
// kind, each kind of bad row with its message, the limits, a file of 1000 rows, and the way
// back in of what the record display exports.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "funds/fundexport.h"
#include "funds/fundfile.h"
#include "funds/fundimport.h"
#include "funds/vmenu2.h"
#include "report_fixture.h"
#include "shell/csv.h"
#include "support/export_support.h"
#include "toolkit/dates.h"

namespace {

namespace fs = std::filesystem;
using fundtest::addFund;
using fundtest::addRecord;
using fundtest::fundNames;
using fundtest::records;

const std::string kHeader = "Fund,Type,Date,Price,Shares,Fees,Cash\r\n";

FundRecord record(int fund, const char* code, const char* date, double price, double shares,
                  double fees, double cash) {
    return makeRecord(fund, {code, date, money(price), money(shares), money(fees), money(cash)});
}

class FundImportTest : public fundtest::FundReports {
  protected:
    void SetUp() override {
        FundReports::SetUp();
        char pattern[] = "/tmp/thrivane-import-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FundReports::TearDown();
    }

    std::string file(const std::string& bytes) {
        const std::string path = (dir_ / "IN.CSV").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Imports the bytes through the fund menu's Load, the file's path typed into the chooser,
    // answering the question with `answer`; true when records were added.
    bool import(const std::string& bytes, const char* answer = "y") {
        const std::size_t before = s().messages().size();
        const int recordsBefore = state().RecCount;
        const std::string path = file(bytes);
        s().queueClick("FileOpen", "TxtOpenFile");
        for (int i = 0; i < 20; ++i) s().queueKey(tk::KeyDelete);  // the pattern or offered name
        s().queueKeys(path);
        s().queueClick("FileOpen", "Calc");
        s().queueKeys(answer);
        s().click("Loadfile");
        const bool added = state().RecCount > recordsBefore;
        EXPECT_EQ(s().messages().size(), before + 1);
        EXPECT_TRUE(s().terminal().script.empty()) << "no message box was left to answer";
        s().terminal().script.clear();
        return added;
    }
    // Imports bytes that must be refused; the "Import Error" text.
    std::string refused(const std::string& bytes) {
        const std::vector<FundRecord> before = records();
        const std::vector<std::string> funds = fundNames();
        EXPECT_FALSE(import(bytes, "\r"));
        EXPECT_EQ(s().lastMessage().title, "Import Error");
        EXPECT_EQ(records(), before) << "nothing is added from a refused file";
        EXPECT_EQ(fundNames(), funds);
        EXPECT_EQ(state().FileChanged, 0);
        return s().lastMessage().text;
    }
    void emptyStore() {
        state().RecCount = 0;
        state().ItemCount = 0;
        state().FileChanged = 0;
        CreateFundStore();
    }

    fs::path dir_;
};

TEST_F(FundImportTest, RowsOfEveryKindAreAddedAsRecordEntryStoresThem) {
    const int alpha = addFund("Alpha");
    addRecord(alpha, "B", "01/02/1990", 2, 10);
    // Columns in another order and case, an unknown column, a byte-order mark, bare line
    // feeds; types by code and by the display's name; amounts as spreadsheets write them.
    const std::string csv =
        "\xEF\xBB\xBF"
        "cash,DATE,Note,fund,Shares,type,Price,Fees\n"
        ",01/15/1995,first,Alpha,100,B,\"$1,234.50\",9.99\n"
        ",02/01/1995,,\"Smith, Jones\",-40,Sold,12.5,10\n"
        ",02/02/1995,,\"Smith, Jones\",40,s,12.5,0\n"
        "\"$1,000.00\",03/01/1995,,Alpha,,Cash Div,,\n"
        ",04/01/1995,,Alpha,2.5,d,11,\n"
        "\n"
        ",05/01/1995,,Caf\xC3\xA9,,fee cash,0,12.34\n"
        ",06/01/1995,,Caf\xC3\xA9,-1.25,Unit Fee,11.5,\n"
        "Total,,,,,,,\n";
    ASSERT_TRUE(import(csv));
    EXPECT_EQ(s().messages().back().text, "Add 7 records to the funds in memory?");
    EXPECT_EQ(s().messages().back().kind, 4);

    // Funds in name order, records in date order, as the Sort command leaves them.
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "Caf\x82", "Smith, Jones"}));
    const std::vector<FundRecord> expected = {
        record(1, "B", "01/02/1990", 2, 10, 0, 0),
        record(1, "B", "01/15/1995", 1234.5, 100, 9.99, 0),
        record(3, "S", "02/01/1995", 12.5, 40, 10, 0),
        record(3, "S", "02/02/1995", 12.5, 40, 0, 0),
        record(1, "C", "03/01/1995", 0, 0, 0, 1000),
        record(1, "D", "04/01/1995", 11, 2.5, 0, 0),
        record(2, "F", "05/01/1995", 0, 0, 12.34, 0),
        record(2, "U", "06/01/1995", 11.5, 1.25, 0, 0),
    };
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(records()[2].shares, money(-40));
    EXPECT_EQ(records()[2].bookValue, money(-490));
    EXPECT_EQ(state().FileChanged, 1);
    EXPECT_EQ(s().control("FundMenu", "InfoBox", -1).caption, StatusLineText());
    EXPECT_NE(StatusLineText().find("Records = 8"), std::string::npos) << StatusLineText();
    // Nothing is written, and the file in memory keeps its name for the next Save.
    EXPECT_EQ(state().CurFileName, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The chooser takes a .CSV name in any case for Load, and still only a .TVS name for Save.
TEST_F(FundImportTest, TheChooserTakesACsvNameForLoadOnly) {
    std::ofstream(dir_ / "lower.csv", std::ios::binary)
        << kHeader << "Alpha,B,01/15/1995,10,5,0,\r\n";
    s().queueClick("FileOpen", "TxtOpenFile");
    s().queueKeys((dir_ / "lower.csv").string());
    s().queueClick("FileOpen", "Calc");
    s().queueKeys("y");
    s().click("Loadfile");
    EXPECT_EQ(s().lastMessage().text, "Add 1 records to the funds in memory?");
    EXPECT_EQ(state().RecCount, 1);

    s().queueClick("FileOpen", "TxtOpenFile");
    s().queueKeys((dir_ / "OUT.CSV").string());
    s().queueClick("FileOpen", "Calc");
    s().queueKey(tk::KeyEnter);  // the chooser's "Check Name"
    s().queueClick("FileOpen", "Xbutton");
    s().click("SaveFile");
    EXPECT_EQ(s().lastMessage().text, "Check Name");
    EXPECT_FALSE(fs::exists(dir_ / "OUT.CSV"));
}

TEST_F(FundImportTest, NoToTheQuestionAddsNothing) {
    EXPECT_FALSE(import(kHeader + "Alpha,B,01/15/1995,10,5,0,\r\n", "n"));
    EXPECT_EQ(s().lastMessage().text, "Add 1 records to the funds in memory?");
    EXPECT_EQ(state().RecCount, 0);
    EXPECT_EQ(state().ItemCount, 0);
    EXPECT_EQ(state().FileChanged, 0);
}

// An import only adds: unsaved records are not erased, so the only question is the import's.
TEST_F(FundImportTest, UnsavedRecordsBringNoEraseQuestion) {
    addRecord(addFund("Alpha"), "B", "01/02/1990", 2, 10);
    state().CurFileName = "MINE.TVS";
    state().FileChanged = 1;
    EXPECT_TRUE(import(kHeader + "Alpha,B,01/15/1995,10,5,0,\r\n"));
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().text, "Add 1 records to the funds in memory?");
    EXPECT_EQ(state().RecCount, 2);
    EXPECT_EQ(state().CurFileName, "MINE.TVS");
    EXPECT_EQ(state().FileChanged, 1);
}

// Only a row with "Total" and no type or date is a totals row: a fund that is itself named
// "Total" keeps its records.
TEST_F(FundImportTest, AFundNamedTotalIsNoTotalsRow) {
    EXPECT_TRUE(import(kHeader + "Total,B,01/15/1995,10,5,0,\r\n" +
                       "Alpha,B,02/01/1995,10,5,0,\r\n" + "Total,,,10,10,,\r\n"));
    EXPECT_EQ(s().lastMessage().text, "Add 2 records to the funds in memory?");
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha", "Total"}));
}

struct BadRow {
    std::string row;
    std::string reason;
};

TEST_F(FundImportTest, EachBadRowIsNamedWithItsReason) {
    const std::string kBelowZero =
        "price, fees and cash may not be below 0, nor shares but those of S and U";
    const BadRow cases[] = {
        {"Alpha,Q,01/15/1995,10,5,0,", "type \"Q\" is not B, S, C, D, F or U"},
        {"Alpha,,01/15/1995,10,5,0,", "type \"\" is not B, S, C, D, F or U"},
        {"Alpha,Bought twice,01/15/1995,10,5,0,",
         "type \"Bought twice\" is not B, S, C, D, F or U"},
        {"Alpha,B,13/45/1995,10,5,0,", "date \"13/45/1995\" is not a date like " + tk::todayText()},
        {"Alpha,B,,10,5,0,", "date \"\" is not a date like " + tk::todayText()},
        {"Alpha,B,01/15/1995,abc,5,0,", "Price \"abc\" is not a number"},
        {"Alpha,B,01/15/1995,10,5,\"1,23\",", "Fees \"1,23\" is not a number"},
        {"Alpha,B,01/15/1995,10,5,0,1e3", "Cash \"1e3\" is not a number"},
        {"Alpha,B,01/15/1995,10,5,0,7", "type B needs a price and shares above 0 and no cash"},
        {"Alpha,B,01/15/1995,10,-5,0,", kBelowZero},
        {"Alpha,B,01/15/1995,100,1,-100.00,", kBelowZero},
        {"Alpha,D,01/15/1995,-10,2,,", kBelowZero},
        {"Alpha,S,01/15/1995,0,5,0,", "type S needs a price and shares above 0 and no cash"},
        {"Alpha,C,01/15/1995,1,,,30", "type C needs cash above 0 and no price, shares or fees"},
        {"Alpha,C,01/15/1995,,,,-30", kBelowZero},
        {"Alpha,D,01/15/1995,10,2,1,",
         "type D needs a price and shares above 0 and no fees or cash"},
        {"Alpha,U,01/15/1995,,2,,", "type U needs a price and shares above 0 and no fees or cash"},
        {"Alpha,F,01/15/1995,,1,5,", "type F needs fees above 0 and no price, shares or cash"},
        {",B,01/15/1995,10,5,0,", "no fund name"},
        {"\"The \"\"Best\"\" Fund\",B,01/15/1995,10,5,0,",
         "a fund name may not hold a double quote"},
        {"\"Two\r\nlines\",B,01/15/1995,10,5,0,",
         "a fund name may not hold a line end or a control character"},
        {"Euro \xE2\x82\xAC,B,01/15/1995,10,5,0,", "character U+20AC is not in the character set"},
        {"Alpha,B,01/15/1995,999999999,999999999,0,", "the book value is beyond the number range"},
        // An unquoted "1,250.00" is two fields, not a price of 1 and 250 shares.
        {"Alpha,B,01/15/1995,1,250.00,5,0,", "the row has 8 fields, the header 7"},
        {std::string(256, 'n') + ",B,01/15/1995,10,5,0,",
         "a fund name may not be longer than 255 characters"},
        {"Alpha,B,\"01/15/1995\"x,10,5,0,", "text follows a closing quote"},
        {"Al\"pha,B,01/15/1995,10,5,0,", "a quote stands inside a field without quotes"},
    };
    for (const BadRow& c : cases) {
        // A good row first, so the bad one stands on line 3.
        EXPECT_EQ(refused(kHeader + "Alpha,B,01/14/1995,10,5,0,\r\n" + c.row + "\r\n"),
                  "Line 3: " + c.reason)
            << c.row;
    }
}

TEST_F(FundImportTest, FilesThatAreNoTableOfRecords) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "The file is empty."},
        {"Fund,Type,Date,Price,Shares,Fees\r\nA,B,01/15/1995,1,1,0\r\n",
         "The file has no Cash column."},
        {"Fund,Type,Date,Price,Shares,Fees,Cash,date\r\n", "The file has two Date columns."},
        {kHeader + "Total,,,,,,\r\n\r\n", "The file holds no records."},
        {"Fund,\"Type\r\n", "Line 1: a quoted field is not closed"},
        {kHeader + "Alpha,B,01/15/1995,10,5,0,\r\n\"Beta,B\r\n",
         "Line 3: a quoted field is not closed"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(refused(bytes), text) << bytes;
}

TEST_F(FundImportTest, AtMostFiveFailingRowsAreNamed) {
    std::string csv = kHeader;
    for (int i = 0; i < 12; ++i)
        csv += i % 3 == 1 ? "Alpha,B,01/15/1995,10,5,0,\r\n" : "Alpha,X,01/15/1995,10,5,0,\r\n";
    const std::string bad = "type \"X\" is not B, S, C, D, F or U";
    EXPECT_EQ(refused(csv), "Line 2: " + bad + "\r\nLine 4: " + bad + "\r\nLine 5: " + bad +
                                "\r\nLine 7: " + bad + "\r\nLine 8: " + bad + "\r\nand 3 more");
}

// Each record fits the number range on its own; the sums the record display and the current
// value report make of them must too, whatever records they take.
TEST_F(FundImportTest, RecordsWhoseSumsLeaveTheNumberRangeAreRefused) {
    const std::string big = "Alpha,B,01/15/1995,900000000,1000000,0,\r\n";
    const std::string crosses = "with this record the sums of the records pass the number range";
    EXPECT_EQ(refused(kHeader + big + big), "Line 3: " + crosses);
    // Only the first row that crosses is named, among the rows bad for other reasons.
    EXPECT_EQ(refused(kHeader + big + "Alpha,X,01/15/1995,1,1,0,\r\n" + big + big),
              "Line 3: type \"X\" is not B, S, C, D, F or U\r\nLine 4: " + crosses);
    // A sale lowers the book cost, but the sum of a single fund's sales alone would not fit.
    EXPECT_EQ(refused(kHeader + big + "Beta,S,01/15/1995,900000000,1000000,0,\r\n"),
              "Line 3: " + crosses);
    // Shares are summed as well.
    const std::string shares = "Alpha,D,01/15/1995,0.0001,500000000000000,,\r\n";
    EXPECT_EQ(refused(kHeader + shares + shares), "Line 3: " + crosses);

    // The average cost per share divides the book cost by the shares left: $90,000,000,000,000
    // over 0.0011 shares is beyond the range though every sum fits. The fund's last row is
    // named.
    EXPECT_EQ(refused(kHeader + "Alpha,B,01/15/1995,90000000000000,1,,\r\n" +
                      "Beta,B,01/15/1995,1,1,,\r\n" + "Alpha,S,01/16/1995,0.0001,0.9989,,\r\n" +
                      "Beta,B,01/17/1995,1,1,,\r\n"),
              "Line 4: with this record the average cost per share passes the number range");

    // The records in memory count: one large import fits, a second one no longer does.
    ASSERT_TRUE(import(kHeader + big));
    state().FileChanged = 0;  // as after a save, so Load asks nothing before the chooser
    EXPECT_EQ(refused(kHeader + "Alpha,B,01/16/1995,1,1,0,\r\n" + big), "Line 3: " + crosses);
    EXPECT_EQ(state().RecCount, 1);
}

// A lone CR ends a row as CR LF and LF do, also when every line of the file ends so.
TEST_F(FundImportTest, RowsEndWhereTheirLinesEnd) {
    ASSERT_TRUE(import(kHeader + "Alpha,B,01/15/1995,10,5,0,\rAlpha,B,01/16/1995,10,5,0,\r\n" +
                       "Alpha,B,01/17/1995,10,5,0,\r\n"));
    EXPECT_EQ(s().lastMessage().text, "Add 3 records to the funds in memory?");

    emptyStore();
    ASSERT_TRUE(
        import("Fund,Type,Date,Price,Shares,Fees,Cash\rAlpha,B,01/15/1995,10,5,1,\r"
               "Beta,S,01/16/1995,12,2,0,\r"));
    EXPECT_EQ(records(), (std::vector<FundRecord>{record(1, "B", "01/15/1995", 10, 5, 1, 0),
                                                  record(2, "S", "01/16/1995", 12, 2, 0, 0)}));
}

// The longest name an import takes is saved and loaded back whole.
TEST_F(FundImportTest, AFundNameOf255CharactersIsTakenAndKept) {
    const std::string name(255, 'n');
    ASSERT_TRUE(import(kHeader + name + ",B,01/15/1995,10,5,0,\r\n"));
    EXPECT_EQ(fundNames(), (std::vector<std::string>{name}));
    const std::string saved = (dir_ / "LONG.TVS").string();
    ASSERT_TRUE(writeStoreToFile(saved, "LONG.TVS"));
    emptyStore();
    ASSERT_EQ(readStoreFromFile(saved, "LONG.TVS"), LoadResult::Loaded);
    EXPECT_EQ(fundNames(), (std::vector<std::string>{name}));
}

TEST_F(FundImportTest, AMissingFileIsAnImportError) {
    s().queueKey(tk::KeyEnter);
    EXPECT_FALSE(RunImportCommand((dir_ / "MISSING.CSV").string()));
    EXPECT_EQ(s().lastMessage().title, "Import Error");
    EXPECT_EQ(state().RecCount, 0);
}

TEST_F(FundImportTest, TheStoreLimitsHoldForTheWholeFile) {
    const int alpha = addFund("Alpha");
    for (int i = 0; i < 995; ++i) addRecord(alpha, "B", "01/02/1990", 1, 1);
    std::string five = kHeader;
    for (int i = 0; i < 5; ++i) five += "Alpha,B,01/15/1995,10,5,0,\r\n";
    EXPECT_EQ(refused(five + "Alpha,B,01/15/1995,10,5,0,\r\nAlpha,B,01/15/1995,10,5,0,\r\n"),
              "Line 7: Files are limited to 1000 records\r\n"
              "Line 8: Files are limited to 1000 records");
    ASSERT_TRUE(import(five));
    EXPECT_EQ(state().RecCount, 1000);

    emptyStore();
    for (int k = 1; k <= 28; ++k) addFund("Fund " + std::to_string(100 + k));
    const std::string twoNew = kHeader + "New A,B,01/15/1995,10,5,0,\r\n" +
                               "Fund 101,B,01/15/1995,10,5,0,\r\n" +
                               "New B,B,01/15/1995,10,5,0,\r\n";
    EXPECT_EQ(refused(twoNew + "New C,B,01/15/1995,10,5,0,\r\nNew A,B,01/16/1995,1,1,0,\r\n"
                               "New C,B,01/17/1995,1,1,0,\r\n"),
              "Line 5: Funds are limited to 30\r\nLine 7: Funds are limited to 30");
    ASSERT_TRUE(import(twoNew));
    EXPECT_EQ(state().ItemCount, 30);
}

TEST_F(FundImportTest, AThousandRowsIntoAnEmptyStore) {
    std::string csv = kHeader;
    for (int i = 0; i < 1000; ++i) {
        csv += "Fund " + std::to_string(i % 30) + ",B," + (i % 12 < 9 ? "0" : "") +
               std::to_string(i % 12 + 1) + "/" + std::to_string(10 + i % 18) + "/" +
               std::to_string(1990 + i % 20) + "," + std::to_string(1 + i % 50) + ".25," +
               std::to_string(i + 1) + ",1.50,\r\n";
    }
    ASSERT_TRUE(import(csv));
    EXPECT_EQ(state().RecCount, 1000);
    EXPECT_EQ(state().ItemCount, 30);
    for (int r = 2; r <= 1000; ++r)
        ASSERT_LE(tk::dateValue(state().RecText(r - 1, 1)), tk::dateValue(state().RecText(r, 1)));
}

TEST_F(FundImportTest, WhatTheRecordDisplayExportsComesBackTheSame) {
    const int a = addFund("Alpha, \x82quity");
    const int b = addFund("Beta");
    const int c = addFund("Gamma");
    const char* dates[] = {"01/02/1995", "02/03/1995", "03/04/1996", "04/05/1997"};
    for (int i = 0; i < 40; ++i) {
        const int fund = i % 3 == 0 ? a : (i % 3 == 1 ? b : c);
        const char* date = dates[i / 10];
        switch (i % 6) {
            case 0:
                addRecord(fund, "B", date, 10.1234 + i, 100.5 + i, 9.95);
                break;
            case 1:
                addRecord(fund, "S", date, 12.5, 3.25, 1);
                break;
            case 2:
                addRecord(fund, "C", date, 0, 0, 0, 31.4);
                break;
            case 3:
                addRecord(fund, "D", date, 11.0001, 0.0125);
                break;
            case 4:
                addRecord(fund, "F", date, 0, 0, 25);
                break;
            default:
                addRecord(fund, "U", date, 9.75, 2);
                break;
        }
    }
    // Amounts the screen shows rounded: a fee of 1.2345, a fee of 0.004, a cash dividend and
    // shares of 0.0001.
    addRecord(a, "B", "05/06/1997", 10.0001, 0.0001, 1.2345);
    addRecord(b, "F", "05/06/1997", 0, 0, 0.004);
    addRecord(c, "C", "05/06/1997", 0, 0, 0, 0.0001);
    const std::vector<FundRecord> original = records();
    const std::vector<std::string> funds = fundNames();
    const std::string all = writeCsv(RecordDisplayTable(31));
    const std::string beta = writeCsv(RecordDisplayTable(b));

    emptyStore();
    ASSERT_TRUE(import(all));
    EXPECT_EQ(fundNames(), funds);
    EXPECT_EQ(records(), original);

    // One fund's display brings that fund alone.
    emptyStore();
    ASSERT_TRUE(import(beta));
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Beta"}));
    std::vector<FundRecord> betaRecords;
    for (FundRecord rec : original) {
        if (rec.fundNo != money(b)) continue;
        rec.fundNo = money(1);
        betaRecords.push_back(rec);
    }
    EXPECT_EQ(records(), betaRecords);
}

// Out with Ctrl+E on the record display of all funds, edited as a spreadsheet would leave it
// (rows moved about), and back into an empty store through Load: the same records.
TEST_F(FundImportTest, ExportedWithCtrlEAndLoadedBack) {
    const int a = addFund("Alpha, Class A");
    const int b = addFund("Beta");
    for (int i = 0; i < 60; ++i)
        addRecord(i % 2 ? a : b, i % 5 == 4 ? "S" : "B",
                  "0" + std::to_string(1 + i % 9) + "/1" + std::to_string(i % 10) + "/2001",
                  3.125 + i, 1 + i % 4, i % 3);
    s().click("SortRec");
    const std::vector<FundRecord> original = records();
    display(-1);
    exporttest::WorkDir out;
    exporttest::exportOffered(s());
    EXPECT_EQ(s().lastMessage().text, "61 rows written to RECORDS.CSV");
    s().click("ExitBut");

    std::string file = out.read("RECORDS.CSV");
    const std::size_t header = file.find("\r\n") + 2;
    const std::size_t second = file.find("\r\n", header) + 2;
    // The first record moved to the end, after the totals row.
    file = file.substr(0, header) + file.substr(second) + file.substr(header, second - header);
    emptyStore();
    ASSERT_TRUE(import(file));
    EXPECT_EQ(s().lastMessage().text, "Add 60 records to the funds in memory?");
    EXPECT_EQ(fundNames(), (std::vector<std::string>{"Alpha, Class A", "Beta"}));
    EXPECT_EQ(records(), original);
}

// The example file that comes with the program goes into the sample fund file as the guide
// says: seven records, one of each type, and a new fund.
TEST_F(FundImportTest, TheExampleFileAddsToTheSample) {
    const std::string data = THRIVANE_SOURCE_DATA_DIR;
    const auto load = [&](const char* name, const char* answer) {
        s().queueClick("FileOpen", "TxtOpenFile");
        for (int i = 0; i < 20; ++i) s().queueKey(tk::KeyDelete);
        s().queueKeys(data + name);
        s().queueClick("FileOpen", "Calc");
        s().queueKeys(answer);
        s().click("Loadfile");
    };
    load("/Dtasampl.TVS", "");
    ASSERT_EQ(state().RecCount, 81);
    const std::vector<std::string> sampleFunds = fundNames();
    load("/Dtaimprt.CSV", "y");
    EXPECT_EQ(s().lastMessage().text, "Add 7 records to the funds in memory?");
    EXPECT_EQ(state().RecCount, 88);
    EXPECT_EQ(state().CurFileName, "Dtasampl.TVS");
    const std::vector<std::string> funds = fundNames();
    ASSERT_EQ(funds.size(), sampleFunds.size() + 1);
    const auto added = std::find(funds.begin(), funds.end(), "Lakeside Index Fund");
    ASSERT_NE(added, funds.end());
    const Currency lakeside = money(static_cast<double>(added - funds.begin() + 1));
    std::string types;
    for (const FundRecord& rec : records())
        if (rec.fundNo == lakeside) types += rec.typeCode;
    std::sort(types.begin(), types.end());  // two of them share a date
    EXPECT_EQ(types, "BFU");
}

TEST(FundImportNames, CsvFilesByTheirEnding) {
    for (const char* name : {"A.CSV", "a.csv", "x.Csv", "/tmp/dir.tvs/B.cSv"})
        EXPECT_TRUE(IsCsvFileName(name)) << name;
    for (const char* name : {"CSV", "a.csvx", "a.TVS", "acsv", ""})
        EXPECT_FALSE(IsCsvFileName(name)) << name;
}

}  // namespace
