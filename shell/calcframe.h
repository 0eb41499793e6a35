// The frame every calculator screen is built on: numeric fields that commit into InputValues,
// a read-only header box and result box, the Help toggle, the trapped Calculate, Graph and Exit.
//
// A screen derives from CalcFrame, lays out its controls in its constructor as any form does,
// then names the frame's boxes and declares its fields; the frame wires the fields' KeyPress,
// LostFocus, list pick (Click) and Change:
//
//   FindComp::FindComp() : CalcFrame("FindComp", "Find Annual Compound Rate") {
//       addComboBox("InCost", 0, 31, 18, "  $100,000.00");
//       ...                                             // the other controls
//       frame({.headerBox = "Header5", .resultBox = "TxtBox", .helpButton = "Help8",
//              .printButton = "Printr", .graphButton = "Graph", .firstField = "InCost",
//              .exitHelpCaption = "Exit &Help"});
//       field({.control = "InCost", .slot = 1, .enterTarget = "InValNow",
//              .mask = "$#,###,###.00", .width = 13, .clearOnChange = true});
//       field({.control = "InTerm", .slot = 3, .filter = EntryFilter::Whole,
//              .enterTarget = "Calc1", .mask = "###", .width = 13});
//       control("Calc1").onClick = [this] { Calculate([this] { Calc1_Calculate(); }); };
//       control("Help8").onClick = [this] { HelpToggle(" Samples shown below.", helpText()); };
//       control("Graph").onClick = [this] { ShowGraph(); };
//       control("ExitButton").onClick = [this] { ExitScreen(); };
//   }
//
// A field whose mask depends on the mode is changed at run time through fieldSpec(name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/toolkit/forms.h"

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

// The frame's own controls and the screen's choices for ClearResults.
struct CalcBoxes {
    std::string headerBox = {};
    std::string resultBox = {};
    std::string helpButton = {};
    std::string printButton = {};
    std::string graphButton = {};
    std::string firstField = {};  // Enter in the result box goes back here
    std::string exitHelpCaption = "Exit &Help";
    bool graphReturns = true;  // ClearResults makes the Graph button visible again
};

class CalcFrame : public tk::Form {
  public:
    // A full-screen calculator form.
    CalcFrame(std::string name, std::string caption);

    // Empties the shown results and starts an entry (EntryPending 1); help stays on screen.
    virtual void ClearResults();

  protected:
    void frame(CalcBoxes boxes);
    CalcBoxes& boxes() { return boxes_; }
    CalcField& field(CalcField spec);
    CalcField& fieldSpec(std::string_view control);

    // The first-key rule: the field is emptied and ClearResults runs.
    void StartEntry(tk::Control& field);
    // Help on (note in the header box, text in the result box) or back off.
    void HelpToggle(std::string_view note, std::string_view helpText);
    // The common opening of Calculate, then the calculation under the arithmetic trap: a
    // Failure shows "Wrong entry, try again" and leaves what is already on screen.
    void Calculate(const std::function<void()>& calculation);
    // Graph and the printed table read NumTable, so they answer "No Data, Calculate" unless
    // the table on screen belongs to the current inputs: a successful Calculate marks it so,
    // and ClearResults (every entry, pick, refusal and failed Calculate) takes that back.
    void setTableCurrent(bool current) { tableCurrent_ = current; }
    // False, after the "No Data, Calculate" message, when there is no current table.
    bool RequireTable();
    void ShowGraph(std::string_view limitText = "30 Year limit.");
    // Erases the screen's tables, ItemCount 0, and unloads the form.
    void ExitScreen();

  private:
    void Field_KeyPress(CalcField& field, int& key);
    void Field_LostFocus(const CalcField& field);
    void HeaderBox_KeyPress(int& key);
    void ResultBox_KeyPress(int& key);

    CalcBoxes boxes_;
    bool tableCurrent_ = false;
    std::vector<std::unique_ptr<CalcField>> fields_;  // handlers keep pointers into these
};

// Table text: lines end with CR LF; rules are runs of 196 on screen and of "-" in print.
inline constexpr std::string_view CrLf = "\r\n";
std::string ScreenRule(int blanks, int length);
std::string PrintRule(int blanks, int length);
