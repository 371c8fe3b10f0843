// From "weiter" to the next exercise on screen, through the real main window: destroy the
// current exercise, create the next from its id (draws, coordinate system, curves, boxes)
// and, in the second form, let the window repaint what changed; the third forces a repaint
// of the whole window and reports the median and the worst single "weiter" of each id.
#include "app/tfolge.h"
#include "app/tform1.h"
#include "exercises/base/zufall.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

kelvora::TForm1 *fenster = nullptr;

// A test whose sequence is the one id, so every "weiter" poses it afresh.
void starte(int id)
{
    kelvora::TAufgabenmenge menge;
    menge.set(id);
    fenster->folge = std::make_unique<kelvora::TFolge>(menge);
    kelvora::zufallsquelleSaeen(static_cast<std::uint32_t>(id));
    fenster->N5Minuten1.click();
}

void BM_Weiter(benchmark::State &state)
{
    starte(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fenster->bt_weiter.click();
    QApplication::processEvents();
}

void BM_WeiterMitNeuzeichnen(benchmark::State &state)
{
    starte(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        fenster->bt_weiter.click();
        QApplication::processEvents();
    }
}

// Destroy, create, draw and a forced repaint of the whole window, timed one by one.
void BM_WeiterUndFenster(benchmark::State &state)
{
    starte(static_cast<int>(state.range(0)));
    std::vector<double> zeiten;
    zeiten.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto beginn = std::chrono::steady_clock::now();
        fenster->bt_weiter.click();
        fenster->repaint();
        const auto ende = std::chrono::steady_clock::now();
        const double sekunden = std::chrono::duration<double>(ende - beginn).count();
        state.SetIterationTime(sekunden);
        zeiten.push_back(sekunden * 1e6);
        // What repaint left in the queue (deferred deletes, posted events) goes too.
        QApplication::processEvents();
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_us"] = zeiten[zeiten.size() / 2];
    state.counters["worst_us"] = zeiten.back();
}

// The forced repaint alone, with exercise 13 on screen: what every row above contains.
void BM_NurNeuzeichnen(benchmark::State &state)
{
    starte(13);
    for (auto _ : state)
        fenster->repaint();
    QApplication::processEvents();
}
BENCHMARK(BM_NurNeuzeichnen)->Unit(benchmark::kMicrosecond);

// Every exercise id.
void ids(benchmark::internal::Benchmark *b)
{
    b->DenseRange(1, 103)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Weiter)->Apply(ids);
BENCHMARK(BM_WeiterMitNeuzeichnen)->Apply(ids);
BENCHMARK(BM_WeiterUndFenster)->Apply(ids)->UseManualTime()->Iterations(500);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvora::TForm1 form;
    form.show();
    // Let the window settle as on a desktop: shown, maximised and painted once. A local loop:
    // quitting the application's own would close the window.
    QEventLoop warten;
    QTimer::singleShot(100, &warten, &QEventLoop::quit);
    warten.exec();
    fenster = &form;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster = nullptr;
    return 0;
}
