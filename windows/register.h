// The shared windows' forms: the graph window and the file chooser.
#pragma once

namespace tk {
class App;
}

// Makes the graph window the one OpenChart shows (the file chooser is made by chooseFile).
void registerWindowForms(tk::App& app);
