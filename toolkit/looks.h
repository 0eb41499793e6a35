// How a cell is shown on a terminal of each colour mode: the one mapping the curses terminal
// draws by, so that what it shows can be checked without a terminal.
#pragma once

#include <cstdint>

#include "toolkit/screen.h"

namespace tk {

enum class ColourMode {
    Sixteen,     // the palette as it is
    Eight,       // bright colours as their dark half in bold
    Monochrome,  // no colours: a light background is reverse video, a bright colour bold
    NoColour,    // NO_COLOR: drawn by what the cells stand for, never by their colours
};

struct Look {
    std::uint8_t fg, bg;  // the colours the terminal is given (before reverse video)
    bool bold = false;
    bool reverse = false;
    bool underline = false;
};

Look lookFor(const Cell& cell, ColourMode mode);
// Whether text in this look stands out from its background.
bool textShows(const Look& look);

}  // namespace tk
