// The net worth statement's forms: the statement and its entry grid.
#pragma once

namespace tk {
class App;
}

// Registers DispNet, which opens its entry grid itself.
void registerNetWorthForms(tk::App& app);
