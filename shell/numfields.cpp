// The numeric entry fields of a form.
#include "shell/numfields.h"

#include "shell/masks.h"
#include "shell/numread.h"
#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace {
std::string shownValue(const CalcField& f, Currency value) {
    const std::string masked = formatMask(value, f.mask);
    const auto justified = [&f](std::string_view text, int room) {
        return f.room > 0 ? FitText(text, f.width, room) : RightJustify(text, f.width);
    };
    switch (f.percent) {
        case PercentSign::AfterJustify:
            return justified(masked, f.room - 1) + "%";
        case PercentSign::BeforeJustify:
            return justified(masked + "%", f.room);
        case PercentSign::None:
            break;
    }
    return justified(masked, f.room);
}
}  // namespace

CalcField moneyField(tk::Control& box, int slot, tk::Control& enterTo, int width) {
    return {
        .box = &box, .slot = slot, .enterTo = &enterTo, .mask = "$#,###,###.00", .width = width};
}

CalcField percentField(tk::Control& box, int slot, tk::Control& enterTo, int width) {
    return {.box = &box,
            .slot = slot,
            .enterTo = &enterTo,
            .mask = "###.00",
            .width = width,
            .percent = PercentSign::AfterJustify};
}

CalcField yearsField(tk::Control& box, int slot, tk::Control& enterTo, int width) {
    return {.box = &box,
            .slot = slot,
            .filter = EntryFilter::Whole,
            .enterTo = &enterTo,
            .mask = "###",
            .width = width};
}

NumericForm::NumericForm(std::string name, std::string caption)
    : tk::Form(std::move(name), std::move(caption), 0, 0, 25, 80) {}

CalcField& NumericForm::field(CalcField declaration) {
    fields_.push_back(std::make_unique<CalcField>(std::move(declaration)));
    CalcField& f = *fields_.back();
    tk::Control& c = *f.box;
    c.selectOnFocus = false;  // the first-key rule below decides what typing replaces
    c.onKeyPress = [this, &f](int& key) { Field_KeyPress(f, key); };
    c.onLostFocus = [this, &f] { Field_LostFocus(f); };
    // A pick from the list starts an entry, so the picked value is committed on leaving.
    if (c.kind() == tk::ControlKind::ComboBox) c.onClick = [this] { ClearResults(); };
    if (f.clearOnChange) c.onChange = [this] { ClearResults(); };
    return f;
}

void NumericForm::Field_KeyPress(CalcField& f, int& key) {
    if (key == tk::KeyEnter) {
        if (f.enterTo) f.enterTo->setFocus();
        if (!f.passEnter) key = 0;
        return;
    }
    if (f.extraKey && f.extraKey(key)) return;
    key = f.filter == EntryFilter::Whole ? FilterWholeKey(key) : FilterAmountKey(key);
    // Also for a refused key: typing after a calculation always replaces the old entry.
    if (!EntryPending) StartEntry(*f.box);
}

void NumericForm::Field_LostFocus(const CalcField& f) {
    if (!EntryPending) return;
    tk::Control& c = *f.box;
    Currency& slot = InputValues(f.slot);
    try {
        slot = Currency::fromDouble(readNumber(c.text()));
    } catch (const Failure&) {
        // Beyond the Currency range: refused, the slot keeps its value and shows it again.
        tk::app().beep();
    }
    c.setText(shownValue(f, slot));
    EntryPending = false;
}

void NumericForm::FocusSlot(int slot) {
    for (const auto& f : fields_) {
        if (f->slot != slot) continue;
        if (f->box->visible) f->box->setFocus();
        return;
    }
}

void NumericForm::StartEntry(tk::Control& field) {
    field.setText("");
    ClearResults();
}

void NumericForm::ClearResults() {
    clearShownResults();
    EntryPending = true;
}

void NumericForm::EmptyResults() {
    clearShownResults();
    EntryPending = false;
}
