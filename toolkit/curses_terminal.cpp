// ncurses side of the terminal: decodes keys and the mouse, draws changed cells in 16 colours,
// and gives the terminal back on every way out (normal end, fatal signal, std::terminate).
#include "toolkit/curses_terminal.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string_view>

// After our own headers: curses defines macros with common names.
#include <curses.h>
#include <term.h>

namespace tk {
namespace {

// A curses session is live; read by the signal and terminate handlers, which must not run endwin
// on a terminal that is already given back.
volatile std::sig_atomic_t cursesActive = 0;

// Every signal that ends the program by default and can be caught, the program's own faults
// included, so that no way out leaves the terminal raw.
constexpr std::array<int, 9> kFatalSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT,
                                              SIGSEGV, SIGBUS, SIGFPE, SIGXFSZ};
constexpr int kEscapeWaitMs = 25;
constexpr int kCtrlZ = 26;
constexpr int kClickIntervalMs = 120;
constexpr int kDoubleClickMs = 400;

// Set by SIGCONT: the program was stopped (Ctrl+Z, kill -STOP, a debugger), and the shell has
// had the terminal in its own modes meanwhile.
volatile std::sig_atomic_t continued = 0;

extern "C" void noteContinued(int) {
    continued = 1;
}

void endCurses() {
    if (cursesActive) {
        cursesActive = 0;
        endwin();
    }
}

// What a signal handler writes and sets to give the terminal back, worked out while curses
// starts: a handler may only write bytes and set the terminal's modes (endwin is not safe
// there, least of all after a fault inside curses itself).
struct SignalReset {
    int fd = -1;
    termios shellModes{};
    bool haveModes = false;
    std::array<char, 256> bytes{};
    std::size_t length = 0;
};
SignalReset signalReset;

void appendReset(const char* sequence) {
    if (!sequence) return;
    const std::size_t n = std::strlen(sequence);
    if (signalReset.length + n > signalReset.bytes.size()) return;
    std::memcpy(signalReset.bytes.data() + signalReset.length, sequence, n);
    signalReset.length += n;
}

// A string capability of the terminal curses runs on, null where it has none.
const char* capability(const char* name) {
    std::array<char, 16> copy{};  // tigetstr takes a writable name
    std::strncpy(copy.data(), name, copy.size() - 1);
    const char* value = tigetstr(copy.data());
    return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// Mouse reports off, the normal screen and cursor back, attributes and keypad reset: what
// endwin sends, for the terminal curses has just started on.
void prepareSignalReset() {
    signalReset.length = 0;
    if (const char* mouseModes = capability("XM"))
        appendReset(tiparm(mouseModes, 0));
    else if (capability("kmous"))
        appendReset("\033[?1000l");
    for (const char* name : {"sgr0", "rmkx", "cnorm", "rmcup"}) appendReset(capability(name));
}

extern "C" void restoreOnSignal(int signalNumber) {
    if (cursesActive) {
        cursesActive = 0;
        const SignalReset& r = signalReset;
        for (std::size_t done = 0; done < r.length;) {
            const ssize_t n = ::write(r.fd, r.bytes.data() + done, r.length - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (r.haveModes) ::tcsetattr(r.fd, TCSANOW, &r.shellModes);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

[[noreturn]] void restoreOnTerminate() {
    endCurses();
    std::abort();
}

// ncurses shows wide characters only under a UTF-8 character type. False when the locale was
// another one: the terminal then sends 8-bit bytes.
bool ensureUtf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0) return true;
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return false;
}

// A terminal that cannot move the cursor to a cell (TERM=dumb) cannot show the screens. Looked
// up before curses starts, so that a refused terminal is sent nothing.
bool canAddressTheCursor(const char* termType, FILE* out) {
    int error = 0;
    if (setupterm(termType, fileno(out), &error) != OK) return false;
    const bool addressable = capability("cup") != nullptr;
    del_curterm(cur_term);
    return addressable;
}

std::string terminalName(const char* termType) {
    const char* name = termType ? termType : std::getenv("TERM");
    return name && *name ? std::string("\"") + name + "\"" : std::string("(TERM not set)");
}

constexpr std::string_view kTerminalNeeded =
    "a terminal with cursor addressing of at least 80 x 25 is needed (such as xterm or linux)";

std::runtime_error unusableTerminal(const char* termType) {
    return std::runtime_error("terminal type " + terminalName(termType) +
                              " cannot be used: " + std::string(kTerminalNeeded));
}

// The palette's colours in curses numbering (the low three bits; bright adds 8).
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

short cursesColour(int colour) {
    return static_cast<short>(kCursesColour[colour & 7] + (colour & 8));
}

// Pair 0 is light grey on black, so the pair numbers start there: fg is folded by ^ 7.
int pairNumber(int fg, int bg, int colours) {
    return bg * colours + (fg ^ 7);
}

InputEvent keyEvent(int key, bool shift = false) {
    InputEvent event;
    event.type = EventType::Key;
    event.key = key;
    event.shift = shift;
    return event;
}

// Keys that terminfo names with a modifier digit ("kDN3" is Alt+Down).
struct NamedKey {
    std::string_view name;
    int key;
};
constexpr std::array<NamedKey, 10> kNamedKeys = {{
    {"kUP", KeyUp},
    {"kDN", KeyDown},
    {"kLFT", KeyLeft},
    {"kRIT", KeyRight},
    {"kHOM", KeyHome},
    {"kEND", KeyEnd},
    {"kNXT", KeyPgDn},
    {"kPRV", KeyPgUp},
    {"kDC", KeyDelete},
    {"kIC", KeyInsert},
}};

std::optional<InputEvent> modifiedKey(int code) {
    const char* text = keyname(code);
    if (!text) return std::nullopt;
    const std::string_view name = text;
    for (const NamedKey& named : kNamedKeys) {
        if (!name.starts_with(named.name)) continue;
        const std::string_view rest = name.substr(named.name.size());
        if (rest.size() > 1 || (rest.size() == 1 && (rest[0] < '2' || rest[0] > '8'))) continue;
        const int modifiers = rest.empty() ? 1 : rest[0] - '1';  // bare name: shifted key
        InputEvent event = keyEvent(named.key, (modifiers & 1) != 0);
        event.alt = (modifiers & 2) != 0;
        return event;
    }
    return std::nullopt;
}

std::optional<InputEvent> functionKey(int code) {
    switch (code) {
        case KEY_UP:
            return keyEvent(KeyUp);
        case KEY_DOWN:
            return keyEvent(KeyDown);
        case KEY_LEFT:
            return keyEvent(KeyLeft);
        case KEY_RIGHT:
            return keyEvent(KeyRight);
        case KEY_PPAGE:
            return keyEvent(KeyPgUp);
        case KEY_NPAGE:
            return keyEvent(KeyPgDn);
        case KEY_HOME:
            return keyEvent(KeyHome);
        case KEY_END:
            return keyEvent(KeyEnd);
        case KEY_IC:
            return keyEvent(KeyInsert);
        case KEY_DC:
            return keyEvent(KeyDelete);
        case KEY_BACKSPACE:
            return keyEvent(KeyBackspace);
        case KEY_BTAB:
            return keyEvent(KeyBackTab, true);
        case KEY_ENTER:
            return keyEvent(KeyEnter);
        case KEY_SR:
            return keyEvent(KeyUp, true);
        case KEY_SF:
            return keyEvent(KeyDown, true);
        case KEY_SLEFT:
            return keyEvent(KeyLeft, true);
        case KEY_SRIGHT:
            return keyEvent(KeyRight, true);
        case KEY_SHOME:
            return keyEvent(KeyHome, true);
        case KEY_SEND:
            return keyEvent(KeyEnd, true);
        default:
            break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) return keyEvent(KeyF1 + (code - KEY_F(1)));
    return modifiedKey(code);
}

}  // namespace

CursesTerminal::CursesTerminal(const char* termType, FILE* out, FILE* in) {
    eightBitInput_ = !ensureUtf8CharacterType();
    if (!canAddressTheCursor(termType, out)) {
        throw unusableTerminal(termType);
    }
    signalReset.fd = fileno(out);
    signalReset.haveModes = ::tcgetattr(signalReset.fd, &signalReset.shellModes) == 0;
    screen_ = newterm(termType, out, in);
    if (!screen_) {
        throw unusableTerminal(termType);
    }
    set_term(screen_);
    set_escdelay(kEscapeWaitMs);
    prepareSignalReset();
    cursesActive = 1;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = restoreOnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kFatalSignals[i], &action, &previousSignals_[i]);
    }
    previousTerminate_ = std::set_terminate(restoreOnTerminate);
    struct sigaction onContinue {};
    onContinue.sa_handler = noteContinued;  // no SA_RESTART: a waiting read returns at once
    sigemptyset(&onContinue.sa_mask);
    sigaction(SIGCONT, &onContinue, &previousContinue_);

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED |
                  BUTTON5_PRESSED,
              nullptr);
    mouseinterval(kClickIntervalMs);
    // NO_COLOR (no-color.org): set to anything, the screens are drawn with attributes only.
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour)
        mode_ = ColourMode::NoColour;
    else if (has_colors())
        setUpColours();
}

CursesTerminal::~CursesTerminal() {
    restore();
}

void CursesTerminal::setUpColours() {
    start_color();
    const int colours = (COLORS >= 16 && COLOR_PAIRS >= 256) ? 16 : 8;
    if (COLOR_PAIRS < colours * colours) return;  // too few pairs: attributes only
    mode_ = colours == 16 ? ColourMode::Sixteen : ColourMode::Eight;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
}

// A pair is set up when a cell first uses it: a screen needs a handful of them, and setting up
// all of them was a measurable share of start-up.
short CursesTerminal::readyPair(int pair, int colours) {
    const auto slot = static_cast<std::size_t>(pair);
    if (pair != 0 && !pairsReady_[slot]) {
        const int fg = (pair % colours) ^ 7, bg = pair / colours;
        init_pair(static_cast<short>(pair), cursesColour(fg), cursesColour(bg));
        pairsReady_[slot] = true;
    }
    return static_cast<short>(pair);
}

void CursesTerminal::restore() {
    if (!screen_) return;
    endCurses();
    delscreen(screen_);
    screen_ = nullptr;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        sigaction(kFatalSignals[i], &previousSignals_[i], nullptr);
    }
    sigaction(SIGCONT, &previousContinue_, nullptr);
    std::set_terminate(previousTerminate_);
}

bool CursesTerminal::bigEnough() const {
    return LINES >= kScreenRows && COLS >= kScreenCols;
}

int CursesTerminal::top() const {
    return std::max(0, (LINES - kScreenRows) / 2);
}

int CursesTerminal::left() const {
    return std::max(0, (COLS - kScreenCols) / 2);
}

void CursesTerminal::setDesktopColour(std::uint8_t colour) {
    if (colour == desktopColour_) return;
    desktopColour_ = colour;
    shown_.reset();
}

void CursesTerminal::showHint(std::string_view text) {
    if (text == hint_) return;
    hint_ = std::string(text);
    if (screen_ && shown_ && bigEnough()) {
        drawHint();
        wrefresh(stdscr);
    }
}

// Blank cells in the desktop colour around the screen of a larger terminal.
void CursesTerminal::drawSurround() {
    const CursesLook look = lookOf(Cell{' ', White, desktopColour_});
    wbkgdset(stdscr, static_cast<chtype>(look.attributes) | COLOR_PAIR(look.pair) | ' ');
    werase(stdscr);
    wbkgdset(stdscr, ' ');
}

// The row below the screen, blank in the desktop colour but for the hint's text.
void CursesTerminal::drawHint() {
    const int row = top() + kScreenRows;
    if (row >= LINES) return;
    for (int col = 0; col < kScreenCols; ++col) {
        const auto ch = col < static_cast<int>(hint_.size())
                            ? static_cast<std::uint8_t>(hint_[static_cast<std::size_t>(col)])
                            : static_cast<std::uint8_t>(' ');
        drawCell(row, left() + col, Cell{ch, White, desktopColour_});
    }
}

CursesTerminal::CursesLook CursesTerminal::lookOf(const Cell& cell) {
    const Look look = lookFor(cell, mode_);
    attr_t attributes = A_NORMAL;
    if (look.bold) attributes |= A_BOLD;
    if (look.reverse) attributes |= A_REVERSE;
    if (look.underline) attributes |= A_UNDERLINE;
    const int colours = mode_ == ColourMode::Sixteen ? 16 : mode_ == ColourMode::Eight ? 8 : 0;
    const short pair = colours ? readyPair(pairNumber(look.fg, look.bg, colours), colours) : 0;
    return {static_cast<unsigned>(attributes), pair};
}

void CursesTerminal::drawCell(int row, int col, const Cell& cell) {
    const wchar_t glyph[2] = {static_cast<wchar_t>(cp437CodePoint(cell.ch)), L'\0'};
    const CursesLook look = lookOf(cell);
    cchar_t wide{};
    setcchar(&wide, glyph, look.attributes, look.pair, nullptr);
    // The last cell of the last line may not move the cursor on; curses says so with ERR.
    mvwadd_wch(stdscr, row, col, &wide);
}

void CursesTerminal::showNotice() {
    static constexpr std::string_view kNotice = "Please enlarge the terminal to 80 x 25";
    werase(stdscr);
    const int row = LINES / 2;
    const int col = std::max(0, (COLS - static_cast<int>(kNotice.size())) / 2);
    mvwaddnstr(stdscr, row, col, kNotice.data(), std::max(0, COLS - col));
    curs_set(0);
    wrefresh(stdscr);
    shown_.reset();
}

void CursesTerminal::present(const CellScreen& screen) {
    if (!screen_) return;
    if (!bigEnough()) {
        showNotice();
        return;
    }
    const int top = this->top(), left = this->left();
    if (shown_ && (top != shownTop_ || left != shownLeft_)) shown_.reset();
    if (!shown_) {
        clearok(stdscr, TRUE);
        drawSurround();
        drawHint();
        shownTop_ = top, shownLeft_ = left;
    }
    for (int row = 0; row < kScreenRows; ++row) {
        for (int col = 0; col < kScreenCols; ++col) {
            const Cell& cell = screen.at(row, col);
            if (!shown_ || shown_->at(row, col) != cell) drawCell(top + row, left + col, cell);
        }
    }
    shown_ = screen;
    curs_set(screen.cursorShown() ? 1 : 0);
    if (screen.cursorRow() >= 0) wmove(stdscr, top + screen.cursorRow(), left + screen.cursorCol());
    wrefresh(stdscr);
}

void CursesTerminal::beep() {
    if (screen_) ::beep();
}

std::int64_t CursesTerminal::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<InputEvent> CursesTerminal::mouseEvent() {
    MEVENT mouse{};
    if (getmouse(&mouse) != OK) return std::nullopt;
    InputEvent event;
    event.row = mouse.y - top();
    event.col = mouse.x - left();
    // Beside the screen of a larger terminal there is nothing to click.
    if (event.row < 0 || event.row >= kScreenRows || event.col < 0 || event.col >= kScreenCols)
        return std::nullopt;
    const mmask_t state = mouse.bstate;
    const bool press = (state & BUTTON1_PRESSED) != 0;
    // A press already reported makes its click no second one.
    const bool freshClick = (state & BUTTON1_CLICKED) != 0 && !pressed_;
    pressed_ = press;
    if (state & BUTTON4_PRESSED) {
        event.type = EventType::WheelUp;
    } else if (state & BUTTON5_PRESSED) {
        event.type = EventType::WheelDown;
    } else if (state & BUTTON1_DOUBLE_CLICKED) {
        event.type = EventType::MouseDouble;
    } else if (press || freshClick) {
        event.type =
            secondClick(event.row, event.col) ? EventType::MouseDouble : EventType::MouseDown;
    } else {
        return std::nullopt;
    }
    if (event.type == EventType::MouseDouble) lastClick_.reset();
    return event;
}

// curses sees a double click only within its short click interval; a slower second click on
// the same cell is still a double click to a person.
bool CursesTerminal::secondClick(int row, int col) {
    const auto now = std::chrono::steady_clock::now();
    const bool second = lastClick_ && lastClick_->row == row && lastClick_->col == col &&
                        now - lastClick_->time < std::chrono::milliseconds(kDoubleClickMs);
    lastClick_ = Click{row, col, now};
    return second;
}

std::optional<InputEvent> CursesTerminal::decodeCharacter(wint_t ch) {
    switch (ch) {
        case 10:
        case 13:
            return keyEvent(KeyEnter);
        case 8:
        case 127:
            return keyEvent(KeyBackspace);
        default:
            break;
    }
    if (ch < 32) return keyEvent(static_cast<int>(ch));
    const int byte = unicodeToCp437(static_cast<char32_t>(ch));
    if (byte < 0) {
        ::beep();  // the code page has no such character
        return std::nullopt;
    }
    return keyEvent(byte);
}

// F1 to F4 as most terminals send them (Esc O P to Esc O S), where the terminal type names
// other sequences (TERM=linux inside tmux or screen); anything else after Esc O is Alt+O.
std::optional<InputEvent> CursesTerminal::vt100FunctionKey() {
    wint_t ch = 0;
    wtimeout(stdscr, kEscapeWaitMs);
    const int status = readInput(ch);
    wtimeout(stdscr, -1);
    if (status == OK && ch >= 'P' && ch <= 'S') return keyEvent(KeyF1 + static_cast<int>(ch - 'P'));
    if (status == OK && !eightBitInput_)
        unget_wch(static_cast<wchar_t>(ch));
    else if (status != ERR)
        ungetch(static_cast<int>(ch));
    return std::nullopt;
}

// Esc followed at once by another key is that key with Alt held; Esc alone is Esc.
std::optional<InputEvent> CursesTerminal::afterEscape() {
    wint_t ch = 0;
    wtimeout(stdscr, kEscapeWaitMs);
    const int status = readInput(ch);
    wtimeout(stdscr, -1);
    if (status == ERR) return keyEvent(KeyEsc);
    if (status == OK && ch == 'O') {
        if (auto key = vt100FunctionKey()) return key;
    }
    std::optional<InputEvent> event =
        status == KEY_CODE_YES ? functionKey(static_cast<int>(ch)) : decodeCharacter(ch);
    if (!event || event->type != EventType::Key) return event;
    event->alt = true;
    if (event->key >= 'A' && event->key <= 'Z') {
        event->key += 'a' - 'A';
        event->shift = true;
    }
    return event;
}

// The next key as wget_wch reports it. An 8-bit terminal's bytes are read one by one (a lone
// byte above 127 is no UTF-8), and 128 + a letter is Alt+letter.
int CursesTerminal::readInput(wint_t& ch) {
    if (!eightBitInput_) return wget_wch(stdscr, &ch);
    const int code = wgetch(stdscr);
    if (code == ERR) return ERR;
    ch = static_cast<wint_t>(code);
    return code >= KEY_MIN ? KEY_CODE_YES : OK;
}

namespace {

std::optional<InputEvent> metaLetter(wint_t ch) {
    if (ch < 128 || ch > 255) return std::nullopt;
    const auto plain = static_cast<int>(ch - 128);
    const bool lower = plain >= 'a' && plain <= 'z';
    if (!lower && !(plain >= 'A' && plain <= 'Z')) return std::nullopt;
    InputEvent event = keyEvent(lower ? plain : plain + ('a' - 'A'), !lower);
    event.alt = true;
    return event;
}

}  // namespace

std::optional<InputEvent> CursesTerminal::decode(int status, wint_t ch) {
    if (status == KEY_CODE_YES) {
        if (ch == KEY_MOUSE) return mouseEvent();
        if (ch == KEY_RESIZE) {
            shown_.reset();
            InputEvent event;
            event.type = EventType::Resize;
            return event;
        }
        return functionKey(static_cast<int>(ch));
    }
    if (ch == 27) return afterEscape();
    if (eightBitInput_) {
        if (auto alt = metaLetter(ch)) return alt;
    }
    return decodeCharacter(ch);
}

namespace {

// While the terminal is too small only a resize acts: keys and clicks would act on a screen
// that nobody sees.
bool actsWhileTooSmall(const InputEvent& event) {
    return event.type == EventType::Resize || event.type == EventType::None;
}

}  // namespace

// Gives the terminal back to the shell and stops, as Ctrl+Z stops a program there (the key
// reaches the program as a character in raw mode); fg continues it.
void CursesTerminal::suspend() {
    endwin();
    struct sigaction stop {
    }, previous{};
    stop.sa_handler = SIG_DFL;  // not curses' own handler: the terminal is given back already
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &previous);
    std::raise(SIGTSTP);
    sigaction(SIGTSTP, &previous, nullptr);
}

// After a stop the terminal is in the shell's modes and shows what the shell wrote: the
// program's modes are set again, and the whole screen is drawn again. The read that SIGCONT
// broke leaves a failure queued in curses' input, which would read as the input gone.
InputEvent CursesTerminal::resumed() {
    continued = 0;
    reset_prog_mode();
    flushinp();
    shown_.reset();
    InputEvent event;
    event.type = EventType::Resize;
    return event;
}

InputEvent CursesTerminal::next(int waitMs) {
    const std::int64_t deadline = now() + waitMs;
    while (screen_) {
        if (continued) return resumed();
        wint_t ch = 0;
        // A signal (a resize) breaks into the wait, which goes on for the time that is left.
        wtimeout(stdscr,
                 waitMs < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, deadline - now())));
        errno = 0;  // a timed read that runs out leaves errno as it was
        const int status = readInput(ch);
        // curses may not leave EINTR behind for a read broken by SIGCONT.
        const bool interrupted = errno == EINTR || continued;
        wtimeout(stdscr, -1);
        if (status == ERR) {
            if (interrupted) continue;
            if (waitMs < 0) break;  // the input is gone
            InputEvent timeout;
            timeout.type = EventType::Timeout;
            return timeout;
        }
        auto event = decode(status, ch);
        if (event && event->type == EventType::Key && event->key == kCtrlZ && !event->alt) {
            suspend();
            return resumed();
        }
        if (event && (bigEnough() || actsWhileTooSmall(*event))) return *event;
    }
    return {};
}

}  // namespace tk
