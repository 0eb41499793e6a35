// The whole program on the headless driver for golden screens: a fresh working folder holding
// the shipped guides and sample files, the month-first date order, and screens taken with the
// details that vary from run to run (the folder's name, today's date) replaced.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/forms.h"
#include "shell/settings.h"
#include "support/golden.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace goldentest {

namespace fs = std::filesystem;

// The working folder is /tmp/tvg- and a random tail, shown on the screens as this name (short,
// so the file chooser's directory list shows it whole).
inline constexpr std::string_view kFolderName = "tvg-XXXXXX";

class GoldenSession : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = "/tmp/" + std::string(kFolderName);
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        for (const char* file : {"Dtasampl.TVS", "Netsampl.TVN", "GILDMORD.GDE", "THVHOWTO.GDE"})
            fs::copy_file(fs::path(THRIVANE_SOURCE_DATA_DIR) / file, folder_ / file);
        previous_ = fs::current_path();
        fs::current_path(folder_);
        session_ = std::make_unique<tk::Session>(registerAllForms, "Menu");
        // Figures worked to today (the funds' annual returns) stay the same from day to day.
        tk::fixToday(tk::dateValue("12/20/2026"));
    }
    void TearDown() override {
        session_.reset();
        fs::current_path(previous_);
        fs::remove_all(folder_);
        resetState();
    }

  public:
    tk::Session& s() { return *session_; }

    // The screen now, and the screen while a box or dialog that `action` opens is up (checked
    // to be `form`), closed afterwards by the keys of `answer`.
    tk::CellScreen screen() {
        tk::CellScreen taken = golden::currentScreen(s());
        steady(taken);
        return taken;
    }
    tk::CellScreen prompt(const std::string& form, const std::function<void()>& action,
                          std::vector<tk::InputEvent> answer = {golden::keyPress(tk::KeyEsc)}) {
        golden::Prompt p = golden::screenAtPrompt(s(), action, std::move(answer),
                                                  [this](tk::CellScreen& taken) { steady(taken); });
        EXPECT_EQ(p.form, form) << "the form up when input was asked for";
        return p.screen;
    }

    // Answers the file chooser that the next action opens with a name typed into its name box.
    void queueFileName(const std::string& name) {
        s().queueClick("FileOpen", "TxtOpenFile");
        s().queueKey(tk::KeyEnd);
        for (int i = 0; i < 20; ++i) s().queueKey(tk::KeyBackspace);  // the pattern or offered name
        s().queueKeys(name);
        s().queueClick("FileOpen", "Calc");
    }

  private:
    // The file chooser's drive box shows the mount that holds the folder, which differs
    // between machines; its arrow stays.
    void steady(tk::CellScreen& screen) {
        golden::replaceText(screen, folder_.filename().string(), kFolderName);
        golden::replaceText(screen, tk::todayText(), "MM/DD/YYYY");
        if (tk::Form* chooser = s().app().findForm("FileOpen"))
            golden::blankControl(screen, chooser->control("drvOpenList"), '~', 1);
    }

    std::unique_ptr<tk::Session> session_;
    fs::path folder_, previous_;
};

// A golden case: the file's name and the steps that reach the screen from the main menu.
struct ScreenCase {
    std::string name;
    std::function<tk::CellScreen(GoldenSession&)> reach;
    golden::Check check = golden::Check::Text;
};

// Each file of cases instantiates this with its table:
//   INSTANTIATE_TEST_SUITE_P(GoldenFunds, GoldenScreen, ::testing::ValuesIn(kCases), caseName);
class GoldenScreen : public GoldenSession, public ::testing::WithParamInterface<ScreenCase> {};

inline void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.name;
}

}  // namespace goldentest
