// The colour modes of a terminal, as pure functions of a cell, and how well a colour reads on
// another.
#include "toolkit/looks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tk {

namespace {

// xterm's default palette, in the order of the text palette (blue is 1, red 4).
constexpr std::array<std::uint32_t, 16> kXtermRgb = {
    0x000000, 0x0000ee, 0x00cd00, 0x00cdcd, 0xcd0000, 0xcd00cd, 0xcdcd00, 0xe5e5e5,
    0x7f7f7f, 0x5c5cff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
};

double channel(std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) +
           0.0722 * channel(rgb & 255);
}

// Worked once: the boxes ask on every draw.
const std::array<std::array<float, 16>, 16>& ratios() {
    static const auto table = [] {
        std::array<std::array<float, 16>, 16> t{};
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < 16; ++b) {
                const double la = luminance(kXtermRgb[a]), lb = luminance(kXtermRgb[b]);
                t[a][b] = static_cast<float>((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05));
            }
        return t;
    }();
    return table;
}

}  // namespace

Look lookFor(const Cell& cell, ColourMode mode) {
    const int fg = cell.fg & 15, bg = cell.bg & 15;
    const bool focus = (cell.marks & MarkFocus) != 0, selected = (cell.marks & MarkSelected) != 0;
    Look look{LightGray, Black};
    look.underline = (cell.marks & MarkHot) != 0;
    switch (mode) {
        case ColourMode::Sixteen:
            look.fg = static_cast<std::uint8_t>(fg);
            look.bg = static_cast<std::uint8_t>(bg);
            break;
        case ColourMode::Eight:
            look.fg = static_cast<std::uint8_t>(fg & 7);
            look.bg = static_cast<std::uint8_t>(bg & 7);
            look.bold = (fg & 8) != 0;
            break;
        case ColourMode::Monochrome:
            // Every entry box is reverse video here, so the focused one is underlined as well
            // and a selection stands out in normal video.
            look.bold = (fg & 8) != 0;
            look.reverse = bg != Black && !selected;
            look.underline = look.underline || focus;
            break;
        case ColourMode::NoColour: {
            // Every button is reverse video, so the focused one is underlined besides bold: a
            // terminal may show bold no differently.
            const bool button = (cell.marks & MarkButton) != 0;
            look.reverse = (focus || button) != selected;
            look.bold = focus || (cell.marks & MarkHeading) != 0;
            look.underline = look.underline || (focus && button);
            break;
        }
    }
    return look;
}

bool textShows(const Look& look) {
    return look.fg != look.bg;
}

double contrastRatio(std::uint8_t a, std::uint8_t b) {
    return ratios()[a & 15][b & 15];
}

std::uint8_t shownForeground(const Look& look, ColourMode mode) {
    return mode == ColourMode::Eight && look.bold ? static_cast<std::uint8_t>(look.fg | 8)
                                                  : look.fg;
}

bool readsOn(std::uint8_t fg, std::uint8_t bg) {
    return contrastRatio(fg, bg) >= kLeastContrast && contrastRatio(fg, bg & 7) >= kLeastContrast;
}

std::uint8_t plainTextOn(std::uint8_t bg) {
    const auto worst = [bg](std::uint8_t fg) {
        return std::min(contrastRatio(fg, bg), contrastRatio(fg, bg & 7));
    };
    return worst(Black) > worst(White) ? Black : White;
}

std::uint8_t readableOn(std::uint8_t fg, std::uint8_t bg) {
    if (readsOn(fg, bg)) return fg;
    const auto bright = static_cast<std::uint8_t>(fg | 8);
    return readsOn(bright, bg) ? bright : plainTextOn(bg);
}

}  // namespace tk
