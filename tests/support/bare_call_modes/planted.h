// Bare CallMode numbers that scripts/check_call_modes.sh must name, one of each kind it
// knows; the named lines and the start value at the end pass.
#pragma once

inline void plantedHandOvers(SharedState& s) {
    if (s.CallMode == 3) s.ItemCount = 1;
    s.CallMode = 7;
    if (2 != state().CallMode) s.ItemCount = 2;
    s.CallMode = fixed ? kNoRequest : 4;
    s.CallMode = fixed ? 2 : kNoRequest;
    switch (s.CallMode) {
        case 1:
            break;
        case kNoRequest:
            break;
    }
    s.CallMode = kNoRequest;
    s.CallMode = fixed ? kNoRequest : kShowRecords;
    int callMode = 2;
}
