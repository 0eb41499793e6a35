// Screen rectangles of controls and the mouse's hit test.
#include "toolkit/hittest.h"

#include <algorithm>

#include "toolkit/detail/internal.h"

namespace tk {

using detail::droppedRows;
using detail::screenCol;
using detail::screenRow;

Rect screenRect(const Control& c) {
    return {screenRow(c), screenCol(c), c.height, c.width};
}

// Goes through the controls from the last added to the first, so the first match that is not a
// frame can be returned at once.
Control* controlAt(const Form& f, int row, int col) {
    Control* frame = nullptr;
    const auto& cs = f.controls();
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
        Control& c = **it;
        if (!c.visibleNow() || !screenRect(c).contains(row, col)) continue;
        if (c.kind() != ControlKind::Frame) return &c;
        // Keeps the topmost frame but searches on, since a control standing on it may come earlier
        // in the list.
        if (!frame) frame = &c;
    }
    return frame;
}

Rect droppedRect(const Control& c) {
    const int rows = droppedRows(c);
    int top = screenRow(c) + 1;
    // With 8 rows and a combo on screen row 20, 21 + 8 passes 25, so the list takes rows 12 to 19.
    if (top + rows > kScreenRows) top = std::max(0, screenRow(c) - rows);
    return {top, screenCol(c), rows, c.width};
}

}  // namespace tk
