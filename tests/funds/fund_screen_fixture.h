// The real program on the headless driver, opened at the investment manager's fund menu.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/forms.h"
#include "fund_fixture.h"
#include "shell/shared_state.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace fundtest {

// A stand-in for a screen built elsewhere: it remembers the request it was opened with.
class OpenedScreen : public tk::Form {
  public:
    explicit OpenedScreen(std::string name) : tk::Form(std::move(name), "", 2, 2, 10, 40) {}
    void Form_Load() override {
        fundChoice = state().FundChoice;
        callMode = state().CallMode;
    }
    static inline int fundChoice = -1;
    static inline int callMode = -1;
};

class FundScreens : public ::testing::Test {
  protected:
    void TearDown() override {
        session_.reset();
        resetState();
    }

    // Starts at the main menu and opens the fund menu, with Table and CurrValue stood in for.
    tk::Session& startManager() {
        session_.reset();
        session_ = std::make_unique<tk::Session>(
            [](tk::App& app) {
                registerAllForms(app);
                for (const char* name : {"Table", "CurrValue"})
                    app.registerForm(name, [name] { return std::make_unique<OpenedScreen>(name); });
            },
            "Menu");
        OpenedScreen::fundChoice = OpenedScreen::callMode = -1;
        session_->click("Manager");
        EXPECT_TRUE(session_->app().isLoaded("FundMenu"));
        return *session_;
    }
    tk::Session& s() { return *session_; }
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
