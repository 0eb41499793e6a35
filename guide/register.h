// The guide reader's form.
#pragma once

namespace tk {
class App;
}

// Registers GildReader.
void registerGuideForms(tk::App& app);
