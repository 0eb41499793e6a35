// Registers every form of the program with the application object.
#pragma once

namespace tk {
class App;
}

void registerAllForms(tk::App& app);
