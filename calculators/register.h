// The calculator screens' forms.
#pragma once

namespace tk {
class App;
}

// Registers every calculator form by name.
void registerCalculatorForms(tk::App& app);
