// Records and prices built in memory for the tests of the kept prices and the value history.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "funds/prices.h"
#include "funds/vmodule.h"
#include "toolkit/dates.h"

namespace pricetest {

// A record as the entry screen stores it (dates month first).
inline FundRecord record(int fund, const std::string& code, const std::string& date, double price,
                         double shares, double fees = 0, double cash = 0) {
    return makeRecord(fund, {code, date, money(price), money(shares), money(fees), money(cash)});
}

inline long day(const std::string& date) {
    return tk::dateValue(date);
}

// The tests read and write dates month first, whatever a test before them left.
class PriceTest : public ::testing::Test {
  protected:
    void SetUp() override { tk::resetDates(); }
    void TearDown() override { tk::resetDates(); }
};

}  // namespace pricetest
