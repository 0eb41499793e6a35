// The program's command line: -h or --help, --version, and nothing else.
#pragma once

#include <cstdio>
#include <optional>

// Answers -h, --help and --version on `out` (status 0) and any other argument with one line on
// `err` (status 2); nothing when there are no arguments and the program is to run.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);
