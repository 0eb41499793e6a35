// Value entry dialog: asks for one number; the caller picks the prompt by CallMode and reads
// the typed text from ReplyText (empty after Cancel).
#pragma once

#include "toolkit/forms.h"

// The prompt a caller asks for through CallMode.
constexpr int kAskLineNumber = 1;
constexpr int kAskSharePrice = 3;
constexpr int kAskLinesPerPage = 4;

class InCurVal : public tk::Form {
  public:
    InCurVal();
    void Form_Load() override;

  private:
    void CurVal_KeyPress(int& key);
    void Accept_Click();
    void NoAccept_Click();

    tk::Control* prompt_ = nullptr;
    tk::Control* value_ = nullptr;
    tk::Control* accept_ = nullptr;
};
