// Usage, version and refusal of unknown arguments.
#include "app/command_line.h"

#include <string_view>

namespace {

// Handles the command line before any terminal is opened: main calls answerCommandLine first and
// ends with the status it returns, while an empty result lets the program start. Help and version
// go to the first stream passed in, a refusal to the second, so main decides where each lands. The
// usage text is a raw string written unchanged, so its line breaks and column spacing are what the
// user sees.
constexpr std::string_view kUsage =
    R"(Usage: thrivane [-h | --help | --version]

Thrivane is a personal-finance planning suite for the terminal: five calculators with
year-by-year tables, printouts and bar charts; an investment manager for up to 30 funds and
1000 transaction records; a net worth statement; and two guide texts. It needs a terminal
with cursor addressing of at least 80 x 25 (a larger one shows the screen centred).

Keys:
  Tab, Shift+Tab          move between fields and buttons
  Alt+letter              act on the control whose caption shows that letter highlighted
                          (Esc then the letter, or a meta key, works as Alt as well)
  Enter, Space            press the focused button
  Arrows                  move between buttons (menus, message boxes, rows of commands)
  F1                      the screen's Help (on the main menu, How to use the Programs)
  Esc                     go back: Cancel in a dialog, Exit on a screen (not on the menu)
  Arrows, PgUp, PgDn, Home, End
                          move in lists, option groups and long texts
  Alt+Down, F4            open a list of sample values
  Ctrl+E                  save the table on screen as a CSV file
  F5                      in the current value report, the value of all funds over time
  Ctrl+Z                  suspend to the shell; fg brings the program back
  Mouse                   click, double-click, scroll with the wheel

Settings (environment):
  THRIVANE_PRINTER        where reports go: a file (appended to; file:PATH is the file
                          PATH), |command (piped to) or pdf:DIR (each report a new PDF
                          file in the folder DIR); unset, the system's lp
  THRIVANE_DATA_DIR       the folder holding the guide texts and the sample files
  NO_COLOR                set to anything, the screens are drawn without colour
  LC_TIME, LC_ALL, LANG   the order in which dates are typed

Files:
  *.TVS                   fund files: funds and transaction records, comma-delimited
  *.TVP                   the prices kept beside a fund file of the same name (CSV)
  *.TVN                   net worth files: assets and liabilities, comma-delimited
  *.CSV                   tables written by Ctrl+E; a name ending in .CSV given to the
                          investment manager's Load adds the transactions it holds

See thrivane(1) for more.
)";

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
    // Also covers an argc of 0, so argv[1] is read only when an argument was given.
    if (argc < 2) return std::nullopt;
    const std::string_view argument = argv[1];
    const bool help = argument == "--help" || argument == "-h";
    // Help and version count only when they stand alone; with a further argument, control falls
    // through to the refusal below.
    if (argc == 2 && help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), out);
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::fprintf(out, "thrivane %s\n", THRIVANE_VERSION);
        return 0;
    }
    // Names the argument that is in the way. A known option gets here only with argc of 3 or more,
    // so argv[2] exists: "--help extra" blames "extra", while "extra --help" blames "extra" as the
    // first argument.
    const std::string_view bad = (help || argument == "--version") ? argv[2] : argument;
    // The precision bounds the print by the view's size, and printf takes it as an int, hence the
    // cast.
    std::fprintf(err, "thrivane: unknown argument '%.*s' (see thrivane --help)\n",
                 static_cast<int>(bad.size()), bad.data());
    return 2;
}
