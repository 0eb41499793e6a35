// Sequential text files: read whole, written safely.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The whole file as bytes. Failure FileNotFound when it does not exist, FileIO otherwise.
std::string readWholeFile(const std::string& path);

// Splits bytes into lines at CR LF, a bare LF or a bare CR (the line ends removed). A final
// end-of-file byte 26, which old editors leave, is no part of the text.
std::vector<std::string> splitLines(std::string_view bytes);

// Writes a temporary file beside the target, flushes and syncs it, renames it over the
// target. Any failure is a Failure (FileIO) and leaves the target as it was.
void writeFileAtomically(const std::string& path, std::string_view bytes);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
std::string currentDirectory();

// Directory listing helpers for the drive, directory and file list boxes. A directory that
// cannot be listed is a Failure (FileIO).
std::vector<std::string> mountedDrives();                      // "/" first, then mount points
// The same from the text of a mount table in the form of /proc/mounts.
std::vector<std::string> drivesFromMountTable(std::string_view table);
// The drive (mount point) holding a path: the longest of `drives` that is a whole leading part.
std::string driveHolding(const std::string& path, const std::vector<std::string>& drives);
std::vector<std::string> subdirectories(const std::string& path);  // names, sorted
// Files of a directory whose names match a ";"-separated pattern list ("*.TVS"), case-blind.
std::vector<std::string> matchingFiles(const std::string& path, std::string_view pattern);
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace tk
