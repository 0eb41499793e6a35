// What the fuzz targets share: a property check that stops the run, and table comparison.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/shared_state.h"

// A broken property is a finding like a crash: libFuzzer keeps the input that caused it.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

template <class T>
bool sameTable(const Table<T>& a, const Table<T>& b) {
    if (a.created() != b.created() || a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (int r = 0; r <= a.rows(); ++r)
        for (int c = 0; c <= a.cols(); ++c)
            if (!(a(r, c) == b(r, c))) return false;
    return true;
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
