// Comma-delimited lines: writing items, reading them back, and the reader's rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/delimited.h"

namespace {

using Item = DelimitedItem;

// Runs the step and requires a Failure with this kind and text. ADD_FAILURE only records, so a
// step that returns normally is reported once and the handler is not entered. An exception of
// another type is not caught here and goes on to the test framework.
void expectFailure(const std::function<void()>& step, FailureKind kind, const char* text) {
    try {
        step();
        ADD_FAILURE() << "no Failure raised";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), kind);
        EXPECT_EQ(f.text(), text);
    }
}

TEST(DelimitedWrite, QuotedTextsAndNumbersInFileForm) {
    std::vector<Item> items = {
        Item::ofText("Fund, A"),      Item::ofCurrency(money(1234.5)),
        Item::ofInteger(-12),         Item::ofSingle(0.25f),
        Item::ofDouble(-0.5),         Item::ofText(""),
        Item::ofSingle(1e20f),        Item::ofDouble(1.5e-20),
        Item::ofCurrency(Currency()),
    };
    // Texts are quoted even when empty, and numbers are not. A zero before the point is dropped,
    // as in .25 and -.5. The exponent letter tells the kinds apart: E for a single, D for a
    // double.
    EXPECT_EQ(writeDelimitedLine(items), "\"Fund, A\",1234.5,-12,.25,-.5,\"\",1E+20,1.5D-20,0\r\n");
    // No items still make a line, consisting of its line end alone.
    EXPECT_EQ(writeDelimitedLine({}), "\r\n");
}

TEST(DelimitedWrite, QuotesAndLineEndsInATextCannotSplitTheLine) {
    std::string line = writeDelimitedLine(
        {Item::ofText("say \"hi\", ok"), Item::ofText("two\r\nlines"), Item::ofInteger(3)});
    // Inner quotes turn into apostrophes, and CR and LF into one blank each, hence the two blanks.
    // The change is permanent: reading gives back the altered text, not the original.
    EXPECT_EQ(line, "\"say 'hi', ok\",\"two  lines\",3\r\n");
    DelimitedReader reader(line);
    EXPECT_EQ(reader.readText(), "say 'hi', ok");
    EXPECT_EQ(reader.readText(), "two  lines");
    EXPECT_EQ(reader.readNumber(), 3);
    EXPECT_TRUE(reader.atEnd());
}

TEST(DelimitedRoundTrip, EveryItemReadsBackAsWritten) {
    // This is 1234567890123.4567. Its raw count lies above 2^53, where a double can no longer hold
    // every integer, so the amount survives only if it is never passed through one.
    const Currency bigMoney = Currency::fromRaw(12345678901234567);
    std::string file =
        writeDelimitedLine({Item::ofText("A, B and C"), Item::ofText(""), Item::ofText("  x  "),
                            Item::ofCurrency(bigMoney), Item::ofCurrency(money(-0.5))}) +
        writeDelimitedLine({Item::ofSingle(0.25f), Item::ofSingle(-0.1f), Item::ofSingle(1e20f),
                            Item::ofSingle(3.4e38f), Item::ofDouble(1.0 / 3),
                            Item::ofDouble(-1.5e-20), Item::ofInteger(-32768)});
    // One reader runs over both lines; the line end between them separates items just as a comma
    // does. Items carry no names, so they must be read in the order they were written.
    DelimitedReader reader(file);
    EXPECT_EQ(reader.readText(), "A, B and C");
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readText(), "  x  ");
    EXPECT_EQ(reader.readCurrency(), bigMoney);
    EXPECT_EQ(reader.readCurrency(), money(-0.5));
    // Singles come back to the same float, through their 7 digits.
    EXPECT_EQ(toSingle(reader.readNumber()), 0.25f);
    EXPECT_EQ(toSingle(reader.readNumber()), -0.1f);
    EXPECT_EQ(toSingle(reader.readNumber()), 1e20f);
    EXPECT_EQ(toSingle(reader.readNumber()), 3.4e38f);
    // A third has no finite decimal form, so its written digits are compared within a tolerance.
    EXPECT_NEAR(reader.readNumber(), 1.0 / 3, 1e-15);
    EXPECT_EQ(reader.readNumber(), -1.5e-20);
    EXPECT_EQ(reader.readNumber(), -32768);
    EXPECT_TRUE(reader.atEnd());
    expectFailure([&] { reader.readText(); }, FailureKind::FileIO, "Input past end of file");
}

TEST(DelimitedRead, ItemsAcrossCommasAndLineEnds) {
    // Blanks before items skipped; text after a closing quote skipped; unquoted items lose
    // their trailing blanks; CR LF and bare LF both end lines; empty items between commas.
    DelimitedReader reader("  \"ab\" junk, 12 ,  x y  \n\"q\",,\r\n7,\r\nlast");
    // A comma promises another item even when the line ends right after it. So the line with q
    // yields q and two empty texts, and the one with 7 yields 7 and one empty text.
    const char* expected[] = {"ab", "12", "x y", "q", "", "", "7", "", "last"};
    for (const char* text : expected) EXPECT_EQ(reader.readText(), text);
    EXPECT_TRUE(reader.atEnd());
    expectFailure([&] { reader.readText(); }, FailureKind::FileIO, "Input past end of file");
}

// Unlike the empty place after a comma, a blank line is no item. Once 2 is read, atEnd is already
// true although line ends remain.
TEST(DelimitedRead, BlankLinesBetweenItemsArePassedOver) {
    DelimitedReader reader("1\r\n\r\n   \n2\r\n\r\n");
    EXPECT_EQ(reader.readNumber(), 1);
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readNumber(), 2);
    EXPECT_TRUE(reader.atEnd());
    expectFailure([&] { reader.readNumber(); }, FailureKind::FileIO, "Input past end of file");
}

// The comma stays in the text, since only the line end stops an unclosed quote.
TEST(DelimitedRead, UnclosedQuoteEndsAtTheLineEnd) {
    DelimitedReader reader("\"open, text\r\nnext");
    EXPECT_EQ(reader.readText(), "open, text");
    EXPECT_EQ(reader.readText(), "next");
}

TEST(DelimitedRead, ReadLineTakesTheRestOfTheLineWhole) {
    DelimitedReader reader("3,\"a\",rest, with \"commas\"  \r\nwhole, line\nx");
    EXPECT_EQ(reader.readNumber(), 3);
    EXPECT_EQ(reader.readText(), "a");
    // Reading "a" also used up the comma after it, so the line starts at "rest". Unlike readText,
    // readLine keeps commas, quotes and trailing blanks.
    EXPECT_EQ(reader.readLine(), "rest, with \"commas\"  ");
    EXPECT_EQ(reader.readLine(), "whole, line");
    EXPECT_EQ(reader.readLine(), "x");
    expectFailure([&] { reader.readLine(); }, FailureKind::FileIO, "Input past end of file");

    DelimitedReader empty("");
    EXPECT_TRUE(empty.atEnd());
    expectFailure([&] { empty.readLine(); }, FailureKind::FileIO, "Input past end of file");
}

TEST(DelimitedRead, NumberItemsFollowTheReadingRules) {
    // An empty item reads as 0, and quotes around a number do not matter. Reading takes the
    // longest number at the start and drops the remainder: 1.2.3 gives 1.2 and 9abc gives 9. The
    // last item exceeds the largest double, about 1.8e308.
    DelimitedReader reader("  12.5,-.5,.25,,\"7\",+4,1.2.3,9abc,\" -3\",1e400\r\n");
    EXPECT_EQ(reader.readNumber(), 12.5);
    EXPECT_EQ(reader.readNumber(), -0.5);
    EXPECT_EQ(reader.readNumber(), 0.25);
    EXPECT_EQ(reader.readNumber(), 0);
    EXPECT_EQ(reader.readNumber(), 7);
    EXPECT_EQ(reader.readNumber(), 4);
    EXPECT_EQ(reader.readNumber(), 1.2);
    EXPECT_EQ(reader.readNumber(), 9);
    EXPECT_EQ(reader.readNumber(), -3);
    try {
        reader.readNumber();
        ADD_FAILURE() << "1e400 read without a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Overflow);
    }
}

TEST(DelimitedRead, TextWhereANumberBelongsIsTypeMismatch) {
    // None of these starts with a number, not even the bare exponent, so there is nothing to take
    // as 9 is taken from 9abc.
    for (const char* content : {"abc,1", "\"Fund\",1", "$5,1", " x", "\"  e5\""}) {
        DelimitedReader numbers(content);
        expectFailure([&] { numbers.readNumber(); }, FailureKind::TypeMismatch, "Type mismatch");
        // A second reader on the same content, so the check does not depend on where a failed read
        // leaves the first one.
        DelimitedReader currencies(content);
        expectFailure([&] { currencies.readCurrency(); }, FailureKind::TypeMismatch,
                      "Type mismatch");
    }
}

TEST(DelimitedRead, CurrencyItemsAreReadExactly) {
    // The second amount is -1.5 ten-thousandths, a tie that goes to the even -2. The last is one
    // ten-thousandth above the largest amount, 922337203685477.5807, a difference too small for a
    // double to show at that size.
    DelimitedReader reader("1234567890123.4567,-0.00015,,922337203685477.5808\r\n");
    EXPECT_EQ(reader.readCurrency().raw(), 12345678901234567);
    EXPECT_EQ(reader.readCurrency().raw(), -2);
    EXPECT_EQ(reader.readCurrency().raw(), 0);
    try {
        reader.readCurrency();
        ADD_FAILURE() << "an out-of-range amount read without a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::Overflow);
    }
}

}  // namespace
