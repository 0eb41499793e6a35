// Entry helpers shared by the screens.
#include "shell/entry.h"

#include <algorithm>

#include "toolkit/app.h"

namespace {
bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

// Both filters end here, so a refused key beeps and turns into 0 in one place.
int keepOrBeep(int key, bool keep) {
    if (keep) return key;
    tk::app().beep();
    return 0;
}
}  // namespace

int FilterAmountKey(int key) {
    return keepOrBeep(key, key == 8 || key == 127 || key == '.' || isDigit(key));
}

int FilterWholeKey(int key) {
    return keepOrBeep(key, key == 8 || key == 127 || isDigit(key));
}

std::string RightJustify(std::string_view text, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    // Also keeps the subtraction below from wrapping around, since sizes are unsigned. With width
    // 6, "12.50" gets one blank in front; with width 3 it becomes "12.".
    if (text.size() >= w) return std::string(text.substr(0, w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

std::string FitText(std::string_view text, int width, int room) {
    const int length = static_cast<int>(text.size());
    if (length <= width) return RightJustify(text, width);
    if (length <= room) return std::string(text);
    return std::string(static_cast<std::size_t>(std::max(0, width)), '*');
}

std::string Blanks(int count) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    return std::string(static_cast<std::size_t>(std::max(0, count)), ' ');
}

std::string LineEnds(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "\r\n";
    return out;
}

std::string ScreenRule(int blanks, int length) {
    return Blanks(blanks) + std::string(static_cast<std::size_t>(std::max(0, length)), '\xC4');
}

std::string PrintRule(int blanks, int length) {
    return Blanks(blanks) + std::string(static_cast<std::size_t>(std::max(0, length)), '-');
}
