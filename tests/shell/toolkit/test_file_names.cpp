// Saving under the longest names a directory takes, the temporaries a killed save leaves
// behind, and the cause a read-only file system gives.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/numbers.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
constexpr std::size_t kAnySize = 1 << 20;

class FileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("thrivane_names_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    Names entries() const {
        Names names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file as a killed save leaves it, last written `minutes` ago.
    void leftover(const std::string& name, int minutes) const {
        std::ofstream(dir_ / name, std::ios::binary) << "half a file";
        fs::last_write_time(dir_ / name,
                            fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
    }

    fs::path dir_;
};

// The temporary's name adds 17 characters to the target's: at 239 and beyond a name would
// pass NAME_MAX without its copy being shortened.
TEST_F(FileNames, NamesUpToTheLimitAreSavedAndLeaveNoTemporary) {
    for (const std::size_t length : {std::size_t{200}, std::size_t{238}, std::size_t{239},
                                     std::size_t{250}, std::size_t{NAME_MAX}}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".TVS";
        tk::writeFileAtomically(path(name), "first");
        tk::writeFileAtomically(path(name), "second");
        EXPECT_EQ(tk::readWholeFile(path(name), kAnySize), "second");
        EXPECT_EQ(entries(), Names{name});
        fs::remove(dir_ / name);
    }
    // Two long names that begin alike are two files.
    const std::string stem(245, 'x');
    tk::writeFileAtomically(path(stem + "1.TVS"), "one");
    tk::writeFileAtomically(path(stem + "2.TVS"), "two");
    EXPECT_EQ(tk::readWholeFile(path(stem + "1.TVS"), kAnySize), "one");
    EXPECT_EQ(tk::readWholeFile(path(stem + "2.TVS"), kAnySize), "two");
}

TEST_F(FileNames, ASuccessfulWriteRemovesOnlyItsOwnOldTemporaries) {
    struct Left {
        const char* name;
        int minutes;
        bool removed;
    };
    const Left cases[] = {
        {".FUNDS.TVS.thrivane-a1B2c3", 11, true},
        {".FUNDS.TVS.thrivane-Zz9Yy8", 60 * 24 * 30, true},
        {".FUNDS.TVS.thrivane-q7W8e9", 2, false},    // another instance may be writing it
        {".OTHER.TVS.thrivane-a1B2c3", 11, false},   // another file's
        {".FUNDS.TVS.thrivane-a1B2c3d", 11, false},  // no name of ours
        {".FUNDS.TVS.thrivane-", 11, false},
        {"FUNDS.TVS.thrivane-a1B2c3", 11, false},
    };
    for (const Left& c : cases) leftover(c.name, c.minutes);
    fs::create_directory(dir_ / ".FUNDS.TVS.thrivane-dir123");

    // A failed write clears nothing.
    fs::create_directory(dir_ / "FUNDS.TVS");
    EXPECT_THROW(tk::writeFileAtomically(path("FUNDS.TVS"), "records"), Failure);
    for (const Left& c : cases) EXPECT_TRUE(fs::exists(dir_ / c.name)) << c.name;
    fs::remove(dir_ / "FUNDS.TVS");

    tk::writeFileAtomically(path("FUNDS.TVS"), "records");
    for (const Left& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir_ / ".FUNDS.TVS.thrivane-dir123"));
    EXPECT_EQ(tk::readWholeFile(path("FUNDS.TVS"), kAnySize), "records");
}

// What a write into a read-only file system raised, one line per target; "skip" where this
// system gives no mount namespace of our own to make one in.
std::string writesIntoReadOnlyFileSystem(const fs::path& dir) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "skip";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string out;
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("thrivane", dir.c_str(), "tmpfs", 0, nullptr) == 0;
        if (mounted) std::ofstream(dir / "OLD.TVS", std::ios::binary) << "old";
        if (!mounted ||
            ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            out = "skip";
        } else {
            for (const char* name : {"OLD.TVS", "NEW.TVS"}) {
                try {
                    tk::writeFileAtomically((dir / name).string(), "new");
                    out += "written\n";
                } catch (const Failure& failure) {
                    out += failure.text() + "\n";
                }
            }
        }
        const ssize_t sent = ::write(pipe[1], out.data(), out.size());
        ::_exit(sent == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string out;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child > 0 ? out : "skip";
}

TEST_F(FileNames, AReadOnlyFileSystemIsNamedAsTheCause) {
    const std::string out = writesIntoReadOnlyFileSystem(dir_);
    if (out == "skip") GTEST_SKIP() << "no mount namespace to make a read-only file system in";
    const std::size_t lineEnd = out.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << out;
    const std::string replacing = out.substr(0, lineEnd), creating = out.substr(lineEnd + 1);
    EXPECT_NE(replacing.find("Read-only file system"), std::string::npos) << replacing;
    EXPECT_NE(creating.find("Read-only file system"), std::string::npos) << creating;
}

}  // namespace
