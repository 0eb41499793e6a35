// The numeric entry fields of a form: their key filter, the first-key rule that starts an
// entry, Enter moving on, and the commit into the form's InputValues when the field is left,
// shown again through its mask. The calculators' frame and record entry are built on it.
//
// A form derives from NumericForm, lays out its controls keeping a handle on each, then
// declares its fields; the fields' KeyPress, LostFocus, list pick (Click) and Change are wired
// here. The presets give the calculators' usual fields; any other is spelt out:
//
//   field(moneyField(*inInvest_, 2, *inRate_, 11));
//   field({.box = inDeposit_, .slot = 6, .enterTo = inRate_, .mask = "$###,###.00",
//          .width = 11});
//
// field() returns the declaration, which a form keeps where a field's mask or Enter target
// changes at run time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/entry.h"
#include "shell/numbers.h"
#include "shell/table.h"
#include "toolkit/forms.h"

enum class EntryFilter { Amount, Whole };  // FilterAmountKey or FilterWholeKey

// Where a field's "%" goes when its value is shown again: none, appended to the justified
// text, or appended to the masked text before it is justified.
enum class PercentSign { None, AfterJustify, BeforeJustify };

struct CalcField {
    tk::Control* box = nullptr;  // the text box or combo box
    int slot = 0;                // element of InputValues
    EntryFilter filter = EntryFilter::Amount;
    tk::Control* enterTo = nullptr;  // the control Enter moves the focus to
    std::string mask = {};
    int width = 13;  // passed to RightJustify
    // The columns the box shows: when above `width`, a value too long for `width` is shown
    // whole in them, and one too long for them too as a row of "*" (FitText); 0 cuts it.
    int room = 0;
    PercentSign percent = PercentSign::None;
    bool clearOnChange = false;  // Change also runs ClearResults
    bool passEnter = false;      // the Enter code is passed on instead of discarded
    // Runs before the filter; returns true when it has dealt with the key itself.
    std::function<bool(int& key)> extraKey = {};
};

// The calculators' usual fields, to adjust before field() where one differs: an amount of
// money ("$#,###,###.00"), a rate in percent ("###.00", "%" after the justified text) and a
// number of years ("###", digits only).
CalcField moneyField(tk::Control& box, int slot, tk::Control& enterTo, int width);
CalcField percentField(tk::Control& box, int slot, tk::Control& enterTo, int width);
CalcField yearsField(tk::Control& box, int slot, tk::Control& enterTo, int width);

class NumericForm : public tk::Form {
  public:
    // A full-screen form.
    NumericForm(std::string name, std::string caption);

    // Empties what the form shows of its results and starts an entry: the first key typed
    // into a field, a pick from a field's list, an edit of a field that clears on change.
    void ClearResults();
    // Empties the same and leaves no entry pending, for what changes the results without
    // typing into a field (a calculation, help, a choice read from its control): an entry
    // left pending would make the next field passed through commit its shown text.
    void EmptyResults();

    // The values committed from the fields, by slot.
    const Table<Currency>& inputValues() const { return InputValues; }
    // True from the first key of an entry until its field commits it.
    bool entryPending() const { return EntryPending; }

    // The focus to the field of InputValues slot `slot`, when one is declared and shown.
    void FocusSlot(int slot);

  protected:
    CalcField& field(CalcField declaration);

    // The first-key rule: the field is emptied and ClearResults runs.
    void StartEntry(tk::Control& field);

    // What ClearResults and EmptyResults empty on this form; here nothing.
    virtual void clearShownResults() {}

    Table<Currency> InputValues;
    bool EntryPending = false;

  private:
    void Field_KeyPress(CalcField& field, int& key);
    void Field_LostFocus(const CalcField& field);

    std::vector<std::unique_ptr<CalcField>> fields_;  // handlers keep pointers into these
};
