// Costs a person feels on the real screens: start-up to the first menu frame, one keystroke in
// a calculator field with its redraw, each calculator's Calculate at its largest table, and the
// net worth file's load and save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/forms.h"
#include "bench/bench_files.h"
#include "bench/reference_table.h"
#include "networth/netfile.h"
#include "shell/calcframe.h"
#include "toolkit/session.h"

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

// What a Calculate benchmark types, and what it checks or resets around each Calculate.
struct CalculateCase {
    const char* button;
    const char* typed;
    // The screen's rows must read as the reference table's: both do the same work.
    bool rowsAsReference = false;
    // Each Calculate adds one line to the comparison list; the screen is opened again and the
    // fields typed again before each one (outside the time taken), so every run measures the
    // first comparison rather than a list grown by the run before it.
    bool freshComparisonList = false;
};

double seconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

// Calculate (Alt+C) after typing the fields (Enter moves to the next) for the largest table.
// The reference table runs right after each Calculate, so both see the same load on the
// machine; "x_reference" is the Calculate's time over the reference's.
void BM_Calculate(benchmark::State& st, CalculateCase c) {
    using Clock = std::chrono::steady_clock;
    auto s = openFromMenu(st, c.button);
    if (!s) return;
    ReferenceTable reference{};
    double calculating = 0;
    double referencing = 0;
    try {
        s->type(c.typed);
        bool first = true;
        for (auto _ : st) {
            if (c.freshComparisonList && !first) {
                s->click("ExitButton");
                s->click(c.button);
                s->type(c.typed);
            }
            first = false;
            const auto began = Clock::now();
            s->app().dispatch(keyEvent('c', true));
            const auto calculated = Clock::now();
            benchmark::DoNotOptimize(WorkReferenceTable(reference));
            const auto referenced = Clock::now();
            st.SetIterationTime(seconds(calculated - began));
            calculating += seconds(calculated - began);
            referencing += seconds(referenced - calculated);
            if (s->app().topForm()->modal_) throw tk::ScriptExhausted(s->lastMessage().text);
        }
    } catch (const tk::ScriptExhausted& asked) {
        st.SkipWithError((std::string("Calculate did not run: ") + asked.what()).c_str());
        return;
    }
    if (c.rowsAsReference) {
        const std::string& rows = s->app().topForm()->control("TxtBox").text();
        const std::string_view expected(reference.text, static_cast<std::size_t>(reference.length));
        if (std::string_view(rows).substr(0, expected.size()) != expected) {
            st.SkipWithError("the reference table's rows differ from the screen's");
            return;
        }
    }
    st.counters["rows"] = dynamic_cast<const CalcFrame&>(*s->app().topForm()).model().ItemCount;
    st.counters["reference_us"] = referencing * 1e6 / static_cast<double>(st.iterations());
    st.counters["x_reference"] = calculating / referencing;
}

void calculateCase(const char* name, CalculateCase c) {
    benchmark::RegisterBenchmark((std::string("BM_Calculate/") + name).c_str(), BM_Calculate, c)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

// Registered in this order so the listing stays as it was.
[[maybe_unused]] const int kCalculateCases = [] {
    calculateCase(
        "Compound100Years",
        {.button = "Compound", .typed = "10000\r50000\r100\r", .freshComparisonList = true});
    calculateCase("CapitalRequired100Years", {.button = "HowMuch", .typed = "\r\r100\r"});
    calculateCase(
        "Savings100Years",
        {.button = "Savings", .typed = "1000\r1000\r8\r100\r3\r", .rowsAsReference = true});
    calculateCase(
        "SavingComparison100Years",
        {.button = "SavingComp", .typed = "1000\r1000\r8\r100\r3\r", .freshComparisonList = true});
    calculateCase("Retirement100Years", {.button = "Retirement", .typed = "500000\r8\r5\r100\r"});
    calculateCase("Mortgage40Years", {.button = "Canadian", .typed = "100000\r8\r40\r"});
    calculateCase("Loan480Months", {.button = "LoanPmt", .typed = "10000\r8\r480\r"});
    // With an extra each month (Tab from the period to its field): each table ends early and
    // is worked once more without the extra for the interest saved. The loan's extra pays it
    // off in its first twelve months, so Calculate also works all 480 plain months.
    calculateCase("Mortgage40YearsExtra",
                  {.button = "Canadian", .typed = "100000\r8\r40\r\t200\r"});
    calculateCase("Loan480MonthsExtra", {.button = "LoanPmt", .typed = "10000\r8\r480\r\t1000\r"});
    return 0;
}();

// The bench folder ends in "/", as the file chooser gives a directory.
FileChoice netFile() {
    return {benchFilePath(""), "bench_net.TVN"};
}

// Thirty rows on each side, as full as a statement gets.
NetStatement fullStatement() {
    NetStatement statement;
    for (int row = 1; row <= kNetRows; ++row) {
        statement.NetLines(row, ColAssetName) = "Asset number " + std::to_string(row);
        statement.NetLines(row, ColAssetValue) = std::to_string(1000 * row) + ".50";
        statement.NetLines(row, ColLiabName) = "Liability number " + std::to_string(row);
        statement.NetLines(row, ColLiabValue) = std::to_string(250 * row) + ".25";
    }
    statement.AssetCount = statement.LiabCount = kNetRows;
    return statement;
}

void BM_SaveNetWorthFile(benchmark::State& st) {
    NetStatement statement = fullStatement();
    const FileChoice file = netFile();
    for (auto _ : st)
        if (!SaveNetFile(statement, file)) st.SkipWithError("save failed");
}
BENCHMARK(BM_SaveNetWorthFile)->Unit(benchmark::kMicrosecond);

void BM_LoadNetWorthFile(benchmark::State& st) {
    NetStatement statement = fullStatement();
    const FileChoice file = netFile();
    if (!SaveNetFile(statement, file)) st.SkipWithError("save failed");
    for (auto _ : st)
        if (!LoadNetFile(statement, file)) st.SkipWithError("load failed");
    std::filesystem::remove(file.path());
}
BENCHMARK(BM_LoadNetWorthFile)->Unit(benchmark::kMicrosecond);

}  // namespace
