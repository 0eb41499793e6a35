// Test program: shows the last key or mouse event and how many came, on a cell screen;
// 'q' quits.
#include <clocale>
#include <cstdio>
#include <string>

#include "toolkit/curses_terminal.h"
#include "toolkit/screen.h"

namespace {

std::string describe(const tk::InputEvent& event) {
    char text[64];
    switch (event.type) {
        case tk::EventType::Key:
            std::snprintf(text, sizeof text, "key %d alt %d shift %d", event.key, event.alt ? 1 : 0,
                          event.shift ? 1 : 0);
            return text;
        case tk::EventType::MouseDown:
        case tk::EventType::MouseDouble:
            std::snprintf(text, sizeof text, "%s %d %d",
                          event.type == tk::EventType::MouseDown ? "click" : "double", event.row,
                          event.col);
            return text;
        case tk::EventType::Resize:
            return "resize";
        default:
            return "other";
    }
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    tk::CursesTerminal terminal;
    tk::CellScreen screen;
    screen.clear(tk::White, tk::Blue);
    // A rule of the code page's box characters shows that glyphs reach the terminal.
    for (int col = 0; col < tk::kScreenCols; ++col) screen.put(1, col, 196, tk::Yellow, tk::Blue);
    screen.write(0, 0, "KEYECHO READY", tk::White, tk::Blue);
    terminal.present(screen);
    for (int count = 1;; ++count) {
        const tk::InputEvent event = terminal.next(-1);
        if (event.type == tk::EventType::None) return 1;
        if (event.type == tk::EventType::Key && event.key == 'q' && !event.alt) return 0;
        screen.fill(2, 0, 1, tk::kScreenCols, ' ', tk::White, tk::Blue);
        screen.write(2, 0, "LAST " + describe(event), tk::White, tk::Blue);
        screen.write(3, 0, "COUNT " + std::to_string(count), tk::White, tk::Blue);
        terminal.present(screen);
    }
}
