// Print jobs: the confirmation, a composer for the report's lines, page counting for the long
// reports, the end of the document and the one error path ("Printer not ready").
//
//   RunPrintJob([](PrintComposer& out) {
//       out.blank();
//       out.title(25, "Amount of Annual Investment Required");
//       out.labelled("At the end of how many years", 55, MaskCell(years, "###", 14));
//       out.row({{3, MaskCell(year, "###", 3)}, {18, MaskCell(paid, "$#,###,###.00", 14)}});
//   });
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tk {
class Printer;
}

// One cell of a printed row: a tab stop to a 1-based column and the (justified) text.
struct PrintCell {
    int column;
    std::string text;
};

// Composes report lines from tab stops and text items on the printer object.
class PrintComposer {
  public:
    explicit PrintComposer(tk::Printer& printer) : printer_(printer) {}

    // Tab to the column, the text, no line end: the next item continues the line.
    void at(int column, std::string_view text);
    // Text at the print position, no line end. CR LF pairs in it print as several lines.
    void item(std::string_view text);
    void endLine();
    void blank(int lines = 1);
    void title(int column, std::string_view text);
    // The label at column 3, the value (already justified) at its column, then the line end.
    void labelled(std::string_view label, int valueColumn, std::string_view valueText);
    // The same with the value right-justified to `width` first.
    void labelled(std::string_view label, int valueColumn, std::string_view valueText, int width);
    // Each cell at its tab stop; only the last one ends the line.
    void row(std::initializer_list<PrintCell> cells);
    // A run of "-" at the column, then the line end.
    void separator(int column, int length);
    // A text holding CR LF pairs, printed as its lines, then the line end.
    void text(std::string_view lines);

    tk::Printer& printer() { return printer_; }

  private:
    tk::Printer& printer_;
};

using ReportBody = std::function<void(PrintComposer&)>;

// Runs one print job: every failure from the first step on is trapped and shown as
// ShowPrinterError, ending the job without EndPrintout. Asks "Want to continue printout"
// first; then `prepare` (when given) may stop the job before anything prints by returning
// false; then the body; then EndPrintout, and "Report saved as NAME" when the destination
// made a file of it. True when the document was ended.
bool RunPrintJob(const ReportBody& body);
bool RunPrintJob(const std::function<bool()>& prepare, const ReportBody& body);

// New page, then the end of the document.
void EndPrintout();
// "Printer not ready", kind 64, title "Help".
void ShowPrinterError();

// Page counting of the long reports: the counter starts at `start` (the lines the first
// page's heading takes, less one); each body line adds one before it prints, and when the
// counter is a multiple of PrintLinesPerPage a new page starts with `heading` and the counter
// becomes 2.
class PageCounter {
  public:
    PageCounter(PrintComposer& out, int start, ReportBody heading);
    void bodyLine(const std::function<void()>& printLine);

  private:
    PrintComposer& out_;
    int counter_;
    ReportBody heading_;
};

// Asks for a printout header with the text entry dialog (prompt "Printout Header"). No value
// when the user cancelled; otherwise the typed text followed by two line ends.
std::optional<std::string> AskPrintoutHeader();
