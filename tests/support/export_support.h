// Helpers for the tests of Ctrl+E on the real screens: a directory of the test's own as the
// current one (where the offered name is written), the export with the offered name, the file
// read back, and the figures of a result box as the plain numbers a file holds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/test_csv_reader.h"
#include "support/text.h"
#include "toolkit/session.h"

namespace exporttest {

namespace fs = std::filesystem;

// A fresh directory, the current one while the object lives.
class WorkDir {
  public:
    WorkDir() : home_(fs::current_path()) {
        static int made = 0;
        path_ = fs::temp_directory_path() / ("thrivane_table_export_" + std::to_string(getpid()) +
                                             "_" + std::to_string(++made));
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::current_path(path_);
    }
    ~WorkDir() {
        fs::current_path(home_);
        fs::remove_all(path_);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string read(const std::string& name) const { return testtext::fileBytes(path_ / name); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file read back by the tests' own reader; no rows when it is missing.
    csvtest::Rows rows(const std::string& name) const {
        if (!fs::exists(path_ / name)) {
            ADD_FAILURE() << name << " was not written";
            return {};
        }
        return csvtest::parseStrict(read(name));
    }

  private:
    fs::path home_;
    fs::path path_;
};

// Ctrl+E on the topmost screen, the offered name taken with OK and the message answered.
inline void exportOffered(tk::Session& s) {
    s.queueClick("NamInput", "Acept");
    s.queueKey(tk::KeyEnter);
    s.key(tk::KeyCtrlE);
}

// A figure as shown ("$1,234.50", "14.8698%", ".50") as a plain number ("1234.50", ...).
inline bool isFigure(std::string_view word) {
    bool digit = false, point = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!(c == '$' || c == ',' || (c == '%' && i + 1 == word.size()) ||
                     (c == '-' && i == 0))) {
            return false;
        }
    }
    return digit;
}

inline std::string plain(std::string_view shown) {
    std::string out;
    for (char c : shown)
        if (c != '$' && c != ',' && c != '%') out += c;
    const std::size_t point = out.find('.');
    if (point == 0 || (point == 1 && out[0] == '-')) out.insert(point, "0");
    return out;
}

inline std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The rows of a result box: each line of figures as plain numbers, a total line with "Total"
// first; rules, empty lines and lines of text are left out.
inline csvtest::Rows shownRows(std::string_view boxText) {
    csvtest::Rows rows;
    std::size_t from = 0;
    while (from < boxText.size()) {
        std::size_t end = boxText.find("\r\n", from);
        if (end == std::string_view::npos) end = boxText.size();
        std::vector<std::string> cells = words(boxText.substr(from, end - from));
        from = end + 2;
        if (cells.empty()) continue;
        const bool total = cells[0].rfind("Total", 0) == 0;
        bool figures = true;
        for (std::size_t i = total ? 1 : 0; i < cells.size(); ++i) figures &= isFigure(cells[i]);
        if (!figures) continue;
        for (std::size_t i = total ? 1 : 0; i < cells.size(); ++i) cells[i] = plain(cells[i]);
        if (total) cells[0] = "Total";
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The rows of a file without its header, and without the cells a screen leaves empty on its
// total line.
inline csvtest::Rows bodyRows(const csvtest::Rows& file) {
    csvtest::Rows rows;
    for (std::size_t r = 1; r < file.size(); ++r) {
        std::vector<std::string> cells;
        for (const std::string& cell : file[r])
            if (!cell.empty()) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace exporttest
