// The curses terminal in a real terminal: keys decoded, glyphs shown, the terminal given back.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "e2e/tmux.h"

namespace {

// keyecho under a shell that reports how it ended and then stays, so the pane can be read.
std::string keyechoCommand() {
    return e2e::reportingExit(THRIVANE_KEYECHO);
}

class KeyEcho : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        session_ = std::make_unique<e2e::TmuxSession>(
            keyechoCommand(), std::string("LANG=C.UTF-8 TERM=") + GetParam());
        ASSERT_TRUE(session_->started());
        ASSERT_TRUE(session_->waitFor("KEYECHO READY")) << session_->capture();
    }
    // Sends keys and waits for the line they should produce.
    void expectEcho(const std::string& keys, const std::string& shown, bool literal = false) {
        literal ? session_->sendText(keys) : session_->sendKeys(keys);
        EXPECT_TRUE(session_->waitFor("LAST " + shown + "\n")) << keys << "\n"
                                                               << session_->capture();
    }

    std::unique_ptr<e2e::TmuxSession> session_;
};

TEST_P(KeyEcho, KeysAreDecoded) {
    EXPECT_EQ(session_->display("#{alternate_on}"), "1");
    EXPECT_NE(session_->capture().find("────────"), std::string::npos) << "rule 196 not drawn";
    struct Case {
        const char* keys;
        const char* shown;
        bool literal;
    };
    const Case cases[] = {
        {"a", "key 97 alt 0 shift 0", false},      {"Enter", "key 13 alt 0 shift 0", false},
        {"Down", "key 257 alt 0 shift 0", false},  {"PageUp", "key 260 alt 0 shift 0", false},
        {"F1", "key 266 alt 0 shift 0", false},    {"F10", "key 275 alt 0 shift 0", false},
        {"BTab", "key 265 alt 0 shift 1", false},  {"BSpace", "key 8 alt 0 shift 0", false},
        {"DC", "key 127 alt 0 shift 0", false},    {"Home", "key 262 alt 0 shift 0", false},
        {"M-x", "key 120 alt 1 shift 0", false},   {"M-C", "key 99 alt 1 shift 1", false},
        {"Escape", "key 27 alt 0 shift 0", false}, {"é", "key 130 alt 0 shift 0", true},
        {"─", "key 196 alt 0 shift 0", true},
    };
    for (const Case& c : cases) expectEcho(c.keys, c.shown, c.literal);

    // A character the code page lacks is refused: the last key stays what it was.
    session_->sendText("€");
    expectEcho("b", "key 98 alt 0 shift 0");
    EXPECT_EQ(session_->capture().find("LAST key 8364"), std::string::npos);
}

TEST_P(KeyEcho, MouseClicksAndDoubleClicks) {
    // X10 mouse reports of button 1 at row 5, column 10 (1-based 6, 11): press, then release.
    const std::string click = "1b 5b 4d 20 2b 26 1b 5b 4d 23 2b 26";
    struct Step {
        int pauseMs;  // before the step
        std::string bytes;
        int againAfterMs;   // >= 0: the same bytes once more after that pause, unwatched
        const char* shown;  // the event and the count: each click is one event, never two
    };
    const Step steps[] = {
        {0, click, -1, "LAST click 5 10\nCOUNT 1\n"},
        {500, click + " " + click, -1, "LAST double 5 10\nCOUNT 2\n"},  // one burst
        // A slower second click, sent without waiting to read the screen in between, so a busy
        // machine's slow capture does not stretch the gap past the double-click time.
        {500, click, 150, "LAST double 5 10\nCOUNT 4\n"},
        {500, click, -1, "LAST click 5 10\nCOUNT 5\n"},
    };
    for (const Step& step : steps) {
        std::this_thread::sleep_for(std::chrono::milliseconds(step.pauseMs));
        session_->sendBytes(step.bytes);
        if (step.againAfterMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(step.againAfterMs));
            session_->sendBytes(step.bytes);
        }
        EXPECT_TRUE(session_->waitFor(step.shown)) << step.shown << session_->capture();
    }
}

TEST_P(KeyEcho, QuitGivesTheTerminalBack) {
    session_->sendKeys("q");
    ASSERT_TRUE(session_->waitFor("ENDED 0")) << session_->capture();
    EXPECT_EQ(session_->display("#{alternate_on}"), "0");
    EXPECT_EQ(session_->capture().find("KEYECHO READY"), std::string::npos);
}

TEST_P(KeyEcho, FatalSignalGivesTheTerminalBack) {
    // The pane runs sh, whose one child is keyecho.
    const std::string shell = session_->display("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    long child = 0;
    ASSERT_TRUE(children >> child) << "no child of the pane's shell";
    ASSERT_EQ(::kill(static_cast<pid_t>(child), SIGTERM), 0);
    ASSERT_TRUE(session_->waitFor("ENDED 143")) << session_->capture();
    EXPECT_EQ(session_->display("#{alternate_on}"), "0");
}

TEST_P(KeyEcho, SmallTerminalShowsTheNotice) {
    session_->command("resize-window -t e2e -x 70 -y 20");
    EXPECT_TRUE(session_->waitFor("Please enlarge the terminal to 80 x 25")) << session_->capture();
    EXPECT_EQ(session_->capture().find("KEYECHO READY"), std::string::npos);
    session_->command("resize-window -t e2e -x 80 -y 25");
    EXPECT_TRUE(session_->waitFor("LAST resize\n")) << session_->capture();
    EXPECT_TRUE(session_->waitFor("KEYECHO READY")) << session_->capture();
}

TEST_P(KeyEcho, KeysAndClicksWaitWhileTheTerminalIsTooSmall) {
    session_->command("resize-window -t e2e -x 70 -y 20");
    ASSERT_TRUE(session_->waitFor("Please enlarge the terminal to 80 x 25")) << session_->capture();
    session_->sendKeys("a");
    session_->sendKeys("q");  // would quit
    session_->sendBytes("1b 5b 4d 20 2b 26 1b 5b 4d 23 2b 26");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    session_->command("resize-window -t e2e -x 80 -y 25");
    ASSERT_TRUE(session_->waitFor("LAST resize\n")) << session_->capture();
    const std::string shown = session_->capture();
    EXPECT_EQ(shown.find("ENDED"), std::string::npos) << shown;
    // Two resizes and nothing else reached the program.
    EXPECT_NE(shown.find("COUNT 2\n"), std::string::npos) << shown;
}

TEST_P(KeyEcho, ALargerTerminalShowsTheScreenCentred) {
    session_->command("resize-window -t e2e -x 120 -y 40");
    ASSERT_TRUE(session_->waitFor("LAST resize\n")) << session_->capture();
    // The screen starts at row 7, column 20.
    const std::string shown = session_->capture();
    EXPECT_NE(shown.find("\n" + std::string(20, ' ') + "KEYECHO READY"), std::string::npos)
        << shown;
    std::istringstream rows(shown);
    std::string row;
    for (int n = 0; n < 7 && std::getline(rows, row);) {
        EXPECT_EQ(row.find_first_not_of(' '), std::string::npos) << "row " << n << ": " << row;
        ++n;
    }
    // A click on terminal row 12, column 30 is screen row 5, column 10; one beside the screen
    // is nothing.
    session_->sendBytes("1b 5b 4d 20 21 21 1b 5b 4d 23 21 21");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // no double click
    session_->sendBytes("1b 5b 4d 20 3f 2d 1b 5b 4d 23 3f 2d");
    EXPECT_TRUE(session_->waitFor("LAST click 5 10\n" + std::string(20, ' ') + "COUNT 2"))
        << session_->capture();
}

// A terminal of 16 colours and one of 8, where bright text falls back to bold.
// tmux sends F1 as Esc O P whatever the program's terminal type names: under TERM=linux it is
// still F1, and Esc O followed by another key still Alt+O and that key.
TEST(KeyEchoLinuxType, FunctionKeysAsMostTerminalsSendThem) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::TmuxSession session(keyechoCommand(), "LANG=C.UTF-8 TERM=linux");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("KEYECHO READY")) << session.capture();
    const std::pair<const char*, const char*> cases[] = {
        {"F1", "key 266 alt 0 shift 0"},
        {"F4", "key 269 alt 0 shift 0"},
        {"M-O", "key 111 alt 1 shift 1"},
        {"M-o", "key 111 alt 1 shift 0"},
    };
    for (const auto& [keys, shown] : cases) {
        session.sendKeys(keys);
        EXPECT_TRUE(session.waitFor(std::string("LAST ") + shown + "\n")) << keys << "\n"
                                                                          << session.capture();
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyEcho, ::testing::Values("tmux-256color", "screen"));

}  // namespace

namespace {

// A terminal in an 8-bit locale whose meta key sets the eighth bit: 128 + letter is Alt+letter.
TEST(EightBitTerminal, MetaBytesAreAltLetters) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::TmuxSession session(keyechoCommand(), "LANG=C LC_ALL=C TERM=tmux-256color");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("KEYECHO READY")) << session.capture();
    const std::pair<const char*, const char*> cases[] = {
        {"e1", "key 97 alt 1 shift 0"},   // 128 + 'a'
        {"d8", "key 120 alt 1 shift 1"},  // 128 + 'X'
        {"62", "key 98 alt 0 shift 0"},   // a plain 'b' stays one
        {"1b 63", "key 99 alt 1 shift 0"},
    };
    for (const auto& [bytes, shown] : cases) {
        session.sendBytes(bytes);
        EXPECT_TRUE(session.waitFor(std::string("LAST ") + shown + "\n")) << bytes << "\n"
                                                                          << session.capture();
    }
}

// Every signal that would end the program gives the terminal back before it does.
TEST(FatalSignals, EachGivesTheTerminalBack) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    for (const int signalNumber :
         {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGXFSZ}) {
        e2e::TmuxSession session(
            e2e::reportingExit("ulimit -c 0; " + std::string(THRIVANE_KEYECHO)),
            "LANG=C.UTF-8 TERM=tmux-256color");
        ASSERT_TRUE(session.started());
        ASSERT_TRUE(session.waitFor("KEYECHO READY")) << session.capture();
        const std::string shell = session.display("#{pane_pid}");
        std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
        long child = 0;
        ASSERT_TRUE(children >> child) << "no child of the pane's shell";
        ASSERT_EQ(::kill(static_cast<pid_t>(child), signalNumber), 0);
        EXPECT_TRUE(session.waitFor("ENDED " + std::to_string(128 + signalNumber)))
            << signalNumber << "\n"
            << session.capture();
        EXPECT_EQ(session.display("#{alternate_on}"), "0") << "signal " << signalNumber;
    }
}

}  // namespace
