#include "dialogs/tumbruch.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace kelvora {

namespace {

const QString auslassung = QStringLiteral("…");

// Enough for the words of a long test; a cache that only grows would keep every number of it.
constexpr qsizetype hoechstensGemerkt = 20000;

// The pieces of a paragraph between the blanks a line may break at, each with the blanks
// before it.
struct Stueck
{
    QStringView davor;
    QStringView text;
};

std::vector<Stueck> stueckeVon(QStringView absatz)
{
    std::vector<Stueck> stuecke;
    const qsizetype n = absatz.size();
    int tiefe = 0;
    qsizetype anfang = 0; // of the current piece
    qsizetype davorAnfang = 0; // of the blanks before it
    qsizetype i = 0;
    // Leading blanks belong to the first piece.
    while (i < n && absatz[i] == u' ')
        ++i;
    for (; i < n; ++i) {
        const QChar c = absatz[i];
        if (c == u'(') {
            ++tiefe;
        } else if (c == u')') {
            tiefe = std::max(0, tiefe - 1);
        } else if (c == u' ' && tiefe == 0) {
            qsizetype ende = i;
            while (ende < n && absatz[ende] == u' ')
                ++ende;
            const bool amGleich = absatz[i - 1] == u'=' || (ende < n && absatz[ende] == u'=');
            if (ende < n && !amGleich) {
                stuecke.push_back({absatz.mid(davorAnfang, anfang - davorAnfang),
                    absatz.mid(anfang, i - anfang)});
                davorAnfang = i;
                anfang = ende;
            }
            i = ende - 1;
        }
    }
    stuecke.push_back(
        {absatz.mid(davorAnfang, anfang - davorAnfang), absatz.mid(anfang, n - anfang)});
    return stuecke;
}

} // namespace

TUmbruch::TUmbruch(const QFontMetricsF &metrik)
    : m(metrik)
{ }

qreal TUmbruch::breiteVon(const QString &stueck)
{
    if (const auto it = breiten.constFind(stueck); it != breiten.constEnd())
        return *it;
    if (breiten.size() >= hoechstensGemerkt)
        breiten.clear();
    const qreal b = m.horizontalAdvance(stueck);
    breiten.insert(stueck, b);
    return b;
}

void TUmbruch::brichWort(QStringView wort, qreal breite, QStringList &ergebnis)
{
    // Between characters as the reader sees them: an umlaut with its dots, a pair of surrogates.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, wort.data(), wort.size());
    std::vector<QString> zeichen;
    qsizetype anfang = 0;
    for (qsizetype ende = grenzen.toNextBoundary(); ende > 0; ende = grenzen.toNextBoundary()) {
        zeichen.push_back(wort.mid(anfang, ende - anfang).toString());
        anfang = ende;
    }
    const qreal strich = breiteVon(QStringLiteral("-"));
    const auto buchstabe = [](const QString &z) { return !z.isEmpty() && z.front().isLetter(); };
    std::size_t i = 0;
    while (i < zeichen.size()) {
        // As many characters as fit; every line takes at least one, however narrow the column.
        std::size_t bis = i;
        qreal bisher = 0;
        while (
            bis < zeichen.size() && (bis == i || bisher + breiteVon(zeichen[bis]) <= breite + 1e-6))
            bisher += breiteVon(zeichen[bis++]);
        QString zeile;
        // Inside a word the line ends in a hyphen, as in print; between digits it would read
        // as a minus, so there it does not.
        const auto getrennt = [&](std::size_t b) {
            return b < zeichen.size() && b > i && buchstabe(zeichen[b - 1])
                && buchstabe(zeichen[b]);
        };
        if (getrennt(bis)) {
            while (bis > i + 1 && bisher + strich > breite + 1e-6)
                bisher -= breiteVon(zeichen[--bis]);
        }
        for (std::size_t k = i; k < bis; ++k)
            zeile += zeichen[k];
        if (getrennt(bis))
            zeile += QLatin1Char('-');
        ergebnis << zeile;
        i = bis;
    }
    if (ergebnis.isEmpty())
        ergebnis << QString();
}

void TUmbruch::brichAbsatz(QStringView absatz, qreal breite, QStringList &ergebnis)
{
    QString zeile;
    qreal bisher = 0;
    bool leer = true;
    for (const Stueck &s : stueckeVon(absatz)) {
        const QString text = s.text.toString();
        const qreal b = breiteVon(text);
        if (!leer) {
            const qreal luecke = breiteVon(s.davor.toString());
            if (bisher + luecke + b <= breite + 1e-6) {
                zeile += s.davor;
                zeile += text;
                bisher += luecke + b;
                continue;
            }
            ergebnis << zeile;
        }
        if (b <= breite + 1e-6) {
            zeile = text;
            bisher = b;
        } else {
            // Wider than the line on its own: broken inside, the last part goes on.
            QStringList teile;
            brichWort(s.text, breite, teile);
            zeile = teile.takeLast();
            ergebnis << teile;
            bisher = breiteVon(zeile);
        }
        leer = false;
    }
    ergebnis << zeile;
}

TZeilen TUmbruch::zeilen(const QString &text, qreal breite, int hoechstens)
{
    TZeilen z;
    for (QStringView absatz : QStringView(text).split(u'\n')) {
        brichAbsatz(absatz, breite, z.zeilen);
        if (z.zeilen.size() > hoechstens)
            break;
    }
    if (hoechstens > 0 && z.zeilen.size() > hoechstens) {
        z.zeilen.erase(z.zeilen.begin() + hoechstens, z.zeilen.end());
        z.zeilen.back() = mitAuslassung(z.zeilen.back(), m, breite);
        z.gekuerzt = true;
    }
    return z;
}

QString mitAuslassung(const QString &zeile, const QFontMetricsF &m, qreal breite)
{
    QString text = zeile;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text);
    grenzen.toEnd();
    while (!text.isEmpty() && m.horizontalAdvance(text + auslassung) > breite) {
        const qsizetype vorige = grenzen.toPreviousBoundary();
        text.truncate(std::max<qsizetype>(0, vorige));
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text + auslassung;
}

} // namespace kelvora
