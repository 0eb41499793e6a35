// The shared program state through which screens hand requests and data to one another.
#pragma once

#include <string>

#include "shell/numbers.h"
#include "shell/table.h"

// CallMode between requests. Each value a screen reads is named once in that screen's header.
constexpr int kNoRequest = 0;

// Every integer starts at 0 and every text empty; the tables are not created.
struct SharedState {
    Table<Currency> NumTable;      // fund records' numbers
    Table<std::string> RecText;    // fund records' texts
    Table<Currency> FundTotals;    // fund summary 0..31 x 0..6
    Table<std::string> FundNames;  // funds 0..31 x 0..1
    Table<std::string> NetLines;   // net worth rows 0..31 x 0..3
    int AssetCount = 0;
    int LiabCount = 0;
    Table<std::string> ReportText;  // 0..3: screen text of a table being built (1 in use)
    Table<std::string> PrintText;   // 0..3: printout text (0 header, 1 body)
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
    int NetChanged = 0;
    std::string NetFileName;  // net worth file in memory (no directory), "" when none
    std::string NetFilePath;  // the same with its directory, "" when none
    int EntryPending = 0;
};

// The one shared program state of the run.
SharedState& state();
// Back to the start-of-run state of the process: the shared state, the run's settings
// (shell/settings.h, the date order with them) and no chart window installed. Every headless
// session (tk::Session) starts with it.
void resetState();
