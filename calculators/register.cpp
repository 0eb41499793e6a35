// The calculator screens' forms, registered by name.
#include "calculators/register.h"

#include <memory>

#include "calculators/vcalsmal.h"
#include "toolkit/app.h"

void registerCalculatorForms(tk::App& app) {
    app.registerForm("Calcyear", [] { return std::make_unique<Calcyear>(); });
}
