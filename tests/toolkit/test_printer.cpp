#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/numbers.h"
#include "support/text.h"
#include "toolkit/printer.h"

namespace {

namespace fs = std::filesystem;

using testtext::fileBytes;

class PrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder. Tests within one process reuse the name, so each has to remove the folder when
        // it ends.
        dir_ = fs::temp_directory_path() / ("thrivane_printer_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A printer on memory, and the memory it prints to.
    tk::Printer memoryPrinter() {
        auto sink = std::make_unique<tk::MemoryPrinterSink>();
        // The pointer must be taken before the move, which leaves the local one empty. The printer
        // owns the sink, so the pointer is good only while that printer lives.
        memory_ = sink.get();
        return tk::Printer(std::move(sink));
    }

    // One small document: a tab stop, a two-line text item, a new page.
    static void printSample(tk::Printer& printer) {
        // Columns count from 1, so this pads two blanks, and the whole sample comes out as "
        // Total\r\na\r\nb\f".
        printer.tab(3);
        printer.print("Total");
        printer.endLine();
        printer.print("a\r\nb");
        printer.newPage();
        printer.endDoc();
    }

    fs::path dir_;
    // Not owned; null until a memory printer is made, and it follows the latest one made.
    tk::MemoryPrinterSink* memory_ = nullptr;
};

TEST_F(PrinterTest, TabStopsAndLineEnds) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*steps)(tk::Printer&);
        const char* expected;
    };
    // After "abcdef" the position is 7. A tab to 3 lies to the left, so the line is ended and two
    // blanks bring the next line to column 3. After "abcd" the position is 5 already and a tab to
    // 5 adds nothing.
    const Case cases[] = {
        {"tab pads to the column", [](tk::Printer& p) { p.tab(5), p.print("x"); }, "    x"},
        {"tab to the position is nothing",
         [](tk::Printer& p) { p.print("abcd"), p.tab(5), p.print("x"); }, "abcdx"},
        {"tab left of the position ends the line",
         [](tk::Printer& p) { p.print("abcdef"), p.tab(3), p.print("x"); }, "abcdef\r\n  x"},
        {"tab 1 after text starts a new line",
         [](tk::Printer& p) { p.print("a"), p.tab(1), p.print("b"); }, "a\r\nb"},
        {"items follow each other",
         [](tk::Printer& p) { p.print("ab"), p.print(""), p.print("c"); }, "abc"},
        {"CR LF inside a text makes lines",
         [](tk::Printer& p) { p.tab(2), p.print("one\r\ntwo"), p.tab(3), p.print("x"); },
         " one\r\ntwo\r\n  x"},
        {"CR LF at the end of a text ends the line",
         [](tk::Printer& p) { p.print("head\r\n\r\n"), p.tab(4), p.print("x"); },
         "head\r\n\r\n   x"},
        {"a bare LF is printed as it is", [](tk::Printer& p) { p.print("a\nb"); }, "a\nb"},
        {"new page is a form feed and column 1",
         [](tk::Printer& p) { p.print("abc"), p.newPage(), p.tab(2), p.print("x"); }, "abc\f x"},
    };
    for (const Case& c : cases) {
        tk::Printer printer = memoryPrinter();
        c.steps(printer);
        // No document is ended here, so the text is still in the pending part.
        EXPECT_EQ(memory_->pending, c.expected) << c.name;
    }
}

TEST_F(PrinterTest, ColumnFollowsThePrintPosition) {
    tk::Printer printer = memoryPrinter();
    printer.tab(10);
    printer.print("abc");
    // Three characters from column 10 leave the position at 13, the next free column.
    EXPECT_EQ(printer.column(), 13);
    printer.print("x\r\nyz");
    // Only what follows the last line end counts: "yz" fills columns 1 and 2.
    EXPECT_EQ(printer.column(), 3);
    printer.endLine();
    EXPECT_EQ(printer.column(), 1);
}

TEST_F(PrinterTest, MemorySinkKeepsDocumentsAndFailsWhenTold) {
    tk::Printer printer = memoryPrinter();
    printSample(printer);
    printer.print("second");
    printer.endDoc();
    ASSERT_EQ(memory_->documents.size(), 2u);
    EXPECT_EQ(memory_->documents[0], "  Total\r\na\r\nb\f");
    EXPECT_EQ(memory_->documents[1], "second");
    // Ending a document moves its text to the list and leaves nothing behind for the next one.
    EXPECT_EQ(memory_->pending, "");

    memory_->failing = true;
    try {
        printer.print("x");
        ADD_FAILURE() << "a failing printer took the text";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::PrinterError);
    }
    // Ending must fail as well, or a caller that prints nothing more would take the report as
    // printed.
    EXPECT_THROW(printer.endDoc(), Failure);
}

TEST_F(PrinterTest, FileSinkAppendsEachDocument) {
    const fs::path out = dir_ / "printer.txt";
    { std::ofstream(out, std::ios::binary) << "before\r\n"; }
    tk::Printer printer(tk::filePrinterSink(out.string()));
    printSample(printer);
    printer.print("again");
    printer.endLine();
    printer.endDoc();
    // The earlier content is still there, and the second document follows the first with nothing
    // added between them.
    EXPECT_EQ(fileBytes(out), "before\r\n  Total\r\na\r\nb\fagain\r\n");
}

TEST_F(PrinterTest, CommandSinkPipesEachDocument) {
    const fs::path out = dir_ / "piped.txt";
    // The command runs once for each document, so it has to append for the file to show both.
    tk::Printer printer(tk::commandPrinterSink("cat >> '" + out.string() + "'"));
    printSample(printer);
    // The file is read straight after the document ends, so ending it must wait until the command
    // has finished.
    EXPECT_EQ(fileBytes(out), "  Total\r\na\r\nb\f");
    printer.print("next");
    printer.endDoc();
    EXPECT_EQ(fileBytes(out), "  Total\r\na\r\nb\fnext");
}

TEST_F(PrinterTest, CommandSaysNothingOnTheScreen) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The command reads the whole document and succeeds, so its chatter on both streams is the
    // only thing under test. The capture works on the file descriptors and would catch the output
    // of a child process too.
    tk::Printer printer(tk::commandPrinterSink("echo request id is 7; cat; echo oops >&2"));
    printer.print("document");
    printer.endDoc();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(PrinterTest, DestinationsThatFailRaisePrinterError) {
    struct Case {
        const char* name;
        std::unique_ptr<tk::PrinterSink> sink;
        const char* cause;  // part of the reason the failure hands to its box
    };
    Case cases[] = {
        {"file in a missing directory",
         tk::filePrinterSink((dir_ / "missing" / "printer.txt").string()), "cannot open"},
        {"command that exits with 3", tk::commandPrinterSink("exit 3"), "exit 3"},
        {"command that does not exist", tk::commandPrinterSink("thrivane-no-such-command"),
         "thrivane-no-such-command"},
        // Reads nothing, so a big document meets a broken pipe while it is written.
        {"command that quits at once", tk::commandPrinterSink("true"), "\"true\""},
    };
    for (Case& c : cases) {
        tk::Printer printer(std::move(c.sink));
        try {
            printer.print(std::string(1 << 20, 'x'));
            printer.endDoc();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::PrinterError) << c.name;
            EXPECT_EQ(failure.text(), "Printer not ready") << c.name;
        }
        const std::string cause = printer.sink().takeLastProblem();
        EXPECT_NE(cause.find(c.cause), std::string::npos) << c.name << ": " << cause;
        EXPECT_EQ(printer.sink().takeLastProblem(), "") << c.name << ": given once";
    }
}

TEST_F(PrinterTest, CommandSinkStartsAfreshAfterAFailure) {
    const fs::path flag = dir_ / "flag";
    // Fails the first time it runs, without reading, then copies its input.
    const fs::path out = dir_ / "out.txt";
    // The flag file carries the state from one run to the next: the first run creates it and
    // fails, the second finds it and copies.
    const std::string command = "if [ -e '" + flag.string() + "' ]; then cat > '" + out.string() +
                                "'; else touch '" + flag.string() + "'; exit 1; fi";
    tk::Printer printer(tk::commandPrinterSink(command));
    // The command may be gone before the first write or only at the end: either way the job
    // fails, and it is abandoned as a print job abandons it.
    EXPECT_THROW(
        {
            printer.print("lost");
            printer.endDoc();
        },
        Failure);
    printer.abandonDoc();
    printer.print("kept");
    printer.endDoc();
    // None of the lost document may turn up in the one after it.
    EXPECT_EQ(fileBytes(out), "kept");
}

TEST_F(PrinterTest, AFailedDocumentStaysFailedWithoutAnotherStart) {
    const fs::path starts = dir_ / "starts";
    // Each start appends one line end to the file, so its length counts how often the command ran.
    tk::Printer printer(tk::commandPrinterSink("echo >> '" + starts.string() + "'; exit 1"));
    // The size matters: the failure has to come during this write, so that the following ones meet
    // a document that has failed already.
    EXPECT_THROW(printer.print(std::string(1 << 20, 'x')), Failure);
    for (int write = 0; write < 3; ++write) EXPECT_THROW(printer.print("more"), Failure);
    // Ending reports the failure once more and also closes the document, so the next print is free
    // to start the command again.
    EXPECT_THROW(printer.endDoc(), Failure);
    EXPECT_EQ(fileBytes(starts), "\n") << "the command ran again within the document";
    EXPECT_THROW(
        {
            printer.print(std::string(1 << 20, 'x'));
            printer.endDoc();
        },
        Failure);
    printer.abandonDoc();
    // Two documents, two starts: abandoning the second did not run the command again.
    EXPECT_EQ(fileBytes(starts), "\n\n");
}

TEST_F(PrinterTest, EnvironmentChoosesTheDestination) {
    const char* saved = std::getenv("THRIVANE_PRINTER");
    const std::string savedValue = saved ? saved : "";
    const fs::path file = dir_ / "env-file.txt";
    const fs::path piped = dir_ / "env-pipe.txt";
    const fs::path named = dir_ / "env-named.txt";
    const std::pair<std::string, fs::path> cases[] = {
        {file.string(), file},
        {"|cat > '" + piped.string() + "'", piped},
        {"file:" + named.string(), named},  // as people write a file's address
    };
    for (const auto& [setting, written] : cases) {
        ::setenv("THRIVANE_PRINTER", setting.c_str(), 1);
        tk::Printer printer(tk::printerSinkFromEnvironment());
        printer.print("doc");
        printer.endDoc();
        EXPECT_EQ(fileBytes(written), "doc") << setting;
    }
    if (saved) {
        ::setenv("THRIVANE_PRINTER", savedValue.c_str(), 1);
    } else {
        ::unsetenv("THRIVANE_PRINTER");
    }
}

}  // namespace
