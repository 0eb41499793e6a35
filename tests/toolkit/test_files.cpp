/*
 * Exercises the toolkit's file layer on a real scratch directory: atomic saves, capped whole-file
 * reads, line splitting, wildcard matching, directory listings and the list of drives. Tests on
 * the fixture share one folder name per process; it is created before the test body and removed
 * after it, so nothing one test leaves reaches the next. The string functions are driven by tables
 * of input and expected result, which print the input on a mismatch. Errors are expected as a
 * Failure exception, whose kind tells a missing file from other input or output trouble.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/numbers.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
// 1 << 20 is 1,048,576 bytes, far above what these tests write, so the size cap cannot be what
// makes a read fail here.
constexpr std::size_t kAnySize = 1 << 20;

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("thrivane_files_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Deleting an entry needs write permission on its directory, so the owner's rights are
        // added back first. This reaches the top folder alone: a test that locks a subfolder must
        // unlock it itself.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void make(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes it
        // before the caller goes on.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted before they are compared
        // with fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(Files, AtomicWriteReplacesAndLeavesNoTemporary) {
    const std::string target = path("FUNDS.TVS");
    tk::writeFileAtomically(target, "first\r\n");
    EXPECT_EQ(tk::readWholeFile(target, kAnySize), "first\r\n");
    // The explicit length of 3 keeps the NUL byte; the literal alone would end after the x. Being
    // shorter than the 7 bytes before it, it also shows that no old tail survives.
    tk::writeFileAtomically(target, std::string("x\0y", 3));
    EXPECT_EQ(tk::readWholeFile(target, kAnySize), std::string("x\0y", 3));
    EXPECT_EQ(entries(), Lines{"FUNDS.TVS"});
}

TEST_F(Files, AtomicWriteKeepsThePermissionsOfTheFileItReplaces) {
    const std::string target = path("keep.txt");
    make("keep.txt", "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    tk::writeFileAtomically(target, "new");
    // perms::all is 0777, so the mask compares the read, write and execute bits and drops the
    // set-id and sticky bits.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, FailedWriteLeavesTheOldFile) {
    const std::string target = path("NET.TVN");
    make("NET.TVN", "old contents");
    // Root may write anywhere, so a read-only directory only stops other users.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        std::string target;
        bool applies;
    };
    fs::create_directories(dir_ / "ro");
    make("ro/NET.TVN", "old contents");
    // Without write permission the folder can still be listed and its file read, but no temporary
    // can be created in it or renamed over the file.
    fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    const Case cases[] = {
        {"missing directory", path("missing/NET.TVN"), true},
        {"read-only directory", path("ro/NET.TVN"), !root},
        {"target is a directory", path("ro"), true},
    };
    for (const Case& c : cases) {
        if (!c.applies) continue;
        try {
            tk::writeFileAtomically(c.target, "new contents");
            ADD_FAILURE() << c.name << ": written";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::FileIO) << c.name;
            EXPECT_FALSE(failure.text().empty());
        }
    }
    // Must come before the end of the test, since TearDown restores rights on the outer folder and
    // not on this one.
    fs::permissions(dir_ / "ro", fs::perms::owner_all);
    EXPECT_EQ(tk::readWholeFile(path("ro/NET.TVN"), kAnySize), "old contents");
    EXPECT_EQ(tk::readWholeFile(target, kAnySize), "old contents");
    EXPECT_EQ(entries(), (Lines{"NET.TVN", "ro"})) << "a temporary was left behind";
}

TEST_F(Files, ReadWholeFileFailures) {
    try {
        tk::readWholeFile(path("absent"), kAnySize);
        ADD_FAILURE() << "read a missing file";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileNotFound);
    }
    try {
        // The path exists, so the failure is of the general kind and not FileNotFound.
        tk::readWholeFile(dir_.string(), kAnySize);
        ADD_FAILURE() << "read a directory";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::FileIO);
    }
}

// The fund, net worth and guide files are read through this
// reader, so whatever an editor or an older system left at the line ends is tested here once.
TEST(SplitLines, LineEnds) {
    // CR LF, LF alone and CR alone each end a line, and text after the last line end is a line
    // too. In "a\r\r\nb" the first CR ends "a" and the CR LF pair ends an empty line, which gives
    // three lines. The byte 0x1A is dropped at the very end of the text but kept when more follows
    // it.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"\r\n\r\n", {"", ""}},
        {"\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\r", {"a"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r\n\x1a", {"a"}},
        {"a\x1a", {"a"}},
        {"\x1a", {}},
        {"a\x1a\r\n", {"a\x1a"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(tk::splitLines(text), lines) << testing::PrintToString(text);
    }
}

TEST(Patterns, WildcardsAndLists) {
    // A pattern must cover the whole name, whatever the letter case: "a*c" refuses "abcd". The
    // star also takes nothing, so ".TVS" passes "*.TVS", while ? needs exactly one character.
    // Semicolons separate alternatives, and a blank after one is ignored. "*.*" accepts "README"
    // although it has no dot.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"FUNDS.TVS", "*.TVS", true},
        {"funds.tvs", "*.TVS", true},
        {"FUNDS.TVN", "*.TVS", false},
        {"FUNDS.TVS.BAK", "*.TVS", false},
        {"A.TVS", "?.TVS", true},
        {"AB.TVS", "?.TVS", false},
        {".TVS", "*.TVS", true},
        {"README", "*.*", true},
        {"NET.TVN", "*.TVS;*.TVN", true},
        {"NET.TVN", "*.TVS; *.TVN", true},
        {"x.txt", "*.TVS;*.TVN", false},
        {"abc", "a*c", true},
        {"abbbc", "a*b*c", true},
        {"abcd", "a*c", false},
        {"anything", "*", true},
        {"a", "", false},
        {"DTASAMPL.TVS", "dta*.tvs", true},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(tk::matchesPattern(name, pattern), matches) << name << " ~ " << pattern;
    }
}

TEST_F(Files, ListingsAreSortedAndFiltered) {
    make("b.TVS", "");
    make("A.tvs", "");
    make("c.TVN", "");
    fs::create_directories(dir_ / "zeta");
    fs::create_directories(dir_ / "alpha.TVS");  // a directory is no file, whatever its name
    // The files were made in the order b, A, c, so a sorted answer cannot come from creation
    // order. Names are returned without the folder and in their own letter case.
    EXPECT_EQ(tk::matchingFiles(dir_.string(), "*.TVS"), (Lines{"A.tvs", "b.TVS"}));
    EXPECT_EQ(tk::matchingFiles(dir_.string(), "*.TVS;*.TVN"), (Lines{"A.tvs", "b.TVS", "c.TVN"}));
    EXPECT_EQ(tk::subdirectories(dir_.string()), (Lines{"alpha.TVS", "zeta"}));
    EXPECT_TRUE(tk::isDirectory(dir_.string()));
    EXPECT_FALSE(tk::isDirectory(path("b.TVS")));
    EXPECT_TRUE(tk::fileExists(path("b.TVS")));
    EXPECT_FALSE(tk::fileExists(path("zeta")));
    EXPECT_THROW(tk::subdirectories(path("nowhere")), Failure);
    EXPECT_THROW(tk::matchingFiles(path("nowhere"), "*.*"), Failure);
}

TEST(Drives, RealFileSystemsOnly) {
    // The fields are device, mount point, type, options and two numbers. The table writes a blank
    // in a mount point as \040, which has to be decoded. The root stays although it is an overlay,
    // /mnt/backup is listed once although mounted twice, and the line with too few fields is
    // skipped.
    const char* table =
        "overlay / overlay rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs ro 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 ro 0 0\n"
        "devpts /dev/pts devpts rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
        "/dev/sdc1 /mnt/backup xfs rw 0 0\n"
        "/dev/sdc1 /mnt/backup xfs rw 0 0\n"
        "/dev/loop0 /snap/core/1 squashfs ro 0 0\n"
        "broken line\n";
    EXPECT_EQ(tk::drivesFromMountTable(table),
              (Lines{"/", "/home", "/media/usb stick", "/mnt/backup"}));
    const Lines live = tk::mountedDrives();
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.front(), "/");
}

TEST(Directories, CurrentDirectoryIsADirectory) {
    EXPECT_EQ(tk::currentDirectory(), fs::current_path().string());
}

}  // namespace
