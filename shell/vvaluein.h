// Value entry dialog: asks for one number under the prompt of the caller's request.
#pragma once

#include <optional>

#include "toolkit/forms.h"

// What a caller asks the value entry dialog for; each request has its own prompt.
enum class ValueRequest { AssetLine, LiabilityLine, SharePrice, LinesPerPage };

// Shows the dialog modal and returns the number typed (read as a plain number); no value after
// Cancel or an empty box, which every caller treats alike. The dialog checks no range.
std::optional<double> askValue(ValueRequest request);

class InCurVal : public tk::Form {
  public:
    // The typed text goes to `answer` on OK; Cancel leaves it empty.
    InCurVal(ValueRequest request, std::optional<std::string>& answer);
    void Form_Load() override;

  private:
    void CurVal_KeyPress(int& key);
    void Accept_Click();
    void NoAccept_Click();

    ValueRequest request_;
    std::optional<std::string>& answer_;
    tk::Control* prompt_ = nullptr;
    tk::Control* value_ = nullptr;
    tk::Control* accept_ = nullptr;
};
