// Answers per second of each parser entry, on typical answers and on a pasted megabyte.
#include "parser/tfunktion.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using kelvora::TFunktion;

enum class Eintrag { sform, nform, fform, loesungen, Punkte };

// One typical answer per entry, as the input hints show them, plus a short malformed one.
const std::vector<std::string> &typisch(Eintrag e)
{
    static const std::vector<std::string> s {"y = 4(x-3)² +7/2", "y=-(x+1)²-4", "y = 2(x-3)^2"};
    static const std::vector<std::string> n {"y = -3x² +2x - 8,5", "y = 0,5x² - 2x", "y = 3x+x²"};
    static const std::vector<std::string> f {"y = 3/2(x-3)(x+8)", "y = -(x+2)²", "y = x(x-4)+1"};
    static const std::vector<std::string> l {"3/2;  4,5", "1,23", "1;2;3"};
    static const std::vector<std::string> p {"(-5/2 |  1,5)", "(-1|2); (1/2 | 1/5)", "(1;2)"};
    switch (e) {
    case Eintrag::sform:
        return s;
    case Eintrag::nform:
        return n;
    case Eintrag::fform:
        return f;
    case Eintrag::loesungen:
        return l;
    case Eintrag::Punkte:
        break;
    }
    return p;
}

// One evaluation as an exercise does it: a parser on the text, one entry, read fehlerpos.
int werte(Eintrag e, const std::string &text)
{
    TFunktion p(text);
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
    int n = 0;
    switch (e) {
    case Eintrag::sform:
        p.sform(w1, w2, w3);
        break;
    case Eintrag::nform:
        p.nform(w1, w2, w3);
        break;
    case Eintrag::fform:
        p.fform(w1, w2, w3);
        break;
    case Eintrag::loesungen:
        p.loesungen(n, w1, w2);
        break;
    case Eintrag::Punkte:
        p.Punkte(n, w1, w2, w3, w4);
        break;
    }
    benchmark::DoNotOptimize(w1);
    benchmark::DoNotOptimize(w3);
    return p.fehlerpos;
}

void BM_typisch(benchmark::State &state, Eintrag e)
{
    const auto &antworten = typisch(e);
    for (auto _ : state) {
        for (const auto &a : antworten)
            benchmark::DoNotOptimize(werte(e, a));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(antworten.size()));
}

// The worst pasted megabyte for each entry: a well-formed head, then a long run that the
// entry must scan to its end (blanks inside a number, or a blank tail).
std::string megabyte(Eintrag e)
{
    const std::size_t mb = 1 << 20;
    std::string kopf;
    switch (e) {
    case Eintrag::sform:
        kopf = "y = 4(x-3)² +7/2";
        break;
    case Eintrag::nform:
        kopf = "y = -3x² +2x - 8,5";
        break;
    case Eintrag::fform:
        kopf = "y = 3/2(x-3)(x+8)";
        break;
    case Eintrag::loesungen:
        kopf = "3/2;  4,5";
        break;
    case Eintrag::Punkte:
        kopf = "(-1|2); (1/2 | 1/5)";
        break;
    }
    kopf.resize(mb, ' ');
    return kopf;
}

void BM_megabyte(benchmark::State &state, Eintrag e)
{
    const std::string text = megabyte(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(werte(e, text));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A megabyte of malformed UTF-8: every byte is its own character.
void BM_megabyteMuell(benchmark::State &state)
{
    const std::string text(1 << 20, '\xFF');
    for (auto _ : state)
        benchmark::DoNotOptimize(werte(Eintrag::loesungen, text));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK_CAPTURE(BM_typisch, sform, Eintrag::sform);
BENCHMARK_CAPTURE(BM_typisch, nform, Eintrag::nform);
BENCHMARK_CAPTURE(BM_typisch, fform, Eintrag::fform);
BENCHMARK_CAPTURE(BM_typisch, loesungen, Eintrag::loesungen);
BENCHMARK_CAPTURE(BM_typisch, Punkte, Eintrag::Punkte);
BENCHMARK_CAPTURE(BM_megabyte, sform, Eintrag::sform)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_megabyte, nform, Eintrag::nform)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_megabyte, fform, Eintrag::fform)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_megabyte, loesungen, Eintrag::loesungen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_megabyte, Punkte, Eintrag::Punkte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_megabyteMuell)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
