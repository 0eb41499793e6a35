// The benchmarks' own folder for the files they save and load.
#include "bench/bench_files.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Holds one temporary folder for the whole run: the first benchFilePath call makes it, later calls
// join names to its path, and normal program exit removes it with its contents.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "thrivane-bench-XXXXXX");
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::string benchFilePath(const std::string& name) {
    static const BenchFolder folder;
    return (folder.path() / name).string();
}
