// The fund file: its exact lines, loading all or nothing, safe saving, the sample file, and the
// prices file kept beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "fund_fixture.h"
#include "funds/fundfile.h"
#include "funds/fundsort.h"
#include "funds/pricefile.h"
#include "toolkit/files.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using namespace fundtest;

// The one-fund, two-record file a person on a month/day/year computer would save.
const std::string kExampleFile =
    "2,1,\"All Records\",\"31\"\r\n"
    "\"Growth Fund\",\" 1\"\r\n"
    "1,10.5,100,25,0,1075,\"B\",\"03/15/1994\"\r\n"
    "1,12,-50,25,0,-575,\"S\",\"11/02/1995\"\r\n";

// Binary mode keeps the CR and LF bytes as they are on disk, which the byte-for-byte comparisons
// depend on. A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes when the function returns, so the bytes are
// there for the load that follows.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Everything a load or a failed save may touch, to show it did not.
struct StoreSnapshot {
    std::vector<std::string> names, texts;
    std::vector<std::int64_t> numbers;
    int recCount = 0, itemCount = 0;
    bool fileChanged = false;
    FileChoice curFile;
    bool operator==(const StoreSnapshot&) const = default;

    static StoreSnapshot take(const FundSession& session) {
        const FundStore& s = session.store;
        StoreSnapshot snap{
            {}, {}, {}, s.RecCount, s.ItemCount, session.FileChanged, session.CurFile};
        for (int k = 0; k <= s.FundNames.rows(); ++k)
            for (int c = 0; c <= 1; ++c) snap.names.push_back(s.FundNames(k, c));
        for (int r = 0; r <= s.NumTable.rows(); ++r) {
            for (int c = 0; c <= 5; ++c) snap.numbers.push_back(s.NumTable(r, c).raw());
            for (int c = 0; c <= 1; ++c) snap.texts.push_back(s.RecText(r, c));
        }
        return snap;
    }
};

class FundFile : public fundtest::FundStoreFixture {
  protected:
    void SetUp() override {
        FundStoreFixture::SetUp();
        // `mkdtemp` writes the directory's final name over the six X's, so this has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/fundfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FundStoreFixture::TearDown();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Two funds, three records, a file name and unsaved changes.
    void fillStore() {
        addFund("Growth Fund");
        addFund("Bond Fund");
        addRecord(1, "B", "03/15/1994", 10.5, 100, 25);
        addRecord(2, "C", "06/30/1994", 0, 0, 0, 41.25);
        addRecord(1, "S", "11/02/1995", 12, 50, 25);
        session.CurFile.name = "KEEP.TVS";
        session.FileChanged = true;
    }

    // Two funds with a record each and no prices yet.
    void pricedStore() {
        addFund("Growth Fund");
        addFund("Bond Fund");
        addRecord(1, "B", "03/15/2019", 10.5, 100, 25);
        addRecord(2, "B", "06/30/2019", 20, 10);
    }
    static long day(const char* date) { return tk::dateValue(date); }
    void keepTwoValuations() {
        session.Prices.keep({{"Growth Fund", day("12/31/2019"), money(11.25)},
                             {"Bond Fund", day("12/31/2019"), money(19.5)},
                             {"Growth Fund", day("12/31/2020"), money(12)}});
    }

    // PLAN.TVS of pricedStore() beside a prices file of `bad` bytes, loaded into `loaded`
    // (the prices refused), which then keeps a price of its own.
    void loadOverRefusedPrices(const std::string& bad, FundSession& loaded) {
        pricedStore();
        ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
        writeBytes(path("PLAN.TVP"), bad);
        ASSERT_EQ(readStoreFromFile(loaded, fileAt(path("PLAN.TVS"))), LoadResult::Loaded);
        ASSERT_EQ(loaded.RefusedPrices, path("PLAN.TVP"));
        loaded.Prices.keep({"Growth Fund", day("12/31/2019"), money(11)});
    }

    fs::path dir_;
};

TEST_F(FundFile, TheExampleFileLoadsToItsRecordsAndSavesBackToTheSameBytes) {
    readFundFile(store(), kExampleFile);
    const FundStore& s = store();
    ASSERT_EQ(s.RecCount, 2);
    ASSERT_EQ(s.ItemCount, 1);
    EXPECT_EQ(s.FundNames(1, 0), "Growth Fund");
    EXPECT_EQ(s.FundNames(1, 1), " 1");
    EXPECT_EQ(s.FundNames(31, 0), "All Records");
    EXPECT_EQ(store().record(1), (FundRecord{money(1), money(10.5), money(100), money(25), money(0),
                                             money(1075), "B", "03/15/1994"}));
    EXPECT_EQ(store().record(2), (FundRecord{money(1), money(12), money(-50), money(25), money(0),
                                             money(-575), "S", "11/02/1995"}));
    // The records are what the entry screen would have stored for those entries.
    EXPECT_EQ(store().record(2),
              makeRecord(1, {"S", "11/02/1995", money(12), money(50), money(25), money(0)}));
    EXPECT_EQ(formatFundFile(store()), kExampleFile);
}

TEST_F(FundFile, AStoreRoundTripsThroughAFileWithEveryDigitAndByteForByte) {
    addFund("Growth, Income & Value");
    addFund("  blanks kept  ");
    addFund("Caf\x82 Fund");
    addFund("");
    const Currency maxC = Currency::fromRaw(INT64_MAX), minC = Currency::fromRaw(INT64_MIN);
    store().putRecord(1, {money(1), money(1.2345), money(0.25), money(0.0001), money(0),
                          money(-0.5), "B", "01/02/1997"});
    store().putRecord(2, {money(3), maxC, minC, money(-1234567.8901), money(99.9999), money(0), "C",
                          " 12/31/1999 "});
    store().putRecord(3, {money(4), money(0), money(-3), money(0), money(0), money(1e10), "U", ""});
    store().RecCount = 3;
    const std::vector<FundRecord> before = records();
    const std::vector<std::string> namesBefore = fundNames();
    session.FileChanged = true;

    writeBytes(path("OLD.TVS"), "an old file to be replaced\r\n");
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("OLD.TVS"))));
    EXPECT_FALSE(session.FileChanged);
    EXPECT_EQ(session.CurFile.name, "OLD.TVS");
    const std::string bytes = readBytes(path("OLD.TVS"));
    EXPECT_NE(bytes.find("\"Growth, Income & Value\",\" 1\"\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("1,1.2345,.25,.0001,0,-.5,\"B\",\"01/02/1997\"\r\n"), std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("3,922337203685477.5807,-922337203685477.5808,-1234567.8901,99.9999,0,"),
              std::string::npos)
        << bytes;

    session = FundSession{};
    ASSERT_EQ(readStoreFromFile(session, fileAt(path("OLD.TVS"))), LoadResult::Loaded);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(fundNames(), namesBefore);
    EXPECT_EQ(session.CurFile, (FileChoice{dir_.string() + "/", "OLD.TVS"}));
    EXPECT_EQ(formatFundFile(store()), bytes);
}

TEST_F(FundFile, LoadingClearsFileChangedAndKeepsRowsAboveTheNewCounts) {
    fillStore();
    session.FileChanged = true;
    writeBytes(path("ZERO.TVS"), "0,1,\"All Records\",\"31\"\r\n\"Lonely\",\" 1\"\r\n");
    // No record line is read, and the record 1 still held is not the file's: no date check.
    store().RecText(1, ColTradeDate) = "not a date";
    EXPECT_EQ(readStoreFromFile(session, fileAt(path("ZERO.TVS"))), LoadResult::Loaded);
    EXPECT_EQ(store().RecCount, 0);
    EXPECT_EQ(store().ItemCount, 1);
    EXPECT_EQ(store().FundNames(1, 0), "Lonely");
    EXPECT_EQ(store().FundNames(2, 0), "Bond Fund");
    EXPECT_EQ(store().RecText(1, ColTradeDate), "not a date");
    EXPECT_FALSE(session.FileChanged) << "the store holds what the file holds";
    EXPECT_EQ(session.CurFile.name, "ZERO.TVS");
}

TEST_F(FundFile, TheFirstDateIsCheckedAgainstTheComputersDateOrder) {
    const std::string dayFirst =
        "2,1,\"All Records\",\"31\"\n\"Fund\",\" 1\"\n"
        "1,10,5,0,0,50,\"B\",\"25/12/1996\"\n1,10,5,0,0,50,\"B\",\"bad\"\n";  // bare LF too
    writeBytes(path("DMY.TVS"), dayFirst);
    EXPECT_EQ(readStoreFromFile(session, fileAt(path("DMY.TVS"))), LoadResult::WrongDateFormat);
    // The records stay loaded; only record 1 is looked at.
    EXPECT_EQ(store().RecCount, 2);
    EXPECT_EQ(session.CurFile.name, "DMY.TVS");
    tk::setDateOrder(tk::DateOrder::DayMonthYear);
    EXPECT_EQ(readStoreFromFile(session, fileAt(path("DMY.TVS"))), LoadResult::Loaded);
}

struct BadFile {
    const char* what;
    // A `std::string` and not a `char` pointer, because some cases contain NUL bytes that would
    // cut a C string short.
    std::string bytes;
};

std::string repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// Line k must carry the number k, since a fund line whose number is out of step is refused. The
// number is padded as the file wants it, so 1 is written " 1".
std::string fundLines(int n) {
    std::string out;
    for (int k = 1; k <= n; ++k)
        out += "\"F" + std::to_string(k) + "\",\"" + fundNumText(k) + "\"\r\n";
    return out;
}

// Announces one record and one fund and lists the fund, so a case only has to append its faulty
// record line.
const std::string kCounts = "1,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n";

TEST_F(FundFile, AnythingButAFundFileWithinTheLimitsIsALoadErrorThatChangesNothing) {
    const std::string rec = "1,10,5,0,0,50,\"B\",\"01/01/1995\"\r\n";
    const BadFile cases[] = {
        {"empty file", ""},
        {"records missing", "3,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n" + rec + rec},
        {"funds missing", "0,2,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n"},
        {"record cut short", kCounts + "1,10,5,0,0\r\n"},
        {"record with an extra item", kCounts + "1,10,5,0,0,50,\"B\",\"01/01/1995\",7\r\n"},
        {"31 funds", "0,31,\"All Records\",\"31\"\r\n" + fundLines(31)},
        {"1001 records",
         "1001,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n" + repeat(rec, 1001)},
        {"negative count", "-1,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n"},
        {"fractional count", "1.5,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n" + rec},
        {"count not a number", "two,1,\"All Records\",\"31\"\r\n\"Fund\",\" 1\"\r\n" + rec},
        {"no AllFunds row", "1,1\r\n\"Fund\",\" 1\"\r\n" + rec},
        {"other AllFunds row", "1,1,\"All Funds\",\"31\"\r\n\"Fund\",\" 1\"\r\n" + rec},
        {"beyond Currency", kCounts + "1,922337203685477.5808,5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"far beyond Currency", kCounts + "1,99999999999999999999,5,0,0,0,\"B\",\"x\"\r\n"},
        {"exponent form", kCounts + "1,1E+20,5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"text for a number", kCounts + "1,\"ten\",5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"empty fund number", kCounts + ",10,5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"fund number in words", "1,1,\"All Records\",\"31\"\r\n\"Fund\",\"one\"\r\n" + rec},
        {"fund number 0", kCounts + "0,10,5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"fund number not listed", kCounts + "2,10,5,0,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"fund line out of place", "1,1,\"All Records\",\"31\"\r\n\"Fund\",\" 2\"\r\n" + rec},
        {"NUL byte", kCounts + "1,10,5,0,0,50,\"B\",\"01/01\0/1995\"\r\n"s},
        {"binary",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\n"s},
        {"cut inside a text", kCounts + "1,10,5,0,0,50,\"B\",\"01/0"},
        {"cut inside a number", kCounts + "1,10,5,0,0,10"},
        {"text left open", kCounts + "1,10,5,0,0,50,\"B\",\"01/01/1995\r\n"},
        {"text over two lines", kCounts + "1,10,5,0,0,50,\"B\",\"01/01\r\n/1995\"\r\n"},
        // A comma ending a line stands before an empty item, which is one too many here.
        {"record line ending in a comma", kCounts + "1,10,5,0,\r\n0,50,\"B\",\"01/01/1995\"\r\n"},
        {"an item too few, then the end", kCounts + "1,10,5,0,50,\"B\",\"01/01/1995\"\r\n"},
        {"net worth file", "2,1\r\n\"House\",\"150000\",\"Mortgage\",\"90000\"\r\n"},
    };
    fillStore();
    const StoreSnapshot before = StoreSnapshot::take(session);
    for (const BadFile& t : cases) {
        SCOPED_TRACE(t.what);
        writeBytes(path("BAD.TVS"), t.bytes);
        EXPECT_THROW(readFundFile(store(), t.bytes), Failure);
        EXPECT_EQ(readStoreFromFile(session, fileAt(path("BAD.TVS"))), LoadResult::Failed);
        EXPECT_TRUE(StoreSnapshot::take(session) == before);
    }
    EXPECT_EQ(readStoreFromFile(session, fileAt(path("NOSUCH.TVS"))), LoadResult::Failed);
    EXPECT_EQ(readStoreFromFile(session, fileAt(dir_.string())), LoadResult::Failed);
    EXPECT_TRUE(StoreSnapshot::take(session) == before);
}

// Files another program may write: their items as any delimited text may hold them. Each
// holds the example's records, and saving writes them back in the system's own form.
TEST_F(FundFile, ItemsWrittenAsDelimitedTextReadsThemLoad) {
    const std::pair<const char*, std::string> cases[] = {
        {"texts without quotes",
         "2,1,All Records,31\r\nGrowth Fund, 1\r\n1,10.5,100,25,0,1075,B,03/15/1994\r\n"
         "1,12,-50,25,0,-575,S,11/02/1995\r\n"},
        {"fund number without its blank",
         "2,1,\"All Records\",\"31\"\r\n\"Growth Fund\",\"1\"\r\n"
         "1,10.5,100,25,0,1075,\"B\",\"03/15/1994\"\r\n"
         "1,12,-50,25,0,-575,\"S\",\"11/02/1995\"\r\n"},
        {"empty number items",
         "2,1,\"All Records\",\"31\"\r\n\"Growth Fund\",\" 1\"\r\n"
         "1,10.5,100,25,,1075,\"B\",\"03/15/1994\"\r\n1,12,-50,25,,-575,\"S\",\"11/02/1995\"\r\n"},
        {"records over two lines",
         "2,1,\"All Records\",\"31\"\r\n\"Growth Fund\",\" 1\"\r\n"
         "1,10.5,100,25\r\n0,1075,\"B\",\"03/15/1994\"\r\n"
         "1,12,-50,25,0,-575\n\"S\",\"11/02/1995\"\r\n"},
        {"a bare CR between items, a blank line between records",
         "2,1,\"All Records\",\"31\"\r\n\"Growth Fund\",\" 1\"\r\n"
         "1,10.5,100,25,0,1075,\"B\"\r\"03/15/1994\"\r\n\r\n"
         "1,12,-50,25,0,-575,\"S\",\"11/02/1995\"\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        session = FundSession{};
        writeBytes(path("OTHER.TVS"), bytes);
        ASSERT_EQ(readStoreFromFile(session, fileAt(path("OTHER.TVS"))), LoadResult::Loaded);
        EXPECT_EQ(store().RecCount, 2);
        EXPECT_EQ(store().FundNames(1, ColFundNumText), " 1");
        EXPECT_EQ(store().record(2), (FundRecord{money(1), money(12), money(-50), money(25),
                                                 money(0), money(-575), "S", "11/02/1995"}));
        EXPECT_EQ(formatFundFile(store()), kExampleFile);
    }
}

TEST_F(FundFile, TheLimitsThemselvesLoad) {
    const std::string rec = "30,10,5,0,0,50,\"B\",\"01/01/1995\"\r\n";
    const std::string file =
        "1000,30,\"All Records\",\"31\"\r\n" + fundLines(30) + repeat(rec, 1000);
    readFundFile(store(), file);
    EXPECT_EQ(store().RecCount, 1000);
    EXPECT_EQ(store().ItemCount, 30);
    EXPECT_EQ(store().NumTable(1000, ColFundNo), Currency::fromInt(30));
    EXPECT_EQ(formatFundFile(store()), file);
}

TEST_F(FundFile, AFailedSaveKeepsTheOldFileTheFileNameAndTheChangedFlag) {
    fillStore();
    const std::string blocker = path("notadir");
    writeBytes(blocker, "a file where a directory should be");
    EXPECT_FALSE(writeStoreToFile(session, fileAt(path("missing/DATA.TVS"))));
    EXPECT_FALSE(writeStoreToFile(session, fileAt(blocker + "/DATA.TVS")));
    EXPECT_EQ(readBytes(blocker), "a file where a directory should be");
    EXPECT_EQ(session.CurFile.name, "KEEP.TVS");
    EXPECT_TRUE(session.FileChanged);

    // A text the file could not give back is refused before the old file is touched.
    writeBytes(path("DATA.TVS"), kExampleFile);
    store().FundNames(2, 0) = "The \"Best\" Fund";
    EXPECT_FALSE(writeStoreToFile(session, fileAt(path("DATA.TVS"))));
    EXPECT_EQ(readBytes(path("DATA.TVS")), kExampleFile);
    EXPECT_EQ(session.CurFile.name, "KEEP.TVS");
    EXPECT_TRUE(session.FileChanged);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"DATA.TVS", "notadir"}));
}

TEST_F(FundFile, LoadCommandShowsLoadErrorOrTheDateWarningAndClearsTheTotals) {
    StoreSession run;
    fillStore();
    const StoreSnapshot before = StoreSnapshot::take(session);
    writeBytes(path("CUT.TVS"), kExampleFile.substr(0, kExampleFile.size() - 20));
    session.FundTotals(1, 2) = money(8);
    const tk::MessageRecord& error = run.answered([this] {
        RunLoadCommand(session, {dir_.string() + "/", "CUT.TVS"});
    });
    EXPECT_EQ(error.text, "File not found. Check Filename and/or Directory. ");
    EXPECT_EQ(error.title, "Load Error");
    EXPECT_EQ(error.kind, tk::MbOk);
    EXPECT_TRUE(StoreSnapshot::take(session) == before);
    EXPECT_EQ(session.FundTotals(1, 2), Currency());

    std::string dayFirst = kExampleFile;
    dayFirst.replace(dayFirst.find("03/15/1994"), 10, "15.03.1994");
    writeBytes(path("DMY.TVS"), dayFirst);
    const tk::MessageRecord& warning = run.answered([this] {
        RunLoadCommand(session, {dir_.string() + "/", "DMY.TVS"});
    });
    EXPECT_EQ(warning.text,
              "File loaded has wrong date format. Correct Records to Date format shown.");
    EXPECT_EQ(warning.title, "Warning");
    EXPECT_EQ(store().RecCount, 2);
    EXPECT_EQ(session.CurFile.name, "DMY.TVS");

    // An empty path reads nothing and shows nothing.
    RunLoadCommand(session, {});
    EXPECT_EQ(session.CurFile.name, "DMY.TVS");
}

TEST_F(FundFile, SaveCommandRefusesAnEmptyStoreAndNamesTheFileThatFailed) {
    StoreSession run;
    const tk::MessageRecord& none = run.answered([this] { EXPECT_TRUE(NoRecordsToSave(store())); });
    EXPECT_EQ(none.text, "No Records to Save");
    EXPECT_EQ(none.title, "Help");

    fillStore();
    EXPECT_FALSE(NoRecordsToSave(store()));
    const tk::MessageRecord& bad = run.answered([this] {
        RunSaveCommand(session, {dir_.string() + "/nodir/", "MY.TVS"});
    });
    EXPECT_EQ(bad.text, "MY.TVS Bad Filename, must be in form MYFILE.TVS");
    EXPECT_EQ(bad.title, "Save Error");
    EXPECT_TRUE(session.FileChanged);
    EXPECT_EQ(session.CurFile.name, "KEEP.TVS");

    RunSaveCommand(session, {dir_.string() + "/", ""});  // nothing chosen: nothing written
    EXPECT_FALSE(fs::exists(dir_ / "KEEP.TVS"));
    RunSaveCommand(session, {dir_.string() + "/", "MY.TVS"});
    EXPECT_FALSE(session.FileChanged);
    EXPECT_EQ(session.CurFile.name, "MY.TVS");
    EXPECT_EQ(readBytes(dir_ / "MY.TVS"), formatFundFile(store()));
    EXPECT_EQ(run.session.messages().size(), 2u);
}

// A store whose file would pass the load's 8 MB (two names of 5 MB, as an import once let in)
// is refused as a bad save: written, it could never be read back.
TEST_F(FundFile, SaveRefusesAFileTheLoadWouldRefuse) {
    StoreSession run;
    fillStore();
    writeBytes(path("BIG.TVS"), kExampleFile);
    const std::string fiveMegabytes(5 * 1024 * 1024, 'n');
    store().FundNames(1, 0) = fiveMegabytes;
    store().FundNames(2, 0) = fiveMegabytes;
    const tk::MessageRecord& refused = run.answered([this] {
        RunSaveCommand(session, {dir_.string() + "/", "BIG.TVS"});
    });
    EXPECT_EQ(refused.title, "Save Error");
    EXPECT_EQ(readBytes(dir_ / "BIG.TVS"), kExampleFile);
    EXPECT_EQ(session.CurFile.name, "KEEP.TVS");
    EXPECT_TRUE(session.FileChanged);

    // Just under the cap the file is written and loads back.
    const std::size_t rest = formatFundFile(store()).size() - 2 * fiveMegabytes.size();
    store().FundNames(2, 0) = std::string(8 * 1024 * 1024 - rest - fiveMegabytes.size(), 'm');
    ASSERT_EQ(formatFundFile(store()).size(), 8u * 1024 * 1024);
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("BIG.TVS"))));
    EXPECT_EQ(readStoreFromFile(session, fileAt(path("BIG.TVS"))), LoadResult::Loaded);
    EXPECT_EQ(store().FundNames(1, 0), fiveMegabytes);
}

// A save clears the temporaries that killed saves of that file left, once they are old enough
// not to be another instance's save in progress.
TEST_F(FundFile, ASaveClearsOldTemporariesOfItsFile) {
    fillStore();
    const auto age = [this](const std::string& name, std::chrono::minutes minutes) {
        writeBytes(path(name), "half a file");
        fs::last_write_time(path(name), fs::file_time_type::clock::now() - minutes);
    };
    age(".MY.TVS.thrivane-a1B2c3", std::chrono::minutes(11));
    age(".MY.TVS.thrivane-Q9w8E7", std::chrono::minutes(2));
    age(".OTHER.TVS.thrivane-a1B2c3", std::chrono::minutes(11));
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("MY.TVS"))));
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{".MY.TVS.thrivane-Q9w8E7", ".OTHER.TVS.thrivane-a1B2c3",
                                           "MY.TVS"}));
}

// ---- the sample portfolio shipped with the program ----

std::string mdy(int y, int m, int d) {
    char text[16];
    // The remainders limit how many digits each part can print, so the text and its closing zero
    // fit the 16 bytes. The month comes first whatever date order is set.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", m % 100, d % 100, y % 10000);
    return text;
}

// Rounds to the decimals the scale stands for: 100 keeps two and 1000 keeps three, so 444.4444 at
// 1000 becomes 444.444.
Currency places(double v, double scale) {
    return money(std::round(v * scale) / scale);
}

// One fund's price path: steady growth with a monthly swing, in plain arithmetic only, so
// the figures are the same on every machine.
struct SampleFund {
    const char* name;
    double startPrice;
    double yearlyGrowth;
    // The running number of shares, kept up by `sampleRecord`. Dividends and unit fees are worked
    // out from it, so the order of the calls for one fund changes the figures.
    Currency held;
    // Growth is linear, not compounded, and counted from January 1994. A start of 11.20 with 0.09
    // a year gives in March 1994: 11.20 x (1 + 0.09 x 2/12) x 0.99 = 11.254, stored as 11.25.
    Currency priceOn(int y, int m) const {
        static const double swing[12] = {1.00, 1.02, 0.99, 1.01, 1.03, 0.98,
                                         1.00, 0.97, 1.02, 1.04, 0.99, 1.01};
        const double years = (y - 1994) + (m - 1) / 12.0;
        return places(startPrice * (1 + yearlyGrowth * years) * swing[m - 1], 100);
    }
};

// Adds one record as the entry screen would store it and keeps the fund's holding.
void sampleRecord(FundStore& st, int k, SampleFund& f, const char* code, int y, int m, int d,
                  Currency price, Currency shares, Currency fees, Currency cash) {
    const RecordEntryValues entry{code, mdy(y, m, d), price, shares, fees, cash};
    ASSERT_TRUE(entriesAccepted(entry)) << code << " " << entry.tradeDate;
    const FundRecord rec = makeRecord(k, entry);
    st.putRecord(++st.RecCount, rec);
    f.held += rec.shares;
}

void buy(FundStore& st, int k, SampleFund& f, int y, int m, int d, double amount, double fees) {
    const Currency price = f.priceOn(y, m);
    sampleRecord(st, k, f, "B", y, m, d, price, places(amount / price.toDouble(), 1000),
                 money(fees), {});
}
void sell(FundStore& st, int k, SampleFund& f, int y, int m, int d, double shares, double fees) {
    sampleRecord(st, k, f, "S", y, m, d, f.priceOn(y, m), money(shares), money(fees), {});
}
void dividendShares(FundStore& st, int k, SampleFund& f, int y, int m, int d, double yield) {
    sampleRecord(st, k, f, "D", y, m, d, f.priceOn(y, m), places(f.held.toDouble() * yield, 1000),
                 {}, {});
}
void unitFee(FundStore& st, int k, SampleFund& f, int y, int m, int d, double rate) {
    sampleRecord(st, k, f, "U", y, m, d, f.priceOn(y, m), places(f.held.toDouble() * rate, 1000),
                 {}, {});
}
void cashDividend(FundStore& st, int k, SampleFund& f, int y, int m, int d, double perShare) {
    sampleRecord(st, k, f, "C", y, m, d, {}, {}, {}, places(f.held.toDouble() * perShare, 100));
}
void feeCash(FundStore& st, int k, SampleFund& f, int y, int m, int d, double fee) {
    sampleRecord(st, k, f, "F", y, m, d, {}, {}, money(fee), {});
}

// Six years of a personal portfolio: two equity mutual funds, a bond fund, a balanced fund
// and a utility's shares, bought, topped up, paying dividends and fees, partly sold.
void buildSamplePortfolio(FundSession& session) {
    FundStore& st = session.store;
    SampleFund growth{"Northern Growth Fund", 11.20, 0.09, {}};
    SampleFund pacific{"Pacific Rim Equity", 8.45, 0.04, {}};
    SampleFund bond{"Canadian Bond Fund", 10.00, 0.01, {}};
    SampleFund utility{"Harbour Utilities, Inc.", 24.50, 0.06, {}};
    SampleFund balanced{"Summit Balanced Fund", 15.75, 0.06, {}};
    for (SampleFund* f : {&growth, &pacific, &bond, &utility, &balanced}) st.addFund(f->name);

    // Each year's events in date order, so every dividend and fee is worked on the holding
    // of its day.
    for (int y = 1994; y <= 1999; ++y) {
        if (y == 1994) {
            buy(st, 3, bond, y, 1, 20, 10000, 0);
            sampleRecord(st, 4, utility, "B", y, 2, 7, utility.priceOn(y, 2), money(200), money(45),
                         {});
            buy(st, 1, growth, y, 3, 15, 5000, 0);
            buy(st, 2, pacific, y, 5, 2, 5000, 100);
        } else {
            buy(st, 1, growth, y, 2, 10, 2000, 0);
        }
        if (y == 1998) buy(st, 5, balanced, y, 1, 15, 1500, 0);
        if (y > 1994) feeCash(st, 3, bond, y, 3, 31, 35);
        cashDividend(st, 4, utility, y, 3, 31, 0.42);
        if (y == 1996) buy(st, 2, pacific, y, 4, 18, 3000, 60);
        unitFee(st, 1, growth, y, 6, 30, 0.0125);
        unitFee(st, 2, pacific, y, 6, 30, 0.019);
        cashDividend(st, 3, bond, y, 6, 30, 0.325);
        if (y >= 1996) unitFee(st, 5, balanced, y, 6, 30, 0.0175);
        if (y == 1997) buy(st, 3, bond, y, 7, 11, 4000, 0);
        if (y == 1996)
            sampleRecord(st, 4, utility, "B", y, 8, 22, utility.priceOn(y, 8), money(100),
                         money(39.95), {});
        if (y == 1998) sell(st, 1, growth, y, 9, 8, 400, 0);
        if (y == 1995) buy(st, 5, balanced, y, 9, 12, 6000, 0);
        cashDividend(st, 4, utility, y, 9, 30, 0.42);
        if (y == 1997 || y == 1999) feeCash(st, 5, balanced, y, 10, 1, 25);
        if (y == 1997) sell(st, 2, pacific, y, 10, 27, 500, 0);
        if (y == 1999) sell(st, 4, utility, y, 11, 16, 150, 45);
        dividendShares(st, 2, pacific, y, 12, 15, 0.02);
        if (y >= 1995) dividendShares(st, 5, balanced, y, 12, 18, 0.028);
        dividendShares(st, 1, growth, y, 12, 20, 0.035);
        cashDividend(st, 3, bond, y, 12, 31, 0.325);
    }
    // Stored as a person would leave it after the fund menu's sort.
    ASSERT_EQ(SortFundStore(session), SortResult::Sorted);
}

// Points into the source tree and not the test's temporary directory, so regenerating overwrites
// the sample file itself.
const std::string kSamplePath = std::string(THRIVANE_SOURCE_DATA_DIR) + "/Dtasampl.TVS";

TEST_F(FundFile, TheSampleFileIsExactlyWhatSaveWritesForTheSamplePortfolio) {
    buildSamplePortfolio(session);
    if (std::getenv("THRIVANE_REGEN_SAMPLE") != nullptr) {
        ASSERT_TRUE(writeStoreToFile(session, fileAt(kSamplePath)));
    }
    EXPECT_EQ(formatFundFile(store()), readBytes(kSamplePath))
        << "regenerate with THRIVANE_REGEN_SAMPLE=1";
}

TEST_F(FundFile, TheSampleFileLoadsWithRightFieldsAndSavesBackToTheSameBytes) {
    ASSERT_EQ(readStoreFromFile(session, fileAt(kSamplePath)), LoadResult::Loaded);
    const FundStore& s = store();
    EXPECT_GE(s.ItemCount, 4);
    EXPECT_LE(s.ItemCount, 6);
    EXPECT_GE(s.RecCount, 50);
    EXPECT_LE(s.RecCount, 100);
    EXPECT_EQ(store().firstEmptyFund(), 0);
    std::set<std::string> codes;
    long lastDay = 0;
    for (int r = 1; r <= s.RecCount; ++r) {
        const FundRecord rec = store().record(r);
        SCOPED_TRACE("record " + std::to_string(r) + " " + rec.typeCode + " " + rec.tradeDate);
        codes.insert(rec.typeCode);
        const Currency typedShares = rec.shares < Currency() ? -rec.shares : rec.shares;
        const RecordEntryValues typed{rec.typeCode, rec.tradeDate, rec.sharePrice,
                                      typedShares,  rec.fees,      rec.cashDiv};
        EXPECT_TRUE(entriesAccepted(typed));
        const int fundNo = static_cast<int>(rec.fundNo.raw() / Currency::kScale);
        EXPECT_EQ(makeRecord(fundNo, typed), rec);
        ASSERT_EQ(rec.tradeDate.size(), 10u);
        EXPECT_EQ(rec.tradeDate[2], '/');
        EXPECT_EQ(rec.tradeDate[5], '/');
        const long day = tk::dateValue(rec.tradeDate);
        EXPECT_GE(day, lastDay);
        lastDay = day;
    }
    EXPECT_EQ(codes, (std::set<std::string>{"B", "C", "D", "F", "S", "U"}));
    EXPECT_EQ(formatFundFile(store()), readBytes(kSamplePath));
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("COPY.TVS"))));
    EXPECT_EQ(readBytes(path("COPY.TVS")), readBytes(kSamplePath));
}

TEST_F(FundFile, KeptPricesAreSavedBesideTheFundFileAndReadBackWithIt) {
    pricedStore();
    // The fund file of the same records with no prices, to compare with.
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("BARE.TVS"))));
    EXPECT_FALSE(fs::exists(path("BARE.TVP")));  // no prices: no prices file

    keepTwoValuations();
    session.FileChanged = true;
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    EXPECT_FALSE(session.FileChanged);
    EXPECT_EQ(readBytes(path("PLAN.TVS")), readBytes(path("BARE.TVS")));
    EXPECT_EQ(readBytes(path("PLAN.TVP")),
              "Date,Fund,Price\r\n"
              "2019-12-31,Bond Fund,19.50\r\n"
              "2019-12-31,Growth Fund,11.25\r\n"
              "2020-12-31,Growth Fund,12.00\r\n");

    FundSession loaded;
    loaded.Prices.keep({"Other Fund", day("01/02/2019"), money(3)});  // replaced, not merged
    std::string fault = "stale";
    ASSERT_EQ(readStoreFromFile(loaded, fileAt(path("PLAN.TVS")), &fault), LoadResult::Loaded);
    EXPECT_EQ(fault, "");
    EXPECT_TRUE(loaded.Prices == session.Prices);
    EXPECT_FALSE(loaded.FileChanged);
}

TEST_F(FundFile, AMissingOrBadPricesFileLeavesNoPricesAndTheRecordsLoad) {
    pricedStore();
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    struct Case {
        const char* what;
        const char* prices;  // nullptr: no prices file
        const char* fault;
    };
    const Case cases[] = {
        {"missing", nullptr, ""},
        {"a price that is no number", "Date,Fund,Price\r\n2019-12-31,Bond Fund,abc\r\n",
         "Line 2 of the prices file: \"abc\" is not a price above 0."},
        {"no header", "2019-12-31,Bond Fund,19.50\r\n",
         "Line 1 of the prices file: it is not the header Date,Fund,Price."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path("PLAN.TVP"));
        if (c.prices) writeBytes(path("PLAN.TVP"), c.prices);
        FundSession loaded;
        loaded.Prices.keep({"Growth Fund", day("12/31/2019"), money(11)});
        std::string fault;
        EXPECT_EQ(readStoreFromFile(loaded, fileAt(path("PLAN.TVS")), &fault), LoadResult::Loaded);
        EXPECT_EQ(fault, c.fault);
        EXPECT_TRUE(loaded.Prices.empty());
        EXPECT_EQ(loaded.store.RecCount, 2);
        EXPECT_EQ(loaded.CurFile.name, "PLAN.TVS");
    }

    // The Load command tells which line is bad, and the records are there all the same.
    StoreSession run;
    const tk::MessageRecord& message =
        run.answered([this] { RunLoadCommand(session, fileAt(path("PLAN.TVS"))); });
    EXPECT_EQ(message.title, "Load Error");
    EXPECT_EQ(message.text,
              "Line 1 of the prices file: it is not the header Date,Fund,Price.\r\n"
              "The records are loaded without the kept prices; a save keeps that prices file "
              "beside the\r\nnew one, its name ending in .bad.");
    EXPECT_EQ(session.store.RecCount, 2);
}

// A prices file the load refused may be mended by hand: each save over it keeps a copy under a
// name of its own first, never replacing one kept before.
TEST_F(FundFile, ASaveOverARefusedPricesFileKeepsACopyOfItFirst) {
    pricedStore();
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    const std::string bad[] = {"Date,Fund,Price\r\n2019-12-31,Bond Fund,abc\r\n",
                               "2019-12-31,Bond Fund,19.50\r\n"};
    for (const std::string& bytes : bad) {
        writeBytes(path("PLAN.TVP"), bytes);
        FundSession loaded;
        ASSERT_EQ(readStoreFromFile(loaded, fileAt(path("PLAN.TVS"))), LoadResult::Loaded);
        loaded.Prices.keep({"Growth Fund", day("12/31/2019"), money(11)});
        ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
        EXPECT_EQ(readBytes(path("PLAN.TVP")),
                  "Date,Fund,Price\r\n2019-12-31,Growth Fund,11.00\r\n");
        // The file it writes is its own: a second save keeps no other copy.
        ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
    }
    EXPECT_EQ(readBytes(path("PLAN.TVP.bad")), bad[0]);
    EXPECT_EQ(readBytes(path("PLAN.TVP.bad2")), bad[1]);
    EXPECT_FALSE(fs::exists(path("PLAN.TVP.bad3")));
}

TEST_F(FundFile, SavingNoPricesOverAnOldPricesFileEmptiesIt) {
    pricedStore();
    // Prices of a file saved there before must not come back with these records.
    writeBytes(path("PLAN.TVP"), "Date,Fund,Price\r\n2019-12-31,Growth Fund,99.00\r\n");
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP")), "Date,Fund,Price\r\n");
}

// The prices are written before the fund file: when the fund file then cannot be written, the
// prices file is what it was before the save, or is not there when there was none.
TEST_F(FundFile, AFundFileThatCannotBeWrittenLeavesThePricesFileAsItWas) {
    const char* const before[] = {"Date,Fund,Price\r\n2019-12-31,Growth Fund,99.00\r\n", nullptr};
    pricedStore();
    keepTwoValuations();
    for (const char* old : before) {
        SCOPED_TRACE(old ? "an old prices file" : "no prices file");
        fs::remove_all(path("PLAN.TVS"));
        fs::remove(path("PLAN.TVP"));
        if (old) writeBytes(path("PLAN.TVP"), old);
        fs::create_directory(path("PLAN.TVS"));  // in the way of the fund file
        EXPECT_FALSE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
        if (old)
            EXPECT_EQ(readBytes(path("PLAN.TVP")), old);
        else
            EXPECT_FALSE(fs::exists(path("PLAN.TVP")));
    }
}

// A save under another name leaves the refused prices file alone, so a later save over it
// still keeps its copy first.
TEST_F(FundFile, ARefusedPricesFileIsKeptEvenAfterASaveElsewhere) {
    const std::string bad = "Date,Fund,Price\r\n2019-12-31,Bond Fund,abc\r\n";
    FundSession loaded;
    ASSERT_NO_FATAL_FAILURE(loadOverRefusedPrices(bad, loaded));
    ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("OTHER.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP")), bad);
    EXPECT_FALSE(fs::exists(path("PLAN.TVP.bad")));
    ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP.bad")), bad);
    EXPECT_EQ(readBytes(path("PLAN.TVP")), "Date,Fund,Price\r\n2019-12-31,Growth Fund,11.00\r\n");
}

// A save over a refused prices file whose fund file then fails puts the refused file back, and
// the copy it kept is the only one: the next save keeps no copy of a file it wrote itself.
TEST_F(FundFile, AFailedSaveOverARefusedPricesFilePutsItBackAndKeepsOneCopy) {
    const std::string bad = "Date,Fund,Price\r\n2019-12-31,Bond Fund,abc\r\n";
    FundSession loaded;
    ASSERT_NO_FATAL_FAILURE(loadOverRefusedPrices(bad, loaded));
    fs::remove(path("PLAN.TVS"));
    fs::create_directory(path("PLAN.TVS"));  // in the way of the fund file
    EXPECT_FALSE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP")), bad);
    EXPECT_EQ(readBytes(path("PLAN.TVP.bad")), bad);

    fs::remove(path("PLAN.TVS"));
    ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP")), "Date,Fund,Price\r\n2019-12-31,Growth Fund,11.00\r\n");
    ASSERT_TRUE(writeStoreToFile(loaded, fileAt(path("PLAN.TVS"))));
    EXPECT_FALSE(fs::exists(path("PLAN.TVP.bad2")));
}

// A copy of the refused file cut short, as a full disk cuts it, is no copy: none is left
// behind under any name, and nothing is written over the refused file.
TEST_F(FundFile, ARefusedPricesFileThatCannotBeCopiedStopsTheSaveAndLeavesNoPartCopies) {
    const std::string bad = "Date,Fund,Price\r\n" + std::string(300, 'x') + "\r\n";
    FundSession loaded;
    ASSERT_NO_FATAL_FAILURE(loadOverRefusedPrices(bad, loaded));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeStoreToFile(loaded, fileAt(path("PLAN.TVS")));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path("PLAN.TVP")), bad);
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"PLAN.TVP", "PLAN.TVS"}));
}

TEST_F(FundFile, APricesFileThatCannotBeWrittenLeavesTheFundFileAsItWas) {
    pricedStore();
    writeBytes(path("PLAN.TVS"), "the old file\r\n");
    fs::create_directory(path("PLAN.TVP"));  // in the way of the prices file
    keepTwoValuations();
    session.FileChanged = true;
    EXPECT_FALSE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVS")), "the old file\r\n");
    EXPECT_TRUE(session.FileChanged);
}

}  // namespace
