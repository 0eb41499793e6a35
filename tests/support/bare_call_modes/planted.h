// Bare CallMode numbers that scripts/check_call_modes.sh must name, one of each kind it knows.
#pragma once

inline void plantedHandOvers(SharedState& s) {
    if (s.CallMode == 3) s.ItemCount = 1;
    s.CallMode = 7;
    if (2 != state().CallMode) s.ItemCount = 2;
    switch (s.CallMode) {
        case 1:
            break;
        case kNoRequest:
            break;
    }
    s.CallMode = kNoRequest;  // named: passes
}
