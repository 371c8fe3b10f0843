#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <limits>

namespace kelvora {

// A text broken into lines for a column, as the review shows it in the window and on paper.
struct TZeilen
{
    QStringList zeilen;
    bool gekuerzt = false; // more lines than allowed: the last one ends in "…"
};

// Breaks texts into lines of at most a given width in one font. A line breaks at the text's own
// line ends and at blanks, but never inside a point "(x|y)" or between an equation's "=" and
// its sides: "(0|" over "5)" or "y =" over "-9x²" would read as something else. Only a piece
// wider than the whole line is broken where it must be. The widths of the pieces are kept, so
// that a long test with many alike texts is measured quickly.
class TUmbruch
{
public:
    explicit TUmbruch(const QFontMetricsF &metrik);

    // At most `hoechstens` lines; a text that needs more is cut, its last line ending in "…".
    TZeilen zeilen(
        const QString &text, qreal breite, int hoechstens = std::numeric_limits<int>::max());

    const QFontMetricsF &metrik() const { return m; }
    qreal breiteVon(const QString &stueck);

private:
    void brichAbsatz(QStringView absatz, qreal breite, QStringList &ergebnis);
    void brichWort(QStringView wort, qreal breite, QStringList &ergebnis);

    QFontMetricsF m;
    QHash<QString, qreal> breiten;
};

// The text of one line cut so that it ends in "…" within `breite`.
QString mitAuslassung(const QString &zeile, const QFontMetricsF &m, qreal breite);

} // namespace kelvora
