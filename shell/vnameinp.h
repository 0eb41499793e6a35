// Text entry dialog: asks for one line of text (a fund name, a printout header, a word to
// find); the answer is left in ReplyText, "1" after Cancel.
#pragma once

#include "toolkit/forms.h"

class NamInput : public tk::Form {
  public:
    NamInput();

  private:
    void InFName_KeyPress(int& key);
    void Acept_Click();
    void NAcept_Click();

    tk::Control* name_ = nullptr;
    tk::Control* accept_ = nullptr;
};
