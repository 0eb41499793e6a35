// Whether a printer destination noted a problem whose text holds a given part.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

inline bool problemNoted(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}
