// Comma-delimited text lines of the fund and net worth files.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/numbers.h"

// One item of a delimited line: a text (written in double quotes) or a number (file form).
struct DelimitedItem {
    enum class Kind { Text, Single, Double, Currency, Integer } kind = Kind::Text;
    std::string text;
    double number = 0;
    Currency currency;

    static DelimitedItem ofText(std::string t);
    static DelimitedItem ofCurrency(Currency c);
    static DelimitedItem ofInteger(long long n);
    static DelimitedItem ofSingle(float f);
    static DelimitedItem ofDouble(double d);
};

// Writes the items joined by "," and ended by CR LF.
std::string writeDelimitedLine(const std::vector<DelimitedItem>& items);

// Reads items one after another across commas and line ends of a whole file's text.
// Line ends are CR LF or a bare LF.
class DelimitedReader {
  public:
    explicit DelimitedReader(std::string_view content);

    // Next item as text: blanks before it skipped; a quoted text ends at its closing quote,
    // an unquoted one at the next comma or line end. At the end of the input: Failure
    // (FailureKind::FileIO, "Input past end of file").
    std::string readText();
    // Next item read as a number (readNumber rules); its text must be a number or empty.
    double readNumber();
    // Next item as Currency (rounded, range-checked).
    Currency readCurrency();
    // The rest of the current line as one text, without splitting at commas.
    std::string readLine();
    // True when nothing but line ends and blanks is left.
    bool atEnd() const;

  private:
    std::string_view nextItem();
    std::string_view nextNumberItem();
    bool lineEndAt(std::size_t i) const;
    void skipLineEnd();

    std::string_view data_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;  // the next item may be empty: "a,,b" and "a," at a line end
};

// The text of a fund or net worth file made ready for DelimitedReader, or a Failure
// (BadFileFormat): lines end in CR LF, LF or CR (a bare CR becomes LF); texts hold no double
// quote, so one still open at a line end is refused; a control byte is refused, except a tab
// inside a quoted text (as an editor may leave one), which reads as a blank.
std::string checkedFileText(std::string_view text);

// The items of one line of a fund or net worth file: exactly `count` of them, or a Failure
// (BadFileFormat). Texts hold no double quote, and a control byte is refused, except a tab
// inside a quoted text (as an editor may leave one), which reads as a blank.
std::vector<std::string> readFileLineItems(std::string_view line, std::size_t count);
