// The investment manager's forms, registered by name.
#include "funds/register.h"

#include <memory>

#include "funds/vchosfun.h"
#include "funds/vfcurval.h"
#include "funds/vrecedit.h"
#include "funds/vtexttbl.h"
#include "toolkit/app.h"

void registerFundForms(tk::App& app) {
    app.registerForm("FunChose", [] { return std::make_unique<FunChose>(); });
    app.registerForm("RecordEntry", [] { return std::make_unique<RecordEntry>(); });
    app.registerForm("Table", [] { return std::make_unique<TextTable>(); });
    app.registerForm("CurrValue", [] { return std::make_unique<CurrValue>(); });
}
