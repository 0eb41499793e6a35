// Where the benchmarks write their files: a folder of this run's own, removed at the end, so a
// run never leaves files in the shared temporary folder or meets another run's.
#pragma once

#include <string>

std::string benchFilePath(const std::string& name);
