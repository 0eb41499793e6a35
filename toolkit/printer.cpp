// The printer object and where its documents go: a file, a command's input, PDF files or
// memory.
#include "toolkit/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "toolkit/failure.h"
#include "toolkit/ignore_signal.h"
#include "toolkit/pdf_printer.h"

namespace tk {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string systemError(int error) {
    return std::strerror(error);
}

// Outcome of handing bytes to a non-blocking descriptor.
enum class Handover { Done, Stalled, ReaderGone, Failed };

// Writes all of bytes, waiting for room at most `stall` at a time without progress.
Handover handOver(int fd, std::string_view bytes, milliseconds stall, int& error) {
    // The stall time counts from the last progress, not from the start: each partial write resets
    // it, so a slow reader that keeps taking bytes may go on far longer than `stall`.
    auto lastProgress = Clock::now();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            lastProgress = Clock::now();
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        // A full pipe or FIFO gives EAGAIN and goes on to the wait below; other errors end the
        // attempt here.
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            error = errno;
            return errno == EPIPE ? Handover::ReaderGone : Handover::Failed;
        }
        const auto left =
            stall - std::chrono::duration_cast<milliseconds>(Clock::now() - lastProgress);
        // With a stall of 10000 ms and the last progress 9990 ms ago, poll waits at most 10 ms
        // more; at 10000 ms the result is Stalled. What poll returns is not needed, since the next
        // write shows whether there is room.
        if (left <= milliseconds(0)) return Handover::Stalled;
        pollfd room{fd, POLLOUT, 0};
        ::poll(&room, 1, static_cast<int>(left.count()));
    }
    return Handover::Done;
}

// Rounds up to whole seconds, so a short stall does not read as 0 s: 1500 ms gives 2499 / 1000,
// shown as "2 s", and 10000 ms gives "10 s".
std::string stallText(milliseconds stall) {
    return std::to_string((stall.count() + 999) / 1000) + " s";
}

// Appends each document to a file, opened at the document's first bytes and closed at its end.
class FilePrinterSink : public PrinterSink {
  public:
    FilePrinterSink(std::string path, PrinterTimeouts timeouts)
        : path_(std::move(path)), timeouts_(timeouts) {}
    ~FilePrinterSink() override { closeFile(); }
    FilePrinterSink(const FilePrinterSink&) = delete;
    FilePrinterSink& operator=(const FilePrinterSink&) = delete;

    void write(std::string_view bytes) override {
        if (fd_ < 0) open();
        // At their default actions these two signals would end the program; ignored, they let the
        // write return EPIPE or EFBIG, which then becomes a printer failure.
        IgnoreSignal readerGone(SIGPIPE);
        IgnoreSignal sizeLimit(SIGXFSZ);
        int error = 0;
        switch (handOver(fd_, bytes, timeouts_.stall, error)) {
            case Handover::Done:
                return;
            case Handover::Stalled:
                fail("nothing read from " + path_ + " for " + stallText(timeouts_.stall));
            case Handover::ReaderGone:
                fail("the program reading " + path_ + " stopped reading");
            case Handover::Failed:
                fail("cannot write " + path_ + ": " + systemError(error));
        }
    }

    void endDocument() override {
        if (fd_ < 0) return;
        // fd_ is given up before the close, so the sink is ready for the next document even when
        // the close reports an error, and the descriptor is not closed twice.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) printerFailure("cannot write " + path_ + ": " + systemError(errno));
    }

    void abandonDocument() override { closeFile(); }

  private:
    // Non-blocking, so that a FIFO nobody reads is refused at once rather than waited on.
    void open() {
        fd_ = ::open(path_.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return;
        if (errno == ENXIO) printerFailure("no program reads the FIFO " + path_);
        printerFailure("cannot open " + path_ + ": " + systemError(errno));
    }
    [[noreturn]] void fail(const std::string& reason) {
        closeFile();
        printerFailure(reason);
    }
    void closeFile() {
        if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    }

    std::string path_;
    PrinterTimeouts timeouts_;
    int fd_ = -1;
};

// Why a command's exit status failed the job.
std::string exitText(const std::string& command, int status) {
    const std::string name = "the printer command \"" + command + "\"";
    if (WIFSIGNALED(status))
        return name + " was ended by signal " + std::to_string(WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    // 127 and 126 are the shell's own answers: /bin/sh starts even when the command in it does not
    // exist, so a mistyped name shows up here and not in start().
    if (code == 127) return name + " was not found";
    if (code == 126) return name + " could not be run";
    return name + " exited with status " + std::to_string(code);
}

// The exit status of pid if it ends within `wait`.
std::optional<int> exitStatusWithin(pid_t pid, milliseconds wait) {
    // The first look comes before the deadline is tested, so a wait of 0 ms means a single look
    // without sleeping.
    const auto deadline = Clock::now() + wait;
    while (true) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) return status;
        // Status 0 reads as a normal exit with code 0, so a process that can no longer be waited
        // for counts as finished without failure and does not stay in leftRunning_.
        if (got < 0 && errno != EINTR) return 0;  // not ours to wait for any more
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

// Pipes each document to a command started at the document's first bytes, in a process
// group of its own so that ending it ends what it started too.
class CommandPrinterSink : public PrinterSink {
  public:
    CommandPrinterSink(std::string command, PrinterTimeouts timeouts)
        : command_(std::move(command)), timeouts_(timeouts) {}
    // At exit: what has finished is reaped; a command still running is left to the system.
    ~CommandPrinterSink() override {
        abandonDocument();
        reapFinished();
    }
    CommandPrinterSink(const CommandPrinterSink&) = delete;
    CommandPrinterSink& operator=(const CommandPrinterSink&) = delete;

    void write(std::string_view bytes) override {
        // The write that failed has already noted the reason. Raising here, before start() can be
        // reached, keeps the rest of the document from going to a second command.
        if (failed_) throw Failure(FailureKind::PrinterError);
        if (pid_ < 0) start();
        IgnoreSignal readerGone(SIGPIPE);
        int error = 0;
        switch (handOver(input_, bytes, timeouts_.stall, error)) {
            case Handover::Done:
                return;
            case Handover::Stalled:
                // end() clears pid_, and so does quitText() below, so fail() finds no command to
                // abandon; only in the Failed case does fail() still have one to give up.
                end();
                fail("the printer command \"" + command_ + "\" took no input for " +
                     stallText(timeouts_.stall) + " and was ended");
            case Handover::ReaderGone:
                fail(quitText());
            case Handover::Failed:
                fail("cannot write to the printer command: " + systemError(error));
        }
    }

    void endDocument() override {
        // A document that failed part way is not reported as printed, even if the caller carried
        // on. The flag is cleared before the throw so that the next document starts a new command.
        if (failed_) {
            failed_ = false;
            throw Failure(FailureKind::PrinterError);
        }
        if (pid_ < 0) return;
        // Closing the pipe gives the command its end of input. A command that reads to the end,
        // such as cat, would not exit during the wait below without it.
        closeInput();
        const pid_t pid = std::exchange(pid_, -1);
        const std::optional<int> status = exitStatusWithin(pid, timeouts_.exitWait);
        if (!status) {
            // Still running after the wait is no failure: the command has been given all the
            // bytes, and its later exit status is only collected, not judged.
            leftRunning_.push_back(pid);
            return;
        }
        if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            printerFailure(exitText(command_, *status));
    }

    void abandonDocument() override {
        failed_ = false;
        if (pid_ < 0) return;
        closeInput();
        const pid_t pid = std::exchange(pid_, -1);
        if (!exitStatusWithin(pid, milliseconds(0))) leftRunning_.push_back(pid);
    }

  private:
    // Commands left to finish on their own are reaped at the next job, never waited for.
    void reapFinished() {
        std::erase_if(leftRunning_,
                      [](pid_t pid) { return exitStatusWithin(pid, milliseconds(0)).has_value(); });
    }

    void start() {
        reapFinished();
        int ends[2];
        // O_CLOEXEC matters most for the writing end: if a command held a copy of it, closing ours
        // would not bring the end of input. The dup2 below gives the command a standard input
        // without that flag.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            printerFailure("cannot make a pipe: " + systemError(errno));
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[0], STDIN_FILENO);
        // What the command says (lp's request id, its errors) would land on the curses screen.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // This must follow the opening of standard output, which it copies, so that both go to
        // /dev/null.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The command gets the usual signals back, not the ones ignored around our writes.
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Group 0 makes the command the leader of a new group numbered by its own pid, which end()
        // relies on when it signals -pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
        // The line end lets a command end in a comment.
        std::string script = "(" + command_ + "\n)";
        char shell[] = "/bin/sh", dashC[] = "-c";
        char* argv[] = {shell, dashC, script.data(), nullptr};
        pid_t pid = -1;
        const int spawned = ::posix_spawn(&pid, "/bin/sh", &files, &attributes, argv, environ);
        // Our copy of the reading end is closed below whether or not the start worked. If it
        // stayed open, the pipe would still have a reader after the command quit, and writes would
        // stall instead of giving EPIPE.
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[0]);
        if (spawned != 0) {
            ::close(ends[1]);
            printerFailure("cannot start /bin/sh: " + systemError(spawned));
        }
        // Set only after a successful start, so a running document has both a pid_ and an open
        // input_. Only our end becomes non-blocking, as handOver needs.
        pid_ = pid;
        input_ = ends[1];
        ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
    }

    // The command closed its input before it had the document: its exit status says why.
    std::string quitText() {
        closeInput();
        const pid_t pid = std::exchange(pid_, -1);
        const std::optional<int> status = exitStatusWithin(pid, timeouts_.exitWait);
        if (!status) {
            leftRunning_.push_back(pid);
        } else if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
            return exitText(command_, *status);
        }
        // Reached when the command exited with 0 or is still running, as neither status explains
        // why it stopped reading.
        return "the printer command \"" + command_ + "\" stopped reading before the end";
    }

    // Ends a command that does not read, and all it started.
    void end() {
        closeInput();
        const pid_t pid = std::exchange(pid_, -1);
        ::kill(-pid, SIGTERM);
        // SIGTERM leaves the command 200 ms to finish before SIGKILL. One that is still not gone
        // after another 200 ms is left for reapFinished(), so the program is held up only briefly.
        if (!exitStatusWithin(pid, milliseconds(200))) {
            ::kill(-pid, SIGKILL);
            if (!exitStatusWithin(pid, milliseconds(200))) leftRunning_.push_back(pid);
        }
    }

    [[noreturn]] void fail(const std::string& reason) {
        // abandonDocument() clears failed_, so the flag has to be set after it. It then refuses
        // further writes until endDocument() or abandonDocument() clears it.
        if (pid_ >= 0) abandonDocument();
        failed_ = true;
        printerFailure(reason);
    }

    void closeInput() {
        if (input_ >= 0) ::close(std::exchange(input_, -1));
    }

    std::string command_;
    PrinterTimeouts timeouts_;
    pid_t pid_ = -1;
    int input_ = -1;
    bool failed_ = false;             // the document being printed already failed
    std::vector<pid_t> leftRunning_;  // commands of earlier documents not yet reaped
};

}  // namespace

void PrinterSink::printerFailure(const std::string& reason) {
    if (std::find(problems_.begin(), problems_.end(), reason) == problems_.end())
        problems_.push_back(reason);
    lastProblem_ = reason;
    throw Failure(FailureKind::PrinterError);
}

std::string printerProblemLine(const std::string& reason) {
    return "thrivane: printing failed: " + reason +
           " (set THRIVANE_PRINTER to a file name, to |command or to pdf:DIR)";
}

std::unique_ptr<PrinterSink> filePrinterSink(std::string path, PrinterTimeouts timeouts) {
    return std::make_unique<FilePrinterSink>(std::move(path), timeouts);
}

std::unique_ptr<PrinterSink> commandPrinterSink(std::string command, PrinterTimeouts timeouts) {
    return std::make_unique<CommandPrinterSink>(std::move(command), timeouts);
}

std::unique_ptr<PrinterSink> printerSinkFromEnvironment() {
    constexpr std::string_view kPdfPrefix = "pdf:", kFilePrefix = "file:";
    const char* setting = std::getenv("THRIVANE_PRINTER");
    const std::string destination = setting ? setting : "";
    if (destination.empty()) return commandPrinterSink("lp");
    if (destination.front() == '|') return commandPrinterSink(destination.substr(1));
    if (destination.starts_with(kPdfPrefix))
        return pdfPrinterSink(destination.substr(kPdfPrefix.size()));
    if (destination.starts_with(kFilePrefix))
        return filePrinterSink(destination.substr(kFilePrefix.size()));
    return filePrinterSink(destination);
}

void MemoryPrinterSink::write(std::string_view bytes) {
    if (failing) throw Failure(FailureKind::PrinterError);
    pending.append(bytes);
}

void MemoryPrinterSink::endDocument() {
    if (failing) throw Failure(FailureKind::PrinterError);
    documents.push_back(std::move(pending));
    pending.clear();
}

void MemoryPrinterSink::abandonDocument() {
    if (!pending.empty()) abandoned.push_back(std::move(pending));
    pending.clear();
}

Printer::Printer(std::unique_ptr<PrinterSink> sink) : sink_(std::move(sink)) {}

void Printer::tab(int column) {
    // Column 0 or less counts as 1. From position 10, tab(5) ends the line and then writes 4
    // blanks, while tab(10) writes nothing.
    column = std::max(column, 1);
    if (column_ > column) endLine();
    if (column > column_) {
        sink_->write(std::string(static_cast<std::size_t>(column - column_), ' '));
        column_ = column;
    }
}

void Printer::print(std::string_view text) {
    while (true) {
        // For "ab", CR LF, "cd" from column 1, the first round writes "ab" and ends the line, the
        // second writes "cd" and leaves column_ at 3.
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
    // Reset first, because endDocument() may throw and the next document must still begin at
    // column 1.
    column_ = 1;
    sink_->endDocument();
}

void Printer::abandonDoc() {
    column_ = 1;
    sink_->abandonDocument();
}

}  // namespace tk
