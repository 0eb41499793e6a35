// Timing of the record display's CSV export over a full store, of importing its 1000 rows
// into an empty store (checked, added and sorted), and of the longest loan table's export,
// which works the whole loan out again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "calculators/calcexport.h"
#include "funds/fundexport.h"
#include "funds/fundimport.h"
#include "funds/vmodule.h"
#include "toolkit/dates.h"

namespace {

// 30 funds, one with a name that needs quotes, and 1000 records of every type on random dates.
FundStore fullStore() {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    FundStore s;
    std::mt19937 random(2026);
    for (int k = 1; k <= kMaxFunds; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, k == 7 ? "Fund %02d, \x82quity" : "Fund %02d", k);
        s.addFund(name);
    }
    const char* const codes[] = {"B", "S", "C", "D", "F", "U"};
    for (int r = 1; r <= kMaxRecords; ++r) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + static_cast<int>(random() % 12),
                      1 + static_cast<int>(random() % 28), 1980 + static_cast<int>(random() % 20));
        const std::string code = codes[r % 6];
        const Currency price = money(1 + static_cast<double>(random() % 100000) / 1000);
        RecordEntryValues entry{code, date, price, money(100), money(9.95), {}};
        if (code == "C") entry = {code, date, {}, {}, {}, money(31.5)};
        if (code == "F") entry = {code, date, {}, {}, money(25), {}};
        if (code == "D" || code == "U") entry.fees = {};
        s.putRecord(r, makeRecord(1 + static_cast<int>(random() % kMaxFunds), entry));
    }
    s.RecCount = kMaxRecords;
    return s;
}

void BM_ExportRecordDisplay1000(benchmark::State& st) {
    const FundStore store = fullStore();
    for (auto _ : st) {
        const std::string file = writeCsv(RecordDisplayTable(store, kAllFundsRow));
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_ExportRecordDisplay1000)->Unit(benchmark::kMillisecond);

void BM_Import1000RowsIntoAnEmptyStore(benchmark::State& st) {
    const std::string file = writeCsv(RecordDisplayTable(fullStore(), kAllFundsRow));
    FundSession session;
    for (auto _ : st) {
        st.PauseTiming();
        session = FundSession{};
        st.ResumeTiming();
        const FundImport import = CheckFundImport(session.store, file);
        if (!import.errorText.empty()) st.SkipWithError(import.errorText.c_str());
        AddImportedRecords(session, import);
    }
    if (session.store.RecCount != kMaxRecords) st.SkipWithError("not every row was added");
}
BENCHMARK(BM_Import1000RowsIntoAnEmptyStore)->Unit(benchmark::kMillisecond);

// 480 months, the longest loan the screen takes, in 40 groups of twelve.
void BM_ExportLoanTable480Months(benchmark::State& st) {
    const LoanInputs in{kLoanMode, money(250000), money(7.5), money(480),
                        std::string(kCompoundingPeriods[0].text)};
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string file = writeCsv(LoanTable(in, LoanState{}));
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    if (bytes == 0) st.SkipWithError("nothing written");
}
BENCHMARK(BM_ExportLoanTable480Months)->Unit(benchmark::kMillisecond);

}  // namespace
