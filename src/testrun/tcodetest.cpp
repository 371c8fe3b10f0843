#include "testrun/tcodetest.h"

namespace kelvora {

namespace {

// The seed of stream k of a code: 0 deals the ids, k >= 1 draws exercise k. Mixed twice, so
// that neighbouring seeds and numbers give unrelated streams.
std::uint64_t stromkeim(std::uint32_t keim, int k)
{
    const std::uint64_t basis = mische64(0x6B656C766F726121u ^ keim);
    return mische64(basis + static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15u);
}

TFolge gemischt(TSplitMixQuelle &quelle, TKastenstand stand)
{
    const TAufgabenmenge menge = ausgewaehlt(stand);
    TZufallsumleitung umleitung {quelle};
    return TFolge {menge};
}

} // namespace

TCodetest::TCodetest(const TTestcode &code)
    : c(code)
    , folgenquelle(stromkeim(code.keim, 0))
    , folge(gemischt(folgenquelle, code.kaesten))
    , aufgabenquelle(0)
{ }

int TCodetest::naechstes()
{
    ++k;
    aufgabenquelle.saeen(stromkeim(c.keim, k));
    TZufallsumleitung umleitung {folgenquelle};
    return folge.naechstes();
}

std::unique_ptr<Taufgabe> TCodetest::erzeuge(
    int id, TAufgabenfenster &fenster, const TErzeuger &erzeuger)
{
    TZufallsumleitung umleitung {aufgabenquelle};
    return erzeuger(id, fenster);
}

} // namespace kelvora
