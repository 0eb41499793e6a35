// A printed document laid out as PDF pages: the paper of the system's setting, a monospace
// font sized for 80 columns and the page length, a sheet at each form feed.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// A sheet's size in points (1/72 inch).
struct PaperSize {
    double width;
    double height;
};

// The size of the paper the system's setting names (libpaper: PAPERSIZE, PAPERCONF or
// /etc/papersize); Letter when none is set or the name is unknown.
PaperSize systemPaperSize();

// Where the text stands on a sheet (portrait, points; y counts up from the bottom edge).
struct PdfLayout {
    PaperSize paper;
    double margin;     // on every side
    double fontSize;   // Courier: every character 0.6 of the size wide
    double linePitch;  // from one baseline to the next
    int linesPerSheet;
};

// The lines a counted report may put on a page beyond its page length: the loan report's
// first count leaves one heading line out, and its separator, blank line and totals follow the
// last row unchecked. A sheet has room for them, so each of its pages stays whole.
constexpr int kLinesPastPageLength = 3;

// The largest Courier for which 80 columns and `pageLength` lines (and those beyond it above)
// fit inside margins of 15 mm.
PdfLayout pdfLayout(PaperSize paper, int pageLength);

// The document's sheets of lines: a new sheet at each form feed (none after the last one),
// lines ended by CR LF (a bare LF or CR ends a line too), and a page of more lines than a
// sheet holds continued on the next sheet, as a printer's own page break does.
std::vector<std::vector<std::string>> printedSheets(std::string_view document, int linesPerSheet);

// The report's title as printed: its first line that holds more than blanks, trimmed; empty
// when there is none.
std::string printedTitle(std::string_view document);

// The glyph of the PDF's standard Courier (WinAnsi encoding) that shows a code page 437 byte:
// the byte's own character where the encoding has it, the box pieces as "-", "=", "|" and
// "+", the blocks as "#", anything else as "?".
unsigned char winAnsiGlyph(unsigned char cp437);

// The document as the bytes of a PDF file titled `title` (code page 437 text), made at `made`.
// Each sheet has a footer in its bottom margin: the title, the day it was made (local time) and
// "Page N of M".
// A failure of the PDF library raises a Failure (FailureKind::PrinterError) that names it.
std::string renderPdf(std::string_view document, const PdfLayout& layout, std::string_view title,
                      std::time_t made);

}  // namespace tk
