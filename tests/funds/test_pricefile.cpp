// The prices file: its name beside the fund file, its bytes, a save and load that keeps every
// price, the lines it refuses, a missing file and the cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "funds/pricefile.h"
#include "toolkit/failure.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;

constexpr long kJan2_2020 = 43832;  // 2020-01-02 as tk::dateValue counts

TEST(PriceFilePath, TakesTheFundFilesNameAndTheExtensionTvp) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/PLAN.TVS", "/home/ann/PLAN.TVP"},
        {"plan.tvs", "plan.tvp"},
        {"Plan.Tvs", "Plan.TVP"},
        {"/data/v1.2/PLAN", "/data/v1.2/PLAN.TVP"},
        {"/data/.hidden", "/data/.hidden.TVP"},
        {"A.B.TVS", "A.B.TVP"},
    };
    for (const auto& [fundFile, priceFile] : cases)
        EXPECT_EQ(priceFilePath(fundFile), priceFile) << fundFile;
}

TEST(IsoDate, WritesAndReadsRealDatesOnly) {
    EXPECT_EQ(isoDate(kJan2_2020), "2020-01-02");
    EXPECT_EQ(isoDate(2), "1900-01-01");
    EXPECT_EQ(dayOfIsoDate("2020-01-02"), kJan2_2020);
    EXPECT_EQ(dayOfIsoDate("2020-02-29"), kJan2_2020 + 58);
    for (const char* bad : {"2021-02-29", "2020-13-01", "2020-00-10", "2020-1-02", "20200102",
                            "2020/01/02", "01/02/2020", "2020-01-02 ", "", "2020-01-0x"})
        EXPECT_EQ(dayOfIsoDate(bad), std::nullopt) << bad;
}

TEST(PriceFile, BytesAreCsvByDayThenFund) {
    PriceHistory history;
    history.keep({{"Zeta, \"Z\" Fund", kJan2_2020, money(12.3456)},
                  {"Alpha", kJan2_2020 + 1, money(10)},
                  {"Beta", kJan2_2020, money(7.5)}});
    EXPECT_EQ(formatPriceFile(history),
              "Date,Fund,Price\r\n"
              "2020-01-02,Beta,7.50\r\n"
              "2020-01-02,\"Zeta, \"\"Z\"\" Fund\",12.3456\r\n"
              "2020-01-03,Alpha,10.00\r\n");
    EXPECT_EQ(formatPriceFile(PriceHistory{}), "Date,Fund,Price\r\n");
}

TEST(PriceFile, ReadsBackWhatItWrote) {
    PriceHistory history;
    // Names with a comma, a quote, a code page character (0x81 is u with two dots) and blanks.
    history.keep({{"M\x81nchen Fund", 1, money(0.0001)},
                  {"Comma, Inc.", 40000, money(922337203685.4775)},
                  {"\"Quoted\"", 40000, money(1)},
                  {"  Spaced  ", 50000, money(3.1)},
                  {"", 45000, money(2)}});
    EXPECT_EQ(readPriceFile(formatPriceFile(history)), history);
}

TEST(PriceFile, ToleratesWhatEditorsDo) {
    // A byte-order mark, LF line ends, a blank line, no end on the last line, a "$" price.
    const PriceHistory history = readPriceFile(
        "\xEF\xBB\xBF"
        "Date,Fund,Price\n2020-01-02,Growth,10.5\n\n2020-01-03,Growth,\"$1,234.50\"");
    EXPECT_EQ(history.size(), 2u);
    ASSERT_EQ(history.pricesOf("Growth").size(), 2u);
    EXPECT_EQ(history.pricesOf("Growth")[1].price, money(1234.5));
}

TEST(PriceFile, RefusesABadFileNamingItsLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;
    };
    const std::string head = "Date,Fund,Price\r\n2020-01-02,Growth,10\r\n";
    const Case cases[] = {
        {"empty", "", "Line 1 "},
        {"no header", "2020-01-02,Growth,10\r\n", "Line 1 "},
        {"another header", "Day,Fund,Price\r\n", "Line 1 "},
        {"two fields", head + "2020-01-03,Growth\r\n", "Line 3 "},
        {"four fields", head + "2020-01-03,Growth,10,1\r\n", "Line 3 "},
        {"a date in another form", head + "01/03/2020,Growth,10\r\n", "Line 3 "},
        {"no such day", head + "2020-02-30,Growth,10\r\n", "Line 3 "},
        {"a zero price", head + "2020-01-03,Growth,0\r\n", "Line 3 "},
        {"an empty price", head + "2020-01-03,Growth,\r\n", "Line 3 "},
        {"a negative price", head + "2020-01-03,Growth,-1\r\n", "Line 3 "},
        {"a price that is text", head + "2020-01-03,Growth,ten\r\n", "Line 3 "},
        {"a second price for a day", head + "2020-01-03,Bonds,1\r\n2020-01-02,Growth,11\r\n",
         "Line 4 "},
        {"a control byte in a name", head + "2020-01-03,\"Gro\twth\",1\r\n", "Line 3 "},
        {"a name longer than a fund's", head + "2020-01-03," + std::string(256, 'x') + ",1\r\n",
         "Line 3 "},
        {"bytes that are not UTF-8", head + "2020-01-03,Gr\xFFwth,1\r\n", "Line 3 "},
        // The quoted name spans lines 3 and 4; the row is named by the line it starts on.
        {"a quote left open", head + "2020-01-03,\"Growth\r\n,1\r\n", "Line 3 "},
        {"a line end in a name", head + "2020-01-03,\"Gro\r\nwth\",1\r\n", "Line 3 "},
        {"after a blank line", head + "\r\n\r\nbad\r\n", "Line 5 "},
    };
    for (const Case& c : cases) {
        try {
            readPriceFile(c.bytes);
            ADD_FAILURE() << c.what << ": read";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::BadFileFormat) << c.what;
            EXPECT_EQ(failure.text().rfind(c.line, 0), 0u) << c.what << ": " << failure.text();
        }
    }
}

TEST(PriceFile, RefusesMoreThanTheCap) {
    std::string bytes = "Date,Fund,Price\r\n";
    for (std::size_t i = 0; i < kMaxKeptPrices; ++i)
        bytes += isoDate(kJan2_2020 + static_cast<long>(i / 10)) + ",Fund " +
                 std::to_string(i % 10) + ",1\r\n";
    EXPECT_EQ(readPriceFile(bytes).size(), kMaxKeptPrices);
    bytes += "2300-01-01,One Too Many,1\r\n";
    try {
        readPriceFile(bytes);
        FAIL() << "a file beyond the cap was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text().rfind("Line " + std::to_string(kMaxKeptPrices + 2) + " ", 0), 0u)
            << failure.text();
    }
}

class PriceFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("thrivane-prices-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }
    fs::path folder_;
};

TEST_F(PriceFileOnDisk, SaveAndLoadKeepThePrices) {
    PriceHistory history;
    history.keep({{"Growth", kJan2_2020, money(10)}, {"Income", kJan2_2020 + 400, money(20.25)}});
    writePriceHistory(path("PLAN.TVP"), history);
    EXPECT_EQ(readPriceHistory(path("PLAN.TVP")), history);

    // A second save replaces the file whole and leaves no temporary beside it.
    history.keep({"Growth", kJan2_2020 + 1, money(11)});
    writePriceHistory(path("PLAN.TVP"), history);
    EXPECT_EQ(readPriceHistory(path("PLAN.TVP")), history);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(PriceFileOnDisk, AMissingFileIsNoHistoryAndAnUnreadableOneFails) {
    EXPECT_TRUE(readPriceHistory(path("NONE.TVP")).empty());
    fs::create_directory(path("DIR.TVP"));
    EXPECT_THROW(readPriceHistory(path("DIR.TVP")), Failure);
    std::ofstream(path("BAD.TVP"), std::ios::binary) << "Date,Fund,Price\r\nnonsense\r\n";
    try {
        readPriceHistory(path("BAD.TVP"));
        FAIL() << "a bad file was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::BadFileFormat);
        EXPECT_EQ(failure.text().rfind("Line 2 ", 0), 0u) << failure.text();
    }
}

}  // namespace
