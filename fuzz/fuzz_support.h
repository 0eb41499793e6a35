// What the fuzz targets share: a property check that stops the run, and table comparison.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/table.h"

// A broken property is a finding like a crash: libFuzzer keeps the input that caused it.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// The comparison is the check, not code under test: left out of coverage, its thousands of
// compares per input neither slow the run nor steer the fuzzer. The cells are compared in one
// pass over their storage, without a bounds check each.
template <class T>
__attribute__((no_sanitize("coverage"))) bool sameTable(const Table<T>& a, const Table<T>& b) {
    if (a.created() != b.created() || a.rows() != b.rows() || a.cols() != b.cols()) return false;
    if (!a.created()) return true;
    const std::size_t cells = static_cast<std::size_t>(a.rows() + 1) * (a.cols() + 1);
    const T* left = &a(0, 0);
    const T* right = &b(0, 0);
    for (std::size_t i = 0; i < cells; ++i)
        if (!(left[i] == right[i])) return false;
    return true;
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
