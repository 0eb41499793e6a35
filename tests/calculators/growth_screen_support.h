// Helpers for the growth calculator screen tests: typing into a field as a person does,
// answering the next message box, and a printed document as lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/growth_test_support.h"
#include "toolkit/session.h"

// Clicks into the field, types the text and leaves it with Tab (which commits it).
inline void enterField(tk::Session& s, std::string_view field, std::string_view typed) {
    s.click(field);
    s.type(typed);
    s.tab();
}

// Clicks a control whose handler shows one message box, answered with Enter.
inline void clickAnswered(tk::Session& s, std::string_view control) {
    s.queueKey(tk::KeyEnter);
    s.click(control);
}

// Answers "Want to continue printout" with Yes and returns the one document printed (its
// closing form feed is the last element), or nothing when no document was ended.
inline std::vector<std::string> printedLines(tk::Session& s, std::string_view printButton) {
    const std::size_t before = s.printed().size();
    s.queueKeys("y");
    s.click(printButton);
    if (s.printed().size() != before + 1) return {};
    return splitLines(s.printed().back());
}

// A printed line made of texts starting at 1-based columns, in the report's own terms.
inline std::string at(std::initializer_list<std::pair<int, std::string_view>> cells) {
    std::string line;
    for (const auto& [column, text] : cells) {
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}
