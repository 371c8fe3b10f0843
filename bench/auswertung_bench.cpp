// The review of a long test through the real windows: a test of N exercises over all ids is
// played in the main window as a student would (right, wrong, the solution asked for,
// skipped), then
//   BM_Oeffnen     makes the review window, fills it and shows it until it is painted;
//   BM_Filter      ticks "nur falsche" and unticks it again, each with the window painted;
//   BM_Speichern   writes the PDF of the whole review to a file.
// Run with QT_SCALE_FACTOR=2 for the pictures of a scaled screen.
#include "app/tform1.h"
#include "dialogs/tauswertung.h"
#include "dialogs/tauswertungsdruck.h"
#include "dialogs/tauswertungsliste.h"
#include "exercises/base/zufall.h"
#include "fensterbench.h"
#include "testrun/tfolge.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

kelvora::TForm1 *fenster = nullptr;

// The record of a test of `n` exercises, played once for each size and kept.
const kelvora::TTestprotokoll &protokoll(int n)
{
    static std::map<int, kelvora::TTestprotokoll> gespielt;
    auto it = gespielt.find(n);
    if (it != gespielt.end())
        return it->second;
    kelvora::TAufgabenmenge alle;
    for (int id = 1; id <= kelvora::hoechsteId; ++id)
        alle.set(id);
    fenster->folge = std::make_unique<kelvora::TFolge>(alle);
    kelvora::zufallsquelleSaeen(20261225);
    fenster->N30Minuten1.click();
    for (int i = 0; i < n; ++i) {
        kelvora::Taufgabe *a = fenster->aufgabe.get();
        switch (i % 4) {
        case 0:
            fenster->Edit1.setText(a ? a->loesung : "");
            fenster->bt_ok.click();
            break;
        case 1:
            fenster->Edit1.setText("7");
            fenster->bt_ok.click();
            break;
        case 2:
            fenster->bt_ls.click();
            break;
        default:
            break;
        }
        if (i + 1 < n)
            fenster->bt_weiter.click();
        QApplication::processEvents();
    }
    fenster->bt_abbruch.click();
    // Every picture packed: the review reads finished ones, as it does after a real test.
    kelvora::TBild::warteAufPacker();
    return gespielt.emplace(n, fenster->protokoll).first->second;
}

// Shows the window and waits until the platform has exposed it: before that, nothing paints.
void zeigeFertig(QWidget &w)
{
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    w.repaint();
}

double sekundenSeit(std::chrono::steady_clock::time_point beginn)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
}

void BM_Oeffnen(benchmark::State &state)
{
    const kelvora::TTestprotokoll &p = protokoll(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto beginn = std::chrono::steady_clock::now();
        {
            kelvora::TAuswertung auswertung(fenster);
            auswertung.fuelle(p);
            auswertung.resize(1000, 700);
            zeigeFertig(auswertung);
            state.SetIterationTime(sekundenSeit(beginn));
            state.counters["entpackt"] = auswertung.modell().entpackt();
        }
        QApplication::processEvents();
    }
}

void BM_Filter(benchmark::State &state)
{
    const kelvora::TTestprotokoll &p = protokoll(static_cast<int>(state.range(0)));
    kelvora::TAuswertung auswertung(fenster);
    auswertung.fuelle(p);
    auswertung.resize(1000, 700);
    zeigeFertig(auswertung);
    double an = 0, aus = 0;
    for (auto _ : state) {
        // Ticked, then unticked: the second shows the hidden rows again.
        for (bool nurFalsche : {true, false}) {
            const auto beginn = std::chrono::steady_clock::now();
            auswertung.setzeNurFalsche(nurFalsche);
            auswertung.repaint();
            (nurFalsche ? an : aus) += sekundenSeit(beginn);
        }
        state.SetIterationTime(an + aus);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["an_ms"] = an / n * 1e3;
    state.counters["aus_ms"] = aus / n * 1e3;
}

void BM_Speichern(benchmark::State &state)
{
    const kelvora::TTestprotokoll &p = protokoll(static_cast<int>(state.range(0)));
    QTemporaryDir ort;
    const std::string pfad = ort.filePath(QStringLiteral("a.pdf")).toStdString();
    for (auto _ : state) {
        const std::string fehler = kelvora::TAuswertungsdruck(p).speichere(pfad);
        if (!fehler.empty())
            state.SkipWithError(fehler.c_str());
    }
}

BENCHMARK(BM_Oeffnen)
    ->Arg(250)
    ->Arg(600)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_Filter)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_Speichern)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform notes every window it cannot size to its hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return kelvora::bench::laufeMitFenster(argc, argv, fenster);
}
