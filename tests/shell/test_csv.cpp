// CSV tables: what the writer writes, read back by another reader; plain numbers; what the
// reader makes of files from elsewhere, and where it stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/csv.h"
#include "test_csv_reader.h"

namespace {

// Cells that each need a different care, in code page 437, and what they are in UTF-8.
struct Cell {
    // The bytes as the program holds them. Some literals are broken in two because a hex escape
    // takes every hex digit that follows: \x9C5 would be one escape, not a pound sign and a 5.
    const char* cp437;
    const char* utf8;
};
const Cell kCells[] = {
    {"plain", "plain"},
    {"", ""},
    {"Smith, Jones & Co", "Smith, Jones & Co"},
    {"the \"Big\" fund", "the \"Big\" fund"},
    {"\"", "\""},
    {"two\r\nlines", "two\r\nlines"},
    {"bare\nline feed", "bare\nline feed"},
    {"  blanks kept  ", "  blanks kept  "},
    {"caf\x82 \x9C"
     "5",
     "caf\xC3\xA9 \xC2\xA3"
     "5"},
    {"\xC4\xC4 rule \xDB", "\xE2\x94\x80\xE2\x94\x80 rule \xE2\x96\x88"},
};

// Puts each cell in front of a plain "x", so a separator or quote handled wrongly also shows in
// the neighbouring field. The last row holds two empty fields, which must not be mistaken for a
// blank line.
CsvTable cellTable() {
    CsvTable table;
    table.header = {"Name", "Note, with comma"};
    for (const Cell& c : kCells) table.rows.push_back({c.cp437, "x"});
    table.rows.push_back({"", ""});
    return table;
}

TEST(CsvWriter, AnotherReaderReadsBackEveryCell) {
    const csvtest::Rows rows = csvtest::parseStrict(writeCsv(cellTable()));
    // The 2 stands for the header and the final row of empty fields. This has to be an ASSERT,
    // since the rows are indexed below.
    ASSERT_EQ(rows.size(), std::size(kCells) + 2);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "Note, with comma"}));
    for (std::size_t i = 0; i < std::size(kCells); ++i)
        EXPECT_EQ(rows[i + 1], (std::vector<std::string>{kCells[i].utf8, "x"})) << i;
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"", ""}));
}

// A comma, a quote or a line end calls for quotes; an empty field or a single blank does not. A
// quote inside a quoted field is doubled.
TEST(CsvWriter, QuotesOnlyWhatNeedsThem) {
    CsvTable table;
    table.header = {"A", "B", "C"};
    table.rows = {{"1.50", "a,b", "say \"hi\""}, {"", "x\r\ny", " "}};
    EXPECT_EQ(writeCsv(table),
              "A,B,C\r\n"
              "1.50,\"a,b\",\"say \"\"hi\"\"\"\r\n"
              ",\"x\r\ny\", \r\n");
}

TEST(CsvWriter, OurReaderGivesBackTheCodePageText) {
    const std::vector<CsvRow> rows = readCsv(writeCsv(cellTable()));
    ASSERT_EQ(rows.size(), std::size(kCells) + 2);
    int line = 2;
    for (std::size_t i = 0; i < std::size(kCells); ++i) {
        const CsvRow& row = rows[i + 1];
        EXPECT_EQ(row.error, "") << i;
        EXPECT_EQ(row.fields, (std::vector<std::string>{kCells[i].cp437, "x"})) << i;
        EXPECT_EQ(row.line, line) << i;
        line += 1 + static_cast<int>(std::string_view(kCells[i].cp437).find('\n') !=
                                     std::string_view::npos);
    }
}

struct NumberCase {
    double value;
    int decimals;
    const char* text;
};

TEST(CsvNumber, PlainTextRoundedAsTheScreenRounds) {
    const NumberCase cases[] = {
        {1234567.891, 2, "1234567.89"},  // no grouping, no sign
        {-1234.5, 2, "-1234.50"},        // the minus first
        {0.005, 2, "0.01"},              // a dropped 5 raises, as the masks do
        {2.675, 2, "2.68"},
        {-0.004, 2, "0.00"},  // shown as zero: no sign
        {0, 2, "0.00"},
        {10.6186, 4, "10.6186"},
        {-12.5, 4, "-12.5000"},
        {42, 0, "42"},
        {999.995, 2, "1000.00"},
    };
    // The value becomes a Currency first, which counts whole ten-thousandths. The double nearest
    // 2.675 lies just below it, but as 26750 ten-thousandths it is an exact half and rises to
    // 2.68.
    for (const NumberCase& c : cases)
        EXPECT_EQ(csvNumber(money(c.value), c.decimals), c.text) << c.value;
    // A single-precision total keeps seven digits, as the statement shows it.
    EXPECT_EQ(csvNumber(12345678.91f, NumKind::Single, 2), "12345680.00");
    EXPECT_EQ(csvNumber(1500.25, NumKind::Double, 2), "1500.25");
    // Rounded to nothing, the other kinds lose the sign too.
    EXPECT_EQ(csvNumber(-0.004, NumKind::Double, 2), "0.00");
    EXPECT_EQ(csvNumber(-0.00004f, NumKind::Single, 4), "0.0000");
}

// Checks along the way that no row carries an error. EXPECT lets the loop go on, so the caller can
// still compare the fields of a row that failed.
std::vector<std::vector<std::string>> fieldsOf(const std::vector<CsvRow>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const CsvRow& row : rows) {
        EXPECT_EQ(row.error, "") << "line " << row.line;
        out.push_back(row.fields);
    }
    return out;
}

using Fields = std::vector<std::vector<std::string>>;

struct ReadCase {
    const char* what;
    std::string file;
    Fields fields;
    // The file line each row starts on, counted from 1.
    std::vector<int> lines;
};

// A percent as its number, with the decimals the screen's percent mask shows.
TEST(CsvNumber, PercentsAsTheirNumbers) {
    struct PercentCase {
        float fraction;
        int decimals;
        const char* text;
    };
    // The fraction is scaled by a hundred before it is rounded: 12.3456789 becomes 1234.56789 and
    // then 1234.57. The tiny negative becomes -0.0001 percent, which rounds to zero and loses its
    // sign.
    const PercentCase cases[] = {
        {0.106186f, 4, "10.6186"}, {0.148698f, 4, "14.8698"},   {1.0f, 4, "100.0000"},
        {-0.25f, 4, "-25.0000"},   {0.05f, 2, "5.00"},          {0, 2, "0.00"},
        {-0.000001f, 2, "0.00"},   {12.3456789f, 2, "1234.57"},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(csvPercent(c.fraction, NumKind::Single, c.decimals), c.text) << c.fraction;
}

TEST(CsvReader, ReadsFilesFromElsewhere) {
    const ReadCase cases[] = {
        {"CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"bare LF, last line open", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "Fund\r\n",
         {{"Fund"}},
         {1}},
        {"empty fields", ",,\r\nx,,\r\n", {{"", "", ""}, {"x", "", ""}}, {1, 2}},
        {"a comma at the very end", "a,", {{"a", ""}}, {1}},
        {"quoted comma and quotes", "\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}, {1}},
        {"line ends inside quotes",
         "\"x\r\ny\",\"p\nq\"\r\nnext\r\n",
         {{"x\r\ny", "p\nq"}, {"next"}},
         {1, 4}},
        {"an empty quoted field", "\"\",z\r\n", {{"", "z"}}, {1}},
        {"a blank line is a row", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        {"a lone CR ends a line", "a\rb\r\n", {{"a"}, {"b"}}, {1, 2}},
        {"every line ended by CR alone",
         "a,b\r1,2\r3,4\r",
         {{"a", "b"}, {"1", "2"}, {"3", "4"}},
         {1, 2, 3}},
        {"a lone CR inside quotes", "\"x\ry\"\rnext\r", {{"x\ry"}, {"next"}}, {1, 3}},
        {"UTF-8 into the code page", "caf\xC3\xA9,\xE2\x94\x80\n", {{"caf\x82", "\xC4"}}, {1}},
        {"nothing at all", "", {}, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CsvRow> rows = readCsv(c.file);
        EXPECT_EQ(fieldsOf(rows), c.fields);
        std::vector<int> lines;
        for (const CsvRow& row : rows) lines.push_back(row.line);
        EXPECT_EQ(lines, c.lines);
    }
}

struct BadCase {
    const char* what;
    std::string file;
    std::size_t rows;  // rows read in all
    // Index into the rows read, from 0 and with the first line included.
    std::size_t badRow;
    int line;
    const char* error;
};

// One unreadable field does not end the reading: later rows are still returned, and only the bad
// row carries an error.
TEST(CsvReader, NamesTheRowItCannotRead) {
    // The overlong case spells a slash in two bytes where one is enough, and the surrogate case
    // encodes U+D800. UTF-8 forbids both, although their bits follow the usual pattern of lead and
    // continuation bytes.
    const BadCase cases[] = {
        {"a character the code page lacks",
         "a\r\nprice \xE2\x82\xAC"
         "5\r\nb\r\n",
         3, 1, 2, "character U+20AC is not in the character set"},
        {"an emoji", "\xF0\x9F\x98\x80\r\n", 1, 0, 1,
         "character U+1F600 is not in the character set"},
        // The glyphs of control codes are no text in a file.
        {"a control code's glyph", "\xE2\x98\xBA\r\n", 1, 0, 1,
         "character U+263A is not in the character set"},
        {"bytes that are not UTF-8", "ok\r\n\x82t\xE9\r\nok\r\n", 3, 1, 2, "the text is not UTF-8"},
        {"a cut sequence", "\xC3", 1, 0, 1, "the text is not UTF-8"},
        {"an overlong form", "\xC0\xAF\r\n", 1, 0, 1, "the text is not UTF-8"},
        {"a surrogate", "\xED\xA0\x80\r\n", 1, 0, 1, "the text is not UTF-8"},
        {"a quote inside plain text", "a\r\nsay \"hi\",x\r\nb\r\n", 3, 1, 2,
         "a quote stands inside a field without quotes"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CsvRow> rows = readCsv(c.file);
        // Stops the test on a wrong count, because badRow is used as an index afterwards.
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].error, i == c.badRow ? c.error : "") << c.what << " row " << i;
        EXPECT_EQ(rows[c.badRow].line, c.line);
    }
}

TEST(CsvReader, StopsWhereTheRestCannotBeSplit) {
    // An open quote would swallow every line after it; text after a closing quote leaves
    // no telling where the field ends.
    std::vector<CsvRow> rows = readCsv("a\r\n\"open,\r\nb\r\nc\r\n");
    // Only the first row and the failing one come back; b and c are not reported as rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[1].error, "a quoted field is not closed");

    // Reading stops here as well, so row b is missing. A quote inside a field that began without
    // one is milder: there the following rows are still read.
    rows = readCsv("a\r\n\"x\"y,z\r\nb\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[1].error, "text follows a closing quote");
}

TEST(CsvNumberReader, TakesWhatSpreadsheetsWrite) {
    // Commas are optional, and the minus may stand before or after the dollar sign. An empty or
    // blank field counts as zero. Digits past the fourth decimal are rounded with ties to even:
    // 0.00005 goes down to 0, while 0.00015 goes up to 0.0002.
    const std::pair<const char*, double> good[] = {
        {"1234.5", 1234.5},
        {"1,234,567.25", 1234567.25},
        {"$1,234.50", 1234.5},
        {"-$1,234.50", -1234.5},
        {"$-7", -7},
        {" 12 ", 12},
        {".5", 0.5},
        {"5.", 5},
        {"", 0},
        {"   ", 0},
        {"0.00005", 0.0000},
        {"0.00015", 0.0002},
        {"123,456", 123456},
        {"-0", 0},
    };
    for (auto [text, value] : good) {
        const std::optional<Currency> read = readCsvNumber(text);
        // The value is dereferenced next, which needs an optional that holds something.
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, money(value)) << text;
    }
    // Once a comma is used, every group after the first needs exactly three digits, and none may
    // follow the point. A sign, dollar or point without a digit is refused, unlike a blank field.
    // The last entry is well formed but beyond the range of Currency; it must come back empty, not
    // raise a Failure.
    const char* bad[] = {"abc",
                         "1,23",
                         "12,3456",
                         ",123",
                         "1,234,56",
                         "1.2.3",
                         "--5",
                         "$$5",
                         "5-",
                         "1e5",
                         "$",
                         "-",
                         ".",
                         "1 000",
                         "1,234.5,6",
                         "(5)",
                         "99999999999999999999"};
    for (const char* text : bad) EXPECT_FALSE(readCsvNumber(text).has_value()) << text;
}

std::string hexOf(std::string_view bytes) {
    // Lower case, to match what Python's bytes.hex() prints.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Where char is signed, a byte such as 0x82 is negative, and shifting it would give a
        // negative index into kHex.
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Checks the writer against a reader from outside the program. Opening with newline='' keeps
// Python from changing the line ends inside quoted cells, and strict=True makes it raise an error
// on malformed input.
TEST(CsvWriter, PythonsCsvModuleReadsTheFile) {
    // A nonzero status means that the interpreter or its csv module could not be started, so the
    // test is skipped, not failed.
    if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    // The process number keeps test runs going on at the same time from writing to one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("thrivane_csv_" + std::to_string(getpid()));
    {
        // The enclosing block closes the stream, so all bytes are written out before Python opens
        // the file. Binary mode keeps the CR LF pairs as they are.
        std::ofstream out(file, std::ios::binary);
        out << writeCsv(cellTable());
    }
    // Each row as the hex of its fields' UTF-8 bytes, so nothing is lost on the way back.
    const std::string command =
        "python3 -c \"import csv,sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    for row in csv.reader(f, strict=True):\n"
        "        print('|'.join(x.encode('utf-8').hex() for x in row))\" " +
        file.string();
    std::string output;
    // If the pipe cannot be opened, output stays empty and the comparison at the end fails.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        // Python exits with a nonzero status after an uncaught error, so a file it rejects is
        // noticed here as well as in the text.
        EXPECT_EQ(pclose(pipe), 0);
    }
    std::filesystem::remove(file);

    std::string expected = hexOf("Name") + "|" + hexOf("Note, with comma") + "\n";
    for (const Cell& c : kCells) expected += hexOf(c.utf8) + "|" + hexOf("x") + "\n";
    // The row of two empty fields: two empty hex strings joined by the bar.
    expected += "|\n";
    EXPECT_EQ(output, expected);
}

}  // namespace
