// A fund store built in memory for the tests of the store, the sorts and the fund file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "funds/vmodule.h"
#include "shell/shared_state.h"
#include "toolkit/dates.h"
#include "toolkit/forms.h"
#include "toolkit/session.h"

namespace fundtest {

// Appends a fund and returns its number.
inline int addFund(const std::string& name) {
    SharedState& s = state();
    const int k = ++s.ItemCount;
    s.FundNames(k, ColFundName) = name;
    s.FundNames(k, ColFundNumText) = fundNumText(k);
    return k;
}
// Appends a record as the entry screen stores it and returns its row.
inline int addRecord(int fund, const std::string& code, const std::string& date, double price,
                     double shares, double fees = 0, double cash = 0) {
    const int r = ++state().RecCount;
    putRecord(
        r, makeRecord(fund, {code, date, money(price), money(shares), money(fees), money(cash)}));
    return r;
}
inline std::vector<FundRecord> records() {
    std::vector<FundRecord> out;
    for (int r = 1; r <= state().RecCount; ++r) out.push_back(getRecord(r));
    return out;
}
inline std::vector<std::string> fundNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= state().ItemCount; ++k) out.push_back(state().FundNames(k, 0));
    return out;
}
inline std::vector<std::string> dates() {
    std::vector<std::string> out;
    for (int r = 1; r <= state().RecCount; ++r) out.push_back(state().RecText(r, 1));
    return out;
}

class FundStoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        resetState();
        CreateFundStore();
    }
    void TearDown() override { resetState(); }
};

// The three status labels of the record screen, where the change notice writes.
class StatusForm : public tk::Form {
  public:
    StatusForm() : Form("Records", "Records", 0, 0, 25, 80) {
        addLabel("NumFunds", 22, 18, 1, 8, "");
        addLabel("Done", 22, 26, 1, 24, "");
        addLabel("NumRec", 22, 63, 1, 8, "");
    }
};

inline void registerStatusForm(tk::App& app) {
    app.registerForm("Records", [] { return std::make_unique<StatusForm>(); });
}

// A headless run showing the status form, over a freshly created store.
struct StoreSession {
    tk::Session session{registerStatusForm, "Records"};
    StoreSession() { CreateFundStore(); }
    // Runs a procedure that shows one message box, answering it with Enter.
    const tk::MessageRecord& answered(const std::function<void()>& procedure) {
        const std::size_t before = session.messages().size();
        session.queueKey(tk::KeyEnter);
        procedure();
        EXPECT_EQ(session.messages().size(), before + 1);
        return session.lastMessage();
    }
};

}  // namespace fundtest

// Prints a record in failure messages.
inline void PrintTo(const FundRecord& r, std::ostream* os) {
    *os << "{" << r.fundNo.raw() << "," << r.sharePrice.raw() << "," << r.shares.raw() << ","
        << r.fees.raw() << "," << r.cashDiv.raw() << "," << r.bookValue.raw() << ",\"" << r.typeCode
        << "\",\"" << r.tradeDate << "\"}";
}
