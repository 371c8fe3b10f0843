#pragma once

#include "dialogs/tumbruch.h"
#include "testrun/ttestprotokoll.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <array>
#include <vector>

class QHeaderView;

namespace kelvora {

// The exercises of the review as rows of a table: every exercise of the record, or only those
// not right. A cell's data is its whole text; what the list shows of it is broken into lines by
// TZellenmaler. Thumbnails are unpacked when a row is painted, and only a screenful or two are
// kept.
class TAuswertungsliste : public QAbstractTableModel
{
public:
    enum Spalte { spNummer, spTyp, spFrage, spEingaben, spUrteil, spLoesung, spZeit, spBild };
    static constexpr int spaltenzahl = 8;

    explicit TAuswertungsliste(QObject *eltern);

    // The record to show (none to let it go) and the device pixels of the screen for the
    // thumbnails.
    void setze(const TTestprotokoll *protokoll, qreal pixelverhaeltnis);
    // All exercises, or only those not right (wrong, skipped, solved by the program, open).
    void setzeNurNichtRichtige(bool an);

    const TProtokollaufgabe &aufgabe(int zeile) const;
    const TProtokollaufgabe &anPlatz(std::size_t platz) const
    {
        return protokoll->aufgaben()[platz];
    }
    // Where a row's exercise stands in the record.
    std::size_t platz(int zeile) const { return zeilen[static_cast<std::size_t>(zeile)]; }
    std::size_t alle() const;
    // The places of the rows shown, in order.
    const std::vector<std::size_t> &gezeigt() const { return zeilen; }

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;

    // The whole text of a cell, as the list breaks it into lines.
    static QString text(const TProtokollaufgabe &a, int spalte);
    // Every answer, one a line; with the messages of input errors for the tooltip.
    static QString eingaben(const TProtokollaufgabe &a, bool mitMeldung);
    // The picture in words, for the thumbnail and the large view.
    static QString bildText(const TProtokollaufgabe &a);

    // The thumbnail of a row, unpacked now if it is not kept; null for a picture that cannot be
    // read back.
    QPixmap daumenbild(int zeile) const;
    // How many thumbnails have been unpacked since the record was set.
    int entpackt() const { return entpackte; }

    static constexpr QSize daumen {120, 112};

private:
    const TTestprotokoll *protokoll = nullptr;
    std::vector<std::size_t> zeilen;
    bool nurNicht = false;
    qreal dpr = 1;
    mutable QCache<std::size_t, QPixmap> daumenbilder;
    mutable int entpackte = 0;
};

// Paints the cells of the review's list: each text broken into lines as TUmbruch breaks it,
// at most a few lines a column, a cut text ending in "…" with the whole of it in the tooltip;
// the verdict in its colours also in the selected row; the thumbnail, or in its place a message
// for a picture that cannot be read back. It measures every row once per column width, so
// that rows never size themselves to their contents, which measures every row each time one
// is shown again.
class TZellenmaler : public QStyledItemDelegate
{
public:
    TZellenmaler(TAuswertungsliste &liste, QObject *eltern);

    // Lays out every exercise of the record for the column widths of `kopf` in this font;
    // only the columns whose width changed since are laid out again. True when a row's height
    // changed.
    bool miss(const QHeaderView &kopf, const QFont &schrift);
    void vergiss();

    // The height of a row of the list, from its exercise's layout.
    int hoehe(int zeile) const;
    // The lines a cell shows.
    const TZeilen &zeilen(int zeile, int spalte) const;

    void paint(
        QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *ereignis, QAbstractItemView *ansicht,
        const QStyleOptionViewItem &option, const QModelIndex &index) override;

    // Space around a cell's text, in pixels.
    static constexpr int rand = 4;
    static constexpr int oben = 3;
    // A text longer than this many lines is cut.
    static int hoechstensZeilen(int spalte);

    // The columns set in bold: the number and the verdict.
    static bool fett(int spalte);

private:
    struct Aufgabe
    {
        std::array<TZeilen, TAuswertungsliste::spaltenzahl> zellen;
        int hoehe = 0;
    };
    const QFont &schriftFuer(int spalte) const;
    int hoeheVon(const Aufgabe &a, const TProtokollaufgabe &p) const;

    TAuswertungsliste &liste;
    std::vector<Aufgabe> aufgaben;
    std::array<int, TAuswertungsliste::spaltenzahl> breiten {};
    QFont normal, dick;
    qreal zeilenhoehe = 0;
};

} // namespace kelvora
