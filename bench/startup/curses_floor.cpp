// The start-up floor scripts/startup.sh compares the program with: the least a curses program
// does to show one full 80 x 25 screen and wait for a key. The last row ends with the same
// caption the menu's first frame is recognised by.
#include <curses.h>

int main() {
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 80; ++col)
            mvaddch(row, col, static_cast<chtype>('A' + (row + col) % 26));
    }
    mvaddstr(24, 0, "Exit Program");
    refresh();
    getch();
    endwin();
    return 0;
}
