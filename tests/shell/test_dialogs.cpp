// The value entry dialog and the text entry dialog, as their callers use them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/vnameinp.h"
#include "shell/vvaluein.h"
#include "toolkit/app.h"
#include "toolkit/session.h"

namespace {

// A caller: its button asks, as a screen does, and the test reads what came back.
class Asker : public tk::Form {
  public:
    explicit Asker(std::function<void()> ask) : tk::Form("Asker", "Asker", 0, 0, 25, 80) {
        addButton("Ask", 0, 0, 1, 10, "&Ask").onClick = std::move(ask);
    }
};

tk::Session sessionAsking(std::function<void()> ask) {
    return tk::Session(
        [ask = std::move(ask)](tk::App& app) {
            app.registerForm("Asker", [ask] { return std::make_unique<Asker>(ask); });
        },
        "Asker");
}

// Both line-number requests (asset and liability side) ask the same question.
TEST(ValueDialog, PromptFollowsTheRequest) {
    struct Case {
        ValueRequest request;
        const char* prompt;
    };
    const Case cases[] = {
        {ValueRequest::AssetLine, " At line number ?."},
        {ValueRequest::LiabilityLine, " At line number ?."},
        {ValueRequest::SharePrice, " Current Price per Share"},
        {ValueRequest::LinesPerPage, " Number of lines per page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        tk::Session s = sessionAsking([] {});
        std::optional<std::string> answer;
        s.app().show(std::make_unique<InCurVal>(c.request, answer));
        EXPECT_EQ(s.control("Label1").caption, c.prompt);
    }
}

TEST(ValueDialog, TakesOnlyNumberKeysEnterMovesToOkAndOkReadsTheNumber) {
    std::optional<double> answer = -1;
    tk::Session s = sessionAsking([&] { answer = askValue(ValueRequest::LinesPerPage); });
    s.queueKeys("a-1.5.2x");
    s.queueKey(tk::KeyEnter);  // moves to OK only
    s.queueKey(tk::KeyEnter);  // presses it
    const int before = s.beeps();
    s.click("Ask");
    EXPECT_EQ(s.beeps() - before, 3);
    EXPECT_EQ(answer, 1.5) << "a second point can be typed and ends the number";
    EXPECT_FALSE(s.app().isLoaded("InCurVal"));
}

TEST(ValueDialog, CancelOrAnEmptyBoxAnswersNothingAndTheNextUseStartsEmpty) {
    std::optional<double> answer = -1;
    tk::Session s = sessionAsking([&] { answer = askValue(ValueRequest::SharePrice); });
    s.queueKeys("42");
    s.queueKey('c', true);
    s.click("Ask");
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_FALSE(s.app().isLoaded("InCurVal"));

    answer = -1;
    s.queueClick("InCurVal", "Accept");
    s.click("Ask");
    EXPECT_EQ(answer, std::nullopt) << "an empty box is no value";

    std::optional<std::string> typed;
    s.app().show(std::make_unique<InCurVal>(ValueRequest::SharePrice, typed));
    EXPECT_EQ(s.control("CurVal").text(), "");
}

TEST(TextDialog, OkAnswersTheTextAndCancelAnswersNothing) {
    struct Case {
        const char* typed;
        bool ok;
        std::optional<std::string> reply;
    };
    const Case cases[] = {
        {"  Growth Fund, A ", true, "  Growth Fund, A "},  // blanks and commas kept
        {"", true, ""},
        {"1", true, std::nullopt},  // "1" stands for Cancel
        {"12", true, "12"},
        {"Bond Fund", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::optional<std::string> reply = "unset";
        tk::Session s = sessionAsking([&] { reply = askText(" New Fund Name"); });
        s.queueKeys(c.typed);
        if (c.ok) {
            s.queueKey(tk::KeyEnter);  // to OK; Enter is not typed
            s.queueKey(tk::KeyEnter);
        } else {
            s.queueKey('c', true);
        }
        s.click("Ask");
        EXPECT_EQ(reply, c.reply);
        EXPECT_FALSE(s.app().isLoaded("NamInput"));
    }
}

// The offered text comes up selected: typing replaces it, End keeps it to edit. A caller's
// key rule sees each key before the dialog does.
TEST(TextDialog, OffersATextAndAppliesTheCallersKeyRule) {
    std::optional<std::string> reply;
    const TextKeyFilter noDigits = [](const tk::Control&, int& key) {
        if (key >= '0' && key <= '9') key = 0;
    };
    tk::Session s = sessionAsking([&] { reply = askText(" Prompt", "REPORT.CSV", noDigits); });
    s.queueKeys("a1b\r\r");
    s.click("Ask");
    EXPECT_EQ(reply, "ab");
    s.queueKey(tk::KeyEnd);
    s.queueKeys("x2\r\r");
    s.click("Ask");
    EXPECT_EQ(reply, "REPORT.CSVx");
}

}  // namespace
