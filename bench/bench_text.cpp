// Costs of the text conversions every table, report and file goes through.
#include <benchmark/benchmark.h>

#include <string>

#include "shell/delimited.h"
#include "shell/masks.h"
#include "shell/numread.h"

namespace {

// Times the conversions between values and text: numbers through a display mask, and one delimited
// line back into typed items. Each benchmark builds its result afresh in every pass and hands it
// to DoNotOptimize, so the compiler cannot drop work whose result is otherwise unused.
void BM_FormatCurrencyMask(benchmark::State& state) {
    Currency amount = Currency::fromRaw(12345678912345);  // 1,234,567,891.2345
    for (auto _ : state) {
        std::string text = formatMask(amount, "$#,###,###.00");
        benchmark::DoNotOptimize(text);
        // One ten-thousandth more each pass, so the same amount is not formatted over and over.
        amount += Currency::fromRaw(1);
    }
}
BENCHMARK(BM_FormatCurrencyMask);

void BM_FormatSinglePercentMask(benchmark::State& state) {
    float rate = 0.148698f;
    for (auto _ : state) {
        std::string text = formatMask(rate, "#,###.0000%");
        benchmark::DoNotOptimize(text);
        // Makes the compiler assume the rate may have changed, so the formatting cannot be worked
        // out once for a constant.
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_FormatSinglePercentMask);

// One fund record line of eight items, as the fund file holds them.
void BM_ParseRecordLine(benchmark::State& state) {
    // The comma inside the quoted name belongs to the text and must not split the item.
    const std::string line =
        "\"03/15/1994\",\"B\",1250.75,84.3672,14.825,-2.5,\"Growth Fund, Class A\",3\r\n";
    for (auto _ : state) {
        // A new reader each pass starts again at the line's beginning; the reads below follow the
        // order of its items.
        DelimitedReader reader(line);
        std::string date = reader.readText();
        std::string code = reader.readText();
        Currency amount = reader.readCurrency();
        Currency shares = reader.readCurrency();
        Currency price = reader.readCurrency();
        double change = reader.readNumber();
        std::string name = reader.readText();
        double type = reader.readNumber();
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(shares);
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(change);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(type);
    }
}
BENCHMARK(BM_ParseRecordLine);

}  // namespace
