// Golden screens of the investment manager with the sample fund file: the fund menu, the file
// chooser, the choose-fund dialog, record entry with its questions, the record display and the
// current value report.
#include "screens/golden_fixture.h"

namespace goldentest {
namespace {

using golden::keyPress;

// The main menu's Investment Manager, then Load a File with the sample.
void loadSample(GoldenSession& g) {
    g.s().alt('i');
    g.queueFileName("DTASAMPL.TVS");
    g.s().alt('l');
}

// The current value report of the sample at a price for each of its five funds.
void currentValueReport(GoldenSession& g) {
    loadSample(g);
    g.s().alt('c');
    g.s().type("11\r12\r13\r14\r15\r");
    g.s().alt('c');
}

// Record entry with the sample's first fund picked from the fund list.
void firstFundEntry(GoldenSession& g) {
    loadSample(g);
    g.s().alt('a');
    g.s().key(tk::KeyDown);
    g.s().enter();
}

const ScreenCase kCases[] = {
    {"fund_menu",
     [](GoldenSession& g) {
         g.s().alt('i');
         return g.screen();
     }},
    {"fund_menu_sample_loaded",
     [](GoldenSession& g) {
         loadSample(g);
         return g.screen();
     }},
    {"file_chooser_fund_file",
     [](GoldenSession& g) {
         g.s().alt('i');
         return g.prompt("FileOpen", [&] { g.s().alt('l'); }, {keyPress('c', true)});
     },
     golden::Check::TextAndColours},
    {"choose_fund",
     [](GoldenSession& g) {
         loadSample(g);
         return g.prompt("FunChose", [&] { g.s().alt('d'); }, {keyPress('c', true)});
     },
     golden::Check::TextAndColours},
    {"record_display_all_records",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().queueKey('a', true);
         g.s().alt('d');
         return g.screen();
     }},
    {"record_display_first_fund",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().queueKey(tk::KeyEnter);
         g.s().alt('d');
         return g.screen();
     }},
    {"value_entry_share_price",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().queueKey(tk::KeyEnter);
         g.s().alt('d');
         return g.prompt("InCurVal", [&] { g.s().alt('c'); }, {keyPress('c', true)});
     }},
    {"current_value",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('c');
         return g.screen();
     }},
    {"current_value_report",
     [](GoldenSession& g) {
         currentValueReport(g);
         return g.screen();
     }},
    {"current_value_report_graph",
     [](GoldenSession& g) {
         currentValueReport(g);
         g.s().alt('g');
         return g.screen();
     },
     golden::Check::TextAndColours},
    // The end of the report, where the returns of all funds stand.
    {"current_value_report_end",
     [](GoldenSession& g) {
         currentValueReport(g);
         g.s().tab();
         g.s().key(tk::KeyPgDn);
         return g.screen();
     }},
    {"current_value_value_chart",
     [](GoldenSession& g) {
         currentValueReport(g);
         g.s().key(tk::KeyF5);
         return g.screen();
     },
     golden::Check::TextAndColours},
    {"record_entry_empty",
     [](GoldenSession& g) {
         g.s().alt('i');
         g.s().alt('a');
         return g.screen();
     }},
    {"record_entry_sample",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('a');
         return g.screen();
     }},
    {"record_entry_first_fund",
     [](GoldenSession& g) {
         firstFundEntry(g);
         return g.screen();
     },
     golden::Check::TextAndColours},
    {"text_entry_new_fund",
     [](GoldenSession& g) {
         loadSample(g);
         g.s().alt('a');
         return g.prompt("NamInput", [&] { g.s().alt('f'); }, {keyPress('c', true)});
     }},
    // Kind 1: OK and Cancel.
    {"message_ok_cancel_delete",
     [](GoldenSession& g) {
         firstFundEntry(g);
         return g.prompt("MsgBox", [&] { g.s().alt('d'); }, {keyPress('c')});
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(GoldenFunds, GoldenScreen, ::testing::ValuesIn(kCases), caseName);

}  // namespace goldentest
