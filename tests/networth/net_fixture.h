// A temporary working directory with net worth files, and the steps a person takes on the
// statement screen and its entry grid.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/forms.h"
#include "shell/shared_state.h"
#include "toolkit/session.h"

namespace nettest {

namespace fs = std::filesystem;

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));  // what follows the last line end
    return lines;
}

inline const std::string kSamplePath = std::string(THRIVANE_SOURCE_DATA_DIR) + "/Netsampl.TVN";

// A net worth file of 32 lines: the counts and rows 1..31 given as four cells each (rows not
// given are empty).
inline std::string netFile(const std::string& counts,
                           const std::vector<std::vector<std::string>>& rows) {
    std::string out = counts + "\r\n";
    for (std::size_t r = 0; r < 31; ++r) {
        const std::vector<std::string> cells =
            r < rows.size() ? rows[r] : std::vector<std::string>{"", "", "", ""};
        for (std::size_t c = 0; c < 4; ++c) out += (c ? ",\"" : "\"") + cells[c] + "\"";
        out += "\r\n";
    }
    return out;
}

// Each test runs in a fresh directory of its own, which the file chooser starts in.
class NetWorthDir : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/thrivane-networth-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = fs::canonical(pattern);
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

    fs::path root_, previous_;
};

// The main menu's Net Worth button.
inline void openStatement(tk::Session& s) {
    s.click("NetWorth");
    ASSERT_TRUE(s.app().isLoaded("DispNet"));
}

// Queues what a person does in the file chooser: replaces the pattern in the name box by
// the name and presses OK.
inline void queueFileName(tk::Session& s, const std::string& name) {
    s.queueClick("FileOpen", "TxtOpenFile");
    s.queueKey(tk::KeyEnd);
    for (int i = 0; i < 20; ++i) s.queueKey(tk::KeyBackspace);  // the pattern or offered name
    s.queueKeys(name);
    s.queueClick("FileOpen", "Calc");
}

inline void loadFile(tk::Session& s, const std::string& name) {
    queueFileName(s, name);
    s.click("Loadnet");
}

inline void saveFile(tk::Session& s, const std::string& name) {
    queueFileName(s, name);
    s.click("SaveNet");
}

// In the grid: a name and a value typed into grid element k, moving on with Enter as a
// person does (name box, Enter, value box, Enter).
inline void typeRow(tk::Session& s, int k, const std::string& name, const std::string& value) {
    s.click("Nname", k);
    s.type(name);
    s.enter();
    s.type(value);
    s.enter();
}

// Lines of a statement box.
inline std::vector<std::string> boxLines(tk::Session& s, const char* box) {
    std::vector<std::string> lines = crlfLines(s.control(box).text());
    EXPECT_EQ(lines.back(), "") << "every line ends with CR LF";
    lines.pop_back();
    return lines;
}

// A statement line's value field: the shown amount right-justified in its 16 columns.
inline std::string valueField(const std::string& shown) {
    return std::string(16 - shown.size(), ' ') + shown;
}

inline const std::string kRule = std::string(28, ' ') + std::string(10, static_cast<char>(196));

}  // namespace nettest
