// How a cell is shown on a terminal of each colour mode: the one mapping the curses terminal
// draws by, so that what it shows can be checked without a terminal.
#pragma once

#include <algorithm>
#include <array>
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

namespace palette {

// The relative luminance (WCAG: sRGB channels made linear, weighted 0.2126, 0.7152, 0.0722) of
// each colour of xterm's default palette, in the order of the text palette (blue is 1, red 4):
// 000000, 0000ee, 00cd00, 00cdcd, cd0000, cd00cd, cdcd00, e5e5e5, 7f7f7f, 5c5cff, 00ff00,
// 00ffff, ff0000, ff00ff, ffff00, ffffff.
inline constexpr std::array<double, 16> kLuminance = {
    0.000000, 0.061730, 0.436626, 0.480704, 0.129791, 0.173869, 0.566418, 0.783538,
    0.212231, 0.171496, 0.715200, 0.787400, 0.212600, 0.284800, 0.927800, 1.000000,
};

}  // namespace palette

// The least ratio a letter or digit may have against its background.
inline constexpr double kLeastContrast = 4.5;

// The WCAG contrast ratio (1 to 21) of two palette colours as xterm's default palette shows
// them.
constexpr double contrastRatio(std::uint8_t a, std::uint8_t b) {
    const double la = palette::kLuminance[a & 15], lb = palette::kLuminance[b & 15];
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace palette {

constexpr bool readsOnBoth(std::uint8_t fg, std::uint8_t bg) {
    return contrastRatio(fg, bg) >= kLeastContrast &&
           contrastRatio(fg, static_cast<std::uint8_t>(bg & 7)) >= kLeastContrast;
}

inline constexpr auto kReads = [] {
    std::array<std::array<bool, 16>, 16> table{};
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 16; ++bg)
            table[fg][bg] =
                readsOnBoth(static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg));
    return table;
}();

}  // namespace palette

// Whether text of colour fg reads on bg at the least ratio both on a terminal of 16 colours and
// on one of eight (where bg shows its dark half and a bright fg shows as itself in bold).
constexpr bool readsOn(std::uint8_t fg, std::uint8_t bg) {
    return palette::kReads[fg & 15][bg & 15];
}

// Black or white, whichever reads better on bg on both terminals.
constexpr std::uint8_t plainTextOn(std::uint8_t bg) {
    const auto worst = [bg](std::uint8_t fg) {
        return std::min(contrastRatio(fg, bg),
                        contrastRatio(fg, static_cast<std::uint8_t>(bg & 7)));
    };
    return worst(Black) > worst(White) ? Black : White;
}

namespace palette {

// What each text colour on each background is shown as (readableOn), worked out before the
// program runs: the controls ask on every draw.
inline constexpr auto kReadable = [] {
    std::array<std::array<std::uint8_t, 16>, 16> table{};
    for (int fg = 0; fg < 16; ++fg)
        for (int bg = 0; bg < 16; ++bg) {
            const auto text = static_cast<std::uint8_t>(fg), on = static_cast<std::uint8_t>(bg);
            const auto bright = static_cast<std::uint8_t>(fg | 8);
            table[fg][bg] = readsOn(text, on)     ? text
                            : readsOn(bright, on) ? bright
                                                  : plainTextOn(on);
        }
    return table;
}();

}  // namespace palette

// The colour nearest fg that reads on bg: fg itself, else its bright twin, else plain text. The
// screens name their text colours; this is what a terminal is given for them.
constexpr std::uint8_t readableOn(std::uint8_t fg, std::uint8_t bg) {
    return palette::kReadable[fg & 15][bg & 15];
}

// The colour a terminal shows a letter of this look in: in eight colours a bold letter shows
// its bright colour.
std::uint8_t shownForeground(const Look& look, ColourMode mode);

}  // namespace tk
