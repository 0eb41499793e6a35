// The run's settings.
#include "shell/settings.h"

#include "shell/chart.h"
#include "toolkit/session.h"

namespace {
RunSettings theSettings;

// The runtime knows nothing of the shell's settings, so the shell hands a session the reset.
[[maybe_unused]] const bool sessionsStartFresh = [] {
    tk::Session::setFreshStart(resetState);
    return true;
}();
}  // namespace

RunSettings& settings() {
    return theSettings;
}

void RunSettings::reset() {
    *this = RunSettings{};
    tk::resetDates();
}

void resetState() {
    settings().reset();
    SetChartWindow({});
}
