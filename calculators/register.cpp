// The calculator screens' forms, registered by name.
#include "calculators/register.h"

#include <memory>

#include "calculators/vcalsmal.h"
#include "calculators/vsaveing.h"
#include "toolkit/app.h"

void registerCalculatorForms(tk::App& app) {
    // The worksheet's last total outlives the worksheet and the savings screen under it, so it
    // is kept here, where the worksheet is made, for as long as the forms are registered.
    auto yearAmount = std::make_shared<Currency>();
    app.registerForm("Calcyear", [&app, yearAmount] {
        auto& savings = dynamic_cast<CalcInpt&>(app.form("CalcInpt"));
        return std::make_unique<Calcyear>(YearSheetHandOff{
            *yearAmount, [&savings](Currency amount) { savings.InsertYearAmount(amount); }});
    });
}
