// The printer object: statements of tab stops and text items, new page, end of document.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

// Where finished bytes of a document go. write() and endDocument() raise a Failure
// (FailureKind::PrinterError) when the destination cannot be opened or written.
class PrinterSink {
  public:
    virtual ~PrinterSink() = default;
    virtual void write(std::string_view bytes) = 0;
    virtual void endDocument() = 0;
    // Gives up the document being printed after a failure: what was sent stays sent, and the
    // next document starts afresh. Never raises.
    virtual void abandonDocument() = 0;
    // The lines of a page as the reports count them (Printer Lines), told before a document's
    // first bytes: a destination that lays out pages itself sizes them by it.
    virtual void setPageLength(int /*lines*/) {}
    // The name of the file the last ended document became, for a destination that makes a
    // file of each; empty otherwise.
    virtual std::string savedName() const { return {}; }

    // Why printing failed, each distinct reason once in the order first met, for standard
    // error after the terminal is given back.
    const std::vector<std::string>& problems() const { return problems_; }
    // The reason of the failure just raised, given once to the box under "Printer not ready";
    // empty when that failure named none (or it was given already).
    std::string takeLastProblem() { return std::exchange(lastProblem_, {}); }

  protected:
    // Notes the reason among the problems and raises Failure(FailureKind::PrinterError).
    [[noreturn]] void printerFailure(const std::string& reason);

  private:
    std::vector<std::string> problems_;
    std::string lastProblem_;
};

// How long a destination may hold up the program.
struct PrinterTimeouts {
    // A destination that takes no bytes for this long fails the job (a command is ended).
    std::chrono::milliseconds stall{10000};
    // After a command has the whole document: how long its exit status is waited for. A
    // command still running then is left to finish on its own: once finished it is reaped at
    // the next job or when the printer goes, and one still running at exit is left to the
    // system (no thread waits for it).
    std::chrono::milliseconds exitWait{1000};
};

// The destination named by THRIVANE_PRINTER: a file path (each document appended; "file:PATH"
// is the path PATH, as people write it), "|command" (each document piped to it) or "pdf:DIR"
// (each document a new PDF file in the folder DIR, pdfPrinterSink); unset, the system's "lp".
std::unique_ptr<PrinterSink> printerSinkFromEnvironment();
// A FIFO without a reader fails at once; writes never wait longer than the stall timeout.
std::unique_ptr<PrinterSink> filePrinterSink(std::string path, PrinterTimeouts timeouts = {});
// A command that quits or fails before it has the whole document fails the whole document,
// whichever write meets it: every later write of that document fails too, without starting
// the command again.
std::unique_ptr<PrinterSink> commandPrinterSink(std::string command, PrinterTimeouts timeouts = {});

// The line standard error gets for one of them, with the hint to choose another destination.
std::string printerProblemLine(const std::string& reason);

// Keeps documents in memory (the headless driver's printer); can be told to fail, or to say
// that each document became a file.
class MemoryPrinterSink : public PrinterSink {
  public:
    void write(std::string_view bytes) override;
    void endDocument() override;
    void abandonDocument() override;
    void setPageLength(int lines) override { pageLength = lines; }
    std::string savedName() const override { return savedAs; }
    std::vector<std::string> documents;  // ended documents
    std::vector<std::string> abandoned;  // documents given up part way
    std::string pending;                 // bytes of the document being printed
    bool failing = false;                // every write and end raises a failure
    int pageLength = 0;                  // as the last print job told it
    std::string savedAs;                 // the file each document is said to become, or ""
};

// Lines end with CR LF; a new page is a form feed.
class Printer {
  public:
    explicit Printer(std::unique_ptr<PrinterSink> sink);

    // Tab to a 1-based column: blanks up to it; if the print position is already beyond it,
    // the line is ended first.
    void tab(int column);
    // Text printed at the print position; CR LF pairs inside it print as several lines.
    void print(std::string_view text);
    void endLine();
    void newPage();
    void endDoc();
    // After a failure: the document is given up, not ended; the next one starts afresh.
    void abandonDoc();

    PrinterSink& sink() { return *sink_; }
    const std::vector<std::string>& problems() const { return sink_->problems(); }
    int column() const { return column_; }  // 1-based print position

  private:
    std::unique_ptr<PrinterSink> sink_;
    int column_ = 1;
};

}  // namespace tk
