// The shared windows' forms: the graph window and the file chooser.
#pragma once

namespace tk {
class App;
}

// Registers Fundgraph.
void registerWindowForms(tk::App& app);
