// The one instance of the shared program state.
#include "shell/shared_state.h"

#include "shell/chart.h"
#include "shell/settings.h"
#include "toolkit/session.h"

namespace {
SharedState theState;

// The runtime knows nothing of this state, so the shell hands a session the reset.
[[maybe_unused]] const bool sessionsStartFresh = [] {
    tk::Session::setFreshStart(resetState);
    return true;
}();
}  // namespace

SharedState& state() {
    return theState;
}

void resetState() {
    theState = SharedState{};
    settings().reset();
    SetChartWindow({});
}
