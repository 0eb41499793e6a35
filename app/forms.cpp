// The forms of the program, by name. Each screen module offers one register function.
#include "app/forms.h"

#include "calculators/register.h"
#include "funds/register.h"
#include "guide/register.h"
#include "networth/register.h"
#include "shell/vmenu1.h"
#include "toolkit/app.h"
#include "windows/register.h"

void registerAllForms(tk::App& app) {
    registerShellForms(app);
    registerCalculatorForms(app);
    registerFundForms(app);
    registerGuideForms(app);
    registerNetWorthForms(app);
    registerWindowForms(app);
}
