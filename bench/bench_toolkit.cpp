// Drawing cost of a full-screen form and of one keystroke into a text box.
#include <benchmark/benchmark.h>

#include "toolkit/session.h"

namespace {

// Twenty controls of the kinds a calculator screen uses, the result box full of text.
class BenchForm : public tk::Form {
  public:
    BenchForm() : Form("Bench", "Benchmark", 0, 0, 25, 80) {
        for (int i = 0; i < 3; ++i) {
            addLabel("Label", i, 0, 1, 31, " A label of some length", i);
            tk::Control& combo = addComboBox("Combo", i, 31, 18, "  $100,000.00", i);
            for (const char* item : {"100000", "200000", "300000"}) combo.addItem(item);
        }
        addLabel("Name", 0, 50, 1, 27, " Optional: Investment Name");
        addTextBox("Field", 1, 50, 1, 27, "typed text");
        addTextBox("Header", 3, 0, 2, 78, " Year   Annual\r\n   #   Investment", true);
        std::string table;
        for (int i = 1; i <= 60; ++i)
            table +=
                "  " + std::to_string(i) + "          1,234.56           98.76     12,345.67\r\n";
        addTextBox("Result", 5, 0, 17, 78, table, true);
        for (int i = 0; i < 5; ++i) addButton("Cmd", 22, 2 + i * 15, 1, 12, "&Command", i);
        addFrame("Frame", 12, 60, 5, 17, "Options");
        addOptionButton("Opt", 13, 61, 14, "&First", "Frame", 0);
        addOptionButton("Opt", 14, 61, 14, "&Second", "Frame", 1);
        addListBox("List", 15, 61, 1, 14).addItem("item");
    }
};

void registerBench(tk::App& app) {
    app.registerForm("Bench", [] { return std::make_unique<BenchForm>(); });
}

void BM_DrawFullScreenForm(benchmark::State& state) {
    tk::Session s(registerBench, "Bench");
    for (auto _ : state) {
        s.app().refresh();
        benchmark::DoNotOptimize(s.terminal().shown.at(12, 40));
    }
}
BENCHMARK(BM_DrawFullScreenForm);

void BM_KeystrokeIntoTextBox(benchmark::State& state) {
    tk::Session s(registerBench, "Bench");
    s.control("Field").setFocus();
    tk::InputEvent ev;
    ev.type = tk::EventType::Key;
    bool typing = true;
    for (auto _ : state) {
        // Alternately types a character and takes it back, so the text keeps its length.
        ev.key = typing ? int{'x'} : int{tk::KeyBackspace};
        typing = !typing;
        s.app().dispatch(ev);
        s.app().refresh();
    }
}
BENCHMARK(BM_KeystrokeIntoTextBox);

}  // namespace
