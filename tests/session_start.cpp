// Every test session starts from a fresh shared program state.
#include "shell/shared_state.h"
#include "toolkit/session.h"

namespace {

[[maybe_unused]] const bool installed = [] {
    tk::Session::setFreshStart(resetState);
    return true;
}();

}  // namespace
