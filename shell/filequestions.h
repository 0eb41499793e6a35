// The questions a screen asks before a file would replace work: before a save writes over
// another file, and before a load or an exit drops changes that were never saved.
#pragma once

#include <string>
#include <string_view>

// Asked before an export or a save writes over a file: true when path names no existing file,
// names the file in memory (inMemory, the one the screen loaded or last saved, reached by any
// spelling of its path; "" when there is none), or the user answers Yes to "File exists.
// Replace it?" in a box titled title.
bool MayReplaceFile(const std::string& path, const std::string& inMemory, std::string_view title);

// "<fileName> file in memory will be erased." and the screen's question under it, in the box
// "Changed File" (Yes and No): true when the user wants to go back and save. Esc answers Yes,
// so a question about unsaved work never drops it on Esc.
bool WantsToSaveFirst(const std::string& fileName, std::string_view question);
