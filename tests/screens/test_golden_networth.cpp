// Golden screens of the net worth statement, empty and with the sample file, and its entry
// grids.
#include "screens/golden_fixture.h"

namespace goldentest {
namespace {

using golden::keyPress;

// Starts from the main menu, so a case calls it first and adds only the keys that follow the load.
void loadSample(GoldenSession& g) {
    g.s().alt('n');
    // Queued before Alt+L because the chooser takes its input while that key press is still being
    // handled; keys sent afterwards would come too late to answer it.
    g.queueFileName("NETSAMPL.TVN");
    g.s().alt('l');
}

// No entry sets a check, so each is compared as golden::Check::Text, without colours.
const ScreenCase kCases[] = {
    {"net_worth_empty",
     [](GoldenSession& g) {
         g.s().alt('n');
         return g.screen();
     }},
    {"net_worth_sample",
     [](GoldenSession& g) {
         loadSample(g);
         return g.screen();
     }},
    {"file_chooser_net_worth_file",
     [](GoldenSession& g) {
         g.s().alt('n');
         // The answer replaces prompt's default Esc and is used only after the screen is taken.
         return g.prompt("FileOpen", [&] { g.s().alt('l'); }, {keyPress('c', true)});
     }},
    {"net_worth_assets_grid",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('a');
         return g.screen();
     }},
    {"net_worth_liabilities_grid",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('b');
         return g.screen();
     }},
    {"net_worth_assets_grid_help",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('a');
         g.s().alt('h');
         return g.screen();
     }},
    {"value_entry_line_number",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('a');
         return g.prompt("InCurVal", [&] { g.s().alt('i'); }, {keyPress('c', true)});
     }},
};

}  // namespace

// caseName makes each entry's name the test's suffix, which must match its golden file:
// net_worth_empty belongs to net_worth_empty.txt.
INSTANTIATE_TEST_SUITE_P(GoldenNetWorth, GoldenScreen, ::testing::ValuesIn(kCases), caseName);

}  // namespace goldentest
