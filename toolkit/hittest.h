// Where controls stand on the 80 x 25 screen, and which one a mouse click at a cell reaches:
// the runtime's own answers, for the routing of clicks and for tests that aim at controls.
#pragma once

#include "toolkit/forms.h"

namespace tk {

struct Rect {
    int row = 0, col = 0, height = 0, width = 0;
    bool contains(int r, int c) const {
        return r >= row && r < row + height && c >= col && c < col + width;
    }
};

// The cells a control covers on the screen.
Rect screenRect(const Control& c);
// The control the mouse reaches at a screen cell of the form: the last one drawn there, a
// frame only where no other control stands (null where there is none).
Control* controlAt(const Form& f, int row, int col);
// Where an open combo's list stands on the screen (below the combo, or above it when there
// is no room below).
Rect droppedRect(const Control& c);

}  // namespace tk
