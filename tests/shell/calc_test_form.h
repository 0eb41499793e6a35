// A small calculator-shaped form on the calculator frame, for the shell's tests: four fields
// (an amount, a rate with the minus key, whole years, a rate whose "%" is justified with it),
// a header box, a result box and the five commands.
#pragma once

#include "shell/calcframe.h"

namespace tk {
class App;
}

class TestCalc : public CalcFrame {
  public:
    static constexpr bool kNoGraph = false;
    // Without a graph it behaves like a screen that has none: Graph hidden and never shown
    // again.
    explicit TestCalc(bool withGraph = true);
    void Form_Load() override;

  private:
    void Calc1_Calculate();

    bool withGraph_;
};

// Registers the shell's forms and "TestCalc".
void registerCalcTestForms(tk::App& app);
