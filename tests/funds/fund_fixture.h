// Fund stores built in memory for the tests of the store, the sorts, the sums, the files and
// the screens, and the fund session of a headless run at the fund menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "funds/fundstore.h"
#include "funds/vmenu2.h"
#include "funds/vmodule.h"
#include "shell/settings.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace fundtest {

// Appends a record as the entry screen stores it and returns its row.
inline int addRecord(FundStore& store, int fund, const std::string& code, const std::string& date,
                     double price, double shares, double fees = 0, double cash = 0) {
    const int r = ++store.RecCount;
    store.putRecord(
        r, makeRecord(fund, {code, date, money(price), money(shares), money(fees), money(cash)}));
    return r;
}
inline std::vector<FundRecord> records(const FundStore& store) {
    std::vector<FundRecord> out;
    for (int r = 1; r <= store.RecCount; ++r) out.push_back(store.record(r));
    return out;
}
inline std::vector<std::string> fundNames(const FundStore& store) {
    std::vector<std::string> out;
    for (int k = 1; k <= store.ItemCount; ++k) out.push_back(store.FundNames(k, ColFundName));
    return out;
}
inline std::vector<std::string> dates(const FundStore& store) {
    std::vector<std::string> out;
    for (int r = 1; r <= store.RecCount; ++r) out.push_back(store.RecText(r, ColTradeDate));
    return out;
}

// The fund file at a path, its folder ending in the separator as the chooser gives it.
inline FileChoice fileAt(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The session the fund menu of a headless run owns; the menu must be loaded.
inline FundSession& menuSession(tk::Session& run) {
    return dynamic_cast<FundMenu&>(run.app().form("FundMenu")).session();
}

// Writes funds and records into a store, and reads them back, with short calls.
class StoreBuilder {
  public:
    virtual ~StoreBuilder() = default;
    virtual FundStore& store() = 0;

    int addFund(const std::string& name) { return store().addFund(name); }
    int addRecord(int fund, const std::string& code, const std::string& date, double price,
                  double shares, double fees = 0, double cash = 0) {
        return fundtest::addRecord(store(), fund, code, date, price, shares, fees, cash);
    }
    std::vector<FundRecord> records() { return fundtest::records(store()); }
    std::vector<std::string> fundNames() { return fundtest::fundNames(store()); }
    std::vector<std::string> dates() { return fundtest::dates(store()); }
};

// A fresh fund session of its own for each test, no program running.
class FundStoreFixture : public ::testing::Test, public StoreBuilder {
  protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
    FundStore& store() override { return session.store; }

    FundSession session;
};

// A headless run of one blank form, for procedures that show a message box.
class BlankForm : public tk::Form {
  public:
    BlankForm() : Form("Blank", "Blank", 0, 0, 25, 80) {}
};

struct StoreSession {
    tk::Session session{[](tk::App& app) {
                            app.registerForm("Blank", [] { return std::make_unique<BlankForm>(); });
                        },
                        "Blank"};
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
