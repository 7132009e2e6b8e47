// Benchmarks of the number display: NumberSystem::Output over a spread of amounts, the stored
// number text, and, for comparison, a literal walk of the suffix table.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "format/NiceCurrencyFormat.h"
#include "format/NumberSystem.h"
#include "format/NumberText.h"

namespace {

const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = {
        0,        0.005, 0.756,  0.1,     5,     2.125,       9.99,   15.5,   999.4,   1000,    1500,
        9949,     12345, 999600, 1234567, 3.3e9, 4.2e12,      2.5e15, 7.7e20, 1.23e27, 1e50,    3e100,
        4.56e150, 1e200, 1e300,  -5000,   -0.5,  -1234567.89, -1e20,  87.25,  450.5,   6.02e23,
    };
    return amounts;
}

void BM_Output(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts();
    for (auto _ : state) {
        for (const double amount : amounts) {
            std::string text = NumberSystem::Output(amount);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
    state.counters["ns/call"] = benchmark::Counter(static_cast<double>(state.iterations() * amounts.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Output);

// One amount per run, to see the cost of each branch.
void BM_OutputOne(benchmark::State& state) {
    const double amount = Amounts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(NumberSystem::Output(amount));
    for (auto _ : state) {
        std::string text = NumberSystem::Output(amount);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_OutputOne)->DenseRange(0, 31);

void BM_StoredNumberText(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts();
    for (auto _ : state) {
        for (const double amount : amounts) {
            std::string text = StoredNumberText(amount * 1.000123);  // mostly not whole: the general formatter
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["ns/call"] = benchmark::Counter(static_cast<double>(state.iterations() * amounts.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoredNumberText);

// The suffix choice and the division written literally: log10 against each entry from the top, and the power parsed
// from "1e" + exponent on every call. Only for comparing the cost: its texts are not checked (the
// one-decimal form is not reproduced); the tests hold the exact reference.
std::string LiteralWalk(double value) {
    NiceCurrencyFormat::FillSuffixTable();
    double r = value;
    if (std::fabs(r) < 1e16) {
        r = std::nearbyint(r * 100) / 100;
    }
    for (const auto& entry : NiceCurrencyFormat::SuffixTable()) {
        if (entry.DecimalValue <= std::log10(r)) {
            if (r >= 1000) {
                const std::string powerText = "1e" + std::to_string(entry.DecimalValue);
                double power = 0;
                std::from_chars(powerText.data(), powerText.data() + powerText.size(), power);
                const double q = r / power;
                if (q < 10) {
                    return GeneralNumberText(std::nearbyint(q * 10) / 10) + entry.SuffixName;
                }
                return GeneralNumberText(std::nearbyint(q)) + entry.SuffixName;
            }
            if (r >= 10) {
                r = std::nearbyint(r);
            }
            break;
        }
    }
    return GeneralNumberText(r);
}

void BM_LiteralWalk(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts();
    for (auto _ : state) {
        for (const double amount : amounts) {
            std::string text = LiteralWalk(amount);
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["ns/call"] = benchmark::Counter(static_cast<double>(state.iterations() * amounts.size()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiteralWalk);

}  // namespace
