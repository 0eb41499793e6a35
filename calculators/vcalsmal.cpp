// Calcyear: the worksheet of the savings screen that totals a year of equal monthly, quarterly
// or half-yearly deposits with their simple interest, and inserts the total as its amounts.
#include "calculators/vcalsmal.h"

#include "calculators/yearsheet.h"
#include "toolkit/app.h"

Calcyear::Calcyear(YearSheetHandOff handOff)
    : NumericForm("Calcyear", std::string(kYearSheetCaption)), handOff_(std::move(handOff)) {
    // A 10 x 62 window over the savings screen rather than a full screen.
    top = 11;
    left = 11;
    height = 10;
    width = 62;
    addLabel("Label2", 1, 1, 1, 28, " Amount of each Investment");
    tk::Control& deposit = addTextBox("inDeposit", 1, 29, 1, 12);
    addLabel("Label1", 1, 43, 2, 16, "    Investment       periods");
    addLabel("Label3", 3, 1, 1, 28, " Annual Interest/Growth (%)");
    tk::Control& rate = addTextBox("inRate", 3, 29, 1, 12);
    monthly_ = &addOptionButton("Option1", 3, 43, 16, "Monthly");
    quarterly_ = &addOptionButton("Option2", 4, 43, 16, "Quarterly");
    addLabel("Label4", 5, 1, 1, 27, " Amount at end of Year");
    resultAnt_ = &addLabel("ResultAnt", 5, 28, 1, 13, "");
    semiAnnually_ = &addOptionButton("Option3", 5, 43, 16, "SemiAnnually");
    semiAnnually_->setValue(tk::True);
    addButton("ExitBut", 7, 3, 1, 10, "E&xit").onClick = [this] { ExitBut_Click(); };
    addButton("InsertSav", 7, 24, 1, 12, "&Insert").onClick = [this] { InsertSav_Click(); };
    tk::Control& calc = addButton("Calc", 7, 44, 1, 13, "&Calculate");
    calc.onClick = [this] { Calc_Click(); };

    field({.box = &deposit, .slot = 6, .enterTo = &rate, .mask = "$###,###.00", .width = 11});
    CalcField rateField = percentField(rate, 7, calc, 11);
    rateField.passEnter = true;
    field(std::move(rateField));
}

// The options recalculate when clicked, but choosing Monthly here must not: a calculation
// starts by zeroing YearAmount, which is to survive closing and reopening the worksheet. So
// their handlers are wired only once the default is chosen.
void Calcyear::Form_Load() {
    InputValues.redim(7);
    monthly_->setValue(tk::True);
    for (tk::Control* option : {monthly_, quarterly_, semiAnnually_})
        option->onClick = [this] { Calc_Click(); };
}

void Calcyear::clearShownResults() {
    resultAnt_->caption.clear();
}

void Calcyear::Calc_Click() {
    handOff_.YearAmount = Currency{};
    const int periods =
        DepositPeriods(monthly_->value() == tk::True, quarterly_->value() == tk::True,
                       semiAnnually_->value() == tk::True);
    tk::Control& result = *resultAnt_;
    try {
        YearSheetResult out;
        CalcYearAmount({InputValues(6), InputValues(7), periods}, out);
        handOff_.YearAmount = out.totals.yearAmount;
        result.caption = YearAmountText(out);
    } catch (const Failure&) {
        // A total beyond the Currency range: refused, nothing to insert.
        result.caption.clear();
        tk::app().msgBox("Wrong entry, try again", tk::MbOk, "Help");
    }
}

void Calcyear::InsertSav_Click() {
    handOff_.insert(handOff_.YearAmount);
}

// The entries go with the worksheet; the total stays.
void Calcyear::ExitBut_Click() {
    unload();
}
