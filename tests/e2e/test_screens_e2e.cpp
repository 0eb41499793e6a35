// The real program in a real 80 x 25 terminal: calculators calculated, printed and closed,
// the net worth statement filled from the sample file through the file chooser, and a table
// exported with Ctrl+E, and a report saved as a PDF file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux.h"
#include "support/text.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, removed afterwards.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "thrivane-e2e-XXXXXX").string();
        // mkdtemp fills in the X's within the string's own buffer. On failure path stays empty,
        // which SetUp reports and the destructor takes as nothing to remove.
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

using testtext::fileBytes;

// Polls until `holds` is true or five seconds are gone.
template <class Test>
bool eventually(Test holds) {
    // The condition runs again on each pass, so it should only look: the callers capture the pane
    // or read a file afresh each time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // One last look after the deadline, since the condition may have come true during the final
    // sleep.
    return holds();
}

// The program run from `folder`, under a shell that reports how it ended and then stays.
std::unique_ptr<e2e::TmuxSession> startProgram(const fs::path& folder,
                                               const std::string& environment) {
    // The program's current folder is the scratch folder, so the file chooser and the CSV export
    // work there. The environment is shell text, and callers quote values that may hold blanks or
    // other special characters.
    return std::make_unique<e2e::TmuxSession>(
        e2e::reportingExit("cd " + e2e::shellQuoted(folder.string()) + " && " + THRIVANE_BINARY),
        "LANG=C.UTF-8 TERM=xterm-256color " + environment);
}

// Each test gets its own folder and session. A test calls start or printMortgageTable, drives the
// program by keys, waits for the text that the next key depends on, and ends through exitProgram.
class ScreensEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping or failing in SetUp keeps the test body from running, so the tests can rely on
        // tmux and on a folder.
        if (!e2e::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
        ASSERT_FALSE(dir_.path.empty());
    }
    void start(const std::string& environment = "") {
        session_ = startProgram(dir_.path, environment);
        // A failed ASSERT leaves only this helper, not the test. Callers that must stop there wrap
        // the call in ASSERT_NO_FATAL_FAILURE, as printMortgageTable does.
        ASSERT_TRUE(session_->started());
        ASSERT_TRUE(session_->waitFor("Exit Program")) << session_->capture();
    }
    bool paneLacks(const std::string& text) {
        return eventually([&] { return session_->capture().find(text) == std::string::npos; });
    }
    // The mortgage table of the defaults calculated and printed, the printout confirmed.
    void printMortgageTable(const std::string& printer) {
        ASSERT_NO_FATAL_FAILURE(start("THRIVANE_PRINTER=" + e2e::shellQuoted(printer)));
        session_->sendKeys("M-m");
        ASSERT_TRUE(session_->waitFor("Mortgage Tables")) << session_->capture();
        session_->sendKeys("M-c");
        ASSERT_TRUE(session_->waitFor("$908.70")) << session_->capture();
        session_->sendKeys("M-p");
        ASSERT_TRUE(session_->waitFor("Want to continue printout")) << session_->capture();
        // No wait after this Enter: what follows depends on the printer, a saved report or Printer
        // not ready, so the caller waits for its own message.
        session_->sendKeys("Enter");
    }
    void exitProgram() {
        // Alt+X ends the program only from the main menu; on a calculator it closes that screen.
        // Tests therefore return to the menu first.
        session_->sendKeys("M-x");
        EXPECT_TRUE(session_->waitFor("ENDED 0")) << session_->capture();
    }

    // Members are destroyed in reverse order, so the session goes before the folder the program
    // runs in.
    ScratchDir dir_;
    std::unique_ptr<e2e::TmuxSession> session_;
};

TEST_F(ScreensEndToEnd, CapitalRequiredCalculatesPrintsAndReturnsToTheMenu) {
    const fs::path printout = dir_.path / "printer.txt";
    start("THRIVANE_PRINTER=" + e2e::shellQuoted(printout.string()));

    session_->sendKeys("M-c");
    ASSERT_TRUE(session_->waitFor("Amount of Annual Investment Required")) << session_->capture();
    EXPECT_NE(session_->capture().find("$100,000.00"), std::string::npos) << "the default amount";
    session_->sendKeys("M-c");
    ASSERT_TRUE(session_->waitFor("211.87")) << session_->capture();
    session_->sendKeys("C-End");
    ASSERT_TRUE(session_->waitFor("$4,414.02")) << session_->capture();
    const std::string table = session_->capture();
    // The two totals add up to the amount asked for: 4,414.02 + 95,585.98 = 100,000.00.
    EXPECT_NE(table.find("$95,585.98"), std::string::npos) << table;

    session_->sendKeys("M-p");
    ASSERT_TRUE(session_->waitFor("Want to continue printout")) << session_->capture();
    session_->sendKeys("Enter");
    // The form feed comes last in the document, so once it is in the file the text before it can
    // be read as a whole.
    ASSERT_TRUE(eventually([&] { return fileBytes(printout).find('\f') != std::string::npos; }))
        << "the document is ended with a new page\n"
        << fileBytes(printout);
    const std::string printed = fileBytes(printout);
    for (const char* expected :
         {"Amount of Annual Investment Required", "Amount of Capital I want on Retirement",
          "$100,000.00", "$211.87", "Total:", "$4,414.02", "$95,585.98"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    EXPECT_TRUE(paneLacks("Want to continue printout")) << session_->capture();

    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Amount of Annual Investment Required")) << session_->capture();
    EXPECT_NE(session_->capture().find("Amount of Capital Required"), std::string::npos)
        << "the main menu is back";
    exitProgram();
}

// 12,000 over 12 months at 0%: twelve payments of 1,000, the balance paid off, and printed.
TEST_F(ScreensEndToEnd, InterestFreeLoanPaysInEqualParts) {
    const fs::path printout = dir_.path / "printer.txt";
    start("THRIVANE_PRINTER=" + e2e::shellQuoted(printout.string()));

    session_->sendKeys("M-p");
    ASSERT_TRUE(session_->waitFor("Monthly Payments on a Loan")) << session_->capture();
    session_->sendText("12000");
    session_->sendKeys("Tab");
    session_->sendText("0");
    session_->sendKeys("Tab");
    // Only the amount and the rate are typed; the period keeps what the form offers, and the
    // 1,000.00 payment shows it is 12 months.
    session_->sendKeys("M-c");
    ASSERT_TRUE(session_->waitFor("$12,000.00")) << session_->capture();
    const std::string table = session_->capture();
    // The usual payment formula divides by zero at a rate of 0, so the rate needs a case of its
    // own and must not be refused as a wrong entry.
    EXPECT_EQ(table.find("Wrong entry"), std::string::npos) << table;
    // After the first payment 12,000 - 1,000 = 11,000 is still owed, as no interest is added.
    for (const char* expected : {"$1,000.00", "11,000.00", "Total:"})
        EXPECT_NE(table.find(expected), std::string::npos) << expected << "\n" << table;

    session_->sendKeys("M-p");
    ASSERT_TRUE(session_->waitFor("Want to continue printout")) << session_->capture();
    session_->sendKeys("Enter");
    ASSERT_TRUE(eventually([&] { return fileBytes(printout).find('\f') != std::string::npos; }))
        << fileBytes(printout);
    const std::string printed = fileBytes(printout);
    for (const char* expected : {"Principal Amount of Loan", "$12,000.00", "$1,000.00", "$.00"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
    EXPECT_TRUE(paneLacks("Want to continue printout")) << session_->capture();

    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Monthly Payments on a Loan")) << session_->capture();
    exitProgram();
}

// 15,000 at 8% over 60 months with $100.00 more each month, typed in the field Tab reaches
// after the period: Next shows the groups up to month 43, where the loan is paid off.
TEST_F(ScreensEndToEnd, AnExtraEachMonthPaysTheLoanOffSooner) {
    start();
    session_->sendKeys("M-p");
    ASSERT_TRUE(session_->waitFor("Extra each Month")) << session_->capture();
    for (const char* typed : {"15000", "8", "60"}) {
        session_->sendText(typed);
        session_->sendKeys("Tab");
    }
    session_->sendKeys("Tab");  // from the period to the extra
    session_->sendText("100");
    session_->sendKeys("Enter");  // on to Calculate
    session_->sendKeys("Enter");
    // 304.15 is the payment without the extra; the loan is paid at 404.15 a month.
    ASSERT_TRUE(session_->waitFor("$304.15")) << session_->capture();
    EXPECT_NE(session_->capture().find("$100.00"), std::string::npos) << session_->capture();
    // A group's last month at the left border: "   24" and the blanks before its interest.
    const auto monthRow = [](const char* month) {
        // The border and the blanks tie the number to the month column, so that 12 or 24 inside an
        // amount does not match. The three blanks fit months of two digits.
        return std::string("\u2551   ") + month + "        ";
    };
    ASSERT_TRUE(session_->waitFor(monthRow("12"))) << session_->capture();
    // Groups hold twelve months. Each is awaited before the next Alt+N, and the fourth, from month
    // 37, ends early at 43.
    for (const char* groupEnd : {"24", "36"}) {
        session_->sendKeys("M-n");
        ASSERT_TRUE(session_->waitFor(monthRow(groupEnd))) << session_->capture();
    }
    session_->sendKeys("M-n");
    ASSERT_TRUE(session_->waitFor("paid off in 43 months, 17 months early")) << session_->capture();
    const std::string pane = session_->capture();
    // Without the extra, 60 payments of 304.15 come to 18,249.00, about 3,249 of it interest. The
    // 2,290.50 paid and the 958.26 saved add up to that, to within a dollar.
    for (const char* expected : {"$2,290.50", "$958.26.", "[  Help   ]"})
        EXPECT_NE(pane.find(expected), std::string::npos) << expected << "\n" << pane;
    EXPECT_NE(pane.find(monthRow("43")), std::string::npos) << pane;
    EXPECT_EQ(pane.find(monthRow("44")), std::string::npos) << pane;

    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Monthly Payments on a Loan")) << session_->capture();
    exitProgram();
}

TEST_F(ScreensEndToEnd, NetWorthLoadsTheSampleThroughTheFileChooser) {
    fs::copy_file(fs::path(THRIVANE_SOURCE_DATA_DIR) / "Netsampl.TVN", dir_.path / "Netsampl.TVN");
    start();

    session_->sendKeys("M-n");
    ASSERT_TRUE(session_->waitFor("Net Worth Statement")) << session_->capture();
    EXPECT_NE(session_->capture().find("Net Worth  = $.00"), std::string::npos)
        << "an empty statement first\n"
        << session_->capture();

    session_->sendKeys("M-l");
    ASSERT_TRUE(session_->waitFor("Load a File")) << session_->capture();
    EXPECT_TRUE(session_->waitFor("Netsampl.TVN")) << "the chooser lists the sample";
    // The name box comes up with its pattern selected: the typed name replaces it.
    session_->sendText("netsampl.tvn");
    // The name is typed in lower case while the file is Netsampl.TVN, so the load has to match it
    // without regard to case.
    session_->sendKeys("Enter");
    ASSERT_TRUE(session_->waitFor("Net Worth  = $228,570.00")) << session_->capture();
    const std::string statement = session_->capture();
    for (const char* expected : {"Chequing account", "2,450.50", "Mortgage", "168,400.00"})
        EXPECT_NE(statement.find(expected), std::string::npos) << expected << "\n" << statement;

    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Net Worth Statement")) << session_->capture();
    EXPECT_NE(session_->capture().find("Exit Program"), std::string::npos);
    exitProgram();
}

// Record entry never holds the keyboard: a key sent with Correct Record acts while the notice
// still blinks in the status row, where the file name comes back when the blink is over.
TEST_F(ScreensEndToEnd, RecordEntryTakesKeysWhileTheNoticeBlinks) {
    fs::copy_file(fs::path(THRIVANE_SOURCE_DATA_DIR) / "Dtasampl.TVS", dir_.path / "Dtasampl.TVS");
    start();
    session_->sendKeys("M-i");
    ASSERT_TRUE(session_->waitFor("Load a File from Disk")) << session_->capture();
    session_->sendKeys("M-l");
    ASSERT_TRUE(session_->waitFor("File Name in Memory")) << session_->capture();
    session_->sendText("dtasampl.tvs");
    session_->sendKeys("Enter");
    ASSERT_TRUE(session_->waitFor("Records = 81")) << session_->capture();
    session_->sendKeys("M-a");
    ASSERT_TRUE(session_->waitFor("Press Dn/Arrow for List")) << session_->capture();
    session_->sendKeys("Down Enter");
    ASSERT_TRUE(session_->waitFor("Record  1")) << session_->capture();

    const auto statusRow = [this] {
        std::istringstream lines(session_->capture());
        std::string row;
        for (int i = 0; i <= 23 && std::getline(lines, row); ++i) {
        }
        return row;
    };
    // The name has to be there beforehand, or its absence during the blink would prove nothing.
    ASSERT_NE(statusRow().find("Dtasampl.TVS"), std::string::npos) << session_->capture();
    // Both keys go in one call, so Next arrives without waiting for the notice to end.
    session_->sendKeys("M-c M-n");
    ASSERT_TRUE(session_->waitFor("Record  2")) << session_->capture();
    EXPECT_EQ(statusRow().find("Dtasampl.TVS"), std::string::npos)
        << "the next record shows while the notice blinks\n"
        << session_->capture();
    EXPECT_TRUE(eventually([&] { return statusRow().find("Dtasampl.TVS") != std::string::npos; }))
        << session_->capture();
    session_->sendKeys("M-x");
    ASSERT_TRUE(session_->waitFor("Load a File from Disk")) << session_->capture();
    session_->sendKeys("M-x");
    ASSERT_TRUE(session_->waitFor("Want to go back and save it")) << session_->capture();
    // The n declines to go back and save, and the program returns to the main menu.
    session_->sendKeys("n");
    ASSERT_TRUE(session_->waitFor("Exit Program")) << session_->capture();
    exitProgram();
}

// Ctrl+E on the mortgage table of the defaults: the offered name taken, and the file read back.
TEST_F(ScreensEndToEnd, MortgageTableExportedWithCtrlE) {
    start();
    session_->sendKeys("M-m");
    ASSERT_TRUE(session_->waitFor("Mortgage Tables")) << session_->capture();
    session_->sendKeys("M-c");
    ASSERT_TRUE(session_->waitFor("$908.70")) << session_->capture();
    // The first year as the screen shows it, as plain numbers.
    std::string firstYear;
    std::istringstream pane(session_->capture());
    for (std::string line; std::getline(pane, line) && firstYear.empty();) {
        // The form's border and the scroll bar are the only characters beyond ASCII.
        for (char& c : line)
            if (static_cast<unsigned char>(c) >= 0x80) c = ' ';
        // The first line with four words that starts with 1 is year 1. With its commas removed,
        // figures such as 9,900.00, 900.00 and 99,100.00 would give 1,9900.00,900.00,99100.00, the
        // shape of a CSV row.
        std::istringstream words(line);
        std::string year, interest, principal, balance;
        if (!(words >> year >> interest >> principal >> balance) || year != "1") continue;
        firstYear = year;
        for (std::string figure : {interest, principal, balance}) {
            std::erase(figure, ',');
            firstYear += "," + figure;
        }
    }
    ASSERT_FALSE(firstYear.empty()) << session_->capture();

    session_->sendKeys("C-e");
    ASSERT_TRUE(session_->waitFor("Export table to file (CSV)")) << session_->capture();
    EXPECT_NE(session_->capture().find("MORTGAGE.CSV"), std::string::npos) << "the offered name";
    session_->sendKeys("M-o");
    // 25 years and the Total row make 26; the heading line, not counted here, makes 27 lines in
    // the file.
    ASSERT_TRUE(session_->waitFor("26 rows written to MORTGAGE.CSV")) << session_->capture();
    session_->sendKeys("Enter");
    EXPECT_TRUE(paneLacks("rows written")) << session_->capture();

    const std::string file = fileBytes(dir_.path / "MORTGAGE.CSV");
    std::vector<std::string> lines;
    // Only text ended by CR LF becomes a line, so a last line without it would be missing from the
    // count.
    for (std::size_t from = 0, end; (end = file.find("\r\n", from)) != std::string::npos;
         from = end + 2)
        lines.push_back(file.substr(from, end - from));
    ASSERT_EQ(lines.size(), 27u) << file;
    EXPECT_EQ(file.size(), file.find_last_of('\n') + 1) << "every line ends with CR LF";
    EXPECT_EQ(lines[0], "Year,Interest Payment,Principal Payment,Outstanding Balance");
    EXPECT_EQ(lines[1], firstYear);
    EXPECT_EQ(lines[26].rfind("Total,", 0), 0u) << lines[26];
    // The last field of the Total row is the balance: zero, as the mortgage is paid off, and
    // written as the plain number 0.00, without the dollar sign.
    EXPECT_EQ(lines[26].substr(lines[26].rfind(',')), ",0.00");

    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Mortgage Tables")) << session_->capture();
    exitProgram();
}

TEST_F(ScreensEndToEnd, MortgageTablePrintedAsAPdfFile) {
    const fs::path reports = dir_.path / "reports";
    fs::create_directory(reports);
    ASSERT_NO_FATAL_FAILURE(printMortgageTable("pdf:" + reports.string()));
    ASSERT_TRUE(session_->waitFor("Report saved as Mortgage Table ")) << session_->capture();

    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(reports)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].filename();
    EXPECT_TRUE(name.starts_with("Mortgage Table 2") && name.ends_with(".pdf")) << name;
    EXPECT_NE(session_->capture().find("Report saved as " + name), std::string::npos)
        << session_->capture();
    const std::string text =
        e2e::runCommand("pdftotext -layout " + e2e::shellQuoted(saved[0].string()) + " -");
    for (const char* expected : {"Mortgage Table", "Amount of Mortgage", "$908.70", "Total:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    session_->sendKeys("Enter");
    EXPECT_TRUE(paneLacks("Report saved as")) << session_->capture();
    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Mortgage Tables")) << session_->capture();
    exitProgram();
}

TEST_F(ScreensEndToEnd, APdfFolderThatIsMissingIsPrinterNotReadyAndSaysWhyAtExit) {
    const fs::path missing = dir_.path / "no-such-folder";
    ASSERT_NO_FATAL_FAILURE(printMortgageTable("pdf:" + missing.string()));
    // The failure shows first as this short notice; the reason with the folder's name is read from
    // the pane after the program has ended.
    ASSERT_TRUE(session_->waitFor("Printer not ready")) << session_->capture();
    session_->sendKeys("Enter");
    EXPECT_TRUE(paneLacks("Printer not ready")) << session_->capture();
    session_->sendKeys("M-x");
    EXPECT_TRUE(paneLacks("Mortgage Tables")) << session_->capture();
    // A failed printout does not change the exit status, which is still 0.
    exitProgram();
    // The pane breaks the line at 80 columns.
    std::string said = session_->capture();
    // With the line breaks gone, a message wrapped in the middle of the folder name can be found
    // as one string.
    std::erase(said, '\n');
    EXPECT_NE(said.find("printing failed: the folder " + missing.string() +
                        " for PDF reports does not exist"),
              std::string::npos)
        << session_->capture();
    // The program must report the folder, not create it.
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
