#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "toolkit/curses_terminal.h"
#include "toolkit/screen.h"

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

long bytesIn(FILE* file) {
    std::fflush(file);
    struct stat info {};
    fstat(fileno(file), &info);
    return static_cast<long>(info.st_size);
}

// The whole output of a session as text.
std::string sentBytes(FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
}

// A curses session writing into a file, so what it sends can be counted. A file has no size,
// so curses is told 80 x 25 while it starts.
class CursesOutput : public ::testing::Test {
  protected:
    std::unique_ptr<tk::CursesTerminal> start() {
        ::setenv("LINES", "25", 1);
        ::setenv("COLUMNS", "80", 1);
        auto terminal =
            std::make_unique<tk::CursesTerminal>("xterm-256color", out_.get(), in_.get());
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        return terminal;
    }

    File out_{std::tmpfile(), std::fclose};
    File in_{std::fopen("/dev/null", "r"), std::fclose};
};

TEST_F(CursesOutput, OnlyChangedCellsAreSent) {
    ASSERT_TRUE(out_ && in_);
    auto terminal = start();
    ASSERT_TRUE(terminal->bigEnough());
    // No two neighbours alike, so curses cannot send the screen as runs or a clear.
    tk::CellScreen screen;
    for (int row = 0; row < tk::kScreenRows; ++row) {
        for (int col = 0; col < tk::kScreenCols; ++col) {
            screen.put(row, col, static_cast<std::uint8_t>('A' + (row + col) % 26),
                       static_cast<std::uint8_t>(1 + col % 15), tk::Black);
        }
    }

    const long before = bytesIn(out_.get());
    terminal->present(screen);
    const long full = bytesIn(out_.get()) - before;

    // One typed key: a character in a field and the caret one further on.
    screen.setCursor(10, 40);
    terminal->present(screen);
    const long caret = bytesIn(out_.get()) - before - full;
    screen.put(10, 40, 'x', screen.at(10, 40).fg, tk::Black);
    screen.setCursor(10, 41);
    terminal->present(screen);
    const long oneKey = bytesIn(out_.get()) - before - full - caret;

    terminal->present(screen);
    const long unchanged = bytesIn(out_.get()) - before - full - caret - oneKey;
    terminal->restore();
    terminal->restore();  // a second restore (and the destructor after it) does nothing

    std::printf("[ bytes    ] full screen %ld, one cell %ld, nothing changed %ld\n", full, oneKey,
                unchanged);
    EXPECT_GT(full, 25 * 80);  // every cell
    EXPECT_GT(oneKey, 0);
    EXPECT_LT(oneKey, 48);     // a cursor move, the colours and one character, no repaint
    EXPECT_LT(unchanged, 12);  // at most cursor bookkeeping
}

}  // namespace

namespace {

TEST_F(CursesOutput, ATerminalWithoutCursorAddressingIsRefused) {
    ASSERT_TRUE(out_ && in_);
    try {
        tk::CursesTerminal terminal("dumb", out_.get(), in_.get());
        ADD_FAILURE() << "started on a dumb terminal";
    } catch (const std::runtime_error& refused) {
        const std::string why = refused.what();
        EXPECT_NE(why.find("\"dumb\""), std::string::npos) << why;
        EXPECT_NE(why.find("cursor addressing"), std::string::npos) << why;
    }
    // Refused before anything was sent: the caller's terminal is as it was.
    EXPECT_EQ(bytesIn(out_.get()), 0);
}

TEST_F(CursesOutput, ALargerTerminalCentresTheScreen) {
    ::setenv("LINES", "40", 1);
    ::setenv("COLUMNS", "120", 1);
    tk::CursesTerminal terminal("xterm-256color", out_.get(), in_.get());
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    EXPECT_TRUE(terminal.bigEnough());
    EXPECT_EQ(terminal.top(), 7);
    EXPECT_EQ(terminal.left(), 20);
}

}  // namespace

namespace {

// Whether the bytes hold an SGR sequence ("ESC [ n ; ... m") that sets a foreground or
// background colour: 30-38, 40-48, 90-97 or 100-107 among its numbers.
bool setsAColour(const std::string& bytes) {
    for (auto at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
        const auto end = bytes.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || bytes[end] != 'm') continue;
        std::istringstream numbers(bytes.substr(at + 2, end - at - 2));
        for (std::string number; std::getline(numbers, number, ';');) {
            if (number.empty()) continue;
            const int n = std::stoi(number);
            if ((n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
                (n >= 100 && n <= 107))
                return true;
        }
    }
    return false;
}

TEST_F(CursesOutput, NoColourDrawsWithAttributesOnly) {
    for (const bool noColour : {false, true}) {
        out_.reset(std::tmpfile());
        if (noColour) ::setenv("NO_COLOR", "1", 1);
        auto terminal = start();
        ::unsetenv("NO_COLOR");
        tk::CellScreen screen;
        screen.clear(tk::White, tk::Blue);
        screen.write(3, 3, "Calculate", tk::Red, tk::LightGray);
        terminal->present(screen);
        terminal->restore();
        const std::string bytes = sentBytes(out_.get());
        EXPECT_EQ(setsAColour(bytes), !noColour) << "NO_COLOR " << noColour;
        EXPECT_NE(bytes.find("Calculate"), std::string::npos);
    }
}

}  // namespace

namespace {

TEST_F(CursesOutput, TheHintShowsOnlyWhereARowIsLeftBelowTheScreen) {
    for (const char* rows : {"25", "26"}) {
        out_.reset(std::tmpfile());
        ::setenv("LINES", rows, 1);
        ::setenv("COLUMNS", "80", 1);
        tk::CursesTerminal terminal("xterm-256color", out_.get(), in_.get());
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        terminal.showHint("Tab next  Enter");
        tk::CellScreen screen;
        screen.clear(tk::White, tk::Blue);
        terminal.present(screen);
        terminal.showHint("Esc back");  // a change is drawn at once
        terminal.restore();
        const std::string bytes = sentBytes(out_.get());
        const bool row = std::string(rows) == "26";
        EXPECT_EQ(bytes.find("Tab next") != std::string::npos, row) << rows << " rows";
        EXPECT_EQ(bytes.find("Esc back") != std::string::npos, row) << rows << " rows";
    }
}

}  // namespace

namespace {

struct ColourCase {
    tk::Colour fg, bg;
    const char* foreground;  // the SGR sequences xterm-256color is sent for them
    const char* background;
};

// Colour pairs are set up as cells first use them: each pair must still carry its own
// foreground and background, dark and bright alike, in the terminal's colour numbering.
TEST_F(CursesOutput, EachCellGetsItsOwnColours) {
    const ColourCase cases[] = {
        {tk::Red, tk::Blue, "\x1b[31m", "\x1b[44m"},
        {tk::Yellow, tk::LightGray, "\x1b[93m", "\x1b[47m"},
        {tk::White, tk::Cyan, "\x1b[97m", "\x1b[46m"},
        {tk::Blue, tk::Brown, "\x1b[34m", "\x1b[43m"},
        {tk::LightGreen, tk::Magenta, "\x1b[92m", "\x1b[45m"},
    };
    for (const ColourCase& c : cases) {
        out_.reset(std::tmpfile());
        auto terminal = start();
        tk::CellScreen screen;
        screen.clear(c.fg, c.bg);
        screen.write(3, 3, "Calculate", c.fg, c.bg);
        terminal->present(screen);
        terminal->restore();
        const std::string bytes = sentBytes(out_.get());
        EXPECT_NE(bytes.find(c.foreground), std::string::npos) << int{c.fg} << " on " << int{c.bg};
        EXPECT_NE(bytes.find(c.background), std::string::npos) << int{c.fg} << " on " << int{c.bg};
    }
}

}  // namespace

namespace {

using namespace std::chrono_literals;

// Input from a pipe that stays open and empty, so a read waits as on a quiet keyboard.
class CursesWait : public CursesOutput {
  protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        in_.reset(::fdopen(ends[0], "r"));
        keyboard_ = ends[1];
    }
    void TearDown() override { ::close(keyboard_); }
    bool type(char key) const { return ::write(keyboard_, &key, 1) == 1; }

    // Types '!' if the test still waits after two seconds, so a wait that never ends fails the
    // test instead of hanging it.
    class Rescue {
      public:
        explicit Rescue(const CursesWait& test)
            : typist_([&test, over = over_.get_future()] {
                  if (over.wait_for(2s) == std::future_status::timeout) {
                      EXPECT_TRUE(test.type('!'));
                  }
              }) {}
        ~Rescue() {
            over_.set_value();
            typist_.join();
        }
        Rescue(const Rescue&) = delete;
        Rescue& operator=(const Rescue&) = delete;

      private:
        std::promise<void> over_;
        std::thread typist_;
    };

    int keyboard_ = -1;
};

// errno is left as it was when a timed read runs out: an EINTR from before (a resize) must not
// make the wait start again, or timers stop until a key comes.
TEST_F(CursesWait, AWaitThatRunsOutIsATimeoutWhateverErrnoHeld) {
    ASSERT_TRUE(out_ && in_);
    auto terminal = start();
    {
        const Rescue rescue(*this);
        for (const int stale : {0, EINTR}) {
            errno = stale;
            const tk::InputEvent event = terminal->next(30);
            EXPECT_EQ(event.type, tk::EventType::Timeout) << "errno was " << stale;
        }
    }
    ASSERT_TRUE(type('k'));  // the keyboard does reach the terminal
    const tk::InputEvent key = terminal->next(2000);
    EXPECT_EQ(key.type, tk::EventType::Key);
    EXPECT_EQ(key.key, 'k');
    terminal->restore();
}

// A signal that breaks into a wait leaves the wait going on, but only for the time that was left.
TEST_F(CursesWait, ASignalDuringAWaitLeavesOnlyTheRestOfIt) {
    ASSERT_TRUE(out_ && in_);
    auto terminal = start();
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);  // no SA_RESTART: the read is broken off with EINTR
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    const pthread_t reader = pthread_self();
    std::thread interrupter([reader] {
        std::this_thread::sleep_for(250ms);
        pthread_kill(reader, SIGUSR1);
    });
    const auto began = std::chrono::steady_clock::now();
    tk::InputEvent event;
    {
        const Rescue rescue(*this);
        event = terminal->next(400);
    }
    const auto waited = std::chrono::steady_clock::now() - began;
    interrupter.join();
    sigaction(SIGUSR1, &previous, nullptr);
    terminal->restore();
    EXPECT_EQ(event.type, tk::EventType::Timeout);
    EXPECT_GE(waited, 390ms);
    EXPECT_LT(waited, 600ms) << "the wait began again in full after the signal";
}

}  // namespace
