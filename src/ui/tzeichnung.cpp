#include "ui/tzeichnung.h"

#include <QPainter>

#include <algorithm>

namespace kelvora {

namespace {

// Far more than any picture of an exercise: a coordinate system with two curves has some
// hundred steps and a thousand points.
constexpr std::size_t hoechstensSchritte = 20000;
constexpr std::size_t hoechstensPunkte = 200000;

QPen stiftVon(const TZeichnung::Stil &s)
{
    if (s.ohneStift)
        return Qt::NoPen;
    QPen p {QColor::fromRgb(s.stift)};
    p.setWidthF(std::max(1, s.breite));
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush pinselVon(const TZeichnung::Stil &s)
{
    return s.ohnePinsel || s.umkehren ? QBrush(Qt::NoBrush) : QBrush(QColor::fromRgb(s.pinsel));
}

// A stroke of the canvas sets whole pixels; drawn as a line it runs through their middles.
constexpr QPointF mitte(0.5, 0.5);

} // namespace

void TZeichnung::dazu(const Schritt &s)
{
    if (uebervoll)
        return;
    if (liste.size() >= hoechstensSchritte || punkte >= hoechstensPunkte) {
        verwirf();
        return;
    }
    liste.push_back(s);
}

void TZeichnung::verwirf()
{
    liste.clear();
    zuege.clear();
    texte.clear();
    punkte = 0;
    uebervoll = true;
}

void TZeichnung::neu()
{
    liste.clear();
    zuege.clear();
    texte.clear();
    punkte = 0;
    uebervoll = false;
}

void TZeichnung::linie(const Stil &s, QPoint von, QPoint bis)
{
    if (uebervoll)
        return;
    // A stroke joined to the last one passes no other check of the bound: one endless curve
    // would grow without one.
    if (s.umkehren || punkte >= hoechstensPunkte) {
        verwirf();
        return;
    }
    // A stroke that goes on from the end of the last one with the same pen: one line.
    if (!liste.empty() && liste.back().stil == s) {
        Schritt &letzter = liste.back();
        if (letzter.art == Art::linie && letzter.r.bottomRight() == von) {
            zuege.push_back(QPolygon {letzter.r.topLeft(), von, bis});
            letzter.art = Art::zug;
            letzter.a = static_cast<int>(zuege.size()) - 1;
            punkte += 3;
            return;
        }
        if (letzter.art == Art::zug && zuege[static_cast<std::size_t>(letzter.a)].back() == von) {
            zuege[static_cast<std::size_t>(letzter.a)] << bis;
            ++punkte;
            return;
        }
    }
    Schritt n;
    n.art = Art::linie;
    n.stil = s;
    n.r = QRect(von, bis);
    dazu(n);
}

void TZeichnung::rechteck(const Stil &s, const QRect &r)
{
    if (uebervoll)
        return;
    Schritt n;
    n.art = Art::rechteck;
    n.stil = s;
    n.r = r;
    if (s.umkehren) {
        // Not-xor twice leaves the pixels as they were: the second one takes out the first.
        for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
            if (it->art == Art::rechteck && it->stil == s && it->r == r) {
                liste.erase(std::next(it).base());
                return;
            }
        }
    }
    dazu(n);
}

void TZeichnung::flaeche(QRgb farbe, const QRect &r)
{
    Schritt n;
    n.art = Art::flaeche;
    n.stil.pinsel = farbe;
    n.stil.ohnePinsel = false;
    n.stil.ohneStift = true;
    n.r = r;
    dazu(n);
}

void TZeichnung::ellipse(const Stil &s, const QRect &r)
{
    if (s.umkehren) {
        verwirf();
        return;
    }
    Schritt n;
    n.art = Art::ellipse;
    n.stil = s;
    n.r = r;
    dazu(n);
}

void TZeichnung::rundrechteck(const Stil &s, const QRect &r, qreal rx, qreal ry)
{
    if (s.umkehren) {
        verwirf();
        return;
    }
    Schritt n;
    n.art = Art::rundrechteck;
    n.stil = s;
    n.r = r;
    n.a = static_cast<int>(rx * 2);
    n.b = static_cast<int>(ry * 2);
    dazu(n);
}

void TZeichnung::vieleck(const Stil &s, const QPolygon &ecken)
{
    if (uebervoll)
        return;
    if (s.umkehren) {
        verwirf();
        return;
    }
    zuege.push_back(ecken);
    punkte += static_cast<std::size_t>(ecken.size());
    Schritt n;
    n.art = Art::vieleck;
    n.stil = s;
    n.a = static_cast<int>(zuege.size()) - 1;
    dazu(n);
}

void TZeichnung::text(const QRect &kasten, const QString &text, const QFont &schrift, QRgb farbe)
{
    if (uebervoll)
        return;
    texte.push_back({text, schrift, farbe});
    Schritt n;
    n.art = Art::text;
    n.r = kasten;
    n.a = static_cast<int>(texte.size()) - 1;
    dazu(n);
}

void TZeichnung::male(QPainter &p, const QSizeF &groesse) const
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), groesse), Qt::white);
    for (const Schritt &s : liste) {
        p.setPen(stiftVon(s.stil));
        p.setBrush(pinselVon(s.stil));
        switch (s.art) {
        case Art::linie:
            p.drawLine(QPointF(s.r.topLeft()) + mitte, QPointF(s.r.bottomRight()) + mitte);
            break;
        case Art::zug:
            p.drawPolyline(QPolygonF(zuege[static_cast<std::size_t>(s.a)]).translated(mitte));
            break;
        case Art::rechteck:
            if (s.stil.ohneStift) {
                p.fillRect(QRectF(s.r), pinselVon(s.stil));
            } else {
                // A stroked rectangle of the canvas covers one pixel more each way than `r`.
                p.drawRect(QRectF(s.r).translated(mitte));
            }
            break;
        case Art::flaeche:
            p.fillRect(QRectF(s.r), QColor::fromRgb(s.stil.pinsel));
            break;
        case Art::ellipse:
            p.drawEllipse(QRectF(s.r).translated(mitte));
            break;
        case Art::rundrechteck:
            p.drawRoundedRect(QRectF(s.r).translated(mitte), s.a / 2.0, s.b / 2.0);
            break;
        case Art::vieleck:
            p.drawPolygon(QPolygonF(zuege[static_cast<std::size_t>(s.a)]).translated(mitte));
            break;
        case Art::text: {
            const Text &t = texte[static_cast<std::size_t>(s.a)];
            // Glyphs straight from the font: no ligature in text copied from a PDF.
            QFont f = t.schrift;
            f.setStyleStrategy(QFont::PreferNoShaping);
            p.setFont(f);
            p.setPen(QColor::fromRgb(t.farbe));
            p.drawText(QRectF(s.r), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
            break;
        }
        }
    }
    p.restore();
}

} // namespace kelvora
