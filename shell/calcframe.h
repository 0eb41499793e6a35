// The frame every calculator screen is built on: its numeric fields (shell/numfields.h), a
// read-only header box and result box, the Help button's three states, the trapped Calculate,
// Graph, the check before a printed table and the export of the table on screen.
//
// A screen derives from CalcFrame, lays out its controls in its constructor as any form does,
// keeping a handle on each it works on, then gives the frame its boxes and declares its fields:
//
//   FindComp::FindComp() : CalcFrame("FindComp", "Find Annual Compound Rate") {
//       inCost_ = &addComboBox("InCost", 0, 31, 18, "  $100,000.00");
//       ...                                             // the other controls
//       frame({.headerBox = &header, .resultBox = &result, .helpButton = &help,
//              .printButton = &printr, .graphButton = graph_, .firstField = inCost_,
//              .exitHelpCaption = "Exit &Help"});
//       field(moneyField(*inCost_, 1, *inValNow_, 13));
//       calc1_->onClick = [this] { Calculate([this] { Calc1_Calculate(); }); };
//       help.onClick = [this] { HelpToggle(" Samples shown below.", helpText()); };
//       graph_->onClick = [this] { ShowGraph(); };
//       exit.onClick = [this] { unload(); };
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/chart.h"
#include "shell/numfields.h"

struct CsvTable;

// The frame's own controls, taken when the screen laid them out, and the screen's choices for
// ClearResults.
struct CalcBoxes {
    tk::Control* headerBox = nullptr;
    tk::Control* resultBox = nullptr;
    tk::Control* helpButton = nullptr;
    tk::Control* printButton = nullptr;
    tk::Control* graphButton = nullptr;
    tk::Control* firstField = nullptr;  // Enter in the result box goes back here
    std::string exitHelpCaption = "Exit &Help";
    bool graphReturns = true;  // ClearResults makes the Graph button visible again
};

// What every calculator holds besides its fields' values: the rows of the table on screen,
// how many of them the graph shows, and whether help stands in the result box.
struct CalcModel {
    Table<Currency> NumTable;
    int ItemCount = 0;
    bool HelpShown = false;
};

// What the Help button does now: show help, take it back, or (loan tables) show the next
// group. Print and Graph are offered only in the first state.
enum class HelpButtonMode { Help, ExitHelp, Next };

class CalcFrame : public NumericForm {
  public:
    CalcFrame(std::string name, std::string caption);

    const CalcModel& model() const { return model_; }

    // What the Graph button draws from the rows of the last Calculate; none for a result that
    // has no year table to chart.
    std::optional<ChartKind> chartKind() const { return chartKind_; }

  protected:
    // Empties the shown results, the table's rows for the graph included; help stays on
    // screen.
    void clearShownResults() override;

    void frame(CalcBoxes boxes);
    CalcBoxes& boxes() { return boxes_; }
    tk::Control& headerBox() { return *boxes_.headerBox; }
    tk::Control& resultBox() { return *boxes_.resultBox; }

    HelpButtonMode helpMode() const { return helpMode_; }
    // The caption of the mode, with Print and Graph shown in the Help mode only.
    void setHelpMode(HelpButtonMode mode);

    // Help on (note in the header box, text in the result box) or back off.
    void HelpToggle(std::string_view note, std::string_view helpText);
    // The common opening of Calculate, then the calculation under the arithmetic trap: a
    // Failure shows "Wrong entry, try again", leaves what is already on screen and puts the
    // focus on the first field.
    void Calculate(const std::function<void()>& calculation);
    // Graph and the printed table read NumTable, so they answer "No Data, Calculate" unless
    // the table on screen belongs to the current inputs: a successful Calculate marks it so,
    // and emptying the results (every entry, pick, refusal and failed Calculate) takes that
    // back.
    void setTableCurrent(bool current) { tableCurrent_ = current; }
    // False, after the "No Data, Calculate" message, when there is no current table.
    bool RequireTable();
    void setChartKind(std::optional<ChartKind> kind) { chartKind_ = kind; }
    void ShowGraph(std::string_view limitText = "30 Year limit.");
    // Ctrl+E: offers fileName for the table on screen and exports what `table` builds; while
    // no table of the current inputs is shown (help included) "No Data, Calculate" instead.
    void ExportShownTable(std::string_view fileName, const std::function<CsvTable()>& table);

    CalcModel model_;

  private:
    void HeaderBox_KeyPress(int& key);
    void ResultBox_KeyPress(int& key);

    CalcBoxes boxes_;
    HelpButtonMode helpMode_ = HelpButtonMode::Help;
    bool tableCurrent_ = false;
    std::optional<ChartKind> chartKind_;
};
