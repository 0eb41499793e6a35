// Thrivane: starts the terminal, shows the main menu and runs until Exit Program.
#include <clocale>
#include <cstdio>
#include <exception>

#include "app/forms.h"
#include "shell/toolkit/app.h"
#include "shell/toolkit/curses_terminal.h"
#include "shell/toolkit/dates.h"
#include "shell/toolkit/printer.h"

int main() {
    // Only the categories the program reads (character type for the terminal and case, dates,
    // system error texts): loading every category was a measurable part of start-up.
    for (int category : {LC_CTYPE, LC_TIME, LC_MESSAGES}) std::setlocale(category, "");
    tk::setDateOrderFromLocale();
    try {
        // Leaving this block destroys the terminal first, so a report lands on a normal screen.
        tk::CursesTerminal terminal;
        tk::App app(terminal, tk::printerSinkFromEnvironment());
        registerAllForms(app);
        app.show("Menu");
        app.run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "thrivane: %s\n", failure.what());
        return 1;
    }
    return 0;
}
