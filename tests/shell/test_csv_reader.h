// A CSV reader of the tests' own, written apart from the program's, that reads back what the
// program writes: RFC 4180 fields as UTF-8 text, every line required to end in CR LF.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace csvtest {

using Rows = std::vector<std::vector<std::string>>;

// Fails the test on anything RFC 4180 does not allow (a bare LF outside quotes, a quote in an
// unquoted field, a quoted field left open, a last line without CR LF).
inline Rows parseStrict(std::string_view file) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t i = 0;
    bool rowOpen = false;
    while (i < file.size()) {
        rowOpen = true;
        if (file[i] == '"') {
            ++i;
            for (;;) {
                if (i >= file.size()) {
                    ADD_FAILURE() << "quoted field left open";
                    return rows;
                }
                if (file[i] == '"' && i + 1 < file.size() && file[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (file[i] == '"') {
                    ++i;
                    break;
                } else {
                    field += file[i++];
                }
            }
        } else {
            while (i < file.size() && file[i] != ',' && file[i] != '\r') {
                if (file[i] == '"' || file[i] == '\n') {
                    ADD_FAILURE() << "bare quote or LF in an unquoted field at byte " << i;
                    return rows;
                }
                field += file[i++];
            }
        }
        if (i < file.size() && file[i] == ',') {
            row.push_back(std::move(field));
            field.clear();
            ++i;
            continue;
        }
        if (file.substr(i, 2) != "\r\n") {
            ADD_FAILURE() << "line does not end in CR LF at byte " << i;
            return rows;
        }
        i += 2;
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
        rowOpen = false;
    }
    if (rowOpen) ADD_FAILURE() << "last line without CR LF";
    return rows;
}

// The numeric value of a plain number field (a point, an optional leading "-"), in
// ten-thousandths; fails the test on anything else.
inline long long plainNumber(std::string_view text) {
    long long sign = 1;
    if (!text.empty() && text.front() == '-') sign = -1, text.remove_prefix(1);
    long long whole = 0, fraction = 0;
    int decimals = 0;
    bool point = false, digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && (!point || decimals < 4)) {
            digits = true;
            if (point)
                fraction = fraction * 10 + (c - '0'), ++decimals;
            else
                whole = whole * 10 + (c - '0');
        } else {
            ADD_FAILURE() << "not a plain number: \"" << text << "\"";
            return 0;
        }
    }
    if (!digits) ADD_FAILURE() << "not a plain number: \"" << text << "\"";
    for (; decimals < 4; ++decimals) fraction *= 10;
    return sign * (whole * 10000 + fraction);
}

}  // namespace csvtest
