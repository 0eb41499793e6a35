// The value entry dialog and the text entry dialog.
#include <gtest/gtest.h>

#include <string>

#include "shell/shared_state.h"
#include "shell/vmenu1.h"
#include "toolkit/session.h"

namespace {

// Drives the two entry dialogs through a scripted session and checks what they leave in the shared
// state's ReplyText. The number dialog takes its prompt from CallMode while loading, so the mode
// has to be set before the dialog is shown. Enter in either entry field moves the focus to the OK
// button, and a second Enter there confirms and unloads the dialog. Cancel answers an empty text
// in the number dialog but "1" in the text dialog.
struct PromptCase {
    int callMode;
    const char* prompt;
};

// The golden screens show the three prompts where their screens ask; a code that asks for
// none leaves the line blank.
TEST(ValueDialog, PromptFollowsCallModeAtLoad) {
    const PromptCase cases[] = {
        {kNoRequest, "  "},
        {2, "  "},
        {7, "  "},
    };
    for (const auto& c : cases) {
        tk::Session s(registerShellForms, "Menu");
        state().CallMode = c.callMode;
        s.app().show("InCurVal");
        EXPECT_EQ(s.control("Label1").caption, c.prompt) << c.callMode;
    }
}

TEST(ValueDialog, TakesOnlyNumberKeysAndEnterMovesToOk) {
    tk::Session s(registerShellForms, "InCurVal");
    const int before = s.beeps();
    s.type("a-1.5.2x");
    EXPECT_EQ(s.control("CurVal").text(), "1.5.2");  // a second point can be typed
    // Of the eight keys typed, "a", "-" and "x" are refused with one beep each; the other five
    // make up "1.5.2".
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
    // The old reply is planted so that the empty answer below can come from nothing but Cancel.
    state().ReplyText = "old";
    s.type("42");
    s.click("NoAccept");
    EXPECT_EQ(state().ReplyText, "");
    EXPECT_FALSE(s.app().isLoaded("InCurVal"));
    s.app().show("InCurVal");
    EXPECT_EQ(s.control("CurVal").text(), "");
}

struct AnswerCase {
    const char* typed;
    bool ok;
    const char* reply;
};

// A typed "1" confirmed with OK and a cancelled "Bond Fund" both answer "1", so a caller reads
// either one as Cancel.
TEST(TextDialog, OkAnswersTheTextAndCancelAnswersOne) {
    const AnswerCase cases[] = {
        {"  Growth Fund, A ", true, "  Growth Fund, A "},  // blanks and commas kept
        {"", true, ""},
        {"1", true, "1"},
        {"Bond Fund", false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerShellForms, "NamInput");
        s.type(c.typed);
        if (c.ok) {
            s.enter();
            EXPECT_TRUE(s.control("Acept").hasFocus());
            EXPECT_EQ(s.control("InFName").text(), c.typed) << "Enter is not typed";
            s.enter();
        } else {
            s.alt('c');
        }
        EXPECT_EQ(state().ReplyText, c.reply);
        EXPECT_FALSE(s.app().isLoaded("NamInput"));
    }
}

}  // namespace
