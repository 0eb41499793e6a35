// The real program in a real 80 x 25 terminal: the main menu, About and Exit Program.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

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
    // A steady clock keeps the five seconds right even if the system time is set meanwhile. Text
    // that was never shown counts as gone at once, so callers first wait for it to appear.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (session.capture().find(text) == std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
}

TEST(MenuEndToEnd, MenuAboutAndExitProgram) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    // The wrapper prints ENDED and the exit status when the program stops, which is how the tests
    // see from the pane both that it ended and how.
    const std::string command = e2e::reportingExit(THRIVANE_BINARY);
    e2e::TmuxSession session(command, "LANG=C.UTF-8 TERM=xterm-256color");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    EXPECT_EQ(session.display("#{pane_width}x#{pane_height}"), "80x25");
    // tmux reports 1 while the pane is on the alternate screen. A full-screen program draws there
    // so that the shell's own text comes back when it leaves, which the check for 0 after Exit
    // Program confirms.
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

// The row and column at which `text` first shows in a pane's capture, (-1, -1) if nowhere.
std::pair<int, int> placeOf(const std::string& capture, const std::string& text) {
    // The column is a byte offset within the line, so it equals the screen column only when
    // single-byte characters stand before the text. Comparing two places of one text still works
    // when the same characters precede it, apart from added blanks.
    std::istringstream rows(capture);
    std::string row;
    for (int n = 0; std::getline(rows, row); ++n) {
        const auto col = row.find(text);
        if (col != std::string::npos) return {n, static_cast<int>(col)};
    }
    return {-1, -1};
}

// Waits until the terminal's cursor stands at the start of `text`.
bool cursorOn(e2e::TmuxSession& session, const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (session.atCursor(text.size()).starts_with(text)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
}

// Screen readers and braille displays follow the terminal's cursor: it stands on the focused
// button's caption, on a field's caret, on a message box's button.
TEST(MenuEndToEnd, TheCursorStandsOnTheFocus) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::TmuxSession session(e2e::reportingExit(THRIVANE_BINARY),
                             "LANG=C.UTF-8 TERM=xterm-256color");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    EXPECT_TRUE(cursorOn(session, "Planning your Savings")) << session.atCursor(20);
    session.sendKeys("Down");
    EXPECT_TRUE(cursorOn(session, "Planning your Retirement")) << session.atCursor(20);
    session.sendKeys("M-b");  // About...: the focus goes to it, and its box comes up
    ASSERT_TRUE(session.waitFor("Personal finance planning")) << session.capture();
    EXPECT_TRUE(cursorOn(session, "OK")) << session.atCursor(20);
    session.sendKeys("Enter");
    EXPECT_TRUE(cursorOn(session, "About...")) << session.atCursor(20);

    // A calculator: the caret of its first field, shown, one on after a digit; then its buttons.
    session.sendKeys("M-s");
    ASSERT_TRUE(session.waitFor("Savings Growth Calculation")) << session.capture();
    ASSERT_TRUE(session.waitFor("first Year")) << session.capture();
    EXPECT_TRUE(session.cursorShown());
    const std::string before = session.display("#{cursor_x} #{cursor_y}");
    session.sendText("7");
    ASSERT_TRUE(session.waitFor("first Year  7")) << session.capture();
    EXPECT_EQ(session.atCursor(1, -1), "7") << session.display("#{cursor_x} #{cursor_y}");
    EXPECT_NE(session.display("#{cursor_x} #{cursor_y}"), before);
    bool reached = false;
    for (int tab = 0; tab < 12 && !reached; ++tab) {
        const std::string from = session.display("#{cursor_x} #{cursor_y}");
        session.sendKeys("Tab");
        for (int wait = 0; wait < 100 && session.display("#{cursor_x} #{cursor_y}") == from; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        reached = session.atCursor(9) == "Calculate";
    }
    EXPECT_TRUE(reached) << session.atCursor(20);
    EXPECT_FALSE(session.cursorShown()) << "a caret only where typing goes";
    session.sendKeys("M-x");
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    session.sendKeys("M-x");
    EXPECT_TRUE(session.waitFor("ENDED 0")) << session.capture();
}

// Under a shell with job control: Ctrl+Z gives the terminal back to the shell and fg brings the
// program back drawn whole; so does fg after kill -STOP, the shell having put the terminal in its
// own modes meanwhile. Alt+B then opening About shows the keys arrive one by one again.
TEST(MenuEndToEnd, StoppedAndContinuedTheProgramComesBack) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    e2e::TmuxSession session("bash --norc --noprofile -i",
                             "LANG=C.UTF-8 TERM=xterm-256color PS1='$ '");
    ASSERT_TRUE(session.started());
    session.sendText(THRIVANE_BINARY);
    session.sendKeys("Enter");
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    const std::string program =
        e2e::runCommand("pgrep -P " + session.display("#{pane_pid}") + " | tr -d '\\n'");
    ASSERT_FALSE(program.empty());
    struct Stop {
        std::function<void()> stop;
        const char* alternateScreen;  // while stopped: "0" when the shell has its screen back
    };
    const Stop stops[] = {
        {[&] { session.sendKeys("C-z"); }, "0"},
        {[&] { e2e::runCommand("kill -STOP " + program); }, "1"},
    };
    for (const Stop& s : stops) {
        s.stop();
        ASSERT_TRUE(session.waitFor("Stopped")) << session.capture();
        EXPECT_EQ(session.display("#{alternate_on}"), s.alternateScreen);
        session.sendText("fg");
        session.sendKeys("Enter");
        EXPECT_TRUE(waitGone(session, "Stopped")) << "drawn whole:\n" << session.capture();
        ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
        session.sendKeys("M-b");
        ASSERT_TRUE(session.waitFor("Personal finance planning")) << session.capture();
        session.sendKeys("Enter");
        ASSERT_TRUE(waitGone(session, "Personal finance planning")) << session.capture();
    }
    session.sendKeys("M-x");
    EXPECT_TRUE(session.waitFor("$ ")) << session.capture();
}

TEST(MenuEndToEnd, CentredOnALargerTerminalAndWaitingWhileTooSmall) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string command = e2e::reportingExit(THRIVANE_BINARY);
    e2e::TmuxSession session(command, "LANG=C.UTF-8 TERM=xterm-256color");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    const auto [row, col] = placeOf(session.capture(), "Exit Program");
    // The place at 80 x 25 is the base for the sums below; (-1, -1) would turn them into a
    // meaningless target.
    ASSERT_GE(row, 0);

    // The 80 x 25 screen is centred: (40 - 25) / 2 = 7 whole rows above it and (120 - 80) / 2 = 20
    // columns to its left.
    session.command("resize-window -t e2e -x 120 -y 40");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // waitFor would return at once here, because the caption is on the pane before and after the
    // resize; only its place tells that the redraw is done.
    while (placeOf(session.capture(), "Exit Program") != std::pair{row + 7, col + 20} &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::string large = session.capture();
    EXPECT_EQ(placeOf(large, "Exit Program"), (std::pair{row + 7, col + 20})) << large;
    for (const char* caption : kCaptions)
        EXPECT_NE(large.find(caption), std::string::npos) << caption << "\n" << large;
    // The row below the centred screen names the keys of the screen on top: the menu has no
    // Esc; the guide that F1 opens has one, which leads back.
    EXPECT_EQ(placeOf(large, "Tab next  Enter  Alt+letter  F1 help"), (std::pair{7 + 25, 20}))
        << large;
    EXPECT_EQ(large.find("Esc"), std::string::npos) << large;
    session.sendKeys("Escape");
    // Nothing appears when a key is ignored, so there is no text to wait for and a fixed pause
    // gives the program time to react wrongly.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(session.capture().find("ENDED"), std::string::npos) << "Esc on the menu";
    session.sendKeys("F1");
    ASSERT_TRUE(session.waitFor("Esc back")) << session.capture();
    // Rows count from 0: the screen fills rows 7 to 31, which makes 32 the first row below it.
    EXPECT_EQ(placeOf(session.capture(), "Esc back").first, 7 + 25) << session.capture();
    session.sendKeys("Escape");
    ASSERT_TRUE(waitGone(session, "Esc back")) << session.capture();
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();

    session.command("resize-window -t e2e -x 70 -y 20");
    ASSERT_TRUE(session.waitFor("Please enlarge the terminal to 80 x 25")) << session.capture();
    session.sendKeys("M-b");  // About...
    session.sendKeys("M-x");  // Exit Program
    // The two keys must be dropped, not kept for later. After the pause Alt+X must not have ended
    // the program, and after enlarging Alt+B must not have opened About.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(session.capture().find("ENDED"), std::string::npos) << session.capture();
    session.command("resize-window -t e2e -x 80 -y 25");
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    EXPECT_EQ(session.capture().find("Personal finance planning"), std::string::npos)
        << "About... opened while the terminal was too small";
    session.sendKeys("M-x");
    EXPECT_TRUE(session.waitFor("ENDED 0")) << session.capture();
}

TEST(MenuEndToEnd, ATerminalThatCannotShowTheScreensIsRefused) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string command = e2e::reportingExit(THRIVANE_BINARY);
    e2e::TmuxSession session(command, "LANG=C.UTF-8 TERM=dumb");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("ENDED 1")) << session.capture();
    const std::string shown = session.capture();
    EXPECT_NE(shown.find("thrivane: terminal type \"dumb\" cannot be used"), std::string::npos)
        << shown;
}

TEST(CommandLine, HelpVersionAndBadArguments) {
    const std::string program = THRIVANE_BINARY;
    struct Case {
        const char* arguments;
        int status;
        const char* output;  // part of what standard output shows
        const char* error;   // part of what standard error shows
    };
    const Case cases[] = {
        {"--help", 0, "THRIVANE_PRINTER", ""},
        {"-h", 0, "Usage: thrivane [-h | --help | --version]", ""},
        {"--version", 0, "thrivane " THRIVANE_VERSION "\n", ""},
        {"--bogus", 2, "", "thrivane: unknown argument '--bogus' (see thrivane --help)\n"},
        {"--help extra", 2, "", "unknown argument 'extra'"},
        {"< /dev/null", 1, "", "thrivane: standard input and output must be a terminal\n"},
    };
    for (const Case& c : cases) {
        int status = -1;
        const std::string both =
            e2e::runCommand("TERM=xterm " + program + " " + c.arguments + " 2>/dev/null", &status);
        const std::string error = e2e::runCommand(
            "TERM=xterm " + program + " " + c.arguments + " 2>&1 >/dev/null", &status);
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
        EXPECT_NE(both.find(c.output), std::string::npos) << c.arguments << ": " << both;
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.arguments << ": " << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        } else {
            EXPECT_EQ(error, "") << c.arguments;
        }
    }
    const std::string help = e2e::runCommand(program + " --help");
    for (const char* part : {"Tab", "Alt+letter", "THRIVANE_DATA_DIR", "NO_COLOR", "*.TVS", "*.TVN",
                             "Ctrl+E", "Ctrl+Z", "F1", "*.CSV", "|command", "pdf:DIR", "file:PATH"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// A stand-in checkout holding the real scripts/run.sh, with setup, build and program steps that
// only note the folder they run in.
TEST(RunScript, BuildsInTheCheckoutAndStartsTheProgramWhereItWasRun) {
    namespace fs = std::filesystem;
    // mkdtemp writes the chosen name over the X's, so it needs an array it can change.
    char pattern[] = "/tmp/thrivane-runsh-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // The stubs log pwd -P, the folder with links resolved. If /tmp is a link, the unresolved path
    // would not match their lines.
    const fs::path root = fs::canonical(pattern);
    const fs::path checkout = root / "checkout";
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(checkout / "scripts");
    fs::create_directories(checkout / "build");
    fs::create_directories(elsewhere);
    fs::copy_file(fs::path(THRIVANE_SOURCE_DATA_DIR).parent_path() / "scripts" / "run.sh",
                  checkout / "scripts" / "run.sh");
    const std::string log = (root / "log").string();
    for (const char* step : {"scripts/setup.sh", "scripts/build.sh", "build/thrivane"}) {
        // Each stub appends its name, folder and arguments to one log, so the log also shows the
        // order of the steps. Without arguments the line ends in a blank, as the expected text
        // does.
        const fs::path stub = checkout / step;
        std::ofstream(stub) << "#!/bin/sh\necho \"" << stub.filename().string()
                            << " $(pwd -P) $*\" >> " << e2e::shellQuoted(log) << "\n";
        fs::permissions(stub, fs::perms::owner_all);
    }
    int status = -1;
    // Started by a relative path from another folder, the script has to find its checkout from its
    // own location.
    e2e::runCommand("cd " + e2e::shellQuoted(elsewhere.string()) + " && ../checkout/scripts/run.sh",
                    &status);
    EXPECT_EQ(status, 0);
    std::ifstream in(log);
    const std::string ran{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(ran, "setup.sh " + checkout.string() + " \n" + "build.sh " + checkout.string() +
                       " build --target thrivane\n" + "thrivane " + elsewhere.string() + " \n");
    fs::remove_all(root);
}

TEST(MenuEndToEnd, APrinterFailureIsExplainedInItsBoxAndAfterTheTerminalIsGivenBack) {
    if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::string command = e2e::reportingExit(THRIVANE_BINARY);
    e2e::TmuxSession session(command,
                             "LANG=C.UTF-8 TERM=xterm-256color THRIVANE_PRINTER='|exit 3'");
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    // The program guide printed twice, to a command that fails without reading.
    session.sendKeys("M-h");
    ASSERT_TRUE(session.waitFor("Table Of Contents")) << session.capture();
    for (int job = 0; job < 2; ++job) {
        session.sendKeys("M-p");
        ASSERT_TRUE(session.waitFor("Want to continue printout")) << session.capture();
        session.sendKeys("Enter");
        ASSERT_TRUE(session.waitFor("Printer not ready")) << session.capture();
        // Each time the box's second line says why, under the first.
        const std::string box = session.capture();
        const auto [row, col] = placeOf(box, "Printer not ready");
        EXPECT_EQ(placeOf(box, "The printer command \"exit 3\" exited with status 3"),
                  (std::pair{row + 1, col}))
            << box;
        session.sendKeys("Enter");
        ASSERT_TRUE(waitGone(session, "Printer not ready")) << session.capture();
    }
    session.sendKeys("M-x");
    ASSERT_TRUE(session.waitFor("Exit Program")) << session.capture();
    session.sendKeys("M-x");
    ASSERT_TRUE(session.waitFor("ENDED 0")) << session.capture();
    const std::string shown = session.capture();
    const std::string line = "thrivane: printing failed: the printer command \"exit 3\"";
    const auto first = shown.find(line);
    EXPECT_NE(first, std::string::npos) << shown;
    EXPECT_EQ(shown.find(line, first + 1), std::string::npos) << "the reason twice:\n" << shown;
    EXPECT_NE(shown.find("THRIVANE_PRINTER"), std::string::npos) << shown;
}

}  // namespace
