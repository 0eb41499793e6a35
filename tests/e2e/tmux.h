// Runs a command in a detached tmux session of 80 x 25 on a private server, for end-to-end tests:
// keys in, the pane's text out.
#pragma once

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace e2e {

// The text for a POSIX shell that stands for exactly `text`.
inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `script` under a shell that then reports how it ended ("ENDED <status>") and stays, so the
// pane can still be read.
inline std::string reportingExit(const std::string& script) {
    return "sh -c " + shellQuoted(script + "; echo \"ENDED $?\"; exec sleep 60");
}

// Output of a shell command, with its exit status.
inline std::string runCommand(const std::string& command, int* status = nullptr) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        output.append(buffer.data(), got);
    }
    const int result = ::pclose(pipe.release());
    if (status) *status = result;
    return output;
}

class TmuxSession {
  public:
    static bool available() {
        int status = -1;
        runCommand("command -v tmux >/dev/null 2>&1", &status);
        return status == 0;
    }

    // Starts `command` under sh in a new session; environment words ("NAME=value") go in front.
    explicit TmuxSession(const std::string& command, const std::string& environment = "")
        : socket_("thrivane-e2e-" + std::to_string(::getpid()) + "-" +
                  std::to_string(nextNumber())) {
        const std::string program = "env -u LINES -u COLUMNS " + environment + " " + command;
        int status = -1;
        runCommand(tmux("-f /dev/null new-session -d -x 80 -y 25 -s e2e " + shellQuoted(program)),
                   &status);
        started_ = status == 0;
        if (started_) socketPath_ = display("#{socket_path}");
    }
    // The server leaves its socket file behind when it is killed.
    ~TmuxSession() {
        runCommand(tmux("kill-server") + " 2>/dev/null");
        if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
    }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    bool started() const { return started_; }

    // Keys by tmux's names ("Down", "M-x", "BTab", "F5", "Enter").
    void sendKeys(const std::string& keys) { runCommand(tmux("send-keys -t e2e " + keys)); }
    // Text typed as it is, each character a key.
    void sendText(const std::string& text) {
        runCommand(tmux("send-keys -t e2e -l " + shellQuoted(text)));
    }
    // Raw bytes given in hex ("1b 5b 4d"), for sequences such as mouse reports.
    void sendBytes(const std::string& hex) { runCommand(tmux("send-keys -t e2e -H " + hex)); }

    // Any other tmux command on this session's server ("resize-window -t e2e -x 70 -y 20").
    void command(const std::string& arguments) { runCommand(tmux(arguments)); }

    std::string capture() { return runCommand(tmux("capture-pane -p -t e2e")); }
    // A value of the pane in tmux's format language ("#{alternate_on}").
    std::string display(const std::string& format) {
        std::string value = runCommand(tmux("display -p -t e2e " + shellQuoted(format)));
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    // The `length` characters of the pane from `from` cells after the cursor (before it where
    // negative) on, as UTF-8 (box lines included).
    std::string atCursor(std::size_t length, int from = 0) {
        const std::string place = display("#{cursor_x} #{cursor_y}");
        int x = 0;
        std::size_t row = 0;
        if (std::sscanf(place.c_str(), "%d %zu", &x, &row) != 2 || x + from < 0) return {};
        const auto col = static_cast<std::size_t>(x + from);
        const std::string pane = capture();
        std::size_t at = 0;
        for (std::size_t n = 0; n < row && at != std::string::npos; ++n) {
            at = pane.find('\n', at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos) return {};
        const std::string line = pane.substr(at, pane.find('\n', at) - at);
        // A character is its first byte and the continuation bytes after it.
        std::string out;
        std::size_t character = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const bool starts = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
            if (starts && i > 0) ++character;
            if (character >= col + length) break;
            if (character >= col) out += line[i];
        }
        return out;
    }
    // Whether the terminal shows its cursor (a caret) at all.
    bool cursorShown() { return display("#{cursor_flag}") == "1"; }

    // Waits until the pane shows `text`; false after the timeout.
    bool waitFor(const std::string& text,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (capture().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }

  private:
    static int nextNumber() {
        static std::atomic<int> number{0};
        return ++number;
    }
    std::string tmux(const std::string& arguments) const {
        return "tmux -L " + socket_ + " " + arguments;
    }

    std::string socket_;
    std::string socketPath_;
    bool started_ = false;
};

}  // namespace e2e
