// The refusal message every calculator shows the same way.
#include "calculators/calculation.h"

#include "shell/numfields.h"
#include "toolkit/app.h"

bool Refused(const Refusal& refusal, NumericForm& screen) {
    if (refusal.message.empty()) return false;
    tk::app().msgBox(refusal.message, tk::MbOk, refusal.title);
    screen.FocusSlot(refusal.slot);
    return true;
}
