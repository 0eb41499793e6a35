// Value entry dialog: asks for one number; the caller picks the prompt by CallMode and reads
// the typed text from ReplyText (empty after Cancel).
#include "shell/vvaluein.h"

#include "shell/entry.h"
#include "shell/shared_state.h"
#include "toolkit/terminal.h"

namespace {
const char* promptFor(int callMode) {
    switch (callMode) {
        case kAskLineNumber:
            return " At line number ?.";
        case kAskSharePrice:
            return " Current Price per Share";
        case kAskLinesPerPage:
            return " Number of lines per page";
        default:
            return "  ";
    }
}
}  // namespace

InCurVal::InCurVal() : tk::Form("InCurVal", "Input", 10, 27, 6, 28) {
    prompt_ = &addLabel("Label1", 0, 0, 1, 26, "  ");
    value_ = &addTextBox("CurVal", 1, 2, 1, 21);
    value_->onKeyPress = [this](int& key) { CurVal_KeyPress(key); };
    addButton("NoAccept", 3, 2, 1, 10, "&Cancel").onClick = [this] { NoAccept_Click(); };
    accept_ = &addButton("Accept", 3, 15, 1, 8, "&OK");
    accept_->onClick = [this] { Accept_Click(); };
}

void InCurVal::Form_Load() {
    prompt_->caption = promptFor(state().CallMode);
}

void InCurVal::CurVal_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        // Enter only moves on: the value is confirmed by OK, never by Enter alone.
        key = 0;
        accept_->setFocus();
        return;
    }
    key = FilterAmountKey(key);
}

void InCurVal::Accept_Click() {
    state().ReplyText = value_->text();
    unload();
}

void InCurVal::NoAccept_Click() {
    state().ReplyText.clear();
    unload();
}
