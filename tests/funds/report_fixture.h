// The real program opened at the fund menu, with a small store typed in by the test, for the
// record display and the current value report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/forms.h"
#include "calculators/growth_test_support.h"
#include "fund_fixture.h"
#include "funds/fundexport.h"
#include "funds/valuehistory.h"
#include "shell/settings.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace fundtest {

class FundReports : public ::testing::Test, public StoreBuilder {
  protected:
    // The day the reports take for today.
    static constexpr const char* kReportDay = "12/20/2026";

    void SetUp() override {
        session_ = std::make_unique<tk::Session>(registerAllForms, "Menu");
        // The annual returns are worked to today: a fixed day keeps them from changing.
        tk::fixToday(tk::dateValue(kReportDay));
        session_->click("Manager");
        ASSERT_TRUE(session_->app().isLoaded("FundMenu"));
    }
    void TearDown() override {
        session_.reset();
        resetState();
    }
    tk::Session& s() { return *session_; }
    FundSession& fundSession() { return menuSession(s()); }
    FundStore& store() override { return fundSession().store; }

    // The fund menu's Display command, choosing list item `item` (0 is the first fund) or,
    // with -1, All Records.
    void display(int item) {
        if (item < 0) {
            s().queueClick("FunChose", "AllRec");
        } else {
            for (int i = 0; i < item; ++i) s().queueKey(tk::KeyDown);
            s().queueKey(tk::KeyEnter);
        }
        s().click("Display");
        ASSERT_TRUE(s().app().isLoaded("Table"));
    }
    // The fund menu's Compute Current Value command.
    void openCurrentValue() {
        s().click("CompCurr");
        ASSERT_TRUE(s().app().isLoaded("CurrValue"));
    }

    std::string tableText() { return s().control("Table", "TextBox", -1).text(); }
    std::vector<std::string> tableLines() { return splitLines(tableText()); }
    std::string nameHeader() { return s().control("Table", "NameHdr", -1).caption; }
    std::string headings() { return s().control("Table", "Header5", -1).text(); }
    bool visible(std::string_view control) { return s().control("Table", control, -1).visible; }

    // Prints the table window's page: Yes to the question, then `header` typed into the
    // header dialog when it is asked for (empty: not asked). The document's lines, or none.
    std::vector<std::string> printPage(const std::string& header) {
        const std::size_t before = s().printed().size();
        s().queueKeys("y");
        if (!header.empty()) {
            s().queueKeys(header);
            s().queueClick("NamInput", "Acept");
        }
        s().click("Printr");
        if (s().printed().size() != before + 1) return {};
        return splitLines(s().printed().back());
    }

    // The table window's Current Value command answered with a typed price, and the message
    // it shows with OK when one is expected.
    void currentValueAt(const std::string& price, bool answerMessage = false) {
        s().queueKeys(price);
        s().queueClick("InCurVal", "Accept");
        if (answerMessage) s().queueKey(tk::KeyEnter);
        s().click("DrwGraph");
    }

    // The table of the current value report on the screen, as the report valued on `day`
    // exports it: of the records up to the day.
    CsvTable reportTable(long day) {
        const FundStore valued = storeUpTo(store(), day);
        const SessionValuation v = valueSession(fundSession(), day);
        return CurrentValueTable(valued, fundSession().FundTotals,
                                 ComputeFundReturns(valued, fundSession().FundTotals, day),
                                 timeWeightedReturns(v.records, v.prices, day));
    }

  private:
    std::unique_ptr<tk::Session> session_;
};

// Lines of `lines` that hold `text`.
inline int countHolding(const std::vector<std::string>& lines, std::string_view text) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos;
    return n;
}

}  // namespace fundtest
