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

// The WCAG contrast ratio (1 to 21) of two palette colours as xterm's default palette shows
// them.
double contrastRatio(std::uint8_t a, std::uint8_t b);
// The least ratio a letter or digit may have against its background.
constexpr double kLeastContrast = 4.5;
// The colour a terminal shows a letter of this look in: in eight colours a bold letter shows
// its bright colour.
std::uint8_t shownForeground(const Look& look, ColourMode mode);
// Whether text of colour fg reads on bg at the least ratio both on a terminal of 16 colours and
// on one of eight (where bg shows its dark half and a bright fg shows as itself in bold).
bool readsOn(std::uint8_t fg, std::uint8_t bg);
// Black or white, whichever reads better on bg on both terminals.
std::uint8_t plainTextOn(std::uint8_t bg);
// The colour nearest fg that reads on bg: fg itself, else its bright twin, else plain text. The
// screens name their text colours; this is what a terminal is given for them.
std::uint8_t readableOn(std::uint8_t fg, std::uint8_t bg);

}  // namespace tk
