// The run's settings.
#include "shell/settings.h"

namespace {
RunSettings theSettings;
}

RunSettings& settings() {
    return theSettings;
}

void RunSettings::reset() {
    *this = RunSettings{};
    tk::resetDates();
}
