// Golden screens of the main menu, its About box, the lines-per-page prompt and each kind of
// message box.
#include "screens/golden_fixture.h"

namespace goldentest {

TEST_P(GoldenScreen, Matches) {
    const ScreenCase& c = GetParam();
    EXPECT_TRUE(golden::matchesGolden(c.reach(*this), c.name, c.check));
}

namespace {

using golden::Check;
using golden::keyPress;

const ScreenCase kCases[] = {
    {"main_menu", [](GoldenSession& g) { return g.screen(); }, Check::TextAndColours},
    {"main_menu_about",
     [](GoldenSession& g) { return g.prompt("MsgBox", [&] { g.s().alt('b'); }); },
     Check::TextAndColours},
    {"value_entry_printer_lines",
     [](GoldenSession& g) {
         return g.prompt("InCurVal", [&] { g.s().alt('l'); }, {keyPress('c', true)});
     }},
    // Kind 4: the print question of a calculator, with its table worked out.
    {"message_yes_no_print",
     [](GoldenSession& g) {
         g.s().alt('c');
         g.s().alt('c');
         return g.prompt("MsgBox", [&] { g.s().alt('p'); }, {keyPress('n')});
     }},
    // Kind 64: the printer fails once the question is answered.
    {"message_information_printer",
     [](GoldenSession& g) {
         g.s().alt('c');
         g.s().alt('c');
         g.s().printer().failing = true;
         g.s().queueKey('y');
         return g.prompt("MsgBox", [&] { g.s().alt('p'); }, {keyPress(tk::KeyEnter)});
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(GoldenShell, GoldenScreen, ::testing::ValuesIn(kCases), caseName);

}  // namespace goldentest
