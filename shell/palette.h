// The colours the calculator screens give their controls, by what each control is.
#pragma once

#include "toolkit/screen.h"

inline constexpr int kPromptColour = tk::LightCyan;   // the prompts, and help in the result box
inline constexpr int kResultColour = tk::LightGreen;  // the results and the figures worked out
inline constexpr int kFieldColour = tk::Yellow;       // the entry fields
inline constexpr int kButtonColour = tk::LightGray;   // the commands and option buttons
inline constexpr int kHeaderColour = tk::Magenta;     // the column titles
