// The net worth statement's forms, registered by name.
#include "networth/register.h"

#include <memory>

#include "networth/vnetshow.h"
#include "toolkit/app.h"

void registerNetWorthForms(tk::App& app) {
    app.registerForm("DispNet", [] { return std::make_unique<DispNet>(); });
}
