// Timing of the fund store's sorts and of a full fund file load and save.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "funds/fundfile.h"
#include "funds/fundsort.h"
#include "funds/vmodule.h"
#include "shell/shared_state.h"
#include "shell/toolkit/dates.h"

namespace {

// A full store: 30 funds in reverse name order and 1000 records on random dates.
void fillFullStore() {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    resetState();
    CreateFundStore();
    SharedState& s = state();
    std::mt19937 random(1994);
    for (int k = 1; k <= kMaxFunds; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Fund %02d", kMaxFunds + 1 - k);
        s.FundNames(k, ColFundName) = name;
        s.FundNames(k, ColFundNumText) = fundNumText(k);
    }
    for (int r = 1; r <= kMaxRecords; ++r) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + static_cast<int>(random() % 12),
                      1 + static_cast<int>(random() % 28), 1980 + static_cast<int>(random() % 20));
        const int fund = 1 + static_cast<int>(random() % kMaxFunds);
        const double price = 1 + static_cast<double>(random() % 100000) / 1000;
        putRecord(r, makeRecord(fund, {"B", date, money(price), money(100), money(9.95), {}}));
    }
    s.RecCount = kMaxRecords;
    s.ItemCount = kMaxFunds;
}

void BM_RecordSort1000RandomDates(benchmark::State& st) {
    fillFullStore();
    const Table<Currency> numbers = state().NumTable;
    const Table<std::string> texts = state().RecText;
    for (auto _ : st) {
        st.PauseTiming();
        state().NumTable = numbers;
        state().RecText = texts;
        st.ResumeTiming();
        if (RecordSort() != SortResult::Sorted) st.SkipWithError("a date did not convert");
    }
}
BENCHMARK(BM_RecordSort1000RandomDates)->Unit(benchmark::kMillisecond);

void BM_FundSort30FundsOver1000Records(benchmark::State& st) {
    fillFullStore();
    const Table<Currency> numbers = state().NumTable;
    const Table<std::string> names = state().FundNames;
    for (auto _ : st) {
        st.PauseTiming();
        state().NumTable = numbers;
        state().FundNames = names;
        st.ResumeTiming();
        FundSort();
    }
}
BENCHMARK(BM_FundSort30FundsOver1000Records)->Unit(benchmark::kMicrosecond);

std::string benchFile() {
    return (std::filesystem::temp_directory_path() / "bench_funds.TVS").string();
}

void BM_Save1000Records(benchmark::State& st) {
    fillFullStore();
    for (auto _ : st)
        if (!saveFundStore(benchFile(), "bench_funds.TVS")) st.SkipWithError("save failed");
}
BENCHMARK(BM_Save1000Records)->Unit(benchmark::kMillisecond);

void BM_Load1000Records(benchmark::State& st) {
    fillFullStore();
    if (!saveFundStore(benchFile(), "bench_funds.TVS")) st.SkipWithError("save failed");
    for (auto _ : st)
        if (loadFundStore(benchFile(), "bench_funds.TVS") == LoadResult::Failed)
            st.SkipWithError("load failed");
    std::filesystem::remove(benchFile());
}
BENCHMARK(BM_Load1000Records)->Unit(benchmark::kMillisecond);

}  // namespace
