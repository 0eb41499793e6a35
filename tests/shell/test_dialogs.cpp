// The value entry dialog and the text entry dialog.
#include <gtest/gtest.h>

#include <string>

#include "shell/shared_state.h"
#include "shell/toolkit/session.h"
#include "shell/vmenu1.h"

namespace {

struct PromptCase {
    int callMode;
    const char* prompt;
};

TEST(ValueDialog, PromptFollowsCallModeAtLoad) {
    const PromptCase cases[] = {
        {1, " At line number ?."},
        {2, " At line number ?."},
        {3, " Current Price per Share"},
        {4, " Number of lines per page"},
        {0, "  "},
        {7, "  "},
    };
    for (const auto& c : cases) {
        tk::Session s(registerShellForms, "Menu");
        state().CallMode = c.callMode;
        s.app().show("InCurVal");
        EXPECT_EQ(s.control("Label1").caption, c.prompt) << c.callMode;
    }
}

TEST(ValueDialog, LayoutAndPlace) {
    tk::Session s(registerShellForms, "InCurVal");
    const tk::Form& f = s.app().form("InCurVal");
    EXPECT_EQ(f.caption, "Input");
    EXPECT_EQ(f.top, 10);
    EXPECT_EQ(f.left, 27);
    EXPECT_EQ(f.height, 6);
    EXPECT_EQ(f.width, 28);
    EXPECT_EQ(s.control("CurVal").width, 21);
    EXPECT_EQ(s.control("NoAccept").caption, "&Cancel");
    EXPECT_EQ(s.control("Accept").caption, "&OK");
    EXPECT_NE(s.row(10).find("Input"), std::string::npos) << s.screenText();
}

TEST(ValueDialog, TakesOnlyNumberKeysAndEnterMovesToOk) {
    tk::Session s(registerShellForms, "InCurVal");
    const int before = s.beeps();
    s.type("a-1.5.2x");
    EXPECT_EQ(s.control("CurVal").text(), "1.5.2");  // a second point can be typed
    EXPECT_EQ(s.beeps() - before, 3);
    s.enter();
    EXPECT_TRUE(s.app().isLoaded("InCurVal")) << "Enter alone does not confirm";
    EXPECT_TRUE(s.control("Accept").hasFocus());
    EXPECT_EQ(s.control("CurVal").text(), "1.5.2");
    s.enter();
    EXPECT_EQ(state().ReplyText, "1.5.2");
    EXPECT_FALSE(s.app().isLoaded("InCurVal"));
}

TEST(ValueDialog, CancelAnswersEmptyAndTheNextUseStartsEmpty) {
    tk::Session s(registerShellForms, "InCurVal");
    state().ReplyText = "old";
    s.type("42");
    s.click("NoAccept");
    EXPECT_EQ(state().ReplyText, "");
    EXPECT_FALSE(s.app().isLoaded("InCurVal"));
    s.app().show("InCurVal");
    EXPECT_EQ(s.control("CurVal").text(), "");
}

TEST(TextDialog, LayoutAndDesignedPrompt) {
    tk::Session s(registerShellForms, "NamInput");
    const tk::Form& f = s.app().form("NamInput");
    EXPECT_EQ(f.caption, "Input");
    EXPECT_EQ(f.top, 12);
    EXPECT_EQ(f.left, 21);
    EXPECT_EQ(f.height, 6);
    EXPECT_EQ(f.width, 35);
    EXPECT_EQ(s.control("FdNam").caption, " New Fund Name");
    EXPECT_EQ(s.control("InFName").width, 31);
    EXPECT_NE(s.screenText().find("New Fund Name"), std::string::npos);
}

struct AnswerCase {
    const char* typed;
    bool ok;
    const char* reply;
};

TEST(TextDialog, OkAnswersTheTextAndCancelAnswersOne) {
    const AnswerCase cases[] = {
        {"  Growth Fund, A ", true, "  Growth Fund, A "},  // blanks and commas kept
        {"", true, ""},
        {"1", true, "1"},
        {"Bond Fund", false, "1"},
    };
    for (const auto& c : cases) {
        tk::Session s(registerShellForms, "NamInput");
        s.type(c.typed);
        if (c.ok) {
            s.enter();
            EXPECT_TRUE(s.control("Acept").hasFocus()) << c.typed;
            EXPECT_EQ(s.control("InFName").text(), c.typed) << "Enter is not typed";
            s.enter();
        } else {
            s.alt('c');
        }
        EXPECT_EQ(state().ReplyText, c.reply) << c.typed;
        EXPECT_FALSE(s.app().isLoaded("NamInput")) << c.typed;
    }
}

// A button drawn against the frame reads as part of it: the OK buttons keep a blank column
// before the dialog's right border.
TEST(Dialogs, OkButtonStandsClearOfTheRightBorder) {
    const std::pair<const char*, const char*> cases[] = {{"InCurVal", "Accept"},
                                                         {"NamInput", "Acept"}};
    for (const auto& [form, button] : cases) {
        tk::Session s(registerShellForms, form);
        const tk::Form& f = s.app().form(form);
        const tk::Control& ok = s.control(button);
        const std::string row = s.row(f.top + 1 + ok.row);
        const std::size_t lastInside = static_cast<std::size_t>(f.left + f.width - 2);
        EXPECT_NE(row.find("OK"), std::string::npos) << form;
        EXPECT_EQ(row.substr(lastInside, 1), " ") << form << "\n" << s.screenText();
    }
}

}  // namespace
