// Every file in tests/golden belongs to a golden case: a file no case compares any more would
// pass unseen while it claims to show a screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "support/golden.h"

namespace {

namespace fs = std::filesystem;

// The names of the golden cases this binary holds: each instantiation of GoldenScreen runs
// Matches/<name> for the file <name>.txt.
std::set<std::string> caseNames() {
    constexpr std::string_view kSuite = "/GoldenScreen", kTest = "Matches/";
    std::set<std::string> names;
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(i);
        if (!std::string_view(suite.name()).ends_with(kSuite)) continue;
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string_view test = suite.GetTestInfo(j)->name();
            if (test.starts_with(kTest)) names.emplace(test.substr(kTest.size()));
        }
    }
    return names;
}

TEST(GoldenFiles, EachFileBelongsToACase) {
    const std::set<std::string> cases = caseNames();
    ASSERT_FALSE(cases.empty()) << "no golden case found: were the suites renamed?";
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(golden::goldenFolder())) {
        ++files;
        const fs::path& path = entry.path();
        EXPECT_EQ(path.extension(), ".txt") << path;
        EXPECT_TRUE(cases.contains(path.stem().string()))
            << path << " is compared by no golden case: remove it, or add its case";
    }
    EXPECT_GT(files, 0) << golden::goldenFolder();
}

}  // namespace
