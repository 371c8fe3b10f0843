// From "weiter" to the next exercise on screen, through the real main window: destroy the
// current exercise, create the next from its id (draws, coordinate system, curves, boxes)
// and, in the second form, let the window repaint what changed; the third forces a repaint
// of the whole window and reports the median and the worst single "weiter" of each id. The
// record of the test is on throughout, as in the program; BM_Protokoll measures what it keeps.
#include "app/tform1.h"
#include "exercises/base/zufall.h"
#include "fensterbench.h"
#include "testrun/tfolge.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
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
    // The last test is ended first, so that "Neuer Test" does not ask.
    fenster->bt_abbruchClick();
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
        // What repaint left in the queue (deferred deletes, posted events, the record's copy
        // of the new picture) goes too; the picture is packed on a worker meanwhile.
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

// The resident set in kB, from /proc/self/status.
long rssKb()
{
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.compare(0, 6, "VmRSS:") == 0)
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

// What one exercise of the record holds: its texts and its packed picture.
std::size_t bytesVon(const kelvora::TProtokollaufgabe &a)
{
    std::size_t n = sizeof a + a.typ.capacity() + a.loesung.capacity() + a.bild.png().size();
    for (const std::string &z : a.frage)
        n += sizeof z + z.capacity();
    for (const kelvora::TEingabe &e : a.eingaben)
        n += sizeof e + e.text.capacity() + e.meldung.capacity();
    return n;
}

// One answer with the solution text, "ok", "weiter", the window repainted: as a student would.
void beantworteUndWeiter()
{
    if (fenster->aufgabe) {
        fenster->Edit1.setText(fenster->aufgabe->loesung);
        fenster->bt_ok.click();
    }
    fenster->bt_weiter.click();
    fenster->repaint();
    QApplication::processEvents();
}

// 1000 exercises of all ids in one test, after 1000 that fill the caches (glyphs, pictures):
// what the record keeps per exercise by its own count (texts and PNG pictures), how large a
// picture is, and how much the resident set grew per exercise over the second 1000.
void BM_Protokoll(benchmark::State &state)
{
    for (auto _ : state) {
        kelvora::TAufgabenmenge alle;
        for (int id = 1; id <= kelvora::hoechsteId; ++id)
            alle.set(id);
        fenster->folge = std::make_unique<kelvora::TFolge>(alle);
        kelvora::zufallsquelleSaeen(103);
        fenster->bt_abbruchClick();
        fenster->N30Minuten1.click();
        for (int i = 0; i < 1000; ++i)
            beantworteUndWeiter();
        for (const auto &a : fenster->protokoll.aufgaben())
            a.bild.png();
        const long vorher = rssKb();
        for (int i = 0; i < 1000; ++i)
            beantworteUndWeiter();
        const auto &liste = fenster->protokoll.aufgaben();
        std::size_t bytes = 0, png = 0, bilder = 0;
        for (std::size_t i = 1000; i < 2000; ++i) {
            bytes += bytesVon(liste[i]);
            if (!liste[i].bild.leer()) {
                png += liste[i].bild.png().size();
                ++bilder;
            }
        }
        const long nachher = rssKb();
        state.counters["bytes_je_aufgabe"] = static_cast<double>(bytes) / 1000;
        state.counters["png_je_bild"] = bilder ? static_cast<double>(png) / bilder : 0;
        state.counters["anteil_mit_bild"] = static_cast<double>(bilder) / 1000;
        state.counters["rss_bytes_je_aufgabe"] = (nachher - vorher) * 1024.0 / 1000;
    }
}
BENCHMARK(BM_Protokoll)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every exercise id.
void ids(benchmark::internal::Benchmark *b)
{
    b->DenseRange(1, kelvora::hoechsteId)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Weiter)->Apply(ids);
BENCHMARK(BM_WeiterMitNeuzeichnen)->Apply(ids);
BENCHMARK(BM_WeiterUndFenster)->Apply(ids)->UseManualTime()->Iterations(500);

} // namespace

int main(int argc, char **argv)
{
    return kelvora::bench::laufeMitFenster(argc, argv, fenster);
}
