// The run's settings: what holds for the whole run until the program ends or a session resets.
#pragma once

#include "shell/numbers.h"
#include "toolkit/dates.h"

class RunSettings {
  public:
    // Printed lines per page; the main menu sets 59 as it loads, "Printer Lines" changes it.
    int PrintLinesPerPage = 0;
    // The deposits worksheet's last total: it outlives the worksheet and the savings screen.
    Currency YearAmount;

    // The order dates are written and read in. The toolkit's date functions read it, so it is
    // kept there; this is the one place the program sets it.
    tk::DateOrder dateOrder() const { return tk::dateOrder(); }
    void setDateOrder(tk::DateOrder order) { tk::setDateOrder(order); }
    void setDateOrderFromLocale() { tk::setDateOrderFromLocale(); }

    // Back to the start of a run; the date order to the toolkit's start (tk::resetDates).
    void reset();
};

// The settings of this run.
RunSettings& settings();
// Back to the start-of-run state of the process: the run's settings (with the toolkit's dates)
// and the installed chart window. Every headless session (tk::Session) starts with it.
void resetState();
