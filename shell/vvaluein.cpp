// Value entry dialog: asks for one number under the prompt of the caller's request.
#include "shell/vvaluein.h"

#include <memory>

#include "shell/entry.h"
#include "shell/numread.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {
const char* promptFor(ValueRequest request) {
    switch (request) {
        case ValueRequest::AssetLine:
        case ValueRequest::LiabilityLine:
            return " At line number ?.";
        case ValueRequest::SharePrice:
            return " Current Price per Share";
        case ValueRequest::LinesPerPage:
            return " Number of lines per page";
    }
    return "  ";
}
}  // namespace

std::optional<double> askValue(ValueRequest request) {
    std::optional<std::string> typed;
    tk::app().showModal(std::make_unique<InCurVal>(request, typed));
    if (!typed || typed->empty()) return std::nullopt;
    return readNumber(*typed);
}

InCurVal::InCurVal(ValueRequest request, std::optional<std::string>& answer)
    : tk::Form("InCurVal", "Input", 10, 27, 6, 28), request_(request), answer_(answer) {
    prompt_ = &addLabel("Label1", 0, 0, 1, 26, "  ");
    value_ = &addTextBox("CurVal", 1, 2, 1, 21);
    value_->onKeyPress = [this](int& key) { CurVal_KeyPress(key); };
    addButton("NoAccept", 3, 2, 1, 10, "&Cancel").onClick = [this] { NoAccept_Click(); };
    accept_ = &addButton("Accept", 3, 15, 1, 8, "&OK");
    accept_->onClick = [this] { Accept_Click(); };
}

void InCurVal::Form_Load() {
    prompt_->caption = promptFor(request_);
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
    answer_ = value_->text();
    unload();
}

void InCurVal::NoAccept_Click() {
    answer_.reset();
    unload();
}
