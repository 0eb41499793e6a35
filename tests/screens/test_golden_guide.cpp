// Golden screens of the guide reader with each guide: its contents, an entry chosen, and the
// word search prompt.
#include "screens/golden_fixture.h"

namespace goldentest {
namespace {

using golden::keyPress;

const ScreenCase kCases[] = {
    {"guide_investing_contents",
     [](GoldenSession& g) {
         g.s().alt('g');
         return g.screen();
     }},
    {"guide_programs_contents",
     [](GoldenSession& g) {
         g.s().alt('h');
         return g.screen();
     }},
    {"guide_investing_second_entry",
     [](GoldenSession& g) {
         g.s().alt('g');
         g.s().key(tk::KeyDown);
         g.s().enter();
         return g.screen();
     }},
    {"guide_programs_second_entry",
     [](GoldenSession& g) {
         g.s().alt('h');
         g.s().key(tk::KeyDown);
         g.s().enter();
         return g.screen();
     }},
    {"text_entry_word_search",
     [](GoldenSession& g) {
         g.s().alt('h');
         return g.prompt("NamInput", [&] { g.s().alt('w'); }, {keyPress('c', true)});
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(GoldenGuide, GoldenScreen, ::testing::ValuesIn(kCases), caseName);

}  // namespace goldentest
