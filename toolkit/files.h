// Sequential text files: read whole, written safely.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The whole file as bytes. Failure FileNotFound when it does not exist, FileIO otherwise:
// also when it is not a regular file (a FIFO, a device, a directory: refused without waiting)
// or holds more than maxBytes (refused before anything is read into memory).
std::string readWholeFile(const std::string& path, std::size_t maxBytes);

// Splits bytes into lines at CR LF, a bare LF or a bare CR (the line ends removed). A final
// end-of-file byte 26, which old editors leave, is no part of the text.
std::vector<std::string> splitLines(std::string_view bytes);

// Writes a temporary file beside the target, syncs it, renames it over the target and syncs
// the directory. A symbolic link is followed: the file it points to is replaced, the link
// stays. An existing target that is not a regular file or has no write permission is refused.
// Any failure (a file-size limit and a full disk included) is a Failure (FileIO), leaves the
// target as it was and removes the temporary. The temporary's name is
// ".<name>.thrivane-XXXXXX", the name cut (and marked with its hash) where that would pass
// NAME_MAX. After a write, such temporaries of the target's (left by a killed save) are
// removed: ours, regular files with no other link, their unique part letters and digits, and
// ten minutes older than the file just written by the file system's own clock.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// The most names writeNewFile tries: nameFor(1) to nameFor(kMostNewFileNames).
constexpr int kMostNewFileNames = 1000;

// Writes bytes as a new file in `folder` under the first of nameFor(1), nameFor(2), ... that no
// file holds (the last name asked for is the one chosen, and returned): a temporary file is
// written and synced as above, then renamed to that name without ever replacing a file, and the
// folder synced. Where the file system has no such rename, the name is made a second link to
// the temporary instead (which fails as well where a file holds it). Failure (FileIO) as above;
// the temporary is removed. Every temporary of a folder's new files has one name before its
// unique part (".new-file.thrivane-"), so that those a killed write left are removed after a
// write as above.
std::string writeNewFile(const std::string& folder, const std::function<std::string(int)>& nameFor,
                         std::string_view bytes);

// The rename writeNewFile names a new file with: -1 and errno EEXIST where a file holds the
// name, EINVAL, ENOSYS or EOPNOTSUPP where the file system cannot rename without replacing.
// The system's renameat2 unless a test puts another in place (null puts the system's back);
// returns the one it replaces.
using NoReplaceRename = int (*)(const char* from, const char* to);
NoReplaceRename useNoReplaceRename(NoReplaceRename rename);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
// True when both paths reach one existing file (the same device and inode), however each is
// spelled: through links, "..", another case of a name that the file system folds.
bool sameFile(const std::string& a, const std::string& b);
std::string currentDirectory();

// Directory listing helpers for the drive, directory and file list boxes. A directory that
// cannot be listed is a Failure (FileIO).
std::vector<std::string> mountedDrives();  // "/" first, then mount points
// The same from the text of a mount table in the form of /proc/mounts.
std::vector<std::string> drivesFromMountTable(std::string_view table);
// The drive (mount point) holding a path: the longest of `drives` that is a whole leading part.
std::string driveHolding(const std::string& path, const std::vector<std::string>& drives);
std::vector<std::string> subdirectories(const std::string& path);  // names, sorted
// Files of a directory whose names match a ";"-separated pattern list ("*.TVS"), case-blind.
std::vector<std::string> matchingFiles(const std::string& path, std::string_view pattern);
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace tk
