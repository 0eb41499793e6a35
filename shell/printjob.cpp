// Print jobs: confirmation, report composition, page counting and the one error path.
#include "shell/printjob.h"

#include <cctype>

#include "shell/entry.h"
#include "shell/numbers.h"
#include "shell/settings.h"
#include "shell/vnameinp.h"
#include "toolkit/app.h"

// The other line methods are built on this one. The text goes to the printer at once, so a
// caller's temporary string need only last for the call.
void PrintComposer::at(int column, std::string_view text) {
    printer_.tab(column);
    printer_.print(text);
}

void PrintComposer::item(std::string_view text) {
    printer_.print(text);
}

void PrintComposer::endLine() {
    printer_.endLine();
}

void PrintComposer::blank(int lines) {
    // A count of zero or less prints nothing.
    for (int i = 0; i < lines; ++i) printer_.endLine();
}

void PrintComposer::title(int column, std::string_view text) {
    at(column, text);
    endLine();
}

void PrintComposer::labelled(std::string_view label, int valueColumn, std::string_view valueText) {
    at(3, label);
    at(valueColumn, valueText);
    endLine();
}

void PrintComposer::labelled(std::string_view label, int valueColumn, std::string_view valueText,
                             int width) {
    labelled(label, valueColumn, RightJustify(valueText, width));
}

void PrintComposer::row(std::initializer_list<PrintCell> cells) {
    // Cells print in the order given and are not sorted by column, so the caller lists them from
    // left to right.
    for (const PrintCell& cell : cells) at(cell.column, cell.text);
    endLine();
}

void PrintComposer::separator(int column, int length) {
    // The length must not be negative, because the cast would turn it into a huge count.
    at(column, std::string(static_cast<std::size_t>(length), '-'));
    endLine();
}

void PrintComposer::text(std::string_view lines) {
    item(lines);
    endLine();
}

bool RunPrintJob(const ReportBody& body) {
    // The empty function stands for no preparation; the other overload tests for it before
    // calling.
    return RunPrintJob({}, body);
}

bool RunPrintJob(const std::function<bool()>& prepare, const ReportBody& body) {
    try {
        if (tk::app().msgBox("Want to continue printout", tk::MbYesNo, "Print") != tk::IdYes)
            return false;
        if (prepare && !prepare()) return false;
        PrintComposer out(tk::app().printer());
        out.printer().sink().setPageLength(settings().PrintLinesPerPage);
        body(out);
        EndPrintout();
    } catch (const Failure&) {
        tk::app().printer().abandonDoc();
        ShowPrinterError();
        return false;
    } catch (...) {
        // Not the printer's failure, so not this job's to report, but the half-made document
        // must not run on into the next one.
        tk::app().printer().abandonDoc();
        throw;
    }
    const std::string saved = tk::app().printer().sink().savedName();
    if (!saved.empty()) tk::app().msgBox("Report saved as " + saved, tk::MbOk, "Help");
    return true;
}

void EndPrintout() {
    tk::Printer& printer = tk::app().printer();
    printer.newPage();
    printer.endDoc();
}

// The cause, where the destination named one, on a second line.
void ShowPrinterError() {
    std::string cause = tk::app().printer().sink().takeLastProblem();
    if (!cause.empty())
        cause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cause[0])));
    tk::app().msgBox(cause.empty() ? "Printer not ready" : "Printer not ready\r\n" + cause,
                     tk::MbInformation, "Help");
}

PageCounter::PageCounter(PrintComposer& out, int start, ReportBody heading)
    : out_(out), counter_(start), heading_(std::move(heading)) {}

void PageCounter::bodyLine(const std::function<void()>& printLine) {
    counter_ = checkedInteger(counter_ + 1);
    printLine();
    const int perPage = settings().PrintLinesPerPage;
    if (perPage == 0) throw Failure(FailureKind::DivisionByZero);
    if (counter_ % perPage == 0) {
        out_.printer().newPage();
        heading_(out_);
        counter_ = 2;
    }
}

std::optional<std::string> AskPrintoutHeader() {
    const std::optional<std::string> reply = askText("Printout Header");
    if (!reply) return std::nullopt;
    return *reply + "\r\n\r\n";
}
