// Checks the data files shipped with the program: the two guide texts the reader jumps through
// by section word, and the sample net worth file the statement loads.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "guide/vrdmotxt.h"

namespace {

// Holds the guide texts and the sample net worth file to the layout their readers depend on,
// reading bytes in binary mode so that line ends arrive unchanged. GuideFile runs once for each
// entry of kGuides: SetUp loads and splits the file, then each test looks for the words and
// headings of that entry. SampleNetWorth splits its file with the same crlfLines, cuts the rows
// into cells and adds them up again in single precision, with singlePlainText giving the text the
// file must hold. The helpers report with EXPECT and carry on, so the fixtures use ASSERT before
// code that relies on the shape of the data.
std::string readDataFile(const std::string& name) {
    std::ifstream in(std::string(THRIVANE_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on CR LF; every line must end with the pair, and no lone CR or LF may stand anywhere.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& name) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty file gives no lines, and a final CR LF adds no empty line: for "a\r\n" start
    // becomes 3, the size, and the loop ends after one line.
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": last line has no CR LF";
            // The unended rest still counts as a line, and start then moves past the size, which
            // ends the loop.
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        // The search above stops only at a full pair, so a stray byte stays inside the line:
        // "a\r\r\n" is cut at offset 2 and leaves "a\r".
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos)
            << name << ": lone CR or LF in line " << lines.size() + 1;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 can have, hence the
    // cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Without this return a text of blanks alone would pass npos to substr, which throws.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// ---------------------------------------------------------------------------------------------
// Guide texts

struct Section {
    const char* entry;    // the reader's contents entry
    const char* word;     // the word the reader jumps to for that entry
    const char* heading;  // the heading line (without its indent) where the word must first occur
};

struct GuideCase {
    const char* file;
    std::array<Section, 6> sections;
};

// The word need not come from the entry: "Financial Programs" jumps by THRIVANE and "Investment
// Manager" by FUND. A word must not occur in the same capitals anywhere before its heading, or the
// jump would land there.
const GuideCase kGuides[] = {
    {"GILDMORD.GDE",
     {{{"           Thrivane", "THRIVANE", "THRIVANE"},
       {"           Getting Started", "GETTING", "GETTING STARTED"},
       {"           Track Record", "TRACK", "TRACK RECORD"},
       {"           Hazards", "HAZARDS", "HAZARDS"},
       {"           What the Future Holds", "WHAT", "WHAT THE FUTURE HOLDS"},
       {"           Conclusion", "CONCLUSION", "CONCLUSION"}}}},
    {"THVHOWTO.GDE",
     {{{"           General Information", "GENERAL", "GENERAL INFORMATION"},
       {"           File List", "FILE", "FILE LIST"},
       {"           Financial Programs", "THRIVANE", "THRIVANE FINANCIAL PROGRAMS"},
       {"           Investment Manager", "FUND", "FUND RECORDS: THE INVESTMENT MANAGER"},
       {"           Edit Records", "ADD,", "ADD, DELETE AND CORRECT RECORDS (EDIT RECORDS)"},
       {"           Net Worth", "NET WORTH", "NET WORTH"}}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GuideCase; failures then show the file name instead of the raw bytes of the struct.
void PrintTo(const GuideCase& guide, std::ostream* os) {
    *os << guide.file;
}

class GuideFile : public testing::TestWithParam<GuideCase> {
  protected:
    void SetUp() override {
        bytes_ = readDataFile(GetParam().file);
        lines_ = crlfLines(bytes_, GetParam().file);
        // A fatal failure here skips the test body, so the tests may call lines_.back() without a
        // check of their own.
        ASSERT_FALSE(lines_.empty());
    }
    // The line (from 0) holding byte offset pos, as the reader's text box would show it.
    std::size_t lineOf(std::size_t pos) const {
        std::size_t line = 0;
        for (std::size_t i = 0; i < pos; ++i)
            if (bytes_[i] == '\n') ++line;
        return line;
    }
    std::string bytes_;
    std::vector<std::string> lines_;
};

TEST_P(GuideFile, LinesArePlainAsciiAndFitThePrintedPage) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        EXPECT_LE(lines_[i].size(), 76u) << GetParam().file << " line " << i + 1;
        // The range also refuses tabs (9); unsigned char makes a byte above 126 show as its value
        // from 127 to 255.
        for (unsigned char c : lines_[i])
            EXPECT_TRUE(c >= 32 && c <= 126)
                << GetParam().file << " line " << i + 1 << " holds byte " << int(c);
    }
}

// The reader scrolls to the first " End." before every jump, so it must stand only at the end.
TEST_P(GuideFile, EndMarkStandsOnceAtTheVeryEnd) {
    const std::string mark = " End.";
    const std::string& last = lines_.back();
    // On a shorter last line the subtraction below would wrap around and substr would throw.
    ASSERT_GE(last.size(), mark.size());
    EXPECT_EQ(last.substr(last.size() - mark.size()), mark);
    // find gives the first place, so equality also rules out an earlier mark. The 2 is the closing
    // CR LF: in a file of 100 bytes the five-byte mark must start at 93.
    EXPECT_EQ(bytes_.find(mark), bytes_.size() - 2 - mark.size());
}

TEST_P(GuideFile, EachSectionWordFirstOccursAtItsHeadingInContentsOrder) {
    std::size_t previousLine = 0;
    bool first = true;
    for (const Section& s : GetParam().sections) {
        const std::size_t pos = bytes_.find(s.word);
        // Must be fatal: lineOf would run past the end of bytes_ if given npos.
        ASSERT_NE(pos, std::string::npos) << s.word << " is not in " << GetParam().file;
        const std::size_t line = lineOf(pos);
        // The whole line is compared, so a word that turns up earlier in running text fails here
        // even if its heading is right.
        EXPECT_EQ(trimmed(lines_[line]), s.heading)
            << s.word << " first occurs in line " << line + 1 << ": " << lines_[line];
        if (!first) {
            EXPECT_GT(line, previousLine) << s.word << " comes before the section above";
        }
        previousLine = line;
        first = false;
    }
}

// Each contents entry is eleven blanks and a title that its heading spells out in capitals.
TEST_P(GuideFile, ContentsEntriesNameTheirHeadings) {
    for (const Section& s : GetParam().sections) {
        const std::string entry = s.entry;
        ASSERT_EQ(entry.find_first_not_of(' '), 11u) << '"' << entry << '"';
        const std::string title = entry.substr(11);
        EXPECT_EQ(title, trimmed(title));
        const std::string heading = s.heading;
        // Containment is enough because a heading may say more than its entry: "FINANCIAL
        // PROGRAMS" is found within "THRIVANE FINANCIAL PROGRAMS".
        EXPECT_NE(heading.find(upper(title)), std::string::npos) << heading << " / " << title;
        EXPECT_EQ(heading, upper(heading)) << "headings are in capitals";
        EXPECT_NE(heading.find(s.word), std::string::npos);
    }
}

// The reader's own table must be the one these checks hold the files to.
TEST_P(GuideFile, ReaderOffersTheseEntriesAndWords) {
    const GuideText& reader =
        GuideFor(GetParam().file == std::string("GILDMORD.GDE") ? GuideBook::Investment
                                                                : GuideBook::Programs);
    EXPECT_EQ(reader.file, GetParam().file);
    for (std::size_t k = 0; k < reader.sections.size(); ++k) {
        EXPECT_EQ(reader.sections[k].entry, GetParam().sections[k].entry);
        EXPECT_EQ(reader.sections[k].word, GetParam().sections[k].word);
    }
}

INSTANTIATE_TEST_SUITE_P(Data, GuideFile, testing::ValuesIn(kGuides),
                         [](const testing::TestParamInfo<GuideCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. Eight characters drop the ".GDE", so a new guide needs a
                             // base name of that length that differs from the others.
                             return std::string(info.param.file).substr(0, 8);
                         });

TEST(GuideFileHowTo, NamesEveryShippedFileAndThePrinterSetting) {
    const std::string text = readDataFile("THVHOWTO.GDE");
    for (const char* name : {"GILDMORD.GDE", "THVHOWTO.GDE", "Dtasampl.TVS", "Netsampl.TVN",
                             "THRIVANE_PRINTER", "Printer not ready"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

// ---------------------------------------------------------------------------------------------
// Sample net worth file

// A single-precision value as the statement writes it: seven significant digits, no trailing
// zeros, no 0 before the point, one leading blank (negative values start with "-").
std::string singlePlainText(float value) {
    char digits[32];
    // Gives one digit, a point, six digits and the exponent: 850.5 becomes "8.505000e+02", so
    // mantissa is "8505000", exponent 2, whole "850" and fraction "5000", which ends as " 850.5".
    std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(value));
    const std::string sci = digits;
    const bool negative = sci[0] == '-';
    const std::string body = sci.substr(negative ? 1 : 0);
    std::string mantissa = body.substr(0, 1) + body.substr(2, 6);  // seven digits
    const int exponent = std::atoi(body.c_str() + body.find('e') + 1);
    // Up to exponent 6 the seven digits reach the units place, so whole never needs filling up
    // with zeros.
    EXPECT_TRUE(exponent >= -1 && exponent < 7) << "sample values need no exponent form";
    std::string whole, fraction;
    if (exponent >= 0) {
        whole = mantissa.substr(0, exponent + 1);
        fraction = mantissa.substr(exponent + 1);
    } else {
        // For 0.25 the exponent is -1, so no zeros go in front and "2500000" is cut to "25",
        // giving " .25".
        fraction = std::string(-exponent - 1, '0') + mantissa;
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Only zero has a leading digit 0 in this form; it is cleared here and put back as a lone "0"
    // below.
    if (whole == "0") whole.clear();
    std::string text = (negative ? "-" : " ") + whole;
    if (!fraction.empty()) text += "." + fraction;
    if (whole.empty() && fraction.empty()) text += "0";
    return text;
}

TEST(SinglePlainText, WritesSevenDigitsLikeTheStatement) {
    // The last case shows the rounding to seven digits: 1234567.9f prints as 1.234568e+06 and so
    // gives " 1234568".
    const struct {
        float value;
        const char* text;
    } cases[] = {{1500.0f, " 1500"},   {850.5f, " 850.5"},      {0.25f, " .25"},
                 {0.0f, " 0"},         {-42.75f, "-42.75"},     {174650.4f, " 174650.4"},
                 {4235.6f, " 4235.6"}, {1234567.9f, " 1234568"}};
    for (const auto& c : cases) EXPECT_EQ(singlePlainText(c.value), c.text) << c.value;
}

// Reads a row line: exactly four double-quoted texts joined by commas.
std::array<std::string, 4> quotedCells(const std::string& line) {
    std::array<std::string, 4> cells;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(line.substr(pos, 1), ",") << line;
            ++pos;
        }
        EXPECT_EQ(line.substr(pos, 1), "\"") << line;
        // There is no escape for a quote inside a text: the next quote closes the cell.
        const std::size_t close = line.find('"', pos + 1);
        if (close == std::string::npos) {
            ADD_FAILURE() << "unclosed quote: " << line;
            // The cells not yet read stay empty, so the caller still gets four.
            return cells;
        }
        cells[i] = line.substr(pos + 1, close - pos - 1);
        pos = close + 1;
    }
    EXPECT_EQ(pos, line.size()) << "more than four items: " << line;
    return cells;
}

class SampleNetWorth : public testing::Test {
  protected:
    void SetUp() override {
        lines_ = crlfLines(readDataFile("Netsampl.TVN"), "Netsampl.TVN");
        // One line of counts, thirty rows and one line of totals.
        ASSERT_EQ(lines_.size(), 32u);
        const std::string& counts = lines_[0];
        const std::size_t comma = counts.find(',');
        ASSERT_NE(comma, std::string::npos) << counts;
        const std::string a = counts.substr(0, comma), l = counts.substr(comma + 1);
        // These checks come before std::stoi, which throws on an empty text and would silently
        // accept "12x" as 12.
        ASSERT_FALSE(a.empty() || l.empty()) << counts;
        ASSERT_EQ(a.find_first_not_of("0123456789"), std::string::npos) << counts;
        ASSERT_EQ(l.find_first_not_of("0123456789"), std::string::npos) << counts;
        assetCount_ = std::stoi(a);
        liabCount_ = std::stoi(l);
        for (std::size_t row = 1; row <= 31; ++row) rows_[row] = quotedCells(lines_[row]);
    }

    // Totals one side (name column col, value column col + 1) as the grid and statement do.
    float checkSide(std::size_t col, int count) {
        float subTotal = 0.0f, total = 0.0f;
        int groups = 0;
        for (int row = 1; row <= count; ++row) {
            const std::string& name = rows_[row][col];
            const std::string& value = rows_[row][col + 1];
            EXPECT_FALSE(name.empty()) << "row " << row << " has no name";
            // A sub-total row closes its group and is not added to total: after 100 and 50.5 it
            // must hold " 150.5", and the next group starts from zero.
            if (upper(name) == "SUB TOTAL") {
                EXPECT_EQ(value, singlePlainText(subTotal)) << "sub-total in row " << row;
                subTotal = 0.0f;
                ++groups;
                continue;
            }
            // Item values stand without the leading blank that singlePlainText puts before
            // sub-totals and totals; a minus sign is refused too.
            EXPECT_EQ(value.find_first_not_of("0123456789."), std::string::npos)
                << "row " << row << " value " << value << " is not as typed";
            // An item without a value counts as zero; std::stod would throw on the empty text.
            const double typed = value.empty() ? 0.0 : std::stod(value);
            // Each step adds in double and rounds back to float. Keeping the sums in double could
            // change the last of the seven digits compared.
            subTotal = static_cast<float>(static_cast<double>(subTotal) + typed);
            total = static_cast<float>(static_cast<double>(total) + typed);
        }
        EXPECT_GE(groups, 2) << "the sample shows its rows in groups";
        // Rows after the count must be blank on this side; the loop stops at 30 because row 31
        // holds the totals.
        for (std::size_t row = count + 1; row <= 30; ++row) {
            EXPECT_EQ(rows_[row][col], "") << "row " << row;
            EXPECT_EQ(rows_[row][col + 1], "") << "row " << row;
        }
        return total;
    }

    std::vector<std::string> lines_;
    int assetCount_ = 0;
    int liabCount_ = 0;
    // Indexed by line number, so element 0, the place of the counts line, stays unused.
    std::array<std::array<std::string, 4>, 32> rows_{};
};

TEST_F(SampleNetWorth, CountsStayWithinTheThirtyRowsOfEachSide) {
    EXPECT_GE(assetCount_, 1);
    EXPECT_LE(assetCount_, 30);
    EXPECT_GE(liabCount_, 1);
    // A higher count would make checkSide read the totals line as an item.
    EXPECT_LE(liabCount_, 30);
}

TEST_F(SampleNetWorth, SubTotalsAndTotalsAreWhatTheStatementComputes) {
    const float assets = checkSide(0, assetCount_);
    const float liabilities = checkSide(2, liabCount_);
    // The totals line leaves both name cells blank and holds each sum in the value column of its
    // side.
    const std::array<std::string, 4> expected = {"", singlePlainText(assets), "",
                                                 singlePlainText(liabilities)};
    EXPECT_EQ(rows_[31], expected);
    EXPECT_GT(assets, liabilities) << "a sample with a positive net worth";
}

}  // namespace
