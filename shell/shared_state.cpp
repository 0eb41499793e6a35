// The one instance of the shared program state.
#include "shell/shared_state.h"

namespace {
SharedState theState;
}

SharedState& state() {
    return theState;
}

void resetState() {
    theState = SharedState{};
}
