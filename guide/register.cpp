// The guide reader's form, registered by name.
#include "guide/register.h"

#include <memory>

#include "guide/vrdmotxt.h"
#include "toolkit/app.h"

void registerGuideForms(tk::App& app) {
    app.registerForm("GildReader", [] { return std::make_unique<GildReader>(); });
}
