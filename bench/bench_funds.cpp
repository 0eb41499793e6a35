// Timing of the fund store's sorts, of a full fund file load and save, and of the record
// display window over a full store.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/forms.h"
#include "bench/bench_files.h"
#include "funds/fundfile.h"
#include "funds/fundreturn.h"
#include "funds/fundsort.h"
#include "funds/vmenu2.h"
#include "funds/vmodule.h"
#include "shell/settings.h"
#include "shell/table.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace {

// 30 funds in reverse name order and 1000 records on random dates, into an empty store.
void fillRecords(FundStore& s) {
    std::mt19937 random(1994);
    for (int k = 1; k <= kMaxFunds; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Fund %02d", kMaxFunds + 1 - k);
        s.addFund(name);
    }
    for (int r = 1; r <= kMaxRecords; ++r) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + static_cast<int>(random() % 12),
                      1 + static_cast<int>(random() % 28), 1980 + static_cast<int>(random() % 20));
        const int fund = 1 + static_cast<int>(random() % kMaxFunds);
        const double price = 1 + static_cast<double>(random() % 100000) / 1000;
        s.putRecord(r, makeRecord(fund, {"B", date, money(price), money(100), money(9.95), {}}));
    }
    s.RecCount = kMaxRecords;
}

FundSession fullSession() {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    FundSession session;
    fillRecords(session.store);
    return session;
}

void BM_RecordSort1000RandomDates(benchmark::State& st) {
    const FundStore full = fullSession().store;
    FundStore store = full;
    for (auto _ : st) {
        st.PauseTiming();
        store = full;
        st.ResumeTiming();
        if (RecordSort(store) != SortResult::Sorted) st.SkipWithError("a date did not convert");
    }
}
BENCHMARK(BM_RecordSort1000RandomDates)->Unit(benchmark::kMillisecond);

void BM_FundSort30FundsOver1000Records(benchmark::State& st) {
    const FundStore full = fullSession().store;
    FundStore store = full;
    for (auto _ : st) {
        st.PauseTiming();
        store = full;
        st.ResumeTiming();
        FundSort(store);
    }
}
BENCHMARK(BM_FundSort30FundsOver1000Records)->Unit(benchmark::kMicrosecond);

// The current value report's annual returns over the full store: every fund's and all
// funds', each fund worth its book cost grown by a tenth.
void BM_AnnualReturns1000RecordsOver30Funds(benchmark::State& st) {
    FundSession session = fullSession();
    const FundStore& s = session.store;
    Table<Currency>& totals = session.FundTotals;
    for (int r = 1; r <= s.RecCount; ++r) {
        const int f = static_cast<int>(s.NumTable(r, ColFundNo).toDouble());
        totals(f, TotCurTotal) += s.NumTable(r, ColBookValue) * Currency::fromDouble(1.1);
    }
    for (int f = 1; f <= s.ItemCount; ++f)
        totals(kAllFundsRow, TotCurTotal) += totals(f, TotCurTotal);
    const long valued = tk::dateValue("12/20/2026");
    int shown = 0;
    for (auto _ : st) {
        const FundReturns returns = ComputeFundReturns(s, totals, valued);
        shown = 0;
        for (const AnnualRate& annual : returns) shown += annual.rate.has_value();
        benchmark::DoNotOptimize(returns);
    }
    if (shown != kMaxFunds + 1) st.SkipWithError("a fund has no return");
}
BENCHMARK(BM_AnnualReturns1000RecordsOver30Funds)->Unit(benchmark::kMicrosecond);

// The bench file in its folder, as the chooser names it.
FileChoice benchFile() {
    const std::filesystem::path path = benchFilePath("bench_funds.TVS");
    return {path.parent_path().string() + "/", path.filename().string()};
}

void BM_Save1000Records(benchmark::State& st) {
    FundSession session = fullSession();
    for (auto _ : st)
        if (!writeStoreToFile(session, benchFile())) st.SkipWithError("save failed");
}
BENCHMARK(BM_Save1000Records)->Unit(benchmark::kMillisecond);

void BM_Load1000Records(benchmark::State& st) {
    FundSession session = fullSession();
    if (!writeStoreToFile(session, benchFile())) st.SkipWithError("save failed");
    for (auto _ : st)
        if (readStoreFromFile(session, benchFile()) == LoadResult::Failed)
            st.SkipWithError("load failed");
    std::filesystem::remove(benchFile().path());
}
BENCHMARK(BM_Load1000Records)->Unit(benchmark::kMillisecond);

// The real program at the fund menu with the full store in it (the menu's Load creates an
// empty store, so the records go in after it), or null when the menu did not open.
std::unique_ptr<tk::Session> fundMenuOverFullStore(benchmark::State& st) {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    resetState();
    auto s = std::make_unique<tk::Session>(registerAllForms, "Menu");
    s->click("Manager");
    if (!s->app().isLoaded("FundMenu")) {
        st.SkipWithError("the fund menu did not open");
        return nullptr;
    }
    fillRecords(dynamic_cast<FundMenu&>(s->app().form("FundMenu")).session().store);
    return s;
}

// Display, All Records: the window's first page of 50 records drawn, then Exit to Menu.
void BM_DisplayFirstPageOf1000Records(benchmark::State& st) {
    auto s = fundMenuOverFullStore(st);
    if (!s) return;
    for (auto _ : st) {
        s->queueClick("FunChose", "AllRec");
        s->click("Display");
        if (!s->app().isLoaded("Table")) {
            st.SkipWithError("the record display did not open");
            return;
        }
        s->app().refresh();
        st.PauseTiming();
        s->click("ExitBut");
        st.ResumeTiming();
    }
}
BENCHMARK(BM_DisplayFirstPageOf1000Records)->Unit(benchmark::kMicrosecond);

// Display, All Records, then Next Page through the 20 pages of 50 to the totals.
void BM_PageThrough1000Records(benchmark::State& st) {
    auto s = fundMenuOverFullStore(st);
    if (!s) return;
    int pages = 0;
    for (auto _ : st) {
        s->queueClick("FunChose", "AllRec");
        s->click("Display");
        pages = 1;
        for (; s->app().form("Table").control("Continue").visible; ++pages) s->click("Continue");
        s->app().refresh();
        st.PauseTiming();
        s->click("ExitBut");
        st.ResumeTiming();
    }
    // 20 pages of records, then the page of totals alone.
    if (pages != kMaxRecords / 50 + 1) st.SkipWithError("not 20 pages of 50 records");
    st.counters["pages"] = pages;
}
BENCHMARK(BM_PageThrough1000Records)->Unit(benchmark::kMillisecond);

}  // namespace
