// Every parameterised test reads the same in every build: a parameter that gtest cannot print
// shows as its raw bytes, pointers included, so its listed name changes from build to build.
#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(TestNames, EveryParameterPrintsReadably) {
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (!test.value_param()) continue;
            EXPECT_EQ(std::string_view(test.value_param()).find("-byte object <"),
                      std::string_view::npos)
                << suite.name() << "." << test.name() << " is listed by the bytes of its "
                << "parameter: give its type a PrintTo";
        }
    }
}

}  // namespace
