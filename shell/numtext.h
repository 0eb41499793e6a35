// Plain number text: numbers as messages and files write them, without a mask.
#pragma once

#include <string>

#include "shell/numbers.h"

// Plain number text. The message form carries one leading blank for a non-negative number
// (" 12.5", "-3"); the file form has none ("12.5", ".25", "-.5"). Single uses "E" in the
// exponent form, Double "D"; Currency never needs an exponent.
std::string messageText(double value, NumKind kind);
std::string messageText(Currency value);
std::string fileText(double value, NumKind kind);
std::string fileText(Currency value);
