// Whole-file reads, crash-safe writes and the listings behind the drive, directory and file boxes.
#include "toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>

#include "toolkit/failure.h"
#include "toolkit/ignore_signal.h"

namespace tk {
namespace {

constexpr std::size_t kMaxMountTableBytes = 4 * 1024 * 1024;

[[noreturn]] void fileFailure(const std::string& what, const std::string& path, int error) {
    throw Failure(FailureKind::FileIO, what + " " + path + ": " + std::strerror(error));
}

// Closes a descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fileFailure("Cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path through any chain of symbolic links to the name that is finally written, so that a
// save replaces the file a link points to and keeps the link. A dangling link names the file
// it would create.
std::string finalTarget(std::string path) {
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1,
                         '\0');
        const ssize_t got = ::readlink(path.c_str(), link.data(), link.size());
        if (got < 0 || static_cast<std::size_t>(got) >= link.size()) {
            fileFailure("Cannot follow", path, got < 0 ? errno : ENAMETOOLONG);
        }
        link.resize(static_cast<std::size_t>(got));
        path = link.front() == '/' ? link : directoryOf(path) + "/" + link;
    }
    fileFailure("Cannot follow", path, ELOOP);
}

// The permissions a replacement gets: those of the file it replaces, or what a newly created
// file would get under the process's umask.
mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An existing target must be a regular file that its mode lets us write; the rename would
// otherwise replace a protected file (and root would pass any access() check).
mode_t checkedTargetMode(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return modeForNewFile();
        fileFailure("Cannot save", target, errno);
    }
    if (!S_ISREG(info.st_mode))
        fileFailure("Cannot save", target, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    if ((info.st_mode & 0222) == 0) fileFailure("Cannot save", target, EACCES);
    // The cause access() gives is the one to name: a read-only file system among others.
    if (::access(target.c_str(), W_OK) != 0) fileFailure("Cannot save", target, errno);
    return info.st_mode & 07777;
}

constexpr std::string_view kTemporaryTag = ".thrivane-";
constexpr std::size_t kUniquePart = 6;  // the XXXXXX mkostemp fills in
// A temporary older than this is no save in progress (a save takes seconds).
constexpr std::time_t kStaleSeconds = 10 * 60;

// The target's name as its temporaries carry it: whole when the temporary's name fits the
// limit of a name, else cut and ended by "~" and a hash of the whole name, so that two long
// names with one beginning keep their temporaries apart.
std::string temporaryStem(const std::string& name) {
    constexpr std::size_t kRoom = NAME_MAX - 1 - kTemporaryTag.size() - kUniquePart;
    if (name.size() <= kRoom) return name;
    std::uint32_t hash = 2166136261U;  // FNV-1a: the same for a name in every run
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    std::array<char, 10> mark{};
    std::snprintf(mark.data(), mark.size(), "~%08x", static_cast<unsigned>(hash));
    return name.substr(0, kRoom - (mark.size() - 1)) + mark.data();
}

// ".<target>.thrivane-": what every temporary of the target's is named before its unique part.
std::string temporaryPrefix(const std::string& target) {
    return "." + temporaryStem(baseName(target)) + std::string(kTemporaryTag);
}

int systemNoReplaceRename(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

NoReplaceRename noReplaceRename = systemNoReplaceRename;

// The answers of a file system (NFSv3, CIFS, many FUSE ones) that has no rename that refuses
// to replace.
bool noReplaceRenameUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// A temporary beside the target, created exclusively (an existing name or a planted link is
// never opened), named ".<target>.thrivane-XXXXXX" so that one left by a power cut is ours.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target)
        : path_(directoryOf(target) + "/" + temporaryPrefix(target) + "XXXXXX"),
          fd_(::mkostemp(path_.data(), O_CLOEXEC)) {
        if (fd_.get() < 0) fileFailure("Cannot create", path_, errno);
        linked_ = true;
    }
    ~TemporaryFile() {
        if (linked_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void fill(std::string_view bytes, mode_t mode) {
        if (::fchmod(fd_.get(), mode) != 0) fileFailure("Cannot set the mode of", path_, errno);
        writeAll(fd_.get(), bytes, path_);
        if (::fsync(fd_.get()) != 0) fileFailure("Cannot sync", path_, errno);
        if (!fd_.close()) fileFailure("Cannot close", path_, errno);
    }
    void renameOver(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            fileFailure("Cannot replace", target, errno);
        }
        linked_ = false;
    }
    // False when a file already holds the name: it is never replaced.
    bool renameToNew(const std::string& target) {
        if (noReplaceRename(path_.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return false;
            if (!noReplaceRenameUnsupported(errno)) fileFailure("Cannot save", target, errno);
            // A link, like that rename, fails with EEXIST rather than replace a file.
            if (::link(path_.c_str(), target.c_str()) != 0) {
                if (errno == EEXIST) return false;
                fileFailure("Cannot save", target, errno);
            }
            ::unlink(path_.c_str());
        }
        linked_ = false;
        return true;
    }

  private:
    std::string path_;
    Descriptor fd_;
    bool linked_ = false;
};

// Makes a rename in the folder survive a crash; the data is already safe either way.
void syncDirectory(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Names in a directory for which keep(entry path) holds, sorted.
template <typename Keep>
std::vector<std::string> listDirectory(const std::string& path, Keep keep) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
    if (!dir) throw Failure(FailureKind::FileIO, "Path not found");
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (keep(path + "/" + name, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// What mkostemp puts in place of "XXXXXX": letters and digits.
bool isUniquePart(std::string_view part) {
    const auto letterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return part.size() == kUniquePart && std::all_of(part.begin(), part.end(), letterOrDigit);
}

// Removes the temporaries named for `target` that a killed write left: our own regular files
// with no other name, older than `written` (just written beside them) by ten minutes. The age
// is told by the file system's own clock, so that a file server whose clock runs behind ours
// cannot make another instance's temporary look old. Each name is looked at and removed
// through the folder's descriptor, without following a link.
void removeStaleTemporaries(const std::string& target, const std::string& written) {
    const std::string prefix = temporaryPrefix(target);
    const int folder = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;  // the folder keeps what it holds; the write itself succeeded
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(folder), ::closedir);
    if (!dir) {
        ::close(folder);
        return;
    }
    struct stat reference {};
    if (::fstatat(folder, baseName(written).c_str(), &reference, 0) != 0) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !isUniquePart(name.substr(prefix.size()))) continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid() &&
            reference.st_mtime - info.st_mtime >= kStaleSeconds)
            stale.emplace_back(name);
    }
    for (const std::string& name : stale) ::unlinkat(folder, name.c_str(), 0);
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// One wildcard pattern against a whole name: "*" any run, "?" any one character.
bool matchesOne(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Mount points in /proc/mounts write blanks and the like as octal escapes ("\040").
std::string unescapeMountPoint(std::string_view text) {
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && isOctal(text[i + 1]) &&
            isOctal(text[i + 2]) && isOctal(text[i + 3])) {
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                     (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isPseudoFileSystem(std::string_view type) {
    static constexpr std::array<std::string_view, 22> kPseudo = {
        "proc",       "sysfs",    "cgroup",    "cgroup2",    "devpts",      "devtmpfs",
        "mqueue",     "debugfs",  "tracefs",   "securityfs", "pstore",      "bpf",
        "configfs",   "fusectl",  "hugetlbfs", "autofs",     "binfmt_misc", "nsfs",
        "rpc_pipefs", "efivarfs", "selinuxfs", "squashfs"};
    return std::find(kPseudo.begin(), kPseudo.end(), type) != kPseudo.end();
}

// The system's own areas hold nothing a person keeps files in.
bool isSystemArea(std::string_view point) {
    for (std::string_view area : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap"}) {
        if (point == area || (point.starts_with(area) && point[area.size()] == '/')) return true;
    }
    return false;
}

}  // namespace

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO or a device is refused at once instead of waited on.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) throw Failure(FailureKind::FileNotFound);
        fileFailure("Cannot open", path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fileFailure("Cannot read", path, errno);
    if (!S_ISREG(info.st_mode)) {
        throw Failure(FailureKind::FileIO, "Not a regular file: " + path);
    }
    const auto tooLarge = [&] { throw Failure(FailureKind::FileIO, "File too large: " + path); };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) tooLarge();
    // The size may be 0 (files under /proc) or grow while read: the cap holds either way.
    std::string bytes;
    std::array<char, 65536> buffer;
    while (true) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            fileFailure("Cannot read", path, errno);
        }
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) tooLarge();
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

std::vector<std::string> splitLines(std::string_view bytes) {
    constexpr char kEndOfFile = 26;
    if (bytes.ends_with(kEndOfFile)) bytes.remove_suffix(1);
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = finalTarget(path);
    const mode_t mode = checkedTargetMode(target);
    // A file-size limit raises SIGXFSZ on the write that crosses it; ignored, that write fails
    // with EFBIG like a full disk, and the save is refused rather than the program ended.
    IgnoreSignal sizeLimitIsAnError(SIGXFSZ);
    TemporaryFile temp(target);
    temp.fill(bytes, mode);
    temp.renameOver(target);
    syncDirectory(directoryOf(target));
    removeStaleTemporaries(target, target);
}

std::string writeNewFile(const std::string& folder, const std::function<std::string(int)>& nameFor,
                         std::string_view bytes) {
    // One name for the temporaries of every new file here, so that a killed write's is found.
    const std::string temporaryOf = folder + "/new-file";
    IgnoreSignal sizeLimitIsAnError(SIGXFSZ);
    TemporaryFile temp(temporaryOf);
    temp.fill(bytes, modeForNewFile());
    std::string first;
    for (int number = 1; number <= kMostNewFileNames; ++number) {
        const std::string name = nameFor(number);
        if (number == 1) first = name;
        if (temp.renameToNew(folder + "/" + name)) {
            syncDirectory(folder);
            removeStaleTemporaries(temporaryOf, folder + "/" + name);
            return name;
        }
    }
    fileFailure("Cannot save", folder + "/" + first, EEXIST);
}

NoReplaceRename useNoReplaceRename(NoReplaceRename rename) {
    return std::exchange(noReplaceRename, rename ? rename : systemNoReplaceRename);
}

bool fileExists(const std::string& path) {
    return isRegularFile(path);
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string currentDirectory() {
    std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    if (!cwd) throw Failure(FailureKind::FileIO, std::strerror(errno));
    return cwd.get();
}

std::vector<std::string> drivesFromMountTable(std::string_view table) {
    std::vector<std::string> drives{"/"};
    for (const std::string& line : splitLines(table)) {
        char device[4096], point[4096], type[256];
        if (std::sscanf(line.c_str(), "%4095s %4095s %255s", device, point, type) != 3) continue;
        const std::string mountPoint = unescapeMountPoint(point);
        if (isPseudoFileSystem(type) || isSystemArea(mountPoint)) continue;
        if (std::find(drives.begin(), drives.end(), mountPoint) == drives.end()) {
            drives.push_back(mountPoint);
        }
    }
    return drives;
}

std::vector<std::string> mountedDrives() {
    try {
        return drivesFromMountTable(readWholeFile("/proc/mounts", kMaxMountTableBytes));
    } catch (const Failure&) {
        return {"/"};
    }
}

std::vector<std::string> subdirectories(const std::string& path) {
    return listDirectory(
        path, [](const std::string& full, const std::string&) { return isDirectory(full); });
}

std::vector<std::string> matchingFiles(const std::string& path, std::string_view pattern) {
    return listDirectory(path, [pattern](const std::string& full, const std::string& name) {
        return isRegularFile(full) && matchesPattern(name, pattern);
    });
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    while (true) {
        const auto semicolon = pattern.find(';');
        std::string_view one = pattern.substr(0, semicolon);
        while (one.starts_with(' ')) one.remove_prefix(1);
        while (one.ends_with(' ')) one.remove_suffix(1);
        // "*.*" is every file, a name without an extension included.
        if (one == "*.*" || (!one.empty() && matchesOne(name, one))) return true;
        if (semicolon == std::string_view::npos) return false;
        pattern.remove_prefix(semicolon + 1);
    }
}

std::string driveHolding(const std::string& path, const std::vector<std::string>& drives) {
    std::string best = "/";
    for (const auto& d : drives) {
        const bool holds =
            path.starts_with(d) && (path.size() == d.size() || path[d.size()] == '/' || d == "/");
        if (holds && d.size() > best.size()) best = d;
    }
    return best;
}

}  // namespace tk
