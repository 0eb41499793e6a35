// A file the user chose: its folder and name as one value.
#pragma once

#include <string>

struct FileChoice {
    std::string folder;  // ends in "/"
    std::string name;    // the bare name, as spelled on disk when the file exists
    bool csv = false;    // a CSV file to import, where the request allowed one

    std::string path() const { return folder + name; }
};
