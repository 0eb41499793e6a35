// Thrivane: starts the terminal, shows the main menu and runs until Exit Program.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/forms.h"
#include "app/vmenu1.h"
#include "shell/settings.h"
#include "toolkit/app.h"
#include "toolkit/curses_terminal.h"
#include "toolkit/printer.h"

namespace {

// Why printing failed, on the normal screen once the terminal is given back.
void reportPrinterProblems(const std::vector<std::string>& problems) {
    for (const std::string& reason : problems) {
        std::fprintf(stderr, "%s\n", tk::printerProblemLine(reason).c_str());
    }
}

// Takes the printer's problems when the program object goes, however the run ends.
struct KeepPrinterProblems {
    tk::App& app;
    std::vector<std::string>& problems;
    ~KeepPrinterProblems() { problems = app.printer().problems(); }
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = answerCommandLine(argc, argv, stdout, stderr)) return *status;
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "thrivane: standard input and output must be a terminal\n");
        return 1;
    }
    // Only the categories the program reads (character type for the terminal and case, dates,
    // system error texts): loading every category was a measurable part of start-up.
    for (int category : {LC_CTYPE, LC_TIME, LC_MESSAGES}) std::setlocale(category, "");
    settings().setDateOrderFromLocale();
    int status = 0;
    std::vector<std::string> printerProblems;
    try {
        // Leaving this block destroys the terminal first, so a report lands on a normal screen.
        tk::CursesTerminal terminal;
        tk::App app(terminal, tk::printerSinkFromEnvironment());
        const KeepPrinterProblems keep{app, printerProblems};
        registerAllForms(app);
        app.show(std::make_unique<Menu>());
        app.run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "thrivane: %s\n", failure.what());
        status = 1;
    }
    reportPrinterProblems(printerProblems);
    return status;
}
