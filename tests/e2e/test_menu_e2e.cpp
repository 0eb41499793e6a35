// The real program in a real 80 x 25 terminal: the main menu, About and Exit Program.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "e2e/tmux.h"

namespace {

const char* const kCaptions[] = {
    "Planning your Savings",
    "Investment Manager",
    "Planning your Retirement",
    "Net Worth",
    "Savings Comparisons",
    "How to Gildmore",
    "Amount of Capital Required",
    "How to use the Programs",
    "Find Annual Compound Growth",
    "About...",
    "Payment on a Loan",
    "Printer Lines",
    "Mortgages",
    "Exit Program",
};

// Waits until the pane no longer shows `text`.
bool waitGone(e2e::TmuxSession& session, const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (session.capture().find(text) == std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
}

TEST(MenuEndToEnd, MenuAboutAndExitProgram) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string command = "sh -c " + e2e::shellQuoted(std::string(THRIVANE_BINARY) +
                                                            "; echo \"ENDED $?\"; exec sleep 60");
    e2e::TmuxSession session(command, "LANG=C.UTF-8 TERM=xterm-256color");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    EXPECT_EQ(session.display("#{pane_width}x#{pane_height}"), "80x25");
    EXPECT_EQ(session.display("#{alternate_on}"), "1");
    const std::string menu = session.capture();
    EXPECT_NE(menu.find("Thrivane"), std::string::npos) << menu;
    for (const char* caption : kCaptions)
        EXPECT_NE(menu.find(caption), std::string::npos) << caption << "\n" << menu;

    session.sendKeys("M-b");
    ASSERT_TRUE(session.waitFor("Personal finance planning")) << session.capture();
    session.sendKeys("Enter");
    EXPECT_TRUE(waitGone(session, "Personal finance planning")) << session.capture();
    EXPECT_NE(session.capture().find("Exit Program"), std::string::npos);

    session.sendKeys("M-x");
    EXPECT_TRUE(session.waitFor("ENDED 0")) << session.capture();
    EXPECT_EQ(session.display("#{alternate_on}"), "0") << "the terminal is given back";
    EXPECT_EQ(session.capture().find("Investment Manager"), std::string::npos) << session.capture();
}

}  // namespace
