// Costs a person feels on the real screens: start-up to the first menu frame, one keystroke in
// a calculator field with its redraw, each calculator's Calculate at its largest table, and the
// net worth file's load and save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/forms.h"
#include "networth/netfile.h"
#include "shell/shared_state.h"
#include "shell/toolkit/session.h"

namespace {

tk::InputEvent keyEvent(int key, bool alt = false) {
    tk::InputEvent ev;
    ev.type = tk::EventType::Key;
    ev.key = key;
    ev.alt = alt;
    return ev;
}

void BM_StartToFirstMenuFrame(benchmark::State& st) {
    for (auto _ : st) {
        tk::Session s(registerAllForms, "Menu");
        benchmark::DoNotOptimize(s.terminal().shown.at(1, 1));
    }
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMicrosecond);

// The session with the calculator of a menu button open, or null when that screen is not there.
std::unique_ptr<tk::Session> openFromMenu(benchmark::State& st, const char* button) {
    auto s = std::make_unique<tk::Session>(registerAllForms, "Menu");
    s->click(button);
    if (s->app().topForm() && s->app().topForm()->name() != "Menu") return s;
    st.SkipWithError("the menu button opened no screen");
    return nullptr;
}

void BM_KeystrokeInCalculatorField(benchmark::State& st) {
    auto s = openFromMenu(st, "HowMuch");
    if (!s) return;
    tk::Control* field = s->app().focused();
    if (!field || field->kind() == tk::ControlKind::Button) {
        st.SkipWithError("no field has the focus");
        return;
    }
    s->type("1");  // the first key of a field empties it; the rest edit
    bool typing = true;
    for (auto _ : st) {
        // A digit, then Backspace, so the field keeps its length.
        s->app().dispatch(keyEvent(typing ? int{'5'} : int{tk::KeyBackspace}));
        typing = !typing;
        s->app().refresh();
    }
}
BENCHMARK(BM_KeystrokeInCalculatorField)->Unit(benchmark::kMicrosecond);

// Calculate (Alt+C) after typing the fields (Enter moves to the next) for the largest table.
void BM_Calculate(benchmark::State& st, const char* button, const char* typed) {
    auto s = openFromMenu(st, button);
    if (!s) return;
    try {
        s->type(typed);
        for (auto _ : st) {
            s->app().dispatch(keyEvent('c', true));
            if (s->app().topForm()->modal_) throw tk::ScriptExhausted(s->lastMessage().text);
        }
    } catch (const tk::ScriptExhausted& asked) {
        st.SkipWithError((std::string("Calculate did not run: ") + asked.what()).c_str());
        return;
    }
    st.counters["rows"] = state().ItemCount;
}
BENCHMARK_CAPTURE(BM_Calculate, Compound100Years, "Compound", "10000\r50000\r100\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, CapitalRequired100Years, "HowMuch", "\r\r100\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Savings100Years, "Savings", "1000\r1000\r8\r100\r3\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, SavingComparison100Years, "SavingComp", "1000\r1000\r8\r100\r3\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Retirement100Years, "Retirement", "500000\r8\r5\r100\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Mortgage40Years, "Canadian", "100000\r8\r40\r")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Calculate, Loan480Months, "LoanPmt", "10000\r8\r480\r")
    ->Unit(benchmark::kMicrosecond);

std::string netFile() {
    return (std::filesystem::temp_directory_path() / "bench_net.TVN").string();
}

// Thirty rows on each side, as full as a statement gets.
void fillNetLines() {
    resetState();
    SharedState& s = state();
    s.NetLines.redim(kNetTotalsRow, ColLiabValue);
    for (int row = 1; row <= kNetRows; ++row) {
        s.NetLines(row, ColAssetName) = "Asset number " + std::to_string(row);
        s.NetLines(row, ColAssetValue) = std::to_string(1000 * row) + ".50";
        s.NetLines(row, ColLiabName) = "Liability number " + std::to_string(row);
        s.NetLines(row, ColLiabValue) = std::to_string(250 * row) + ".25";
    }
    s.AssetCount = s.LiabCount = kNetRows;
}

void BM_SaveNetWorthFile(benchmark::State& st) {
    fillNetLines();
    for (auto _ : st)
        if (!SaveNetFile(netFile(), "bench_net.TVN")) st.SkipWithError("save failed");
}
BENCHMARK(BM_SaveNetWorthFile)->Unit(benchmark::kMicrosecond);

void BM_LoadNetWorthFile(benchmark::State& st) {
    fillNetLines();
    if (!SaveNetFile(netFile(), "bench_net.TVN")) st.SkipWithError("save failed");
    for (auto _ : st)
        if (!LoadNetFile(netFile(), "bench_net.TVN")) st.SkipWithError("load failed");
    std::filesystem::remove(netFile());
}
BENCHMARK(BM_LoadNetWorthFile)->Unit(benchmark::kMicrosecond);

}  // namespace
