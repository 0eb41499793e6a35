// Forms a caller makes itself and hands to the application to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/app.h"
#include "toolkit/failure.h"
#include "toolkit/session.h"

namespace {

// A form given what it needs in its constructor; its button writes the caller's variable.
class Made : public tk::Form {
  public:
    Made(std::string caption, int& loads, std::string& answer)
        : tk::Form("Made", caption, 5, 5, 6, 30), loads_(loads) {
        addButton("Done", 1, 1, 1, 8, "&Done").onClick = [this, &answer] {
            answer = this->caption;
            unload();
        };
    }
    void Form_Load() override { ++loads_; }

  private:
    int& loads_;
};

class Host : public tk::Form {
  public:
    Host() : tk::Form("Host", "Host", 0, 0, 25, 80) { addButton("Go", 0, 0, 1, 8, "&Go"); }
};

tk::Session hostSession() {
    return tk::Session(
        [](tk::App& app) { app.registerForm("Host", [] { return std::make_unique<Host>(); }); },
        "Host");
}

TEST(MadeForms, ShownModelessItLoadsOnceAndAnotherOfTheNameReplacesIt) {
    tk::Session s = hostSession();
    int loads = 0;
    std::string answer;
    tk::Form& first = s.app().show(std::make_unique<Made>("First", loads, answer));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(s.app().topForm(), &first);
    s.app().show(std::make_unique<Made>("Second", loads, answer));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(s.app().form("Made").caption, "Second") << "one form of the name is loaded";
    s.click("Done");
    EXPECT_EQ(answer, "Second");
    EXPECT_FALSE(s.app().isLoaded("Made"));
    EXPECT_EQ(s.app().topForm()->name(), "Host");
}

// A form under others comes back in front by reference, without loading again.
TEST(MadeForms, ALoadedFormIsBroughtBackInFront) {
    tk::Session s = hostSession();
    int loads = 0;
    std::string answer;
    tk::Form& host = s.app().form("Host");
    tk::Form& made = s.app().show(std::make_unique<Made>("Over", loads, answer));
    EXPECT_EQ(s.app().topForm(), &made);
    EXPECT_EQ(&s.app().show(host), &host);
    EXPECT_EQ(s.app().topForm(), &host);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(s.app().isLoaded("Made")) << "the other form stays, behind";
}

TEST(MadeForms, ShownModalItReturnsWhenUnloadedAndIsUnloadedWhenTheScriptFails) {
    tk::Session s = hostSession();
    int loads = 0;
    std::string answer;
    s.app().form("Host").control("Go").onClick = [&] {
        tk::app().showModal(std::make_unique<Made>("Modal", loads, answer));
        answer += " returned";
    };
    s.queueClick("Made", "Done");
    s.click("Go");
    EXPECT_EQ(answer, "Modal returned");

    EXPECT_THROW(s.click("Go"), tk::ScriptExhausted);
    EXPECT_FALSE(s.app().isLoaded("Made")) << "no form is left behind that refers to the caller";
}

// A modal form whose Load fails never waits, and is not left loaded either, holding on to the
// caller's variables: a later show by reference or a timer of its own would reach them.
class FailsToLoad : public Made {
  public:
    using Made::Made;
    void Form_Load() override {
        Made::Form_Load();
        throw Failure(FailureKind::Other, "cannot load");
    }
};

TEST(MadeForms, ShownModalAFormWhoseLoadFailsIsUnloaded) {
    tk::Session s = hostSession();
    int loads = 0;
    std::string answer;
    EXPECT_THROW(s.app().showModal(std::make_unique<FailsToLoad>("Failing", loads, answer)),
                 Failure);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(s.app().isLoaded("Made"));
    EXPECT_EQ(s.app().topForm()->name(), "Host");
}

}  // namespace
