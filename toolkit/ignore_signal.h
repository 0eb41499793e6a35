// Ignores one signal for the life of a scope, for writes whose failure is better an error code
// than the end of the program (SIGPIPE from a reader that left, SIGXFSZ from a file-size limit).
#pragma once

#include <signal.h>

namespace tk {

class IgnoreSignal {
  public:
    explicit IgnoreSignal(int signalNumber) : signal_(signalNumber) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(signal_, &ignore, &previous_);
    }
    ~IgnoreSignal() { ::sigaction(signal_, &previous_, nullptr); }
    IgnoreSignal(const IgnoreSignal&) = delete;
    IgnoreSignal& operator=(const IgnoreSignal&) = delete;

  private:
    int signal_;
    struct sigaction previous_ {};
};

}  // namespace tk
