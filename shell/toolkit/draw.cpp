// Drawing forms and controls into the cell screen. Nothing here touches the terminal.
#include <algorithm>
#include <array>

#include "shell/toolkit/app.h"
#include "shell/toolkit/internal.h"

namespace tk::detail {

namespace {

using u8 = std::uint8_t;

// Paints a form, and the list dropped from a control, into a grid of character cells. drawForm
// fills the form, draws border and title, clips to the client area, then hands the visible
// controls to drawControl, which finds the screen position and picks a painter by kind. The form's
// colours travel along, and labels, options and frames fall back on them. Painters fill their area
// first and write over it, so later steps cover earlier ones.
constexpr u8 kHoriz = 196, kVert = 179, kTopLeft = 218, kTopRight = 191, kBottomLeft = 192,
             kBottomRight = 217;
constexpr u8 kDHoriz = 205, kDVert = 186, kDTopLeft = 201, kDTopRight = 187, kDBottomLeft = 200,
             kDBottomRight = 188;
constexpr u8 kArrowUp = 24, kArrowDown = 25, kShade = 176, kBlock = 219;

struct Colours {
    u8 fg, bg;
};

// Text that reads on a background: black on the light colours, white on the dark ones.
u8 contrast(int bg) {
    // Depends on the numeric order of the colour constants: LightGreen and anything above it
    // counts as light, and LightGray is named apart because it lies outside that range.
    return (bg == LightGray || bg >= LightGreen) ? Black : White;
}

// A negative colour means the control has none of its own and takes the fallback. Other values
// keep their low four bits, so 17 becomes 1.
u8 pick(int custom, u8 fallback) {
    return custom >= 0 ? static_cast<u8>(custom & 15) : fallback;
}

Colours formColours(const Form& f) {
    // The background is settled first because the default text colour is derived from it.
    const u8 bg = pick(f.backColor, static_cast<u8>(App::current().desktopSetting(17) & 15));
    return {pick(f.foreColor, contrast(bg)), bg};
}

void box(CellScreen& s, int row, int col, int h, int w, Colours c, bool dbl) {
    // Below two rows or columns there is no room for corners, and w - 2 or h - 2 would go
    // negative. A box of 2 by 2 is corners alone. The inside is left as it was, so callers fill it
    // beforehand.
    if (h < 2 || w < 2) return;
    s.put(row, col, dbl ? kDTopLeft : kTopLeft, c.fg, c.bg);
    s.put(row, col + w - 1, dbl ? kDTopRight : kTopRight, c.fg, c.bg);
    s.put(row + h - 1, col, dbl ? kDBottomLeft : kBottomLeft, c.fg, c.bg);
    s.put(row + h - 1, col + w - 1, dbl ? kDBottomRight : kBottomRight, c.fg, c.bg);
    s.fill(row, col + 1, 1, w - 2, dbl ? kDHoriz : kHoriz, c.fg, c.bg);
    s.fill(row + h - 1, col + 1, 1, w - 2, dbl ? kDHoriz : kHoriz, c.fg, c.bg);
    s.fill(row + 1, col, h - 2, 1, dbl ? kDVert : kVert, c.fg, c.bg);
    s.fill(row + 1, col + w - 1, h - 2, 1, dbl ? kDVert : kVert, c.fg, c.bg);
}

// A caption cut to `width`, its access letter in `hot`.
void caption(CellScreen& s, int row, int col, std::string_view text, int width, Colours c, u8 hot) {
    std::array<char, kScreenCols> shown;
    // The buffer holds one screen row, so the width is capped to it. A zero or negative width
    // copies nothing.
    const int room = std::min(width, kScreenCols);
    int n = 0, at = -1;
    forCaption(text, [&](char ch, bool access) {
        if (n >= room) return;
        // The position counts characters as shown. An access letter beyond the cut is never
        // recorded, and then nothing is highlighted.
        if (access) at = n;
        shown[n++] = ch;
    });
    s.write(row, col, std::string_view(shown.data(), n), c.fg, c.bg);
    if (at >= 0) s.put(row, col + at, static_cast<u8>(shown[at]), hot, c.bg);
}

// The access letter is normally yellow; on yellow text it would vanish, so it turns white there.
u8 hotFor(u8 fg) {
    return fg == Yellow ? White : Yellow;
}

// A scroll bar in one column: arrows at the ends, a block where the view stands.
void scrollBar(CellScreen& s, int row, int col, int h, int top, int lines, Colours c) {
    if (h < 2) return;
    s.put(row, col, kArrowUp, c.fg, c.bg);
    s.put(row + h - 1, col, kArrowDown, c.fg, c.bg);
    if (h < 3) return;
    s.fill(row + 1, col, h - 2, 1, kShade, c.fg, c.bg);
    // Keeps the divisor at 1 or more when the lines fit the height.
    const int range = std::max(1, lines - h);
    // The track has h - 2 cells, so the block moves from 0 to h - 3. With h 10, 30 lines and top
    // 10, range is 20 and the block sits at 10 * 7 / 20 = 3; at top 20 it reaches 7, the last
    // cell. The return above for h below 3 keeps the clamp limits in order.
    const int thumb = std::clamp(top * (h - 3) / range, 0, h - 3);
    s.put(row + 1 + thumb, col, kBlock, c.fg, c.bg);
}

void drawButton(const Control& b, CellScreen& s, int r, int c) {
    Colours col{pick(b.foreColor, Black), pick(b.backColor, LightGray)};
    if (!b.enabled) col.fg = DarkGray;
    // Comes after the disabled colour and replaces both colours, so focus wins over custom colours
    // too.
    if (b.hasFocus()) col = {White, Blue};
    const u8 hot = b.enabled ? u8{b.hasFocus() ? Yellow : Red} : col.fg;
    s.fill(r, c, b.height, b.width, ' ', col.fg, col.bg);
    int inner = b.width;
    if (b.height >= 3) {
        box(s, r, c, b.height, b.width, col, b.hasFocus());
        inner = b.width - 2;
    } else if (b.width >= 4) {
        s.put(r, c, '[', col.fg, col.bg);
        s.put(r, c + b.width - 1, ']', col.fg, col.bg);
        inner = b.width - 2;
    }
    const int len = std::min(plainLength(b.caption), inner);
    // Centred over the full width, yet clear of the edge because len is at most inner. A bracketed
    // button 10 wide with a 4-letter caption starts at c + 3.
    const int at = c + (b.width - len) / 2;
    // An even height uses the upper of the two middle rows: height 4 gives row 1.
    caption(s, r + (b.height - 1) / 2, at, b.caption, len, col, hot);
}

// Lines of a label: broken at CR LF, then wrapped at blanks (a one-row label is cut instead).
void drawLabel(const Control& l, CellScreen& s, int r, int c, Colours form) {
    const Colours col{pick(l.foreColor, form.fg), pick(l.backColor, form.bg)};
    const u8 fg = l.enabled ? col.fg : u8{DarkGray};
    s.fill(r, c, l.height, l.width, ' ', fg, col.bg);
    int access = -1;
    const std::string plain = plainCaption(l.caption, &access);
    int row = 0;
    // Writes one row and moves on; rows past the label's height are dropped. The access letter is
    // found by its index in the whole plain text, so it is highlighted on whichever row it lands
    // after wrapping.
    auto emit = [&](int start, int len) {
        if (row >= l.height) return;
        s.write(r + row, c, std::string_view(plain).substr(start, len), fg, col.bg);
        if (access >= start && access < start + len)
            s.put(r + row, c + access - start, static_cast<u8>(plain[access]), hotFor(fg), col.bg);
        ++row;
    };
    for (auto [start, len] : textLines(plain)) {
        // Also keeps zero and negative widths out of the wrapping below; the length is held at 0
        // or more because substr would read a negative one as a huge count.
        if (l.height <= 1 || l.width <= 0) {
            emit(start, std::min(len, std::max(0, l.width)));
            continue;
        }
        while (len > l.width && row < l.height) {
            // Searches backwards from the first character that does not fit, so a blank just past
            // the edge still allows a full row. At width 6, "Save the file" becomes "Save", "the"
            // and "file"; at width 8 it becomes "Save the" and "file".
            int cut = l.width;
            while (cut > 0 && plain[start + cut] != ' ') --cut;
            // A word longer than the row has no blank to break at and is split at the full width.
            if (cut == 0) cut = l.width;
            emit(start, cut);
            // The blank at the break is swallowed, so the next row does not begin with it.
            const int skip = plain[start + cut] == ' ' ? 1 : 0;
            start += cut + skip;
            len -= cut + skip;
        }
        emit(start, len);
    }
}

Colours boxColours(const Control& t) {
    Colours col{pick(t.foreColor, White), pick(t.backColor, Blue)};
    if (!t.enabled) col.fg = LightGray;
    return col;
}

void drawTextBox(const Control& t, CellScreen& s, int r, int c) {
    const Colours col = boxColours(t);
    s.fill(r, c, t.height, t.width, ' ', col.fg, col.bg);
    const std::string_view text = t.text();
    if (!t.multiline) {
        // In a one-line box caretCol acts as the index of the first character shown: with 5 and
        // width 10, characters 5 to 14 appear. The test avoids substr throwing for a start past
        // the end.
        if (t.caretCol < static_cast<int>(text.size()))
            s.write(r, c, text.substr(t.caretCol, t.width), col.fg, col.bg);
        return;
    }
    const auto lines = boxLines(t);
    const int n = static_cast<int>(lines.size());
    const bool bar = n > t.height;
    for (int i = 0; i < t.height && t.topLine() + i < n; ++i) {
        const auto [start, len] = lines[t.topLine() + i];
        s.write(r + i, c, text.substr(start, len), col.fg, col.bg);
    }
    // Drawn after the text because it takes over the last column.
    if (bar) scrollBar(s, r, c + t.width - 1, t.height, t.topLine(), n, {Black, LightGray});
}

void drawDropping(const Control& t, CellScreen& s, int r, int c) {
    const Colours col = boxColours(t);
    // The last column belongs to the arrow, so the text gets one cell less.
    const int w = std::max(0, t.width - 1);
    s.fill(r, c, 1, w, ' ', col.fg, col.bg);
    const std::string_view text = t.kind() == ControlKind::DriveList ? t.drive : t.text();
    if (t.caretCol < static_cast<int>(text.size()))
        s.write(r, c, text.substr(t.caretCol, w), col.fg, col.bg);
    s.put(r, c + w, kArrowDown, Black, LightGray);
}

void drawList(const Control& l, CellScreen& s, int r, int c) {
    const Colours col = boxColours(l);
    s.fill(r, c, l.height, l.width, ' ', col.fg, col.bg);
    const int n = l.listCount();
    const bool bar = n > l.height;
    // The scroll bar's column is taken from the items: 12 items in a list 8 high and 20 wide get
    // rows of 19 cells.
    const int w = l.width - (bar ? 1 : 0);
    for (int i = 0; i < l.height && l.topIndex + i < n; ++i) {
        const int item = l.topIndex + i;
        Colours ic = col;
        if (item == l.listIndex())
            ic = l.hasFocus() ? Colours{Black, Cyan} : Colours{Black, LightGray};
        // The row is filled before the text so that the selection colour spans its full width, not
        // just the letters.
        s.fill(r + i, c, 1, w, ' ', ic.fg, ic.bg);
        s.write(r + i, c, std::string_view(l.items[item]).substr(0, w), ic.fg, ic.bg);
    }
    if (bar) scrollBar(s, r, c + l.width - 1, l.height, l.topIndex, n, {Black, LightGray});
}

void drawOption(const Control& o, CellScreen& s, int r, int c, Colours form) {
    Colours col{pick(o.foreColor, form.fg), pick(o.backColor, form.bg)};
    if (!o.enabled) col.fg = DarkGray;
    if (o.hasFocus()) col.fg = Yellow;
    s.fill(r, c, 1, o.width, ' ', col.fg, col.bg);
    s.write(r, c, o.value() ? "(*) " : "( ) ", col.fg, col.bg);
    // The mark takes four cells, so the caption starts at the fifth and has o.width - 4 cells
    // left.
    caption(s, r, c + 4, o.caption, o.width - 4, col, o.enabled ? hotFor(col.fg) : col.fg);
}

void drawFrame(const Control& f, CellScreen& s, int r, int c, Colours form) {
    const Colours col{pick(f.foreColor, form.fg), pick(f.backColor, form.bg)};
    s.fill(r, c, f.height, f.width, ' ', col.fg, col.bg);
    box(s, r, c, f.height, f.width, col, false);
    if (!f.caption.empty()) {
        // Two more cells for a blank on either side of the caption, limited so that the corners
        // survive. A 5-letter caption in a frame 20 wide clears c + 1 to c + 7 and writes from c +
        // 2.
        const int len = std::min(plainLength(f.caption) + 2, f.width - 2);
        s.fill(r, c + 1, 1, len, ' ', col.fg, col.bg);
        caption(s, r, c + 2, f.caption, len - 2, col, hotFor(col.fg));
    }
}

void drawPicture(const Control& p, CellScreen& s, int r, int c) {
    s.fill(r, c, p.height, p.width, ' ', LightGray, pick(p.backColor, Black));
    // Rows may differ in length; cells the picture does not cover keep the background filled
    // above.
    for (std::size_t i = 0; i < p.picture.size(); ++i)
        for (std::size_t j = 0; j < p.picture[i].size(); ++j) {
            const Cell& cell = p.picture[i][j];
            s.put(r + static_cast<int>(i), c + static_cast<int>(j), cell.ch, cell.fg, cell.bg);
        }
}

void drawControl(const Control& ctl, CellScreen& s, Colours form) {
    const int r = screenRow(ctl), c = screenCol(ctl);
    switch (ctl.kind()) {
        case ControlKind::Button:
            drawButton(ctl, s, r, c);
            break;
        case ControlKind::Label:
            drawLabel(ctl, s, r, c, form);
            break;
        case ControlKind::TextBox:
            drawTextBox(ctl, s, r, c);
            break;
        case ControlKind::ComboBox:
        case ControlKind::DriveList:
            drawDropping(ctl, s, r, c);
            break;
        case ControlKind::ListBox:
        case ControlKind::DirList:
        case ControlKind::FileList:
            drawList(ctl, s, r, c);
            break;
        case ControlKind::OptionButton:
            drawOption(ctl, s, r, c, form);
            break;
        case ControlKind::Frame:
            drawFrame(ctl, s, r, c, form);
            break;
        case ControlKind::PictureBox:
            drawPicture(ctl, s, r, c);
            break;
    }
}

}  // namespace

void drawForm(const Form& f, CellScreen& s, bool active) {
    const Colours col = formColours(f);
    const Colours border{static_cast<u8>(App::current().desktopSetting(16) & 15), col.bg};
    s.fill(f.top, f.left, f.height, f.width, ' ', col.fg, col.bg);
    // The active form is told apart by its double border.
    box(s, f.top, f.left, f.height, f.width, border, active);
    if (!f.caption.empty() && f.width > 4) {
        const std::string title = " " + f.caption.substr(0, f.width - 6) + " ";
        s.write(f.top, f.left + (f.width - static_cast<int>(title.size())) / 2, title, border.fg,
                border.bg);
    }
    // Border and title lie outside the client area, so they must be drawn before the clip is set.
    s.setClip(f.top + 1, f.left + 1, f.clientRows(), f.clientCols());
    // Frames first: they stand behind the controls they group.
    for (const auto& c : f.controls())
        if (c->kind() == ControlKind::Frame && c->visibleNow()) drawControl(*c, s, col);
    for (const auto& c : f.controls())
        if (c->kind() != ControlKind::Frame && c->visibleNow()) drawControl(*c, s, col);
    // The clip would otherwise stay in force for whatever is painted next, such as a dropped list
    // reaching past the form.
    s.clearClip();
}

void drawDroppedList(const Control& c, CellScreen& s) {
    const Rect r = droppedRect(c);
    for (int i = 0; i < r.height; ++i) {
        const int item = c.topIndex + i;
        // The highlight follows hotIndex, which is separate from the selected item in listIndex.
        const bool hot = item == c.hotIndex;
        const u8 fg = hot ? White : Black, bg = hot ? Blue : Cyan;
        s.fill(r.row + i, r.col, 1, r.width, ' ', fg, bg);
        // Rows beyond the last item stay blank in the list's colours.
        if (item < c.listCount())
            s.write(r.row + i, r.col, std::string_view(c.items[item]).substr(0, r.width), fg, bg);
    }
}

}  // namespace tk::detail
