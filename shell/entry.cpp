// Entry helpers shared by the screens.
#include "shell/entry.h"

#include <algorithm>

#include "shell/toolkit/app.h"

namespace {
bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

int keepOrBeep(int key, bool keep) {
    if (keep) return key;
    tk::app().beep();
    return 0;
}

bool availableOrNotice(std::string_view form) {
    if (ScreenAvailable(form)) return true;
    tk::app().msgBox("This screen is not available yet.", tk::MbInformation, "Thrivane");
    return false;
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
    if (text.size() >= w) return std::string(text.substr(0, w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

bool ScreenAvailable(std::string_view form) {
    return tk::app().isRegistered(form);
}

bool ShowScreen(std::string_view form) {
    if (!availableOrNotice(form)) return false;
    tk::app().show(form);
    return true;
}

bool LoadScreen(std::string_view form) {
    if (!availableOrNotice(form)) return false;
    tk::app().load(form);
    return true;
}

std::string Blanks(int count) {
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
