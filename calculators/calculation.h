// What every calculator's arithmetic hands its screen, and the one way it is called:
//
//     void Calculate...(const ...Inputs& in, [Table<Currency>& numTable,] ...Result& out);
//
// `out` is emptied first and then filled step by step. A refusal (a limit, a missing figure)
// sets out.refusal and ends the calculation; an arithmetic fault raises Failure and leaves in
// `out` what was worked out before it. Nothing in `out` is text: its rows and totals hold the
// figures exactly as the screen shows them (the Currency values of NumTable, or the single
// precision sums some totals are shown from); each calculator renders its table text, its
// printed report and its help from them in one place.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/numbers.h"
#include "shell/table.h"

struct Refusal {
    std::string message;  // empty: not refused
    std::string title;    // the message box title
    int slot = 0;         // the first field empty or wrong, by its InputValues slot; 0 none
};

class NumericForm;

// True, after showing the message (kind 0, its title), when the calculation was refused; the
// focus then goes to the field of the refusal's slot, so the next keys correct it.
bool Refused(const Refusal& refusal, NumericForm& screen);

// The rows of a calculation that has only totals.
struct NoRows {};

template <class Row, class Totals = Row>
struct Calculation {
    Refusal refusal;
    std::vector<Row> rows;
    Totals totals{};
    bool refused() const { return !refusal.message.empty(); }
};

// The rows of the year and month tables are NumTable's columns 1 to 4 in their order.
template <class Row>
Row TableRowAt(const Table<Currency>& table, int row) {
    return Row{table(row, 1), table(row, 2), table(row, 3), table(row, 4)};
}

template <class Row>
void StoreTableRow(Table<Currency>& table, int row, const Row& values) {
    const auto& [c1, c2, c3, c4] = values;
    table(row, 1) = c1;
    table(row, 2) = c2;
    table(row, 3) = c3;
    table(row, 4) = c4;
}

// A comparison list: one row per calculation in the order made, and the lines it adds to the
// list on screen and to the printed list, kept as they grow.
template <class Row>
struct ComparisonList {
    std::vector<Row> rows;
    std::string shown;
    std::string printed;

    void add(Row row, std::string_view shownLines, std::string_view printedLines) {
        rows.push_back(std::move(row));
        shown += shownLines;
        printed += printedLines;
    }
};
