// Whole-file reads, crash-safe writes and the listings behind the drive, directory and file boxes.
#include "shell/toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "shell/toolkit/failure.h"

namespace tk {
namespace {

// Reads and replaces whole files, splits text into lines, lists directories and works out the
// mounted drives, keeping nothing between calls. A save goes through writeTemporary, then a rename
// over the target, then a sync of the directory. subdirectories and matchingFiles share
// listDirectory and differ in the filter they pass. mountedDrives reads the system's mount table
// and leaves the parsing to drivesFromMountTable, which takes plain text and so works on any
// table. Failures are thrown as Failure, here with the path and the system's error text.
[[noreturn]] void fileFailure(const std::string& what, const std::string& path, int error) {
    throw Failure(FailureKind::FileIO, what + " " + path + ": " + std::strerror(error));
}

// Closes a descriptor on every way out.
class Descriptor {
  public:
    // Takes ownership of the descriptor. A negative one from a failed open is accepted, and the
    // destructor then does nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number again, even after a
        // failure; by then it could belong to another file.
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
            // Interrupted before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            fileFailure("Cannot write", path, errno);
        }
        // write may take fewer bytes than offered: if 6 of 10 are taken, the loop goes on with the
        // other 4.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// "notes.txt" gives ".", "/notes.txt" gives "/" and "/home/notes.txt" gives "/home".
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file keeps the permissions of the one it replaces.
mode_t modeFor(const std::string& path) {
    struct stat info {};
    // The mask drops the file type bits that st_mode also carries.
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    // For a new file, open removes the umask's bits from this: a umask of 022 leaves 0644.
    return 0666;
}

void writeTemporary(const std::string& temp, const std::string& target, std::string_view bytes) {
    // O_TRUNC empties a leftover temporary of the same name.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modeFor(target)));
    if (fd.get() < 0) fileFailure("Cannot create", temp, errno);
    writeAll(fd.get(), bytes, temp);
    // The data must reach the disk before the caller renames the file; otherwise a crash could
    // leave the target's name on an empty or partial file.
    if (::fsync(fd.get()) != 0) fileFailure("Cannot sync", temp, errno);
    // Some file systems report a failed write only at close, so this result counts as well.
    if (!fd.close()) fileFailure("Cannot close", temp, errno);
}

// Names in a directory for which keep(entry path) holds, sorted.
template <typename Keep>
std::vector<std::string> listDirectory(const std::string& path, Keep keep) {
    // The deleter closes the directory even when keep or push_back throws.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), ::closedir);
    if (!dir) throw Failure(FailureKind::FileIO, "Path not found");
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (keep(path + "/" + name, name)) names.push_back(name);
    }
    // Sorted by byte value, so capitals come before small letters: "Zoo" precedes "apple".
    std::sort(names.begin(), names.end());
    return names;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts, and a dangling link gives
    // false.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

char lower(char c) {
    // Folds ASCII letters alone, whatever the locale, and leaves the bytes of UTF-8 characters
    // untouched.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// One wildcard pattern against a whole name: "*" any run, "?" any one character.
bool matchesOne(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    // starP is the last "*" met and starN the place in the name where its run currently ends. On a
    // mismatch that star takes one more character and matching resumes behind it. For "aab"
    // against "*ab", the first try fails at the second "a"; the star then takes one "a" and "ab"
    // fits. Remembering the last star is enough, since a later one can absorb whatever an earlier
    // one could.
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
    // Once the name is used up, only stars may be left over, as they match an empty run.
    return p == pattern.size();
}

// Mount points in /proc/mounts write blanks and the like as octal escapes ("\040").
std::string unescapeMountPoint(std::string_view text) {
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && isOctal(text[i + 1]) &&
            isOctal(text[i + 2]) && isOctal(text[i + 3])) {
            // For "\040" this is 0 * 64 + 4 * 8 + 0 = 32, a blank.
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                     (text[i + 3] - '0'));
            // Together with the loop's own step this passes the backslash and its three digits.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isPseudoFileSystem(std::string_view type) {
    // Types are compared whole, and tmpfs is not listed, so a tmpfs mount is judged by its place
    // alone. The array size must be changed along with the list.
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
        // The slash test keeps whole path parts together: "/dev/shm" is inside "/dev", "/devices"
        // is not. The index is valid because a point equal to the area has already matched.
        if (point == area || (point.starts_with(area) && point[area.size()] == '/')) return true;
    }
    return false;
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        // A missing file gets its own kind, so callers can tell it from one that cannot be opened.
        if (errno == ENOENT) throw Failure(FailureKind::FileNotFound);
        fileFailure("Cannot open", path, errno);
    }
    std::string bytes;
    std::array<char, 65536> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        bytes.append(buffer.data(), got);
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    if (std::ferror(file.get())) fileFailure("Cannot read", path, errno);
    return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    constexpr char kEndOfFile = 26;
    // Drops one end-of-file character at the very end; one elsewhere stays in its line.
    if (bytes.ends_with(kEndOfFile)) bytes.remove_suffix(1);
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF counts as one break, while a lone CR or LF also ends a line. A break at the end
        // adds no empty line: "a\r\nb\n" gives "a" and "b", but "a\n\nb" keeps the empty line
        // between.
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Kept in the target's directory because rename replaces a file atomically only within one
    // file system. The process id keeps two programs from sharing a temporary.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    try {
        writeTemporary(temp, path, bytes);
        if (::rename(temp.c_str(), path.c_str()) != 0) fileFailure("Cannot replace", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        // The target has not been replaced at this point, so the caller gets the error with the
        // old file still in place.
        throw;
    }
    // Makes the rename itself survive a crash; the data is already safe either way.
    Descriptor dir(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is ignored, since the new file is already in place.
    if (dir.get() >= 0) ::fsync(dir.get());
}

bool fileExists(const std::string& path) {
    return isRegularFile(path);
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string currentDirectory() {
    // With a null buffer, getcwd allocates the string with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    if (!cwd) throw Failure(FailureKind::FileIO, std::strerror(errno));
    return cwd.get();
}

std::vector<std::string> drivesFromMountTable(std::string_view table) {
    // The root is put in first, so the result is never empty, and the table's own root line is
    // dropped as a duplicate.
    std::vector<std::string> drives{"/"};
    for (const std::string& line : splitLines(table)) {
        char device[4096], point[4096], type[256];
        // The widths leave one byte in each buffer for the terminating zero. Lines with fewer than
        // three fields are skipped.
        if (std::sscanf(line.c_str(), "%4095s %4095s %255s", device, point, type) != 3) continue;
        // Decoded only after the fields are split, because a real blank would have cut the path in
        // two.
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
        return drivesFromMountTable(readWholeFile("/proc/mounts"));
    } catch (const Failure&) {
        // Without a readable mount table the root alone is offered.
        return {"/"};
    }
}

std::vector<std::string> subdirectories(const std::string& path) {
    return listDirectory(
        path, [](const std::string& full, const std::string&) { return isDirectory(full); });
}

std::vector<std::string> matchingFiles(const std::string& path, std::string_view pattern) {
    return listDirectory(path, [pattern](const std::string& full, const std::string& name) {
        // The file test uses the full path, the pattern the bare name.
        return isRegularFile(full) && matchesPattern(name, pattern);
    });
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    while (true) {
        const auto semicolon = pattern.find(';');
        // Alternatives are parted by semicolons and trimmed of blanks, so "*.txt; *.md" accepts
        // "a.md" on the second round. An empty alternative matches nothing, and so does an empty
        // pattern.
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
        // The next character must be a slash, so "/mnt/usb" holds "/mnt/usb/a" but not
        // "/mnt/usb2/a". The root is excepted because it already ends in one.
        const bool holds =
            path.starts_with(d) && (path.size() == d.size() || path[d.size()] == '/' || d == "/");
        // The longest mount point wins, as mounts can lie inside others; "/" remains when none
        // fits better.
        if (holds && d.size() > best.size()) best = d;
    }
    return best;
}

}  // namespace tk
