// The calculator screens' forms, registered by name.
#include "calculators/register.h"

#include <memory>

#include "calculators/vcalsmal.h"
#include "calculators/vfndcmpd.h"
#include "calculators/vmortgag.h"
#include "calculators/vrincome.h"
#include "calculators/vsaveing.h"
#include "toolkit/app.h"

// Gives the app a factory for each calculator form, not a finished object: each call of a factory
// makes a new form, and the caller owns it through the returned unique_ptr.
void registerCalculatorForms(tk::App& app) {
    app.registerForm("FindComp", [] { return std::make_unique<FindComp>(); });
    app.registerForm("CalcInpt", [] { return std::make_unique<CalcInpt>(); });
    app.registerForm("Calcyear", [] { return std::make_unique<Calcyear>(); });
    app.registerForm("Income", [] { return std::make_unique<Income>(); });
    app.registerForm("CdnMort", [] { return std::make_unique<CdnMort>(); });
}
