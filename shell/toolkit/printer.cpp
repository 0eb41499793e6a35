// The printer object and where its documents go: a file, a command's input, or memory.
#include "shell/toolkit/printer.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "shell/toolkit/failure.h"

namespace tk {
namespace {

[[noreturn]] void printerFailure() {
    throw Failure(FailureKind::PrinterError);
}

// Appends each document to a file, opened at the document's first bytes and closed at its end.
class FilePrinterSink : public PrinterSink {
  public:
    explicit FilePrinterSink(std::string path) : path_(std::move(path)) {}

    void write(std::string_view bytes) override {
        if (!file_) file_.reset(std::fopen(path_.c_str(), "ab"));
        if (!file_) printerFailure();
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
            std::fflush(file_.get()) != 0) {
            file_.reset();
            printerFailure();
        }
    }

    void endDocument() override {
        if (file_ && std::fclose(file_.release()) != 0) printerFailure();
    }

    void abandonDocument() override { file_.reset(); }

  private:
    struct Close {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    std::string path_;
    std::unique_ptr<FILE, Close> file_;
};

// SIGPIPE is ignored while bytes go to a command, so a command that quits early is a
// failed write rather than the end of the program.
class IgnoreBrokenPipe {
  public:
    IgnoreBrokenPipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
    ~IgnoreBrokenPipe() { std::signal(SIGPIPE, previous_); }
    IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
    IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

  private:
    void (*previous_)(int);
};

// Pipes each document to a command started at the document's first bytes.
class CommandPrinterSink : public PrinterSink {
  public:
    explicit CommandPrinterSink(std::string command) : command_(std::move(command)) {}
    ~CommandPrinterSink() override {
        if (pipe_) finish();
    }
    CommandPrinterSink(const CommandPrinterSink&) = delete;
    CommandPrinterSink& operator=(const CommandPrinterSink&) = delete;

    void write(std::string_view bytes) override {
        IgnoreBrokenPipe guard;
        // What the command says (lp's request id, its errors) would land on the curses screen.
        if (!pipe_) pipe_ = ::popen(("(" + command_ + "\n) >/dev/null 2>&1").c_str(), "w");
        if (!pipe_) printerFailure();
        if (std::fwrite(bytes.data(), 1, bytes.size(), pipe_) != bytes.size() ||
            std::fflush(pipe_) != 0) {
            finish();
            printerFailure();
        }
    }

    void endDocument() override {
        if (!pipe_) return;
        IgnoreBrokenPipe guard;
        if (!finish()) printerFailure();
    }

    void abandonDocument() override {
        if (!pipe_) return;
        IgnoreBrokenPipe guard;
        finish();
    }

  private:
    // Closes the pipe and waits for the command; true when it ran and exited with 0.
    bool finish() {
        const int status = ::pclose(pipe_);
        pipe_ = nullptr;
        return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string command_;
    FILE* pipe_ = nullptr;
};

}  // namespace

std::unique_ptr<PrinterSink> filePrinterSink(std::string path) {
    return std::make_unique<FilePrinterSink>(std::move(path));
}

std::unique_ptr<PrinterSink> commandPrinterSink(std::string command) {
    return std::make_unique<CommandPrinterSink>(std::move(command));
}

std::unique_ptr<PrinterSink> printerSinkFromEnvironment() {
    const char* setting = std::getenv("THRIVANE_PRINTER");
    const std::string destination = setting ? setting : "";
    if (destination.empty()) return commandPrinterSink("lp");
    if (destination.front() == '|') return commandPrinterSink(destination.substr(1));
    return filePrinterSink(destination);
}

void MemoryPrinterSink::write(std::string_view bytes) {
    if (failing) printerFailure();
    pending.append(bytes);
}

void MemoryPrinterSink::endDocument() {
    if (failing) printerFailure();
    documents.push_back(std::move(pending));
    pending.clear();
}

void MemoryPrinterSink::abandonDocument() {
    if (!pending.empty()) abandoned.push_back(std::move(pending));
    pending.clear();
}

Printer::Printer(std::unique_ptr<PrinterSink> sink) : sink_(std::move(sink)) {}

void Printer::tab(int column) {
    column = std::max(column, 1);
    if (column_ > column) endLine();
    if (column > column_) {
        sink_->write(std::string(static_cast<std::size_t>(column - column_), ' '));
        column_ = column;
    }
}

void Printer::print(std::string_view text) {
    while (true) {
        const auto lineEnd = text.find("\r\n");
        const std::string_view piece = text.substr(0, lineEnd);
        if (!piece.empty()) {
            sink_->write(piece);
            column_ += static_cast<int>(piece.size());
        }
        if (lineEnd == std::string_view::npos) return;
        endLine();
        text.remove_prefix(lineEnd + 2);
    }
}

void Printer::endLine() {
    sink_->write("\r\n");
    column_ = 1;
}

void Printer::newPage() {
    sink_->write("\f");
    column_ = 1;
}

void Printer::endDoc() {
    column_ = 1;
    sink_->endDocument();
}

void Printer::abandonDoc() {
    column_ = 1;
    sink_->abandonDocument();
}

}  // namespace tk
