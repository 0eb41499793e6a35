// The investment manager's forms.
#pragma once

namespace tk {
class App;
}

// Registers the fund screens by name.
void registerFundForms(tk::App& app);
