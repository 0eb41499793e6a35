// A small set of forms that exercises the runtime the way screens use it. Every handler
// writes a line to a shared log, so a test can check which events ran and in what order.
#pragma once

#include <string>
#include <vector>

#include "toolkit/failure.h"
#include "toolkit/session.h"

namespace tktest {

struct Log {
    std::vector<std::string> lines;
    int mainLoads = 0;
    std::string dialogReply;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

// A mouse event (click, double click, wheel) at a screen cell.
inline tk::InputEvent mouseEvent(tk::EventType type, int row, int col) {
    tk::InputEvent ev;
    ev.type = type;
    ev.row = row;
    ev.col = col;
    return ev;
}

// Main form "Main" (full screen) and a modal dialog "Dialog"; registers both.
void registerTestForms(tk::App& app, Log& log);

}  // namespace tktest
