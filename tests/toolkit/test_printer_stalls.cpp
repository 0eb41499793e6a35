// Destinations that would hold the program up: a FIFO nobody reads, commands that never read
// or live on. Each is "Printer not ready" (or done) within its timeout, and leaves no zombie.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "printer_problems.h"
#include "shell/numbers.h"
#include "toolkit/printer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The never-reading FIFO test expects at least 300 ms to pass, the first of these two values, so a
// change here has to be matched there.
constexpr tk::PrinterTimeouts kShort{300ms, 200ms};
// 1 << 20 is 1,048,576 bytes, while a Linux pipe holds 65,536 by default, so a writer cannot get
// rid of it all unless the other end reads.
const std::string kBigReport(1 << 20, 'x');  // more than any pipe holds

// The states of this process's children ('Z' a zombie), from /proc.
std::vector<char> childStates() {
    std::vector<char> states;
    // The kernel lists children under the thread that started them, so every thread of the process
    // has to be looked at.
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (long pid = 0; children >> pid;) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            // The command name stands in parentheses and may itself contain spaces or ')', so the
            // last ')' is the one that ends it. In "12 (a) b) Z 1" that is index 8, and the state
            // is at index 10.
            const auto close = line.rfind(')');
            // A child that vanishes between the two reads leaves the line empty; it is then
            // skipped rather than counted.
            if (close != std::string::npos && close + 2 < line.size())
                states.push_back(line[close + 2]);
        }
    }
    return states;
}

// Waits until no child of ours is left (a reaped one disappears), false after `timeout`.
bool childrenGone(std::chrono::milliseconds timeout) {
    // This only looks and never reaps, so a zombie counts as a child until the printer code has
    // waited for it.
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        if (childStates().empty()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Waits until this process has children and every one is a zombie (finished, not yet reaped).
bool childrenFinished(std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        const std::vector<char> states = childStates();
        // Without the test for empty, no children at all would pass as well, since 0 zombies
        // equals a size of 0.
        if (!states.empty() &&
            std::count(states.begin(), states.end(), 'Z') == static_cast<long>(states.size()))
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

long threadCount() {
    return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
}

struct Job {
    bool failed = false;
    std::chrono::milliseconds took{};
};

// Prints one document and ends it. A failure from either step is caught here and the document
// abandoned, so the same printer can be given another job; an exception of another type passes
// through to the test.
Job printJob(tk::Printer& printer, const std::string& text) {
    Job job;
    const auto start = Clock::now();
    try {
        printer.print(text);
        printer.endDoc();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::PrinterError);
        printer.abandonDoc();
        job.failed = true;
    }
    // Taken after the catch block, so time spent abandoning the document counts against the limits
    // too.
    job.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return job;
}

class PrinterStalls : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's directory.
        dir_ = fs::temp_directory_path() / ("thrivane_stalls_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The child counts cover the whole process, so one leftover command would spoil the tests
        // that expect an exact number.
        ASSERT_TRUE(childrenGone(2s)) << "children left by an earlier test";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PrinterStalls, AFifoWithoutAReaderFailsAtOnce) {
    const fs::path fifo = dir_ / "printer";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No short timeouts are passed here: the failure has to come at once, not from a limit running
    // out.
    tk::Printer printer(tk::filePrinterSink(fifo.string()));
    const Job job = printJob(printer, "report");
    EXPECT_TRUE(job.failed);
    EXPECT_LT(job.took.count(), 100);
    EXPECT_TRUE(problemNoted(printer.problems(), "no program reads the FIFO"))
        << printer.problems().size();
}

TEST_F(PrinterStalls, AFifoReaderThatNeverReadsFailsAfterTheStall) {
    const fs::path fifo = dir_ / "printer";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, which would hang the test here;
    // O_NONBLOCK returns at once. The descriptor stays open during the job so that the FIFO has a
    // reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    tk::Printer printer(tk::filePrinterSink(fifo.string(), kShort));
    const Job job = printJob(printer, kBigReport);
    ::close(reader);
    EXPECT_TRUE(job.failed);
    // The lower bound shows that the printer really waited for the reader; the upper one leaves
    // room for a slow machine.
    EXPECT_GE(job.took.count(), 300);
    EXPECT_LT(job.took.count(), 1500);
}

TEST_F(PrinterStalls, CommandsThatHoldUpTheProgram) {
    const fs::path out = dir_ / "out";
    struct Case {
        const char* name;
        std::string command;
        const std::string* report;
        bool fails;
        long atMostMs;
        const char* reason;  // part of the reason noted, for a failure
    };
    const std::string smallReport = "one page\r\n";
    // A small report fits into the pipe, so "sleep 2" can ignore it and the job still succeeds.
    // Its limit of 800 ms is below those 2 seconds, which proves that the job does not wait for
    // the command to end.
    const Case cases[] = {
        {"never reads a big report", "sleep 15", &kBigReport, true, 1500, "took no input"},
        {"never reads, its child neither", "sleep 15 & sleep 15", &kBigReport, true, 1500,
         "took no input"},
        {"takes a small report and lives on", "sleep 2", &smallReport, false, 800, ""},
        {"reads, then lives on", "cat > '" + out.string() + "'; sleep 2", &kBigReport, false, 1500,
         ""},
        {"fails quickly after reading", "cat > /dev/null; exit 3", &kBigReport, true, 1500,
         "exited with status 3"},
        {"is not installed", "thrivane-no-such-printer", &smallReport, true, 800, "was not found"},
    };
    // Kept to the end: a command left running is reaped when its printer goes.
    std::vector<tk::Printer> printers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is good for this turn only, because a later emplace_back may move the
        // printers to new storage.
        tk::Printer& printer = printers.emplace_back(tk::commandPrinterSink(c.command, kShort));
        const Job job = printJob(printer, *c.report);
        EXPECT_EQ(job.failed, c.fails);
        EXPECT_LT(job.took.count(), c.atMostMs);
        if (c.fails) {
            EXPECT_TRUE(problemNoted(printer.problems(), c.reason));
        } else {
            EXPECT_TRUE(printer.problems().empty());
        }
    }
    EXPECT_EQ(fs::file_size(out), kBigReport.size());
    // The ended commands are gone; the ones left to finish are reaped with their printers.
    EXPECT_TRUE(childrenFinished(4s));
    // The next check does not poll, so the destructors must have reaped the commands by the time
    // clear() returns.
    printers.clear();
    EXPECT_TRUE(childStates().empty()) << std::string(childStates().begin(), childStates().end());
}

TEST_F(PrinterStalls, ACommandLeftRunningIsReapedAtTheNextJobWithoutAThread) {
    auto printer =
        std::make_unique<tk::Printer>(tk::commandPrinterSink("cat > /dev/null; sleep 0.4", kShort));
    // Counted after the printer is built but before it prints, so that a thread started by the job
    // would show as a difference.
    const long threads = threadCount();
    EXPECT_FALSE(printJob(*printer, "first").failed);
    EXPECT_EQ(threadCount(), threads) << "a thread waits for the command";
    ASSERT_EQ(childStates().size(), 1u) << "the command is left to finish";
    ASSERT_TRUE(childrenFinished(3s)) << "nobody reaps the command before the next job";

    EXPECT_FALSE(printJob(*printer, "second").failed);
    const std::vector<char> states = childStates();
    ASSERT_EQ(states.size(), 1u) << "the first command is reaped, the second one runs";
    // The first command was already a zombie, so a state other than 'Z' shows that the remaining
    // child is the second one.
    EXPECT_NE(states[0], 'Z');

    ASSERT_TRUE(childrenFinished(3s));
    printer.reset();
    EXPECT_TRUE(childStates().empty()) << "the finished command is reaped when the printer goes";
}

TEST_F(PrinterStalls, EachReasonIsNotedOnceWithTheHint) {
    tk::Printer printer(tk::commandPrinterSink("cat > /dev/null; exit 42", kShort));
    // Three equal failures must leave a single entry in the problem list.
    for (int job = 0; job < 3; ++job) EXPECT_TRUE(printJob(printer, "page").failed);
    ASSERT_EQ(printer.problems().size(), 1u);
    EXPECT_NE(printer.problems()[0].find("exited with status 42"), std::string::npos);
    const std::string line = tk::printerProblemLine("the printer command \"lp\" was not found");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("\"lp\" was not found"), std::string::npos);
    EXPECT_NE(line.find("THRIVANE_PRINTER"), std::string::npos);
}

}  // namespace
