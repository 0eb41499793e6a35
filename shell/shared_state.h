// The shared program state through which screens hand requests and data to one another.
#pragma once

#include <string>
#include <vector>

#include "shell/numbers.h"

// A table with inclusive bounds 0..rows x 0..cols, created (or made anew, emptied) by the
// screen that needs it. Reading a table that was not created, or outside its bounds, is a
// Failure ("Subscript out of range"), never undefined behaviour.
template <class T>
class Table {
  public:
    // Makes the table anew with bounds 0..rows and 0..cols, every element empty.
    void redim(int rows, int cols = 0) {
        if (rows < 0 || cols < 0) throw Failure(FailureKind::SubscriptRange);
        rows_ = rows;
        cols_ = cols;
        cells_.assign(static_cast<std::size_t>(rows + 1) * (cols + 1), T{});
        created_ = true;
    }
    void erase() {
        cells_.clear();
        cells_.shrink_to_fit();
        created_ = false;
        rows_ = cols_ = -1;
    }
    bool created() const { return created_; }
    int rows() const { return rows_; }  // upper bound of the first index (-1 when not created)
    int cols() const { return cols_; }  // upper bound of the second index

    T& operator()(int row, int col = 0) { return cells_[offset(row, col)]; }
    const T& operator()(int row, int col = 0) const { return cells_[offset(row, col)]; }

  private:
    std::size_t offset(int row, int col) const {
        if (!created_ || row < 0 || row > rows_ || col < 0 || col > cols_)
            throw Failure(FailureKind::SubscriptRange);
        return static_cast<std::size_t>(row) * (cols_ + 1) + col;
    }
    std::vector<T> cells_;
    int rows_ = -1;
    int cols_ = -1;
    bool created_ = false;
};

// CallMode between requests. Each value a screen reads is named once in that screen's header.
constexpr int kNoRequest = 0;

// Every integer starts at 0 and every text empty; the tables are not created.
struct SharedState {
    Table<Currency> NumTable;       // fund records' numbers, or a calculator's result rows
    Table<std::string> RecText;     // fund records' texts
    Table<Currency> FundTotals;     // fund summary 0..31 x 0..6
    Table<std::string> FundNames;   // funds 0..31 x 0..1
    Table<std::string> ReportText;  // 0..3: screen text of a table being built (1 in use)
    Table<std::string> PrintText;   // 0..3: printout text (0 header, 1 body)
    Table<std::string> HeaderText;  // 0..1: a calculator's result heading
    Currency AvgCost;
    int RecCount = 0;
    int FundChoice = 0;
    int ItemCount = 0;
    int PageStart = 0;
    int CallMode = kNoRequest;  // a request from one screen to another
    int EntryRejected = 0;
    int ShownFund = 0;
    int CurRecord = 0;
    int LastShown = 0;
    std::string TypeName;
    int RecIndex = 0;
    std::string CurFileName;
    std::string CurFilePath;  // the fund file in memory with its directory, "" when none
    long ReportDay = 0;       // the day number the current value report on show is valued on
    int FileChanged = 0;
    Table<Currency> InputValues;
    int EntryPending = 0;
    int HelpShown = 0;
    Currency YearAmount;  // the deposits worksheet's last total; outlives the worksheet
};

// The one shared program state of the run.
SharedState& state();
// Back to the start-of-run state of the process: the shared state, the run's settings
// (shell/settings.h, the date order with them) and no chart window installed. Every headless
// session (tk::Session) starts with it.
void resetState();
