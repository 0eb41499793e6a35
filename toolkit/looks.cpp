// The colour modes of a terminal, as pure functions of a cell.
#include "toolkit/looks.h"

namespace tk {

Look lookFor(const Cell& cell, ColourMode mode) {
    const int fg = cell.fg & 15, bg = cell.bg & 15;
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
            look.bold = (fg & 8) != 0;
            look.reverse = bg != Black;
            break;
        case ColourMode::NoColour:
            look.reverse = (cell.marks & (MarkFocus | MarkButton)) != 0;
            look.bold = (cell.marks & (MarkFocus | MarkHeading)) != 0;
            break;
    }
    return look;
}

bool textShows(const Look& look) {
    return look.fg != look.bg;
}

}  // namespace tk
