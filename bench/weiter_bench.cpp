// From "weiter" to the next exercise on screen, through the real main window: destroy the
// current exercise, create the next from its id (draws, coordinate system, curves, boxes)
// and, in the second form, let the window repaint what changed.
#include "app/tfolge.h"
#include "app/tform1.h"
#include "exercises/base/zufall.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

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

// Marking (1-6), reading (7-12) and ordering (19-22).
void ids(benchmark::internal::Benchmark *b)
{
    b->DenseRange(1, 12)->DenseRange(19, 22)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Weiter)->Apply(ids);
BENCHMARK(BM_WeiterMitNeuzeichnen)->Apply(ids);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kelvora::TForm1 form;
    form.show();
    QApplication::processEvents();
    fenster = &form;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster = nullptr;
    return 0;
}
