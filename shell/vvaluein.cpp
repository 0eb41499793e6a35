// Value entry dialog: asks for one number; the caller picks the prompt by CallMode and reads
// the typed text from ReplyText (empty after Cancel).
#include "shell/vvaluein.h"

#include "shell/entry.h"
#include "shell/shared_state.h"

namespace {
const char* promptFor(int callMode) {
    switch (callMode) {
        case 1:
        case 2:
            return " At line number ?.";
        case 3:
            return " Current Price per Share";
        case 4:
            return " Number of lines per page";
        default:
            return "  ";
    }
}
}  // namespace

InCurVal::InCurVal() : tk::Form("InCurVal", "Input", 10, 27, 6, 28) {
    addLabel("Label1", 0, 0, 1, 26, "  ");
    addTextBox("CurVal", 1, 2, 1, 21).onKeyPress = [this](int& key) { CurVal_KeyPress(key); };
    addButton("NoAccept", 3, 2, 1, 10, "&Cancel").onClick = [this] { NoAccept_Click(); };
    addButton("Accept", 3, 15, 1, 8, "&OK").onClick = [this] { Accept_Click(); };
}

void InCurVal::Form_Load() {
    control("Label1").caption = promptFor(state().CallMode);
}

void InCurVal::CurVal_KeyPress(int& key) {
    if (key == 13) {
        // Enter only moves on: the value is confirmed by OK, never by Enter alone.
        key = 0;
        control("Accept").setFocus();
        return;
    }
    key = FilterAmountKey(key);
}

void InCurVal::Accept_Click() {
    state().ReplyText = control("CurVal").text();
    unload();
}

void InCurVal::NoAccept_Click() {
    state().ReplyText.clear();
    unload();
}
