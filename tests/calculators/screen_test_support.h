// Helpers for the calculator screen tests: blanks, the lines of a CR LF text, printed lines
// laid out at their columns, and a printed document cut into pages.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screen_test {

inline std::string sp(int n) {
    return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' ');
}

// The lines of a text whose lines end with CR LF; a last line without one is kept too.
inline std::vector<std::string> crlfLines(std::string_view text) {
    std::vector<std::string> result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string_view::npos; from = at + 2)
        result.emplace_back(text.substr(from, at - from));
    if (from < text.size()) result.emplace_back(text.substr(from));
    return result;
}

// A printed line written out by hand: each text starts at its 1-based column.
inline std::string placed(std::initializer_list<std::pair<int, std::string>> cells) {
    std::string line;
    for (const auto& [column, text] : cells)
        line += sp(column - 1 - static_cast<int>(line.size())) + text;
    return line;
}

// A right-justified cell, as a person lines figures up on paper.
inline std::string rj(std::string_view text, int width) {
    return sp(width - static_cast<int>(text.size())) + std::string(text);
}

// A printed document as pages (cut at the form feeds) of lines.
inline std::vector<std::vector<std::string>> pages(std::string_view doc) {
    std::vector<std::vector<std::string>> result;
    for (std::size_t at; (at = doc.find('\f')) != std::string_view::npos; doc.remove_prefix(at + 1))
        result.push_back(crlfLines(doc.substr(0, at)));
    result.push_back(crlfLines(doc));
    return result;
}

}  // namespace screen_test
