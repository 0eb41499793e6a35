// The prices kept with a fund file: saved beside it and read back with it, a missing or bad
// prices file, and the fund file's bytes untouched by them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fund_fixture.h"
#include "funds/fundfile.h"
#include "funds/pricefile.h"

namespace fs = std::filesystem;

namespace {

using namespace fundtest;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class KeptPrices : public FundStoreFixture {
  protected:
    void SetUp() override {
        FundStoreFixture::SetUp();
        char pattern[] = "/tmp/keptprices-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        addFund("Growth Fund");
        addFund("Bond Fund");
        addRecord(1, "B", "03/15/2019", 10.5, 100, 25);
        addRecord(2, "B", "06/30/2019", 20, 10);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FundStoreFixture::TearDown();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static long day(const char* date) { return tk::dateValue(date); }
    void keepTwoValuations() {
        session.Prices.keep({{"Growth Fund", day("12/31/2019"), money(11.25)},
                             {"Bond Fund", day("12/31/2019"), money(19.5)},
                             {"Growth Fund", day("12/31/2020"), money(12)}});
    }

    fs::path dir_;
};

TEST_F(KeptPrices, ASaveWritesThemBesideTheFundFileAndALoadReadsThemBack) {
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

TEST_F(KeptPrices, AMissingOrBadPricesFileLeavesNoPricesAndTheRecordsLoad) {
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
              "The records are loaded without the kept prices; saving the file "
              "replaces that prices file.");
    EXPECT_EQ(session.store.RecCount, 2);
}

TEST_F(KeptPrices, SavingNoPricesOverAnOldPricesFileEmptiesIt) {
    // Prices of a file saved there before must not come back with these records.
    writeBytes(path("PLAN.TVP"), "Date,Fund,Price\r\n2019-12-31,Growth Fund,99.00\r\n");
    ASSERT_TRUE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVP")), "Date,Fund,Price\r\n");
}

TEST_F(KeptPrices, APricesFileThatCannotBeWrittenLeavesTheFundFileAsItWas) {
    writeBytes(path("PLAN.TVS"), "the old file\r\n");
    fs::create_directory(path("PLAN.TVP"));  // in the way of the prices file
    keepTwoValuations();
    session.FileChanged = true;
    EXPECT_FALSE(writeStoreToFile(session, fileAt(path("PLAN.TVS"))));
    EXPECT_EQ(readBytes(path("PLAN.TVS")), "the old file\r\n");
    EXPECT_TRUE(session.FileChanged);
}

}  // namespace
