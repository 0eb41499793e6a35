// Printed documents as PDF: the paper from libpaper, the pages drawn with libharu.
#include "toolkit/pdf_document.h"

#include <hpdf.h>
#include <paper.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "toolkit/failure.h"
#include "toolkit/files.h"
#include "toolkit/screen.h"

namespace tk {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMargin = 15 * kPointsPerMm;
constexpr int kColumns = 80;
constexpr double kCourierAdvance = 0.6;  // of the font size, for every character
constexpr double kPitchPerSize = 1.2;
constexpr double kCourierDescent = 0.25;  // its lowest glyph below the baseline, of the size
constexpr PaperSize kLetter{612, 792};
// The footer's Courier, never larger than the report's, on a baseline below the middle of the
// bottom margin so that it stays clear of the report's last line.
constexpr double kFooterSize = 8;
constexpr double kFooterBaseline = 0.4;  // of the margin, above the sheet's bottom edge

// Single characters are matched before the ranges that contain them, so straight lines keep their
// own shapes and only the remaining box pieces become "+". No branch returns 0, which lets the
// translated text pass as a C string.
unsigned char glyphOfCodePoint(char32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return static_cast<unsigned char>(cp);
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<unsigned char>(cp);
    switch (cp) {
        case U'ƒ':
            return 0x83;
        case U'•':
            return 0x95;
        case U'─':
            return '-';
        case U'═':
            return '=';
        case U'│':
        case U'║':
            return '|';
        default:
            break;
    }
    if (cp >= 0x2500 && cp < 0x2580) return '+';   // the corners, tees and crossings
    if (cp >= 0x2580 && cp <= 0x25A0) return '#';  // the blocks, shades and the square
    return '?';
}

// libharu reports errors to a handler and through return codes; the first one is kept.
struct PdfErrors {
    HPDF_STATUS first = HPDF_OK;
    HPDF_STATUS detail = 0;
    // The step completes the sentence "failed to ...", so it must be a verb phrase.
    void check(const char* step) const {
        if (first == HPDF_OK) return;
        char code[32];
        std::snprintf(code, sizeof code, "0x%04X/%u", static_cast<unsigned>(first),
                      static_cast<unsigned>(detail));
        throw Failure(FailureKind::PrinterError,
                      std::string("the PDF library failed to ") + step + " (error " + code + ")");
    }
};

void HPDF_STDCALL noteError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
    auto* errors = static_cast<PdfErrors*>(data);
    // Later errors are often only consequences of the first, so they do not overwrite it.
    if (errors->first != HPDF_OK) return;
    errors->first = error;
    errors->detail = detail;
}

// One byte in gives one byte out, so columns stay aligned.
std::string winAnsiText(std::string_view cp437) {
    std::string out(cp437.size(), ' ');
    std::transform(cp437.begin(), cp437.end(), out.begin(), [](char c) {
        return static_cast<char>(winAnsiGlyph(static_cast<unsigned char>(c)));
    });
    return out;
}

// What every sheet's footer says besides its page number.
struct Footer {
    std::string title;  // code page 437
    std::string day;    // the day the report was made, YYYY-MM-DD
};

// The footer in the bottom margin, outside the report's own lines: the title at the left, cut
// where it would run into the day and "Page N of M" at the right.
void drawFooter(HPDF_Page page, HPDF_Font font, const PdfLayout& layout, const Footer& footer,
                std::size_t number, std::size_t count) {
    const double size = std::min(kFooterSize, layout.fontSize);
    const double advance = kCourierAdvance * size;
    const std::string right =
        footer.day + "   Page " + std::to_string(number) + " of " + std::to_string(count);
    const auto columns =
        static_cast<std::size_t>((layout.paper.width - 2 * layout.margin) / advance);
    std::string left = winAnsiText(footer.title);
    const std::size_t room = columns > right.size() + 3 ? columns - right.size() - 3 : 0;
    if (left.size() > room) left.resize(room);
    const auto baseline = static_cast<HPDF_REAL>(kFooterBaseline * layout.margin);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
    if (!left.empty())
        HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(layout.margin), baseline, left.c_str());
    const double rightStart =
        layout.paper.width - layout.margin - static_cast<double>(right.size()) * advance;
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(rightStart), baseline, right.c_str());
}

void drawSheet(HPDF_Doc pdf, HPDF_Font font, const PdfLayout& layout,
               const std::vector<std::string>& lines, const Footer& footer, std::size_t number,
               std::size_t count) {
    HPDF_Page page = HPDF_AddPage(pdf);
    if (!page) return;  // the error handler has it
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(layout.paper.width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(layout.paper.height));
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(layout.fontSize));
    // Each line keeps to its own band of one pitch, its descenders inside it.
    const double firstBaseline =
        layout.paper.height - layout.margin - layout.linePitch + kCourierDescent * layout.fontSize;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text = winAnsiText(lines[i]);
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) continue;
        const double baseline = firstBaseline - static_cast<double>(i) * layout.linePitch;
        HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(layout.margin),
                          static_cast<HPDF_REAL>(baseline), text.c_str());
    }
    drawFooter(page, font, layout, footer, number, count);
    HPDF_Page_EndText(page);
}

void describe(HPDF_Doc pdf, std::string_view title, std::time_t made) {
    HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Thrivane");
    if (!title.empty()) HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, winAnsiText(title).c_str());
    std::tm utc{};
    // A time that cannot be converted leaves the file without a creation date instead of failing
    // it.
    if (!::gmtime_r(&made, &utc)) return;
    HPDF_Date date{};
    date.year = utc.tm_year + 1900;
    date.month = utc.tm_mon + 1;
    date.day = utc.tm_mday;
    date.hour = utc.tm_hour;
    date.minutes = utc.tm_min;
    // tm_sec can be 60 in a leap second, which is brought down to 59.
    date.seconds = std::min(utc.tm_sec, 59);
    date.ind = 'Z';
    HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, date);
}

std::string savedBytes(HPDF_Doc pdf, const PdfErrors& errors) {
    HPDF_SaveToStream(pdf);
    errors.check("write the file");
    std::string bytes(HPDF_GetStreamSize(pdf), '\0');
    // The count goes in as the room in the buffer and comes back as the bytes read, to which the
    // string is then cut.
    auto got = static_cast<HPDF_UINT32>(bytes.size());
    const HPDF_STATUS read =
        HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &got);
    if (read != HPDF_OK && read != HPDF_STREAM_EOF) errors.check("write the file");
    bytes.resize(got);
    return bytes;
}

}  // namespace

PaperSize systemPaperSize() {
    paperinit();
    std::unique_ptr<char, void (*)(void*)> name(systempapername(), std::free);
    const struct paper* info = name ? paperinfo(name.get()) : nullptr;
    // The size is copied out before paperdone ends the use of the library, since info points at
    // the library's own data.
    const PaperSize size = info ? PaperSize{paperpswidth(info), paperpsheight(info)} : kLetter;
    paperdone();
    return size;
}

PdfLayout pdfLayout(PaperSize paper, int pageLength) {
    const int lines = std::max(pageLength, 1) + kLinesPastPageLength;
    const double width = paper.width - 2 * kMargin;
    const double height = paper.height - 2 * kMargin;
    // The tighter direction decides. Letter with a page length of 59 has 62 lines: the width
    // allows 526.96 / 48 = 10.98 points, the height 706.96 / 74.4 = 9.50, so the font is 9.50 and
    // the pitch 11.40.
    const double fontSize =
        std::min(width / (kColumns * kCourierAdvance), height / (lines * kPitchPerSize));
    return {paper, kMargin, fontSize, fontSize * kPitchPerSize, lines};
}

std::vector<std::vector<std::string>> printedSheets(std::string_view document, int linesPerSheet) {
    const auto perSheet = static_cast<std::size_t>(std::max(linesPerSheet, 1));
    std::vector<std::vector<std::string>> sheets;
    while (!document.empty()) {
        const auto formFeed = document.find('\f');
        std::vector<std::string> lines = splitLines(document.substr(0, formFeed));
        std::size_t first = 0;
        // The body runs at least once, so an empty page between two form feeds still gives a
        // sheet. With 62 lines a sheet, a page of 130 lines becomes sheets of 62, 62 and 6.
        do {
            const std::size_t last = std::min(lines.size(), first + perSheet);
            sheets.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                lines.begin() + static_cast<std::ptrdiff_t>(last));
            first = last;
        } while (first < lines.size());
        if (formFeed == std::string_view::npos) break;
        document.remove_prefix(formFeed + 1);
    }
    return sheets;
}

std::string printedTitle(std::string_view document) {
    for (const std::string& line : splitLines(document)) {
        // Form feeds count as blanks, so one that opens the document does not end up in the title.
        const auto start = line.find_first_not_of(" \f");
        if (start == std::string::npos) continue;
        return line.substr(start, line.find_last_not_of(" \f") + 1 - start);
    }
    return {};
}

unsigned char winAnsiGlyph(unsigned char cp437) {
    static const std::array<unsigned char, 256> kGlyphs = [] {
        std::array<unsigned char, 256> glyphs{};
        // The counter is an int because an 8-bit one would wrap to 0 and never reach 256.
        for (int byte = 0; byte < 256; ++byte)
            glyphs[byte] = glyphOfCodePoint(cp437CodePoint(static_cast<uint8_t>(byte)));
        return glyphs;
    }();
    return kGlyphs[cp437];
}

std::string renderPdf(std::string_view document, const PdfLayout& layout, std::string_view title,
                      std::time_t made) {
    PdfErrors errors;
    std::unique_ptr<HPDF_Doc_Rec, void (*)(HPDF_Doc)> pdf(HPDF_New(noteError, &errors), HPDF_Free);
    if (!pdf) throw Failure(FailureKind::PrinterError, "the PDF library has no memory");
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    describe(pdf.get(), title, made);
    HPDF_Font font = HPDF_GetFont(pdf.get(), "Courier", "WinAnsiEncoding");
    errors.check("load its Courier font");
    std::vector<std::vector<std::string>> sheets = printedSheets(document, layout.linesPerSheet);
    if (sheets.empty()) sheets.emplace_back();  // a file holds at least one page
    Footer footer{std::string(title), ""};
    std::tm local{};
    char day[16] = "";
    if (::localtime_r(&made, &local)) std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    footer.day = day;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        drawSheet(pdf.get(), font, layout, sheets[i], footer, i + 1, sheets.size());
    errors.check("lay out the pages");
    return savedBytes(pdf.get(), errors);
}

}  // namespace tk
