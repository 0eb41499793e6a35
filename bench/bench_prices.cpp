// Timing of the kept prices over a full store: the price form's latest prices and the report's
// two returns over 1,000 records, 30 funds and 10,000 kept prices, reading the prices file of
// those 10,000 prices, and the same through the screens: the price form opened and calculated
// in the real program, and a fund file loaded with its prices.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/forms.h"
#include "bench/bench_files.h"
#include "funds/fundfile.h"
#include "funds/fundreturn.h"
#include "funds/pricefile.h"
#include "funds/prices.h"
#include "funds/valuehistory.h"
#include "funds/vmenu2.h"
#include "funds/vmodule.h"
#include "shell/settings.h"
#include "toolkit/dates.h"
#include "toolkit/session.h"

namespace {

constexpr int kKeptPrices = 10000;

// Thirty funds' records over twenty years (buys mostly, some sales, dividends in cash and in
// shares) and 10,000 prices kept on the days between them.
struct FullPortfolio {
    std::vector<std::string> names;
    std::vector<FundRecord> records;
    PriceHistory kept;
    long valued = 0;
};

FullPortfolio fullPortfolio() {
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    FullPortfolio p;
    std::mt19937 random(2027);
    const long first = tk::dateValue("01/02/2005");
    p.valued = tk::dateValue("12/20/2026");
    const long span = p.valued - first;
    for (int k = 1; k <= kMaxFunds; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Fund %02d", k);
        p.names.emplace_back(name);
    }
    const auto priceOn = [](int fund, long day) {
        return money(10 + fund + static_cast<double>(day % 1000) / 100);
    };
    static const char* const kCodes[] = {"B", "B", "B", "B", "B", "B", "S", "C", "D", "B"};
    for (int r = 0; r < kMaxRecords; ++r) {
        const int fund = 1 + r % kMaxFunds;
        const long day = first + static_cast<long>(random() % static_cast<unsigned>(span));
        const std::string code = kCodes[random() % std::size(kCodes)];
        RecordEntryValues entry{code, tk::dateText(day), priceOn(fund, day), money(10), {}, {}};
        if (code == "C") entry = {code, tk::dateText(day), {}, {}, {}, money(25)};
        if (code == "S") entry.shares = money(2);
        p.records.push_back(makeRecord(fund, entry));
    }
    std::vector<FundPrice> prices;
    for (int i = 0; i < kKeptPrices; ++i) {
        const int fund = 1 + i % kMaxFunds;
        const long day =
            first + static_cast<long>(i / kMaxFunds) * span / (kKeptPrices / kMaxFunds);
        prices.push_back({p.names[static_cast<std::size_t>(fund - 1)], day, priceOn(fund, day)});
    }
    p.kept.keep(prices);
    return p;
}

// The session the money-weighted return reads: the records, and each fund's value on the
// valuation day as the report leaves it.
FundSession fullSession(const FullPortfolio& p, const PriceBook& book) {
    FundSession session;
    FundStore& s = session.store;
    Table<Currency>& totals = session.FundTotals;
    for (const std::string& name : p.names) s.addFund(name);
    for (int r = 1; r <= kMaxRecords; ++r) {
        const FundRecord& rec = p.records[static_cast<std::size_t>(r - 1)];
        s.putRecord(r, rec);
        const int f = static_cast<int>(rec.fundNo.toDouble());
        totals(f, TotSharesHeld) += rec.shares;
    }
    s.RecCount = kMaxRecords;
    for (int f = 1; f <= kMaxFunds; ++f) {
        const Currency value = totals(f, TotSharesHeld) * *book.latest(f, p.valued);
        totals(f, TotCurTotal) = value;
        totals(kAllFundsRow, TotCurTotal) += value;
    }
    return session;
}

// What the price form's load and a Calculate with both returns cost: the records' dates read,
// the prices gathered, every fund's latest price, the time-weighted and the money-weighted
// returns.
void BM_PricesAndBothReturns1000Records30Funds10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    const FundSession session =
        fullSession(p, PriceBook(datedRecords(p.records, kMaxFunds), p.names, p.kept));
    int shown = 0;
    for (auto _ : st) {
        const DatedRecords dated = datedRecords(p.records, kMaxFunds);
        const PriceBook book(dated, p.names, p.kept);
        const std::vector<std::optional<Currency>> latest = book.latestAll(p.valued);
        const TimeWeightedReturns timeWeighted = timeWeightedReturns(dated, book, p.valued);
        const FundReturns moneyWeighted =
            ComputeFundReturns(session.store, session.FundTotals, p.valued);
        shown = timeWeighted.all.has_value() + moneyWeighted[kAllFundsRow].rate.has_value();
        for (std::size_t f = 0; f < latest.size(); ++f)
            shown += latest[f].has_value() + timeWeighted.funds[f].has_value();
        benchmark::DoNotOptimize(latest);
        benchmark::DoNotOptimize(moneyWeighted);
    }
    if (shown != 2 + 2 * kMaxFunds) st.SkipWithError("a fund has no price or no return");
}
BENCHMARK(BM_PricesAndBothReturns1000Records30Funds10000Prices)->Unit(benchmark::kMicrosecond);

void BM_ValueChart1000Records30Funds10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    for (auto _ : st) {
        const DatedRecords dated = datedRecords(p.records, kMaxFunds);
        const std::vector<ValuePoint> points =
            valueOverTime(dated, PriceBook(dated, p.names, p.kept), p.valued);
        if (points.size() < 20) st.SkipWithError("too few years");
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_ValueChart1000Records30Funds10000Prices)->Unit(benchmark::kMicrosecond);

void BM_ReadPricesFile10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    const std::string path = benchFilePath("bench_prices.TVP");
    writePriceHistory(path, p.kept);
    for (auto _ : st) {
        const PriceHistory read = readPriceHistory(path);
        if (read.size() != p.kept.size()) st.SkipWithError("prices lost");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadPricesFile10000Prices)->Unit(benchmark::kMillisecond);

void BM_SavePricesFile10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    const std::string path = benchFilePath("bench_prices.TVP");
    for (auto _ : st) writePriceHistory(path, p.kept);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SavePricesFile10000Prices)->Unit(benchmark::kMillisecond);

// The portfolio's records and kept prices in a session's store and history.
void fillSession(FundSession& session, const FullPortfolio& p) {
    FundStore& s = session.store;
    for (const std::string& name : p.names) s.addFund(name);
    for (const FundRecord& rec : p.records) s.putRecord(++s.RecCount, rec);
    session.Prices = p.kept;
}

// Compute Current Value in the real program over the full portfolio: the form's load with
// every box filled from the prices known today, then Calculate, the report with both returns
// and its value chart in the table window, drawn; Exit to Menu is not timed.
void BM_PriceFormAndReport1000Records30Funds10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    resetState();
    tk::Session run(registerAllForms, "Menu");
    tk::setDateOrder(tk::DateOrder::MonthDayYear);
    tk::fixToday(p.valued);
    run.click("Manager");
    if (!run.app().isLoaded("FundMenu")) {
        st.SkipWithError("the fund menu did not open");
        return;
    }
    fillSession(dynamic_cast<FundMenu&>(run.app().form("FundMenu")).session(), p);
    for (auto _ : st) {
        run.click("CompCurr");
        run.click("CurValOK");
        if (!run.app().isLoaded("Table")) {
            st.SkipWithError("the report did not open");
            return;
        }
        run.app().refresh();
        st.PauseTiming();
        run.click("ExitBut");
        st.ResumeTiming();
    }
    tk::fixToday(0);
}
BENCHMARK(BM_PriceFormAndReport1000Records30Funds10000Prices)->Unit(benchmark::kMicrosecond);

// The fund menu's load of a full fund file and its prices file of 10,000 prices.
void BM_LoadFundFileWith10000Prices(benchmark::State& st) {
    const FullPortfolio p = fullPortfolio();
    FundSession session;
    fillSession(session, p);
    const std::filesystem::path path = benchFilePath("bench_prices.TVS");
    const FileChoice file{path.parent_path().string() + "/", path.filename().string()};
    if (!writeStoreToFile(session, file)) st.SkipWithError("save failed");
    for (auto _ : st) {
        FundSession loaded;
        if (readStoreFromFile(loaded, file) == LoadResult::Failed ||
            loaded.Prices.size() != p.kept.size())
            st.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(priceFilePath(path.string()));
}
BENCHMARK(BM_LoadFundFileWith10000Prices)->Unit(benchmark::kMillisecond);

}  // namespace
