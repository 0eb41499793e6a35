// Text entry dialog: asks for one line of text (a fund name, a printout header, a word to
// find); the answer is left in ReplyText, "1" after Cancel.
#include "shell/vnameinp.h"

#include "shell/shared_state.h"
#include "toolkit/terminal.h"

NamInput::NamInput() : tk::Form("NamInput", "Input", 12, 21, 6, 35) {
    addLabel("FdNam", 0, 1, 1, 31, " New Fund Name");
    name_ = &addTextBox("InFName", 1, 1, 1, 31);
    name_->onKeyPress = [this](int& key) { InFName_KeyPress(key); };
    addButton("NAcept", 3, 2, 1, 10, "&Cancel").onClick = [this] { NAcept_Click(); };
    // Six wide, so the button keeps a blank column before the right border.
    accept_ = &addButton("Acept", 3, 25, 1, 6, "&OK");
    accept_->onClick = [this] { Acept_Click(); };
}

// Enter moves on to OK; the key itself is left alone (a one-line box does nothing with it).
void NamInput::InFName_KeyPress(int& key) {
    if (key == tk::KeyEnter) accept_->setFocus();
}

void NamInput::Acept_Click() {
    state().ReplyText = name_->text();
    unload();
}

void NamInput::NAcept_Click() {
    state().ReplyText = "1";
    unload();
}
