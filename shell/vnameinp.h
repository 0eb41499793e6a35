// Text entry dialog: asks for one line of text (a fund name, a printout header, a word to
// find, an export's file name).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/forms.h"

// A caller's own rule for the keys typed into the box, seen before the dialog's: it may
// discard a key (0). It is given the box to read what is already typed.
using TextKeyFilter = std::function<void(const tk::Control& box, int& key)>;

// Shows the dialog modal under `prompt`, with `offered` in the box (selected, so a typed text
// replaces it and End keeps it to edit). Returns the text as typed; no value after Cancel, or
// when the text typed is "1", which the dialog has always answered for Cancel.
std::optional<std::string> askText(std::string prompt, std::string offered = "",
                                   TextKeyFilter filter = {});

class NamInput : public tk::Form {
  public:
    NamInput(std::string prompt, std::string offered, TextKeyFilter filter,
             std::optional<std::string>& answer);

  private:
    void InFName_KeyPress(int& key);
    void Acept_Click();
    void NAcept_Click();

    TextKeyFilter filter_;
    std::optional<std::string>& answer_;
    tk::Control* name_ = nullptr;
    tk::Control* accept_ = nullptr;
};
