// The real program on the headless driver, opened at the investment manager's fund menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/forms.h"
#include "fund_fixture.h"
#include "shell/settings.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace fundtest {

class FundScreens : public ::testing::Test, public StoreBuilder {
  protected:
    void TearDown() override {
        session_.reset();
        resetState();
    }

    // Starts at the main menu and opens the fund menu.
    tk::Session& startManager() {
        session_.reset();
        session_ = std::make_unique<tk::Session>(registerAllForms, "Menu");
        session_->click("Manager");
        EXPECT_TRUE(session_->app().isLoaded("FundMenu"));
        return *session_;
    }
    tk::Session& s() { return *session_; }
    FundSession& fundSession() { return menuSession(s()); }
    FundStore& store() override { return fundSession().store; }
    bool started() const { return session_ != nullptr; }

    // Answers the file chooser with a path typed into its name box.
    void queueChosenPath(const std::string& path) {
        s().queueClick("FileOpen", "TxtOpenFile");
        for (int i = 0; i < 20; ++i) s().queueKey(tk::KeyDelete);  // the pattern or offered name
        s().queueKeys(path);
        s().queueClick("FileOpen", "Calc");
    }

    // Types a name into the text entry dialog that the next action opens, and presses OK.
    void queueName(const std::string& name) {
        s().queueKeys(name);
        s().queueClick("NamInput", "Acept");
    }

  private:
    std::unique_ptr<tk::Session> session_;
};

}  // namespace fundtest
