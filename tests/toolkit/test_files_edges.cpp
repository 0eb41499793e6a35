// The file layer against what a file system really holds: FIFOs, devices, links, protected
// files, planted names, a file-size limit, names at NAME_MAX, the temporaries a killed save
// leaves and a read-only file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/numbers.h"
#include "support/text.h"
#include "toolkit/files.h"
#include "toolkit/printer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// 1 << 16 is 65,536 bytes: room enough for the files read back with it, yet small enough to end a
// read of an endless device soon.
constexpr std::size_t kLimit = 1 << 16;

class FileEdges : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("thrivane_edges_" + std::to_string(::getpid()));
        // A run that was killed never reaches TearDown, and process ids are reused. Tests here
        // compare the complete folder listing, so old leftovers would fail them.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void make(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& name) const { return testtext::fileBytes(dir_ / name); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The failure a call raises, with how long it took; no kind when it raised nothing.
    struct Outcome {
        std::optional<FailureKind> kind;
        std::string text;
        std::chrono::milliseconds took{};
    };
    // Catches Failure alone; an exception of another type passes through and fails the test. When
    // the call returns normally, kind stays empty and so differs from every FailureKind, which is
    // why callers compare it without asking first whether it is set. The steady clock keeps
    // changes of the system time out of the measurement.
    static Outcome outcomeOf(const std::function<void()>& call) {
        Outcome outcome;
        const auto start = Clock::now();
        try {
            call();
        } catch (const Failure& failure) {
            outcome.kind = failure.kind();
            outcome.text = failure.text();
        }
        outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        return outcome;
    }

    fs::path dir_;
};

TEST_F(FileEdges, OnlyRegularFilesAreReadAndAtOnce) {
    // A plain open of a FIFO for reading waits until some process opens it for writing. None does
    // here, so a reader that did not guard against that would hang.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // These devices deliver bytes without end. They are reached through links, so the refusal must
    // rest on the type of the target and not on that of the link.
    fs::create_symlink("/dev/zero", dir_ / "zero");
    fs::create_symlink("/dev/urandom", dir_ / "random");
    fs::create_symlink(dir_ / "fifo", dir_ / "to_fifo");
    fs::create_directory(dir_ / "folder");
    for (const char* name : {"fifo", "zero", "random", "to_fifo", "folder"}) {
        const Outcome outcome = outcomeOf([&] { tk::readWholeFile(path(name), kLimit); });
        EXPECT_EQ(outcome.kind, FailureKind::FileIO) << name;
        EXPECT_LT(outcome.took.count(), 1000) << name << " was waited on";
    }
    make("real", "bytes\r\n");
    fs::create_symlink(dir_ / "real", dir_ / "to_real");
    // A link is not refused for being a link: one that ends at a regular file is read like the
    // file.
    EXPECT_EQ(tk::readWholeFile(path("to_real"), kLimit), "bytes\r\n");
}

TEST_F(FileEdges, ReadsAreCappedAtTheLargestSize) {
    make("exact", std::string(100, 'x'));
    make("over", std::string(101, 'x'));
    // The cap is inclusive: 100 bytes pass a limit of 100 and 101 do not.
    EXPECT_EQ(tk::readWholeFile(path("exact"), 100).size(), 100u);
    const Outcome over = outcomeOf([&] { tk::readWholeFile(path("over"), 100); });
    EXPECT_EQ(over.kind, FailureKind::FileIO);
    EXPECT_NE(over.text.find("too large"), std::string::npos) << over.text;
    // Files under /proc say they are empty: the cap holds while they are read.
    EXPECT_FALSE(tk::readWholeFile("/proc/self/status", kLimit).empty());
    // The status text is longer than 10 bytes while its reported size is 0, so comparing the
    // reported size with the cap would let it through.
    EXPECT_EQ(outcomeOf([] { tk::readWholeFile("/proc/self/status", 10); }).kind,
              FailureKind::FileIO);
}

TEST_F(FileEdges, AWriteProtectedFileIsNotReplaced) {
    make("FUNDS.TVS", "old");
    // Renaming over a file needs write permission on the folder, not on the file, so a save by
    // rename would replace this one unless it looked at the file's mode first.
    fs::permissions(path("FUNDS.TVS"), fs::perms::owner_read | fs::perms::group_read);
    // Root passes every permission check, so the mode itself is what refuses.
    const Outcome outcome = outcomeOf([&] { tk::writeFileAtomically(path("FUNDS.TVS"), "new"); });
    EXPECT_EQ(outcome.kind, FailureKind::FileIO);
    EXPECT_EQ(contents("FUNDS.TVS"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"FUNDS.TVS"});
}

TEST_F(FileEdges, SavingThroughALinkReplacesTheFileItPointsTo) {
    fs::create_directory(dir_ / "real");
    make("real/FUNDS.TVS", "old");
    fs::permissions(path("real/FUNDS.TVS"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/FUNDS.TVS", dir_ / "relative");  // resolved from its own folder
    // Two links must be followed here: chain leads to relative, and that to the real file.
    fs::create_symlink(dir_ / "relative", dir_ / "chain");
    // The target does not exist yet, so the save has to create it at the place the link names.
    fs::create_symlink(dir_ / "real" / "NEW.TVS", dir_ / "dangling");
    struct Case {
        const char* link;
        const char* target;
    };
    const Case cases[] = {
        {"relative", "real/FUNDS.TVS"},
        {"chain", "real/FUNDS.TVS"},
        {"dangling", "real/NEW.TVS"},
    };
    for (const Case& c : cases) {
        // The bytes carry the link's name because two of the cases end at the same file: contents
        // left by the previous pass would not match.
        const std::string bytes = std::string("through ") + c.link;
        tk::writeFileAtomically(path(c.link), bytes);
        EXPECT_TRUE(fs::is_symlink(dir_ / c.link)) << c.link << " was replaced";
        EXPECT_EQ(contents(c.target), bytes) << c.link;
    }
    EXPECT_EQ(fs::status(dir_ / "real" / "FUNDS.TVS").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The temporary lives beside the real file and is gone.
    EXPECT_EQ(entries(), (std::vector<std::string>{"chain", "dangling", "real", "relative"}));
    // entries() looks at the top folder only, so the folder where the temporary would be left is
    // listed separately.
    std::vector<std::string> real;
    for (const auto& entry : fs::directory_iterator(dir_ / "real"))
        real.push_back(entry.path().filename().string());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"FUNDS.TVS", "NEW.TVS"}));
}

TEST_F(FileEdges, APlantedLinkAtATemporaryNameIsNeverFollowed) {
    make("victim", "the victim's bytes");
    make("data", "old");
    // The names a save once used, and ours with every suffix a guess could take.
    for (const std::string& name : {"data.tmp" + std::to_string(::getpid()),
                                    std::string("data.tmp"), std::string(".data.thrivane-XXXXXX")})
        fs::create_symlink(dir_ / "victim", dir_ / name);
    tk::writeFileAtomically(path("data"), "new");
    EXPECT_EQ(contents("data"), "new");
    // A regular file is now at this name: the save did not put one of the planted links there.
    EXPECT_FALSE(fs::is_symlink(dir_ / "data"));
    // Opening a planted name without insisting on a new file would have written through the link
    // into this file.
    EXPECT_EQ(contents("victim"), "the victim's bytes");
    // The five are victim, data and the three planted links.
    EXPECT_EQ(entries().size(), 5u) << "a temporary was left or a link removed";
}

TEST_F(FileEdges, NeitherANonFileNorAMissingFolderIsSavedOver) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    for (const char* name : {"fifo", "missing/FUNDS.TVS"}) {
        // Opening a FIFO for writing waits for a reader just as reading waits for a writer, hence
        // the time check below.
        const Outcome outcome = outcomeOf([&] { tk::writeFileAtomically(path(name), "new"); });
        EXPECT_EQ(outcome.kind, FailureKind::FileIO) << name;
        EXPECT_LT(outcome.took.count(), 1000) << name;
    }
    // A rename onto this name would have succeeded and left a regular file in place of the FIFO.
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_EQ(entries(), std::vector<std::string>{"fifo"});
}

// What a child under a file-size limit of 100 bytes made of a write of 1000: 0 a clean
// failure, 1 no failure, 2 another failure; killed by a signal it reports that.
int underFileSizeLimit(const std::function<void()>& write) {
    // The limit holds for a whole process, and an unprivileged process cannot raise its hard limit
    // again, so it is set in a child and the test program keeps its own. The child leaves through
    // _exit, which skips exit handlers and stream buffers inherited from the parent, and it never
    // returns into the test, so the folder is still there for the parent to inspect.
    const pid_t child = ::fork();
    if (child == 0) {
        // Soft and hard limit, both in bytes.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Stays 1 if the write returns normally, so a save that wrongly reports success is told
        // apart from a clean failure.
        int code = 1;
        try {
            write();
        } catch (const Failure&) {
            code = 0;
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // This is the raw wait status; callers must check WIFEXITED before they take the exit code out
    // of it.
    return status;
}

TEST_F(FileEdges, AFileSizeLimitIsAnErrorNotTheEnd) {
    make("FUNDS.TVS", "old");
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process; the write
    // reports an error instead only if the signal is ignored, blocked or handled. The first 100 of
    // the 1000 bytes still fit, so a short write can come before the error.
    const int save = underFileSizeLimit(
        [&] { tk::writeFileAtomically(path("FUNDS.TVS"), std::string(1000, 'x')); });
    ASSERT_TRUE(WIFEXITED(save)) << "ended by signal " << WTERMSIG(save);
    EXPECT_EQ(WEXITSTATUS(save), 0);
    EXPECT_EQ(contents("FUNDS.TVS"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"FUNDS.TVS"}) << "a temporary was left";

    // Opening, printing and closing all run inside the guarded call, so it does not matter which
    // of them raises the failure.
    const int print = underFileSizeLimit([&] {
        tk::Printer printer(tk::filePrinterSink(path("printout")));
        printer.print(std::string(1000, 'x'));
        printer.endDoc();
    });
    ASSERT_TRUE(WIFEXITED(print)) << "ended by signal " << WTERMSIG(print);
    EXPECT_EQ(WEXITSTATUS(print), 0);
}

// The temporary's name adds 17 characters to the target's: at 239 and beyond a name would
// pass NAME_MAX without its copy being shortened.
TEST_F(FileEdges, NamesUpToTheLimitAreSavedAndLeaveNoTemporary) {
    // The added characters are a leading dot, the ten of ".thrivane-" and six random ones. 238 +
    // 17 = 255 just fits NAME_MAX on Linux, and 239 + 17 = 256 is the first length that does not.
    for (const std::size_t length : {std::size_t{200}, std::size_t{238}, std::size_t{239},
                                     std::size_t{250}, std::size_t{NAME_MAX}}) {
        SCOPED_TRACE(length);
        // Four characters are left for ".TVS", so the complete name has exactly the wanted length.
        const std::string name = std::string(length - 4, 'n') + ".TVS";
        tk::writeFileAtomically(path(name), "first");
        // The first save creates the file and this one replaces it, so both ways are tried at each
        // length.
        tk::writeFileAtomically(path(name), "second");
        EXPECT_EQ(tk::readWholeFile(path(name), kLimit), "second");
        EXPECT_EQ(entries(), std::vector<std::string>{name});
        fs::remove(dir_ / name);
    }
    // Two long names that begin alike are two files.
    const std::string stem(245, 'x');
    tk::writeFileAtomically(path(stem + "1.TVS"), "one");
    tk::writeFileAtomically(path(stem + "2.TVS"), "two");
    EXPECT_EQ(tk::readWholeFile(path(stem + "1.TVS"), kLimit), "one");
    EXPECT_EQ(tk::readWholeFile(path(stem + "2.TVS"), kLimit), "two");
}

// A file as a killed save leaves it, last written `minutes` ago.
void leaveTemporary(const fs::path& file, int minutes) {
    std::ofstream(file, std::ios::binary) << "half a file";
    // Set after the stream has been closed, because writing would move the time forward again.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

TEST_F(FileEdges, ASuccessfulWriteRemovesOnlyItsOwnOldTemporaries) {
    struct Left {
        const char* name;
        int minutes;
        bool removed;
        const char* alsoNamed = nullptr;  // a second hard link to the same file
    };
    const Left cases[] = {
        {".FUNDS.TVS.thrivane-a1B2c3", 11, true},
        {".FUNDS.TVS.thrivane-Zz9Yy8", 60 * 24 * 30, true},
        {".FUNDS.TVS.thrivane-T3nM1n", 10, true},  // exactly as old as the limit
        {".FUNDS.TVS.thrivane-q7W8e9", 2, false},  // another instance may be writing it
        {".FUNDS.TVS.thrivane-f9G8h7", 9, false},
        {".OTHER.TVS.thrivane-a1B2c3", 11, false},   // another file's
        {".FUNDS.TVS.thrivane-a1B2c3d", 11, false},  // no name of ours
        {".FUNDS.TVS.thrivane-", 11, false},
        {"FUNDS.TVS.thrivane-a1B2c3", 11, false},
        {".FUNDS.TVS.thrivane-a1B-c3", 11, false},  // not what mkostemp makes
        {".FUNDS.TVS.thrivane-a1B c3", 11, false},
        {".FUNDS.TVS.thrivane-\xc3\xa9"
         "B2c3",
         11, false},
        {".FUNDS.TVS.thrivane-L1nk3d", 11, false, "kept.TVS"},  // a file someone still holds
    };
    // Ages count in whole seconds: starting at a fresh second, the write below falls in the one
    // the temporaries were given, and the ten-minute one is exactly ten minutes old.
    const auto second =
        std::chrono::system_clock::now().time_since_epoch() % std::chrono::seconds(1);
    std::this_thread::sleep_for(std::chrono::seconds(1) - second + std::chrono::milliseconds(5));
    for (const Left& c : cases) {
        leaveTemporary(dir_ / c.name, c.minutes);
        if (c.alsoNamed) fs::create_hard_link(dir_ / c.name, dir_ / c.alsoNamed);
    }
    fs::create_directory(dir_ / ".FUNDS.TVS.thrivane-dir123");

    // A failed write clears nothing.
    fs::create_directory(dir_ / "FUNDS.TVS");
    EXPECT_THROW(tk::writeFileAtomically(path("FUNDS.TVS"), "records"), Failure);
    for (const Left& c : cases) EXPECT_TRUE(fs::exists(dir_ / c.name)) << c.name;
    fs::remove(dir_ / "FUNDS.TVS");

    tk::writeFileAtomically(path("FUNDS.TVS"), "records");
    for (const Left& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir_ / ".FUNDS.TVS.thrivane-dir123"));
    EXPECT_EQ(tk::readWholeFile(path("FUNDS.TVS"), kLimit), "records");
    EXPECT_EQ(contents("kept.TVS"), "half a file");
}

// The rename a test puts in place of the system's for a while.
class RenameInPlace {
  public:
    // useNoReplaceRename installs the given function and hands back the one it displaced. The
    // destructor puts that one back, also when an assertion or exception leaves the test early, so
    // later tests get the system's rename again.
    explicit RenameInPlace(tk::NoReplaceRename rename) : system_(tk::useNoReplaceRename(rename)) {}
    ~RenameInPlace() { tk::useNoReplaceRename(system_); }
    // A copy would restore the saved function a second time, at the end of its own life.
    RenameInPlace(const RenameInPlace&) = delete;
    RenameInPlace& operator=(const RenameInPlace&) = delete;

  private:
    tk::NoReplaceRename system_;
};

int refusal = 0;  // the errno refuseToRename fails with
// The arguments are just the two paths, so the error to report comes in through the variable
// above. Returning -1 with errno set is how the system's rename reports a refusal.
int refuseToRename(const char*, const char*) {
    errno = refusal;
    return -1;
}

// Number 1 gives the plain name and 2 gives "report 2.pdf", the name expected when the first is
// taken.
std::string reportName(int number) {
    return number == 1 ? "report.pdf" : "report " + std::to_string(number) + ".pdf";
}

TEST_F(FileEdges, WithoutANoReplaceRenameANewFileIsLinkedAndNoFileReplaced) {
    const RenameInPlace unsupported(refuseToRename);
    // These errors say that the no-replace rename is not available, not that the name is taken.
    // Making a hard link also fails on an existing name, so it can stand in without replacing a
    // file.
    for (const int error : {EINVAL, ENOSYS, EOPNOTSUPP}) {
        SCOPED_TRACE(std::strerror(error));
        refusal = error;
        make("report.pdf", "the first");
        EXPECT_EQ(tk::writeNewFile(dir_.string(), reportName, "the second"), "report 2.pdf");
        EXPECT_EQ(contents("report.pdf"), "the first");
        EXPECT_EQ(contents("report 2.pdf"), "the second");
        // Linking gives the file a second name beside the temporary's; the count is back at 1 only
        // once the temporary has been removed.
        EXPECT_EQ(fs::hard_link_count(dir_ / "report 2.pdf"), 1u) << "the temporary is left";
        // The blank sorts before the dot, so "report 2.pdf" comes first.
        EXPECT_EQ(entries(), (std::vector<std::string>{"report 2.pdf", "report.pdf"}));
        // Frees the second name, so that each error starts from the same folder.
        fs::remove(dir_ / "report 2.pdf");
    }
    // Any other refusal fails the write.
    refusal = EACCES;
    const Outcome outcome = outcomeOf([&] { tk::writeNewFile(dir_.string(), reportName, "x"); });
    EXPECT_EQ(outcome.kind, FailureKind::FileIO);
    EXPECT_NE(outcome.text.find(std::strerror(EACCES)), std::string::npos) << outcome.text;
    EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"});
}

std::string renamedFrom;  // the temporary recordRename was last given
int recordRename(const char* from, const char* to) {
    // Kept before the rename, after which the temporary's name is gone from the folder.
    renamedFrom = from;
    // With RENAME_NOREPLACE the call fails with EEXIST when the new name exists.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

TEST_F(FileEdges, NewFilesShareOneTemporaryNameAndSweepItsOldLeftovers) {
    const RenameInPlace recording(recordRename);
    const char* const old = ".new-file.thrivane-a1B2c3";
    const char* const fresh = ".new-file.thrivane-q7W8e9";
    leaveTemporary(dir_ / old, 11);
    leaveTemporary(dir_ / fresh, 2);
    // The second pass finds report.pdf taken by the first and so moves on to number 2. The name
    // also serves as the contents.
    for (const char* name : {"report.pdf", "report 2.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tk::writeNewFile(dir_.string(), reportName, name), name);
        EXPECT_EQ(contents(name), name);
        // The temporary's name does not contain the report's, so a later new file with another
        // name can still recognise and sweep an old leftover.
        const std::string temporary = fs::path(renamedFrom).filename().string();
        EXPECT_TRUE(temporary.starts_with(".new-file.thrivane-")) << temporary;
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{fresh, "report 2.pdf", "report.pdf"}));
}

// What a write into a read-only file system raised, one line per target; "skip" where this
// system gives no mount namespace of our own to make one in.
std::string writesIntoReadOnlyFileSystem(const fs::path& dir) {
    // The child works in a mount namespace of its own, so the parent cannot see its files; the
    // messages come back as text through this pipe.
    int pipe[2];
    if (::pipe(pipe) != 0) return "skip";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string out;
        // The order matters, and && stops at the first refusal. The process first gets its own
        // mount namespace, then makes the mounts in it private so that nothing spreads to the rest
        // of the system, and last puts an empty tmpfs over the folder.
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("thrivane", dir.c_str(), "tmpfs", 0, nullptr) == 0;
        // Must be written before the remount below makes the file system read-only.
        if (mounted) std::ofstream(dir / "OLD.TVS", std::ios::binary) << "old";
        if (!mounted ||
            ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            out = "skip";
        } else {
            // OLD.TVS exists and NEW.TVS does not, so the first line reports a replacement and the
            // second a creation; the caller relies on this order.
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
    // The loop ends when read returns 0, which happens once no write end is open. The parent has
    // therefore closed its own copy first; otherwise it would wait here for ever.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // If fork failed, child is -1 and there was nothing to read, so the test is skipped.
    return child > 0 ? out : "skip";
}

TEST_F(FileEdges, AReadOnlyFileSystemIsNamedAsTheCause) {
    const std::string out = writesIntoReadOnlyFileSystem(dir_);
    if (out == "skip") GTEST_SKIP() << "no mount namespace to make a read-only file system in";
    const std::size_t lineEnd = out.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << out;
    // Splits at the first line end: the message for the existing file, then the one for the new
    // file.
    const std::string replacing = out.substr(0, lineEnd), creating = out.substr(lineEnd + 1);
    EXPECT_NE(replacing.find("Read-only file system"), std::string::npos) << replacing;
    EXPECT_NE(creating.find("Read-only file system"), std::string::npos) << creating;
}

}  // namespace
