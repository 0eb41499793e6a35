// Golden screens of every calculator, opened from its menu button: after its load, after
// Calculate with the values it loads, with its help shown, and its graph.
#include <string>
#include <tuple>
#include <vector>

#include "screens/golden_fixture.h"

namespace goldentest {
namespace {

using golden::keyPress;

struct Calculator {
    const char* name;
    char menuKey;       // the hot letter of its main menu button
    bool graph;         // whether it offers a graph
    const char* typed;  // keys typed before Calculate, where it loads no values to work on
    // The colours of its table are checked too: one calculator stands for all, as they are
    // drawn by one frame; and the two whose screens set their buttons' text colour.
    golden::Check calculated = golden::Check::Text;
};

const Calculator kCalculators[] = {
    {"savings_growth", 's', true, ""},
    {"savings_comparisons", 'v', true, ""},
    {"retirement_income", 'r', true, "", golden::Check::TextAndColours},
    {"capital_required", 'c', true, "", golden::Check::TextAndColours},
    {"compound_growth", 'f', false, "1000\r2000\r5\r"},  // the first example of its help
    {"loan_payment", 'p', true, ""},
    {"mortgage_table", 'm', true, "", golden::Check::TextAndColours},
};

// Every calculator has "&Calculate", "&Help" and "&Graph" buttons.
std::vector<ScreenCase> calculatorCases() {
    std::vector<ScreenCase> cases;
    for (const Calculator& c : kCalculators) {
        const std::string name = c.name;
        const char menuKey = c.menuKey;
        const std::string typed = c.typed;
        cases.push_back({name + "_loaded", [=](GoldenSession& g) {
                             g.s().alt(menuKey);
                             return g.screen();
                         }});
        cases.push_back({name + "_calculated",
                         [=](GoldenSession& g) {
                             g.s().alt(menuKey);
                             g.s().type(typed);
                             g.s().alt('c');
                             return g.screen();
                         },
                         c.calculated});
        cases.push_back({name + "_help", [=](GoldenSession& g) {
                             g.s().alt(menuKey);
                             g.s().alt('h');
                             return g.screen();
                         }});
        if (c.graph)
            cases.push_back({name + "_graph", [=](GoldenSession& g) {
                                 g.s().alt(menuKey);
                                 g.s().type(typed);
                                 g.s().alt('c');
                                 g.s().alt('g');
                                 return g.screen();
                             }});
    }
    // The loan and mortgage tables paid off sooner by an extra each month, typed in the field
    // that Tab reaches from the period; Enter there moves to Calculate.
    for (const auto& [name, menuKey, typed] :
         {std::tuple{"loan_payment_extra", 'p', "\r\r\r\t2000\r"},
          std::tuple{"mortgage_table_extra", 'm', "\r\r\r\t5000\r"}}) {
        cases.push_back({name,
                         [menuKey, typed](GoldenSession& g) {
                             g.s().alt(menuKey);
                             g.s().type(typed);
                             g.s().key(tk::KeyEnter);
                             return g.screen();
                         },
                         golden::Check::TextAndColours});
    }
    // What the calculators refuse, and the worksheet that the savings planner opens.
    cases.push_back({"compound_growth_refused", [](GoldenSession& g) {
                         g.s().alt('f');
                         return g.prompt("MsgBox", [&] { g.s().alt('c'); });
                     }});
    cases.push_back({"one_year_worksheet", [](GoldenSession& g) {
                         g.s().alt('s');
                         return g.prompt("Calcyear", [&] { g.s().alt('y'); },
                                         {keyPress('x', true)});
                     }});
    cases.push_back({"one_year_worksheet_calculated", [](GoldenSession& g) {
                         g.s().alt('s');
                         g.s().queueKeys("100\r6\r");
                         g.s().queueKey('c', true);
                         return g.prompt("Calcyear", [&] { g.s().alt('y'); },
                                         {keyPress('x', true)});
                     }});
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(GoldenCalculators, GoldenScreen, ::testing::ValuesIn(calculatorCases()),
                         caseName);

}  // namespace goldentest
