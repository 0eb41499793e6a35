// Drawing forms into the cell screen, and the paint helpers every control kind uses. Nothing
// here touches the terminal.
#include <algorithm>
#include <array>

#include "toolkit/app.h"
#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

// Paints a form into the cell screen from back to front: background, border, title, then the
// visible controls, each through the behaviour of its kind. The other functions are the pieces
// controls are drawn with, and they work in screen positions, not positions within the form.
// Colours travel together with marks, which tell focus, selection or an access letter apart from
// colour.
constexpr u8 kHoriz = 196, kVert = 179, kTopLeft = 218, kTopRight = 191, kBottomLeft = 192,
             kBottomRight = 217;
constexpr u8 kDHoriz = 205, kDVert = 186, kDTopLeft = 201, kDTopRight = 187, kDBottomLeft = 200,
             kDBottomRight = 188;
constexpr u8 kArrowUp = 24, kArrowDown = 25, kShade = 176, kBlock = 219;

}  // namespace

namespace {

// The background is settled first because the default foreground is chosen to contrast with it.
Colours formColours(const Form& f) {
    const u8 bg = pick(f.backColor, static_cast<u8>(App::current().desktopSetting(17) & 15));
    return {pick(f.foreColor, contrast(bg)), bg};
}

void drawControl(const Control& ctl, CellScreen& s, Colours form) {
    behaviourOf(ctl.kind()).draw(ctl, s, screenRow(ctl), screenCol(ctl), form);
}

}  // namespace

void box(CellScreen& s, int row, int col, int h, int w, Colours c, bool dbl) {
    // Below two rows or columns the corners would fall on one another. At exactly 2 by 2 the
    // corners are the whole box and the edges have length 0.
    if (h < 2 || w < 2) return;
    s.put(row, col, dbl ? kDTopLeft : kTopLeft, c.fg, c.bg, c.marks);
    s.put(row, col + w - 1, dbl ? kDTopRight : kTopRight, c.fg, c.bg, c.marks);
    s.put(row + h - 1, col, dbl ? kDBottomLeft : kBottomLeft, c.fg, c.bg, c.marks);
    s.put(row + h - 1, col + w - 1, dbl ? kDBottomRight : kBottomRight, c.fg, c.bg, c.marks);
    s.fill(row, col + 1, 1, w - 2, dbl ? kDHoriz : kHoriz, c.fg, c.bg, c.marks);
    s.fill(row + h - 1, col + 1, 1, w - 2, dbl ? kDHoriz : kHoriz, c.fg, c.bg, c.marks);
    s.fill(row + 1, col, h - 2, 1, dbl ? kDVert : kVert, c.fg, c.bg, c.marks);
    s.fill(row + 1, col + w - 1, h - 2, 1, dbl ? kDVert : kVert, c.fg, c.bg, c.marks);
}

void rule(CellScreen& s, int row, int col, int w, Colours c) {
    s.fill(row, col, 1, w, kHoriz, c.fg, c.bg, c.marks);
}

void caption(CellScreen& s, int row, int col, std::string_view text, int width, Colours c, u8 hot) {
    std::array<char, kScreenCols> shown;
    const int room = std::min(width, kScreenCols);
    int n = 0, at = -1;
    forCaption(text, [&](char ch, bool access) {
        if (n >= room) return;
        if (access) at = n;
        shown[n++] = ch;
    });
    s.write(row, col, std::string_view(shown.data(), n), c.fg, c.bg, c.marks);
    if (!readsOn(hot, c.bg)) hot = c.fg;  // the underline still marks it
    if (at >= 0) s.put(row, col + at, static_cast<u8>(shown[at]), hot, c.bg, c.marks | MarkHot);
}

void scrollBar(CellScreen& s, int row, int col, int h, int top, int lines, Colours c) {
    if (h < 2) return;
    s.put(row, col, kArrowUp, c.fg, c.bg);
    s.put(row + h - 1, col, kArrowDown, c.fg, c.bg);
    if (h < 3) return;
    s.fill(row + 1, col, h - 2, 1, kShade, c.fg, c.bg);
    // At least 1, so that lines that all fit do not divide by zero.
    const int range = std::max(1, lines - h);
    // The thumb has h - 2 cells to stand in, offsets 0 to h - 3. With h 10 and 30 lines the range
    // is 20: top 10 gives 10 * 7 / 20 = 3, and top 20 gives 7, the cell just above the lower
    // arrow.
    const int thumb = std::clamp(top * (h - 3) / range, 0, h - 3);
    s.put(row + 1 + thumb, col, kBlock, c.fg, c.bg);
}

Colours boxColours(const Control& t) {
    // The focused box is brighter than the others, so the focus shows without the caret.
    const bool focus = t.hasFocus();
    Colours col{pick(t.foreColor, focus ? Black : White), pick(t.backColor, focus ? Cyan : Blue)};
    if (!t.enabled) col.fg = LightGray;
    // Comes after the grey of a disabled control, so that it judges the pair that will really be
    // shown.
    col = readable(col);
    if (focus) col.marks = MarkFocus;
    return col;
}

// The control's own colours play no part, and focus changes only the marks, not the colours.
Colours selectionColours(const Control& t) {
    return {Black, LightGray,
            static_cast<u8>((t.hasFocus() ? MarkFocus : MarkNone) | MarkSelected)};
}

void drawForm(const Form& f, CellScreen& s, bool active) {
    const Colours col = formColours(f);
    const Colours border{static_cast<u8>(App::current().desktopSetting(16) & 15), col.bg};
    s.fill(f.top, f.left, f.height, f.width, ' ', col.fg, col.bg);
    // The active form is the one with the double border.
    box(s, f.top, f.left, f.height, f.width, border, active);
    if (!f.caption.empty() && f.width > 4) {
        const std::string title = " " + f.caption.substr(0, f.width - 6) + " ";
        s.write(f.top, f.left + (f.width - static_cast<int>(title.size())) / 2, title, border.fg,
                border.bg, MarkHeading);
    }
    // From here on controls are held to the inside of the form, so one that is too large cannot
    // overwrite the border or title drawn above.
    s.setClip(f.top + 1, f.left + 1, f.clientRows(), f.clientCols());
    // Frames first: they stand behind the controls they group.
    for (const auto& c : f.controls())
        if (c->kind() == ControlKind::Frame && c->visibleNow()) drawControl(*c, s, col);
    for (const auto& c : f.controls())
        if (c->kind() != ControlKind::Frame && c->visibleNow()) drawControl(*c, s, col);
    // The clip belongs to the screen, not to this form; left in place, it would cut whatever is
    // drawn next.
    s.clearClip();
}

}  // namespace tk::detail
