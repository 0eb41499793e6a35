// The calculator screens' forms.
#pragma once

namespace tk {
class App;
}

// Registers the calculator forms opened by name: the deposits worksheet.
void registerCalculatorForms(tk::App& app);
