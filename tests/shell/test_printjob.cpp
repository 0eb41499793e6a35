// Print jobs: the confirmation, the composed lines, page counting, the printout header, what
// the destination is told and says, and the failure path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_test_form.h"
#include "shell/numbers.h"
#include "shell/printjob.h"
#include "shell/settings.h"
#include "shell/table.h"
#include "toolkit/session.h"

namespace {

class PrintJobTest : public ::testing::Test {
  protected:
    // Runs a job with the confirmation answered by `answer` ('y' or 'n').
    bool print(char answer, const ReportBody& body) {
        s.queueKeys(std::string(1, answer));
        return RunPrintJob(body);
    }

    tk::Session s{registerCalcTestForms, "Menu"};
};

// The pages of a document (split at form feeds), each as its lines.
std::vector<std::vector<std::string>> pages(const std::string& doc) {
    std::vector<std::vector<std::string>> result(1);
    std::string line;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == '\f') {
            result.emplace_back();
        } else if (doc.compare(i, 2, "\r\n") == 0) {
            result.back().push_back(line);
            line.clear();
            ++i;
        } else {
            line += doc[i];
        }
    }
    return result;
}

TEST_F(PrintJobTest, ComposesLinesAtTheirTabStopsAndEndsTheDocument) {
    ASSERT_TRUE(print('y', [](PrintComposer& out) {
        out.blank();
        out.title(5, "Title");
        out.labelled("Rate", 10, "12%");
        out.labelled("Term", 10, "25", 5);  // justified in 5
        out.row({{3, "1"}, {6, "ab"}});
        out.separator(3, 4);
        out.text("one\r\ntwo");
        out.at(2, "x");
        out.at(1, "y");  // left of the print position: the line ends first
        out.endLine();
    }));
    ASSERT_EQ(s.printed().size(), 1u);
    EXPECT_EQ(s.printed()[0],
              "\r\n"
              "    Title\r\n"
              "  Rate   12%\r\n"
              "  Term      25\r\n"
              "  1  ab\r\n"
              "  ----\r\n"
              "one\r\ntwo\r\n"
              " x\r\n"
              "y\r\n"
              "\f");
    const tk::MessageRecord& m = s.lastMessage();
    EXPECT_EQ(m.text, "Want to continue printout");
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.title, "Print");
}

TEST_F(PrintJobTest, TheDestinationLearnsThePageLengthAndTheFileItMadeIsNamed) {
    const auto report = [](PrintComposer& out) { out.title(5, "Title"); };
    settings().PrintLinesPerPage = 40;
    s.printer().savedAs = "Title 2026-12-20 154012.pdf";
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);
    ASSERT_TRUE(RunPrintJob(report));
    EXPECT_EQ(s.printer().pageLength, 40);
    const tk::MessageRecord& saved = s.lastMessage();
    EXPECT_EQ(saved.text, "Report saved as Title 2026-12-20 154012.pdf");
    EXPECT_EQ(saved.kind, 0);
    EXPECT_EQ(saved.title, "Help");

    // A failed job says only that; a destination that makes no file says nothing more.
    s.printer().failing = true;
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);
    EXPECT_FALSE(RunPrintJob(report));
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    s.printer().failing = false;
    s.printer().savedAs.clear();
    ASSERT_TRUE(print('y', report));
    EXPECT_EQ(s.lastMessage().text, "Want to continue printout");
}

TEST_F(PrintJobTest, NoPrintsNothing) {
    bool ran = false;
    EXPECT_FALSE(print('n', [&](PrintComposer&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(s.printed().empty());
    EXPECT_TRUE(s.printer().pending.empty());
}

TEST_F(PrintJobTest, APreparationThatStopsPrintsNothing) {
    s.queueKeys("y");
    EXPECT_FALSE(RunPrintJob([] { return false; }, [](PrintComposer& out) { out.title(1, "x"); }));
    EXPECT_TRUE(s.printed().empty());
    EXPECT_TRUE(s.printer().pending.empty());
}

TEST_F(PrintJobTest, AFailingPrinterGivesPrinterNotReadyAndNoEndOfDocument) {
    s.printer().failing = true;
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);
    bool after = false;
    EXPECT_FALSE(RunPrintJob([&](PrintComposer& out) {
        out.title(3, "Report");
        after = true;
    }));
    EXPECT_FALSE(after) << "the rest of the report is skipped";
    EXPECT_TRUE(s.printed().empty());
    const tk::MessageRecord& m = s.lastMessage();
    EXPECT_EQ(m.text, "Printer not ready");
    EXPECT_EQ(m.kind, 64);
    EXPECT_EQ(m.title, "Help");
}

TEST_F(PrintJobTest, AFailureInTheReportBodyTakesTheSamePath) {
    s.queueKeys("y");
    s.queueKey(tk::KeyEnter);
    EXPECT_FALSE(RunPrintJob([](PrintComposer& out) {
        out.title(3, "Report");
        const Table<Currency> rows;
        (void)rows(0, 0);  // not created
    }));
    EXPECT_TRUE(s.printed().empty()) << "the document is not ended";
    EXPECT_EQ(s.printer().abandoned, std::vector<std::string>{"  Report\r\n"})
        << "lines already sent stay sent";
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");

    // The next report starts a document of its own.
    s.queueKeys("y");
    EXPECT_TRUE(RunPrintJob([](PrintComposer& out) { out.title(3, "Next"); }));
    ASSERT_EQ(s.printed().size(), 1u);
    EXPECT_EQ(s.printed()[0], "  Next\r\n\f");
}

// A script that goes wrong inside a print job is the test's failure: it reaches the caller
// as it was thrown, and no "Printer not ready" box stands in for it.
TEST_F(PrintJobTest, AScriptFailureInsideAPrintJobReachesTheCaller) {
    s.queueClick("", "NoSuchButton");  // the Yes/No box has no such control
    EXPECT_THROW(RunPrintJob([](PrintComposer& out) { out.title(3, "Report"); }), tk::ScriptError);
    EXPECT_THROW(RunPrintJob([](PrintComposer& out) { out.title(3, "Report"); }),
                 tk::ScriptExhausted);  // nothing queued to answer the box
    s.queueKeys("y");
    EXPECT_THROW(RunPrintJob([&](PrintComposer& out) {
                     out.title(3, "Report");
                     s.click("NoSuchControl");
                 }),
                 tk::ScriptError);
    for (const tk::MessageRecord& m : s.messages()) EXPECT_NE(m.text, "Printer not ready");
    // The report the failure cut short is dropped, not run on into the next one.
    s.queueKeys("y");
    EXPECT_TRUE(RunPrintJob([](PrintComposer& out) { out.title(3, "Next"); }));
    ASSERT_FALSE(s.printed().empty());
    EXPECT_EQ(s.printed().back().find("Report"), std::string::npos) << s.printed().back();
}

struct PageCase {
    int linesPerPage;
    int rows;
    std::vector<std::size_t> pageLines;  // lines on each page, the empty page after the end last
    std::vector<int> rowsOnPage;
};

// A report shaped like the mortgage table: 19 heading lines, then rows, a heading of 3 lines
// on every later page.
TEST_F(PrintJobTest, PageCountingStartsNewPagesWithTheHeading) {
    const PageCase cases[] = {
        {59, 100, {60, 60, 5, 0}, {41, 57, 2}},
        {30, 50, {31, 31, 13, 0}, {12, 28, 10}},
        {59, 41, {60, 3, 0}, {41, 0}},
    };
    for (const auto& c : cases) {
        settings().PrintLinesPerPage = c.linesPerPage;
        s.printer().documents.clear();
        ASSERT_TRUE(print('y', [&](PrintComposer& out) {
            for (int i = 0; i < 19; ++i) out.title(3, "heading");
            PageCounter pages(out, 18, [](PrintComposer& o) {
                o.blank();
                o.title(3, "Year");
                o.separator(3, 10);
            });
            for (int k = 1; k <= c.rows; ++k)
                pages.bodyLine([&] { out.title(3, "row " + std::to_string(k)); });
        }));
        ASSERT_EQ(s.printed().size(), 1u);
        const auto got = pages(s.printed()[0]);
        ASSERT_EQ(got.size(), c.pageLines.size()) << c.linesPerPage << "/" << c.rows;
        for (std::size_t p = 0; p < got.size(); ++p) {
            EXPECT_EQ(got[p].size(), c.pageLines[p]) << "page " << p;
            if (p < c.rowsOnPage.size()) {
                int rows = 0;
                for (const auto& l : got[p]) rows += l.rfind("  row ", 0) == 0;
                EXPECT_EQ(rows, c.rowsOnPage[p]) << "page " << p;
            }
            if (p > 0 && !got[p].empty()) {
                EXPECT_EQ(got[p][1], "  Year") << "page " << p;
            }
        }
    }
}

TEST_F(PrintJobTest, ThePrintoutHeaderComesFromTheTextEntryDialog) {
    s.queueKeys(" My header ");
    s.queueKey(tk::KeyEnter);
    s.queueKey(tk::KeyEnter);
    EXPECT_EQ(AskPrintoutHeader(), std::optional<std::string>(" My header \r\n\r\n"));

    s.queueKeys("abc");
    s.queueKey('c', true);  // Cancel
    EXPECT_EQ(AskPrintoutHeader(), std::nullopt);
}

TEST_F(PrintJobTest, ThePrintoutHeaderDialogShowsItsPrompt) {
    try {
        AskPrintoutHeader();
        FAIL() << "the dialog should have waited for input";
    } catch (const tk::ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("Printout Header"), std::string::npos) << e.what();
    }
}

}  // namespace
