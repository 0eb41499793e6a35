// Input events and the terminal interface: one curses side, one headless side for tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/screen.h"

namespace tk {

// Key codes. Characters are their code page 437 byte (1..255; Enter 13, Tab 9, Esc 27,
// Backspace 8, Delete 127). Keys without a character are 256 and up.
enum Key : int {
    KeyCtrlE = 5,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyEsc = 27,
    KeyDelete = 127,
    KeyUp = 256,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyPgUp,
    KeyPgDn,
    KeyHome,
    KeyEnd,
    KeyInsert,
    KeyBackTab,
    KeyF1,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
};

enum class EventType { None, Key, MouseDown, MouseDouble, WheelUp, WheelDown, Resize, Timeout };

struct InputEvent {
    EventType type = EventType::None;
    int key = 0;         // for Key
    bool alt = false;    // Alt held (Alt+letter: key is the lower-case letter)
    bool shift = false;  // Shift held
    int row = 0;         // screen position for mouse events
    int col = 0;
};

class Terminal {
  public:
    virtual ~Terminal() = default;
    // The next input event. A blocking terminal waits until input comes when waitMs is
    // negative; otherwise for at most waitMs milliseconds, then EventType::Timeout when nothing
    // came. The headless one never waits and returns EventType::None when its script is used up.
    virtual InputEvent next(int waitMs) = 0;
    // Milliseconds on a clock that only goes forward: when timers are due.
    virtual std::int64_t now() const = 0;
    // Shows the cell screen (only what changed since the last call).
    virtual void present(const CellScreen& screen) = 0;
    virtual void beep() = 0;
    // False on a terminal that cannot show 80 x 25 at the moment.
    virtual bool bigEnough() const { return true; }
    // The colour of the desktop, which a larger terminal shows around the 80 x 25 screen.
    virtual void setDesktopColour(std::uint8_t /*colour*/) {}
    // One line of text on the row below the screen, where the terminal has that row.
    virtual void showHint(std::string_view /*text*/) {}
};

}  // namespace tk
