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
    std::setlocale(LC_ALL, "");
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
