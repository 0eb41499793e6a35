// Finding a guide among names that are no plain files: they are passed over, never opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "guide/vrdmotxt.h"

namespace {

namespace fs = std::filesystem;

// Puts a FIFO in the current directory and a link to a device in the data folder, and expects
// GuideFilePath to find neither; a plain file in the data folder is then found.
TEST(GuideSearch, NamesThatAreNoPlainFilesArePassedOver) {
    const fs::path home = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("thrivane_guides_" + std::to_string(::getpid()));
    // Clears leftovers of an earlier run that had the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::current_path(dir);
    const char* saved = std::getenv("THRIVANE_DATA_DIR");
    // Copied because setenv may invalidate the pointer from getenv.
    const std::string savedValue = saved ? saved : "";
    ::setenv("THRIVANE_DATA_DIR", (dir / "data").c_str(), 1);

    ASSERT_EQ(::mkfifo("GILDMORD.GDE", 0600), 0);
    EXPECT_EQ(GuideFilePath("GILDMORD.GDE"), std::nullopt) << "a FIFO would be opened";
    fs::create_symlink("/dev/zero", dir / "data" / "THVHOWTO.GDE");
    EXPECT_EQ(GuideFilePath("THVHOWTO.GDE"), std::nullopt) << "a device would be opened";
    // The FIFO still stands in the current directory, so the search must go on past it.
    std::ofstream(dir / "data" / "GILDMORD.GDE") << "guide\r\n";
    EXPECT_EQ(GuideFilePath("GILDMORD.GDE"), (dir / "data" / "GILDMORD.GDE").string());

    if (saved) {
        ::setenv("THRIVANE_DATA_DIR", savedValue.c_str(), 1);
    } else {
        ::unsetenv("THRIVANE_DATA_DIR");
    }
    // Leaves the directory before it is deleted.
    fs::current_path(home);
    fs::remove_all(dir);
}

}  // namespace
