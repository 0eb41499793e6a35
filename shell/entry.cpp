// Entry helpers shared by every numeric field.
#include "shell/entry.h"

#include "shell/toolkit/app.h"

namespace {
bool isDigit(int key) { return key >= '0' && key <= '9'; }

int keepOrBeep(int key, bool keep) {
    if (keep) return key;
    tk::app().beep();
    return 0;
}
}  // namespace

int FilterAmountKey(int key) {
    return keepOrBeep(key, key == 8 || key == 127 || key == '.' || isDigit(key));
}

int FilterWholeKey(int key) { return keepOrBeep(key, key == 8 || key == 127 || isDigit(key)); }

std::string RightJustify(std::string_view text, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) return std::string(text.substr(0, w));
    return std::string(w - text.size(), ' ') + std::string(text);
}
