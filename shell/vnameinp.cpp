// Text entry dialog: asks for one line of text (a fund name, a printout header, a word to
// find, an export's file name).
#include "shell/vnameinp.h"

#include <memory>

#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {
constexpr const char* kCancelText = "1";
}

std::optional<std::string> askText(std::string prompt, std::string offered, TextKeyFilter filter) {
    std::optional<std::string> answer;
    tk::app().showModal(std::make_unique<NamInput>(std::move(prompt), std::move(offered),
                                                   std::move(filter), answer));
    // "1" is this dialog's answer for Cancel to every caller, so a typed "1" is one too.
    if (answer == kCancelText) return std::nullopt;
    return answer;
}

NamInput::NamInput(std::string prompt, std::string offered, TextKeyFilter filter,
                   std::optional<std::string>& answer)
    : tk::Form("NamInput", "Input", 12, 21, 6, 35), filter_(std::move(filter)), answer_(answer) {
    addLabel("FdNam", 0, 1, 1, 31, std::move(prompt));
    name_ = &addTextBox("InFName", 1, 1, 1, 31);
    name_->onKeyPress = [this](int& key) { InFName_KeyPress(key); };
    name_->setText(std::move(offered));
    addButton("NAcept", 3, 2, 1, 10, "&Cancel").onClick = [this] { NAcept_Click(); };
    // Six wide, so the button keeps a blank column before the right border.
    accept_ = &addButton("Acept", 3, 25, 1, 6, "&OK");
    accept_->onClick = [this] { Acept_Click(); };
}

// Enter moves on to OK; the key itself is left alone (a one-line box does nothing with it).
void NamInput::InFName_KeyPress(int& key) {
    if (filter_) filter_(*name_, key);
    if (key == tk::KeyEnter) accept_->setFocus();
}

void NamInput::Acept_Click() {
    answer_ = name_->text();
    unload();
}

void NamInput::NAcept_Click() {
    answer_.reset();
    unload();
}
