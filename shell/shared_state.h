// The shared program state through which screens hand requests and data to one another.
#pragma once

#include <string>

#include "shell/numbers.h"
#include "shell/table.h"

// CallMode between requests. Each value a screen reads is named once in that screen's header.
constexpr int kNoRequest = 0;

// Every integer starts at 0 and every text empty; the tables are not created.
struct SharedState {
    Table<std::string> ReportText;  // 0..3: screen text of a table being built (1 in use)
    Table<std::string> PrintText;   // 0..3: printout text (0 header, 1 body)
    int ItemCount = 0;
    int PageStart = 0;
    int CallMode = kNoRequest;  // a request from one screen to another
    int EntryPending = 0;
};

// The one shared program state of the run.
SharedState& state();
// Back to the start-of-run state of the process: the shared state, the run's settings
// (shell/settings.h, the date order with them) and no chart window installed. Every headless
// session (tk::Session) starts with it.
void resetState();
