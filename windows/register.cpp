// The shared windows' forms, registered by name.
#include "windows/register.h"

#include <memory>

#include "toolkit/app.h"
#include "windows/vgraphs.h"

void registerWindowForms(tk::App& app) {
    app.registerForm("Fundgraph", [] { return std::make_unique<Fundgraph>(); });
}
