// The colour modes of a terminal, as pure functions of a cell.
#include "toolkit/looks.h"

namespace tk {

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

std::uint8_t shownForeground(const Look& look, ColourMode mode) {
    return mode == ColourMode::Eight && look.bold ? static_cast<std::uint8_t>(look.fg | 8)
                                                  : look.fg;
}

}  // namespace tk
