// The investment manager's forms, registered by name.
#include "funds/register.h"

#include <memory>

#include "funds/vchosfun.h"
#include "funds/vfcurval.h"
#include "funds/vmenu2.h"
#include "funds/vrecedit.h"
#include "funds/vtexttbl.h"
#include "toolkit/app.h"

namespace {

// The fund screens open only over the fund menu and work on its session.
FundMenu& fundMenu(tk::App& app) {
    return dynamic_cast<FundMenu&>(app.form("FundMenu"));
}
FundSession& menuSession(tk::App& app) {
    return fundMenu(app).session();
}

}  // namespace

void registerFundForms(tk::App& app) {
    app.registerForm("FunChose",
                     [&app] { return std::make_unique<FunChose>(menuSession(app).store); });
    app.registerForm("RecordEntry", [&app] {
        FundMenu& menu = fundMenu(app);
        return std::make_unique<RecordEntry>(menu.session(), [&menu] { menu.showStatusLine(); });
    });
    app.registerForm("Table", [&app] { return std::make_unique<TextTable>(menuSession(app)); });
    app.registerForm("CurrValue", [&app] { return std::make_unique<CurrValue>(menuSession(app)); });
}
