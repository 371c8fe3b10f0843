/*
 * Times the conversion of numbers to text, one call per iteration, so a reported time is the mean
 * over a fixed mix of magnitudes and signs.
 */
#include "exercises/base/zahltext.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Values as exercises show them: whole numbers, fractions, tiny and large magnitudes, negatives.
constexpr std::array werte {2.0, -0.5, 1.0 / 3, 1234.567, 12345.678, 0.004, -0.0004, 99999.5,
    123456.0, 0.00001234, -7.25, 2.675, 0.0, 1e20, -3.0 / 7, 42.0};

void festTextMix(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvora::festText(werte[i]));
        // Wraps from index 15 back to 0, so the lookup stays in range; this step is timed along
        // with the call.
        i = (i + 1) % werte.size();
    }
}
BENCHMARK(festTextMix);

void allgemeinText5Mix(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvora::allgemeinText(werte[i], 5));
        i = (i + 1) % werte.size();
    }
}
BENCHMARK(allgemeinText5Mix);

void allgemeinText15Mix(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvora::allgemeinText(werte[i], 15));
        i = (i + 1) % werte.size();
    }
}
BENCHMARK(allgemeinText15Mix);

void punktTextMix(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // The y value sits five places after x, wrapping at the end: i = 11 pairs 2.675 with 2.0.
        benchmark::DoNotOptimize(kelvora::punktText(werte[i], werte[(i + 5) % werte.size()]));
        i = (i + 1) % werte.size();
    }
}
BENCHMARK(punktTextMix);

} // namespace

BENCHMARK_MAIN();
