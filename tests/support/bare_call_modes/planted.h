// Bare CallMode and GraphKind numbers that scripts/check_call_modes.sh must name, one of each
// kind it knows; the named lines and the start value at the end pass.
#pragma once

inline void plantedHandOvers(SharedState& s) {
    if (s.CallMode == 3) s.ItemCount = 1;
    s.CallMode = 7;
    if (2 != state().CallMode) s.ItemCount = 2;
    s.GraphKind = 1;
    if (closing.graphKind != 0) s.ItemCount = 3;
    s.GraphKind = fixed ? 2 : kGraphYearEndValues;
    s.CallMode = fixed ? kNoRequest : 4;
    switch (s.CallMode) {
        case 1:
            break;
    }
    switch (state().GraphKind) {
        case 2:
            break;
        case kGraphFundGains:
            break;
    }
    s.CallMode = kNoRequest;
    s.GraphKind = kGraphYearEndValues;
    s.GraphKind = fixed ? kGraphYearStartValues : kGraphYearEndValues;
    int graphKind = 2;
}
