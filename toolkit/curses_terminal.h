// The terminal of a real session: ncurses input, mouse and colours, only changed cells redrawn.
#pragma once

#include <signal.h>

#include <array>
#include <bitset>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/looks.h"
#include "toolkit/terminal.h"

struct screen;  // ncurses' SCREEN

namespace tk {

class CursesTerminal : public Terminal {
  public:
    // Takes over the terminal; termType nullptr means $TERM. Output and input may be other
    // streams than the process's own (tests count the bytes sent).
    explicit CursesTerminal(const char* termType = nullptr, FILE* out = stdout, FILE* in = stdin);
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    InputEvent next(int waitMs) override;
    std::int64_t now() const override;
    void present(const CellScreen& screen) override;
    void beep() override;
    bool bigEnough() const override;
    void setDesktopColour(std::uint8_t colour) override;
    void showHint(std::string_view text) override;

    // Where the 80 x 25 screen stands on the terminal: centred on a larger one.
    int top() const;
    int left() const;

    // Gives the terminal back as it was; safe to call more than once.
    void restore();

  private:
    void setUpColours();
    short readyPair(int pair, int colours);
    void drawCell(int row, int col, const Cell& cell);
    void showNotice();
    void suspend();
    InputEvent resumed();
    void drawSurround();
    void drawHint();
    int readInput(wint_t& ch);
    struct CursesLook {
        unsigned attributes;  // curses attr_t
        short pair;
    };
    CursesLook lookOf(const Cell& cell);  // sets up the colour pair it names
    std::optional<InputEvent> decode(int status, wint_t ch);
    std::optional<InputEvent> decodeCharacter(wint_t ch);
    std::optional<InputEvent> afterEscape();
    std::optional<InputEvent> vt100FunctionKey();
    std::optional<InputEvent> mouseEvent();
    bool secondClick(int row, int col);

    struct Click {
        int row, col;
        std::chrono::steady_clock::time_point time;
    };

    struct screen* screen_ = nullptr;
    std::optional<CellScreen> shown_;  // what the terminal shows now; empty: redraw all
    ColourMode mode_ = ColourMode::Monochrome;
    std::uint8_t desktopColour_ = Blue;
    std::string hint_;
    int shownTop_ = 0, shownLeft_ = 0;  // where the screen was drawn last
    // The terminal is 8-bit (its locale is not UTF-8): input is read byte by byte, and a byte
    // 128 + letter is that letter with Alt held (a meta key that sets the eighth bit).
    bool eightBitInput_ = false;
    std::bitset<256> pairsReady_;  // colour pairs already given to curses
    bool pressed_ = false;  // the last mouse event was a press, so its click is not a second one
    std::optional<Click> lastClick_;
    std::array<struct sigaction, 9> previousSignals_{};
    struct sigaction previousContinue_ {};
    std::terminate_handler previousTerminate_ = nullptr;
};

}  // namespace tk
