// The numeric entry fields of a form: their key filter, the first-key rule that starts an
// entry, Enter moving on, and the commit into InputValues when the field is left, shown again
// through its mask. The calculators' frame and record entry are built on it.
//
// A form derives from NumericForm, lays out its controls, then declares its fields; the
// fields' KeyPress, LostFocus, list pick (Click) and Change are wired here:
//
//   field({.control = "InCost", .slot = 1, .enterTarget = "InValNow",
//          .mask = "$#,###,###.00", .width = 13, .clearOnChange = true});
//
// A field whose mask or Enter target changes at run time is reached through fieldSpec(name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/entry.h"
#include "toolkit/forms.h"

enum class EntryFilter { Amount, Whole };  // FilterAmountKey or FilterWholeKey

// Where a field's "%" goes when its value is shown again: none, appended to the justified
// text, or appended to the masked text before it is justified.
enum class PercentSign { None, AfterJustify, BeforeJustify };

struct CalcField {
    std::string control = {};  // the text box or combo box
    int slot = 0;              // element of InputValues
    EntryFilter filter = EntryFilter::Amount;
    std::string enterTarget = {};  // control that Enter moves the focus to
    std::string mask = {};
    int width = 13;  // passed to RightJustify
    PercentSign percent = PercentSign::None;
    bool clearOnChange = false;  // Change also runs ClearResults
    bool passEnter = false;      // the Enter code is passed on instead of discarded
    // Runs before the filter; returns true when it has dealt with the key itself.
    std::function<bool(int& key)> extraKey = {};
};

class NumericForm : public tk::Form {
  public:
    // A full-screen form.
    NumericForm(std::string name, std::string caption);

    // What the first key of an entry empties besides the field; here only EntryPending = 1.
    virtual void ClearResults();

  protected:
    CalcField& field(CalcField spec);
    CalcField& fieldSpec(std::string_view control);

    // The first-key rule: the field is emptied and ClearResults runs.
    void StartEntry(tk::Control& field);

  private:
    void Field_KeyPress(CalcField& field, int& key);
    void Field_LostFocus(const CalcField& field);

    std::vector<std::unique_ptr<CalcField>> fields_;  // handlers keep pointers into these
};
