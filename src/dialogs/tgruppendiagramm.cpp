/*
 * Draws right, wrong and unscored counts per group as stacked horizontal bars with a legend, and
 * supplies the colours for verdicts. Masse derives every length from the font's metrics and the
 * groups, and both groesse and zeichne build one, so the size asked for and the picture painted
 * agree as long as font, device and groups are the same. In the widget, setzeGruppen stores the
 * groups, sizeHint measures them and paintEvent hands them to zeichne. Both static methods work
 * without a widget, on whatever device the painter has.
 */
#include "dialogs/tgruppendiagramm.h"

#include "exercises/base/sprechtext.h"
#include "testrun/katalog.h"
#include "ui/qttext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kelvora {

namespace {

// What the red part counts, so that it adds up with the filter and the score.
const QString legendeNichtRichtig
    = QString::fromUtf8("nicht richtig (falsch, übersprungen, Lösung angezeigt)");

// The measures of the chart for one font, in the units of its device.
struct Masse
{
    // Goes through all groups before anything is drawn, because the columns and the bar scale
    // depend on the widest text and the largest group. Without groups the maxima stay 0 and only
    // the legend takes up room.
    Masse(const QFontMetricsF &m, const std::vector<TGruppenstand> &gruppen)
        : zeile(m.height() * 1.6)
        , luecke(m.height() * 0.7)
        , balken(m.height() * 9)
    {
        for (const TGruppenstand &g : gruppen) {
            beschriftung
                = std::max(beschriftung, m.horizontalAdvance(qs(gruppenueberschrift(g.gruppe))));
            zahlen = std::max(zahlen, m.horizontalAdvance(qs(gruppenstandText(g))));
            offen = offen || g.offen > 0;
            hoechste = std::max(hoechste, g.richtig + g.falsch + g.offen);
        }
        // The width follows the legend loop in zeichne: box 0.7, gap 0.3 and space after the text
        // 1.0 font heights. With a height of 10, two entries need 10 + text + 10 + 10 + text,
        // hence the 3 heights; the space after the last entry is not counted. A third entry adds 2
        // heights and its text. Change both places together.
        legende = m.height() * 1.4;
        // The legend under the bars: its boxes and words, as wide as they are.
        legendeBreite = m.horizontalAdvance(QStringLiteral("richtig"))
            + m.horizontalAdvance(legendeNichtRichtig) + 3 * (m.height() * 1.0)
            + (offen ? m.horizontalAdvance(QStringLiteral("nicht bewertet")) + 2 * m.height() : 0);
    }
    double breite() const
    {
        return std::max(beschriftung + luecke + balken + luecke + zahlen, legendeBreite);
    }
    double zeile, luecke, balken;
    double beschriftung = 0, zahlen = 0, legende = 0, legendeBreite = 0;
    bool offen = false;
    int hoechste = 0;
};

} // namespace

// The three colours are text, ground and bar, in that order. Verdicts with a shown solution have
// their own text and ground but the same bar red as a wrong answer, matching the legend, which
// counts them in the red part. nichtBewertet leaves the switch for the grey at the end.
TUrteilsfarben urteilsfarben(TUrteil urteil)
{
    switch (urteil) {
    case TUrteil::richtig:
        return {QColor(0x0b, 0x5d, 0x1e), QColor(0xd7, 0xf2, 0xdc), QColor(0x2e, 0xa0, 0x43)};
    case TUrteil::falsch:
    case TUrteil::uebersprungen:
        return {QColor(0x9b, 0x11, 0x11), QColor(0xfb, 0xdd, 0xdd), QColor(0xd6, 0x33, 0x33)};
    case TUrteil::loesungAngezeigt:
    case TUrteil::loesungswegAngezeigt:
        return {QColor(0x8a, 0x4b, 0x00), QColor(0xff, 0xec, 0xcc), QColor(0xd6, 0x33, 0x33)};
    case TUrteil::nichtBewertet:
        break;
    }
    return {QColor(0x4a, 0x4a, 0x4a), QColor(0xec, 0xec, 0xec), QColor(0xa8, 0xa8, 0xa8)};
}

TGruppendiagramm::TGruppendiagramm(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Diagramm"));
    setAccessibleName(QStringLiteral("Ergebnis nach Gruppen"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TGruppendiagramm::setzeGruppen(std::vector<TGruppenstand> gruppen)
{
    // The parameter is empty after the move, so everything below reads stand.
    stand = std::move(gruppen);
    const std::string text = gruppenText(stand);
    setAccessibleDescription(qs(sprechText(text)));
    setToolTip(qs(text));
    // The size policy is fixed, so the layout must ask for sizeHint again when the groups change;
    // update alone would repaint at the old size.
    updateGeometry();
    update();
}

QSizeF TGruppendiagramm::groesse(const QFontMetricsF &m, const std::vector<TGruppenstand> &gruppen)
{
    const Masse g(m, gruppen);
    return {g.breite(), g.zeile * static_cast<double>(gruppen.size()) + g.legende};
}

QSize TGruppendiagramm::sizeHint() const
{
    // The 2 extra pixels are the margin of 1 on each side that paintEvent takes off again.
    return groesse(QFontMetricsF(font()), stand).toSize() + QSize(2, 2);
}

// Draws from the top left corner of r and scales nothing to it, so the caller provides a rectangle
// of at least groesse. The painter's font must be set beforehand.
void TGruppendiagramm::zeichne(
    QPainter &p, const QRectF &r, const std::vector<TGruppenstand> &gruppen)
{
    // Metrics for the painter's device, so that the lengths are in its units and not in those of
    // the screen.
    const QFontMetricsF m(p.font(), p.device());
    const Masse g(m, gruppen);
    p.save();
    const double dicke = g.zeile * 0.62;
    double y = r.top();
    const double xBalken = r.left() + g.beschriftung + g.luecke;
    const TUrteilsfarben gruen = urteilsfarben(TUrteil::richtig);
    const TUrteilsfarben rot = urteilsfarben(TUrteil::falsch);
    const TUrteilsfarben grau = urteilsfarben(TUrteil::nichtBewertet);
    const double linie = std::max(1.0, m.height() / 16);
    for (const TGruppenstand &s : gruppen) {
        const QRectF zeile(r.left(), y, r.width(), g.zeile);
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left(), y, g.beschriftung, g.zeile), Qt::AlignLeft | Qt::AlignVCenter,
            qs(gruppenueberschrift(s.gruppe)));
        // One scale for all rows: the largest group fills the whole bar length. If that is 90 and
        // the largest group has 8 exercises, each counts 11.25 and a group of 4 gets a bar of 45.
        // The check avoids dividing by 0 when no group has exercises.
        const double je = g.hoechste > 0 ? g.balken / g.hoechste : 0;
        double x = xBalken;
        const double oben = y + (g.zeile - dicke) / 2;
        for (const auto &[anzahl, farbe] : {std::pair {s.richtig, gruen.balken},
                 std::pair {s.falsch, rot.balken}, std::pair {s.offen, grau.balken}}) {
            if (anzahl == 0)
                continue;
            p.fillRect(QRectF(x, oben, je * anzahl, dicke), farbe);
            // x ends up at the right end of the last part, which the frame below uses as its
            // width.
            x += je * anzahl;
        }
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), linie));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(xBalken, oben, x - xBalken, dicke));
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRectF(xBalken + g.balken + g.luecke, y, g.zahlen, g.zeile),
            Qt::AlignLeft | Qt::AlignVCenter, qs(gruppenstandText(s)));
        y += zeile.height();
    }
    // Legend: what the colours mean, from the left edge, where it has the whole width.
    double x = r.left();
    const double kasten = m.height() * 0.7;
    std::vector<std::pair<QString, QColor>> legende {
        {QStringLiteral("richtig"), gruen.balken}, {legendeNichtRichtig, rot.balken}};
    // Grey gets an entry under the same condition under which Masse added its width.
    if (g.offen)
        legende.emplace_back(QStringLiteral("nicht bewertet"), grau.balken);
    for (const auto &[text, farbe] : legende) {
        const QRectF k(x, y + (g.legende - kasten) / 2, kasten, kasten);
        p.fillRect(k, farbe);
        x += kasten + m.height() * 0.3;
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawText(QRectF(x, y, m.horizontalAdvance(text) + 1, g.legende),
            Qt::AlignLeft | Qt::AlignVCenter, text);
        x += m.horizontalAdvance(text) + m.height();
    }
    p.restore();
}

void TGruppendiagramm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    zeichne(p, QRectF(rect()).adjusted(1, 1, -1, -1), stand);
}

} // namespace kelvora
