// The PDF destination, read back with poppler's tools (not ours): reports page for page as the
// text printout, the sheets, glyphs, paper and margins, and the names the files get.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "calculators/screen_test_support.h"
#include "e2e/tmux.h"
#include "printer_problems.h"
#include "shell/numbers.h"
#include "support/text.h"
#include "toolkit/files.h"
#include "toolkit/pdf_document.h"
#include "toolkit/pdf_printer.h"
#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;
using testtext::fileBytes;

// An environment variable set (or unset) for one test, given back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string rightTrimmed(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A page's lines without trailing blanks, and without the blank lines above and below its
// text (a reader of the PDF sees where text stands, not where blank lines are).
std::vector<std::string> comparable(std::vector<std::string> lines) {
    std::transform(lines.begin(), lines.end(), lines.begin(), rightTrimmed);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    const auto text = std::find_if(lines.begin(), lines.end(), [](auto& l) { return !l.empty(); });
    lines.erase(lines.begin(), text);
    return lines;
}

// The pages of a PDF as poppler reads them (each ended by a form feed), in fixed-pitch columns of
// the layout's font, with the left margin's columns taken off (a line that does not start with them
// is kept whole, so the comparison shows it). Each page's last line, its footer, is left out
// (pdfFooters reads it).
std::vector<std::vector<std::string>> pdfPages(const fs::path& pdf, const tk::PdfLayout& layout) {
    const double pitch = 0.6 * layout.fontSize;
    const std::string text = e2e::runCommand("pdftotext -layout -fixed " + std::to_string(pitch) +
                                             " " + e2e::shellQuoted(pdf.string()) + " -");
    const std::string margin(static_cast<std::size_t>(std::lround(layout.margin / pitch)), ' ');
    std::vector<std::vector<std::string>> pages;
    std::string_view rest = text;
    for (auto formFeed = rest.find('\f'); formFeed != std::string_view::npos;
         rest.remove_prefix(formFeed + 1), formFeed = rest.find('\f')) {
        std::vector<std::string> lines;
        for (std::string line : tk::splitLines(rest.substr(0, formFeed))) {
            if (line.starts_with(margin)) line.erase(0, margin.size());
            lines.push_back(line);
        }
        lines = comparable(lines);
        if (!lines.empty()) lines.pop_back();
        pages.push_back(comparable(lines));
    }
    return pages;
}

// Each page's footer as poppler reads it in its own spacing, blanks run together.
std::vector<std::string> pdfFooters(const fs::path& pdf) {
    const std::string text =
        e2e::runCommand("pdftotext -layout " + e2e::shellQuoted(pdf.string()) + " -");
    std::vector<std::string> footers;
    std::string_view rest = text;
    for (auto formFeed = rest.find('\f'); formFeed != std::string_view::npos;
         rest.remove_prefix(formFeed + 1), formFeed = rest.find('\f')) {
        const auto lines = comparable(tk::splitLines(rest.substr(0, formFeed)));
        std::string footer = lines.empty() ? "" : lines.back();
        footer.erase(std::unique(footer.begin(), footer.end(),
                                 [](char a, char b) { return a == ' ' && b == ' '; }),
                     footer.end());
        footers.push_back(footer.erase(0, footer.find_first_not_of(' ')));
    }
    return footers;
}

// The pages of a text printout, cut at its form feeds, as comparable as the PDF's.
std::vector<std::vector<std::string>> textPages(const std::string& printout) {
    std::vector<std::vector<std::string>> pages;
    for (const auto& page : screen_test::pages(printout)) pages.push_back(comparable(page));
    if (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
}

std::string pdfInfo(const fs::path& pdf) {
    return e2e::runCommand("pdfinfo " + e2e::shellQuoted(pdf.string()));
}

class PdfPrinter : public ::testing::Test {
  protected:
    void SetUp() override {
        int status = -1;
        e2e::runCommand("command -v pdftotext && command -v pdfinfo", &status);
        ASSERT_EQ(status, 0) << "poppler-utils is missing: run scripts/setup.sh";
        std::string pattern = (fs::temp_directory_path() / "thrivane-pdf-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Prints one document to a PDF sink on the folder; the file's name, empty after a failure.
    static std::string printPdf(tk::PrinterSink& sink, const std::string& document,
                                int pageLength = 59) {
        sink.setPageLength(pageLength);
        sink.write(document);
        sink.endDocument();
        return sink.savedName();
    }
    fs::path printPdf(const std::string& document, int pageLength = 59) {
        const auto sink = tk::pdfPrinterSink(dir_.string());
        const std::string name = printPdf(*sink, document, pageLength);
        EXPECT_FALSE(name.empty());
        return dir_ / name;
    }

    fs::path dir_;
};

// The loan screen's report, printed to memory: the bytes a text file destination gets.
std::string loanReport(const char* button, const char* months) {
    tk::Session s{registerAllForms, "Menu"};
    s.click(button);
    if (months) {
        s.click("InTerm");
        s.type(months);
        s.tab();
    }
    s.click("Calc3");
    // A loan shows twelve months at a time; the commands come with the last group.
    while (s.control("Help4").caption == "&Next") s.click("Help4");
    s.queueKeys("y");
    s.click("Ptr3");
    return s.printed().empty() ? "" : s.printed()[0];
}

TEST_F(PdfPrinter, LoanReportsArePrintedPageForPageAsTheTextPrintout) {
    struct Case {
        const char* name;
        const char* button;
        const char* months;  // typed into the term, or the screen's default
        std::size_t pages;
    };
    const Case cases[] = {
        {"the mortgage table of the defaults", "Canadian", nullptr, 1},
        // 41 months on the first page, 57 on each later one.
        {"a loan over 30 years", "LoanPmt", "360", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string printout = loanReport(c.button, c.months);
        ASSERT_FALSE(printout.empty());
        const fs::path pdf = printPdf(printout);
        const auto expected = textPages(printout);
        const auto got = pdfPages(pdf, tk::pdfLayout(tk::systemPaperSize(), 59));
        EXPECT_EQ(expected.size(), c.pages);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t page = 0; page < got.size(); ++page)
            EXPECT_EQ(got[page], expected[page]) << "page " << page + 1;
    }
}

TEST_F(PdfPrinter, SheetsStartAtFormFeedsAndWhereAPageRunsOver) {
    std::string seventyLines;
    for (int line = 1; line <= 70; ++line) seventyLines += "line " + std::to_string(line) + "\r\n";
    const std::vector<std::string> lines = textPages(seventyLines)[0];
    const std::vector<std::string> firstSheet(lines.begin(), lines.begin() + 62);
    const std::vector<std::string> secondSheet(lines.begin() + 62, lines.end());
    struct Case {
        const char* name;
        std::string document;
        std::vector<std::vector<std::string>> sheets;
    };
    const Case cases[] = {
        {"one page and its closing form feed", "  a\r\n\r\n  b\r\n\f", {{"  a", "", "  b"}}},
        {"a form feed inside a line", "abc\f x\r\n\f", {{"abc"}, {" x"}}},
        {"two form feeds make an empty sheet", "one\r\n\f\ftwo\r\n\f", {{"one"}, {}, {"two"}}},
        {"a line end after the last form feed starts a sheet", "end\r\n\f\r\n", {{"end"}, {}}},
        // 59 lines a page, and room for the three a counted page may add.
        {"70 lines run over onto a second sheet", seventyLines + "\f", {firstSheet, secondSheet}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = printPdf(c.document);
        EXPECT_EQ(pdfPages(pdf, tk::pdfLayout(tk::systemPaperSize(), 59)), c.sheets);
        EXPECT_NE(pdfInfo(pdf).find("Pages:           " + std::to_string(c.sheets.size())),
                  std::string::npos)
            << pdfInfo(pdf);
        fs::remove(pdf);
    }
}

TEST_F(PdfPrinter, CodePageCharactersAreDrawnAsTheirNearestGlyphs) {
    struct Case {
        const char* name;
        std::string cp437;
        std::string shown;  // as poppler reads it, UTF-8
    };
    const Case cases[] = {
        {"single-line box", "\xDA\xC4\xC4\xBF \xB3 \xC0\xC4\xD9 \xC3\xC5\xB4", "+--+ | +-+ +++"},
        {"double-line box", "\xC9\xCD\xBB \xBA \xC8\xCD\xBC", "+=+ | +=+"},
        {"accented letters and signs",
         "Caf\x82 \x9C"
         "12 \xF1"
         "5 \xAB",
         "Café £12 ±5 ½"},
        {"the block and shades", "\xDB\xB0\xB1\xB2", "####"},
        {"what Courier lacks", "\xE0\xEC\x01", "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = printPdf("Glyphs\r\n" + c.cp437 + "\r\n\f");
        const auto pages = pdfPages(pdf, tk::pdfLayout(tk::systemPaperSize(), 59));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], (std::vector<std::string>{"Glyphs", c.shown}));
        fs::remove(pdf);
    }
}

// The number in attribute `name="..."` at or after `from`; `from` moves past it (npos when
// there is none).
double attributeAfter(const std::string& html, const std::string& name, std::size_t& from) {
    const std::string key = name + "=\"";
    from = html.find(key, from);
    if (from == std::string::npos) return 0;
    from += key.size();
    return std::stod(html.substr(from, html.find('"', from) - from));
}

// The word boxes poppler finds on the first page: xMin, yMin, xMax, yMax from the top left.
std::vector<std::array<double, 4>> wordBoxes(const fs::path& pdf) {
    const std::string html =
        e2e::runCommand("pdftotext -bbox -l 1 " + e2e::shellQuoted(pdf.string()) + " -");
    constexpr const char* kCorners[] = {"xMin", "yMin", "xMax", "yMax"};
    std::vector<std::array<double, 4>> boxes;
    std::size_t at = html.find("<word ");
    while (at != std::string::npos) {
        std::array<double, 4> box{};
        for (std::size_t k = 0; k < box.size() && at != std::string::npos; ++k)
            box[k] = attributeAfter(html, kCorners[k], at);
        if (at == std::string::npos) break;
        boxes.push_back(box);
        at = html.find("<word ", at);
    }
    return boxes;
}

TEST_F(PdfPrinter, PaperOfTheSystemSettingWithEightyColumnsAndThePageInsideTheMargins) {
    struct Case {
        const char* name;
        const char* paperSize;  // PAPERSIZE; unset, PAPERCONF names no file
        const char* sizeName;   // as pdfinfo names the page size
        int pageLength;
    };
    const Case cases[] = {
        {"A4", "a4", "(A4)", 59},
        {"Letter", "letter", "(letter)", 59},
        {"no setting is Letter", nullptr, "(letter)", 59},
        {"a short page length", "a4", "(A4)", 20},
        {"a long page length", "letter", "(letter)", 120},
    };
    constexpr double kMargin = 15 * 72 / 25.4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable paperSize("PAPERSIZE", c.paperSize);
        ScopedVariable paperFile("PAPERCONF", c.paperSize ? nullptr : "/nonexistent/papersize");
        const tk::PdfLayout layout = tk::pdfLayout(tk::systemPaperSize(), c.pageLength);
        // A full sheet: every line it holds, each 80 columns wide.
        std::string sheet;
        for (int line = 0; line < layout.linesPerSheet; ++line)
            sheet += std::string(80, static_cast<char>('A' + line % 26)) + "\r\n";
        const fs::path pdf = printPdf(sheet, c.pageLength);
        EXPECT_NE(pdfInfo(pdf).find(c.sizeName), std::string::npos) << pdfInfo(pdf);
        EXPECT_NE(pdfInfo(pdf).find("Pages:           1\n"), std::string::npos) << pdfInfo(pdf);
        // The report's lines inside the margins; the footer's words in the bottom margin.
        const tk::PaperSize paper = layout.paper;
        std::vector<std::array<double, 4>> boxes, footer;
        for (const auto& box : wordBoxes(pdf))
            (box[1] >= paper.height - kMargin ? footer : boxes).push_back(box);
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(layout.linesPerSheet));
        ASSERT_FALSE(footer.empty());
        for (const auto& box : footer) {
            EXPECT_GE(box[0], kMargin - 0.01);
            EXPECT_LE(box[2], paper.width - kMargin + 0.01);
            EXPECT_LE(box[3], paper.height);
        }
        double left = 1e9, top = 1e9, right = 0, bottom = 0;
        for (const auto& box : boxes) {
            left = std::min(left, box[0]), top = std::min(top, box[1]);
            right = std::max(right, box[2]), bottom = std::max(bottom, box[3]);
        }
        EXPECT_GE(left, kMargin - 0.01);
        EXPECT_GE(top, kMargin - 0.01);
        EXPECT_LE(right, paper.width - kMargin + 0.01);
        EXPECT_LE(bottom, paper.height - kMargin + 0.01);
        // As large as the margins allow: the lines fill the width or the page its height.
        const bool fillsWidth = right - left > 0.99 * (paper.width - 2 * kMargin);
        const bool fillsHeight = bottom - top > 0.97 * (paper.height - 2 * kMargin);
        EXPECT_TRUE(fillsWidth || fillsHeight) << right - left << " x " << bottom - top;
        fs::remove(pdf);
    }
}

// 2026-12-20 15:40:12 on this machine's clock.
std::time_t reportTime() {
    std::tm local{};
    local.tm_year = 2026 - 1900, local.tm_mon = 11, local.tm_mday = 20;
    local.tm_hour = 15, local.tm_min = 40, local.tm_sec = 12, local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST_F(PdfPrinter, FilesAreNamedAfterTheTitleAndTheTimeAndNeverReplaced) {
    const auto sink = tk::pdfPrinterSink(dir_.string(), reportTime);
    struct Case {
        const char* name;
        std::string document;
        std::string shown;   // the name the message box gives, code page 437
        std::string onDisk;  // UTF-8
    };
    const Case cases[] = {
        {"the first line with text, trimmed", "\r\n                   Mortgage Table  \r\n  x\f",
         "Mortgage Table 2026-12-20 154012.pdf", "Mortgage Table 2026-12-20 154012.pdf"},
        {"a second job in the same second", "\r\n Mortgage Table\r\n  y\f",
         "Mortgage Table 2026-12-20 154012 2.pdf", "Mortgage Table 2026-12-20 154012 2.pdf"},
        {"and a third", "Mortgage Table\f", "Mortgage Table 2026-12-20 154012 3.pdf",
         "Mortgage Table 2026-12-20 154012 3.pdf"},
        {"characters a name cannot hold", "  Smith/Jones: \"2026\"?\r\n\f",
         "Smith Jones   2026 2026-12-20 154012.pdf", "Smith Jones   2026 2026-12-20 154012.pdf"},
        {"nothing but such characters", "  /*?  \r\nrest\f", "Report 2026-12-20 154012.pdf",
         "Report 2026-12-20 154012.pdf"},
        {"no title at all", "\r\n   \r\n\f", "Report 2026-12-20 154012 2.pdf",
         "Report 2026-12-20 154012 2.pdf"},
        {"code page 437 letters", "Caf\x82 budget\r\n\f", "Caf\x82 budget 2026-12-20 154012.pdf",
         "Café budget 2026-12-20 154012.pdf"},
        {"a sentence's period", "  Current Value of all Funds.\r\n\f",
         "Current Value of all Funds 2026-12-20 154012.pdf",
         "Current Value of all Funds 2026-12-20 154012.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printPdf(*sink, c.document), c.shown);
        EXPECT_TRUE(fs::is_regular_file(dir_ / c.onDisk));
    }
    // The first file is still the first report, and nothing but the reports is left behind.
    const std::string first =
        e2e::runCommand("pdftotext " + e2e::shellQuoted((dir_ / cases[0].onDisk).string()) + " -");
    EXPECT_TRUE(first.find('x') != std::string::npos && first.find('y') == std::string::npos)
        << first;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
    EXPECT_EQ(left.size(), std::size(cases)) << testing::PrintToString(left);
}

// Every sheet's footer, below the report's own lines: its title, the day it was made and its
// page of how many; a title too long for the footer is cut before the day.
TEST_F(PdfPrinter, EachSheetHasAFooterWithTheTitleTheDayAndItsPage) {
    const auto sink = tk::pdfPrinterSink(dir_.string(), reportTime);
    struct Case {
        const char* name;
        std::string document;
        std::vector<std::string> footers;
    };
    const std::string longTitle(90, 'T');
    const Case cases[] = {
        {"three sheets",
         "   Current Value of all Funds.\r\none\r\n\ftwo\r\n\fthree\r\n\f",
         {"Current Value of all Funds. 2026-12-20 Page 1 of 3",
          "Current Value of all Funds. 2026-12-20 Page 2 of 3",
          "Current Value of all Funds. 2026-12-20 Page 3 of 3"}},
        {"no title", "\r\n\f", {"2026-12-20 Page 1 of 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = printPdf(*sink, c.document);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(pdfFooters(dir_ / name), c.footers);
    }
    // Cut where it would run into the day, and the whole footer inside the side margins.
    const std::string name = printPdf(*sink, longTitle + "\r\n\f");
    const auto footers = pdfFooters(dir_ / name);
    ASSERT_EQ(footers.size(), 1u);
    const std::string ending = " 2026-12-20 Page 1 of 1";
    ASSERT_TRUE(footers[0].ends_with(ending)) << footers[0];
    const std::string shownTitle = footers[0].substr(0, footers[0].size() - ending.size());
    EXPECT_TRUE(shownTitle.size() > 40 && shownTitle.size() < longTitle.size()) << shownTitle;
    EXPECT_EQ(shownTitle.find_first_not_of('T'), std::string::npos) << shownTitle;
    const tk::PaperSize paper = tk::systemPaperSize();
    constexpr double kMargin = 15 * 72 / 25.4;
    for (const auto& box : wordBoxes(dir_ / name)) {
        if (box[1] < paper.height - kMargin) continue;  // the report's own line
        EXPECT_LE(box[2], paper.width - kMargin + 0.01);
    }
}

// A title of any length is cut, at a whole character, so that the name on disk fits the limit
// of a name, the largest number a name is given included.
TEST_F(PdfPrinter, LongTitlesAreCutToFitTheLimitOfAName) {
    const auto sink = tk::pdfPrinterSink(dir_.string(), reportTime);
    const std::string ending = " 2026-12-20 154012";
    // What is left for the title: NAME_MAX less the ending, " 1000" and ".pdf".
    const std::size_t room = NAME_MAX - ending.size() - 5 - 4;
    struct Case {
        const char* name;
        std::string title;
        std::string kept;  // code page 437
        std::string onDisk;
    };
    const std::string letters(300, 'A');
    const std::string boxes(300, '\xC4');  // "─", three bytes in UTF-8
    std::string boxesOnDisk;
    for (std::size_t i = 0; i < room / 3; ++i) boxesOnDisk += "\u2500";
    const std::string blankAtTheCut = std::string(room - 1, 'B') + " " + letters;
    const std::string acute = "x" + std::string(200, '\x82');  // "é", two bytes
    std::string acuteOnDisk = "x";
    for (std::size_t i = 0; i < (room - 1) / 2; ++i) acuteOnDisk += "\u00e9";
    const Case cases[] = {
        {"300 letters", letters, letters.substr(0, room), letters.substr(0, room)},
        {"300 box characters", boxes, boxes.substr(0, room / 3), boxesOnDisk},
        {"a blank where the cut falls", blankAtTheCut, std::string(room - 1, 'B'),
         std::string(room - 1, 'B')},
        {"a character that would pass the limit by one byte", acute,
         acute.substr(0, 1 + (room - 1) / 2), acuteOnDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printPdf(*sink, c.title + "\r\n\f"), c.kept + ending + ".pdf");
        EXPECT_TRUE(fs::is_regular_file(dir_ / (c.onDisk + ending + ".pdf")));
    }
    // The thousandth report of a title in one second still has a name.
    for (int number = 2; number < tk::kMostNewFileNames; ++number)
        std::ofstream(dir_ /
                      (letters.substr(0, room) + ending + " " + std::to_string(number) + ".pdf"));
    const std::string last = letters.substr(0, room) + ending + " 1000.pdf";
    EXPECT_EQ(last.size(), std::size_t{NAME_MAX});
    EXPECT_EQ(printPdf(*sink, letters + "\r\n\f"), last);
    EXPECT_TRUE(fs::is_regular_file(dir_ / last));
}

TEST_F(PdfPrinter, AFolderThatCannotTakeTheFileFailsThePrinter) {
    const fs::path file = dir_ / "a-file";
    { std::ofstream(file) << "x"; }
    fs::create_symlink(dir_ / "loop", dir_ / "loop");
    struct Case {
        const char* name;
        std::string folder;
        const char* reason;  // part of the reason noted for standard error
    };
    const Case cases[] = {
        {"a folder that does not exist", (dir_ / "missing").string(), "does not exist"},
        {"a file, not a folder", file.string(), "is a file"},
        {"a folder inside a file", (file / "reports").string(),
         "cannot be reached: Not a directory"},
        {"a link to itself", (dir_ / "loop").string(),
         "cannot be reached: Too many levels of symbolic links"},
        // No one, root included, creates a file there.
        {"a folder nobody may write", "/proc", "cannot save a PDF report in /proc"},
        {"no folder named", "", "no folder is named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sink = tk::pdfPrinterSink(c.folder);
        sink->write("Report\r\n\f");
        try {
            sink->endDocument();
            ADD_FAILURE() << "the document was saved as " << sink->savedName();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::PrinterError);
        }
        EXPECT_EQ(sink->savedName(), "");
        EXPECT_TRUE(problemNoted(sink->problems(), c.reason))
            << testing::PrintToString(sink->problems());
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(PdfPrinter, TheSettingNamesAFolderUnderTheHomeFolder) {
    fs::create_directory(dir_ / "reports");
    ScopedVariable home("HOME", dir_.c_str());
    ScopedVariable setting("THRIVANE_PRINTER", "pdf:~/reports");
    const auto sink = tk::printerSinkFromEnvironment();
    const std::string name = printPdf(*sink, "Savings Growth Calculation\r\n\f");
    EXPECT_TRUE(name.starts_with("Savings Growth Calculation 2")) << name;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "reports" / name));
}

}  // namespace
