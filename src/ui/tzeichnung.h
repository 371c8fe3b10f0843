#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace kelvora {

// What was drawn on an image, step by step, in its logical pixels: the same picture again at
// any size as lines, areas and text, for print, where pixels of a screen would be too coarse.
// It follows the image's canvas: a fill over the whole image starts it afresh, a not-xor shape
// drawn twice takes itself out again, and joined strokes of one pen become one line.
class TZeichnung
{
public:
    // Pen and brush of a step.
    struct Stil
    {
        QRgb stift = 0xff000000;
        int breite = 1;
        bool ohneStift = false;
        QRgb pinsel = 0xffffffff;
        bool ohnePinsel = true;
        // Not-xor: the program draws marks so, in red over a white brush, which leaves the inside
        // as it was. It is painted as the pen's outline.
        bool umkehren = false;
        friend bool operator==(const Stil &, const Stil &) = default;
    };

    void linie(const Stil &s, QPoint von, QPoint bis);
    // A rectangle as the canvas hands it to its painter: the outline on `r` with the pen, the
    // inside with the brush.
    void rechteck(const Stil &s, const QRect &r);
    void flaeche(QRgb farbe, const QRect &r);
    void ellipse(const Stil &s, const QRect &r);
    void rundrechteck(const Stil &s, const QRect &r, qreal rx, qreal ry);
    void vieleck(const Stil &s, const QPolygon &ecken);
    void text(const QRect &kasten, const QString &text, const QFont &schrift, QRgb farbe);

    // The image is covered whole: what was drawn before is gone.
    void neu();
    // Drawn in a way the list cannot repeat (not-xor over anything but an outline): until the
    // image is covered afresh, the picture is kept as pixels only.
    void verwirf();
    // More steps than a picture needs: something draws without end; the picture is then kept as
    // pixels only.
    bool voll() const { return uebervoll; }
    std::size_t schritte() const { return liste.size(); }

    // Paints the steps in the image's logical pixels, on white.
    void male(QPainter &p, const QSizeF &groesse) const;

private:
    enum class Art : unsigned char {
        linie,
        zug,
        rechteck,
        flaeche,
        ellipse,
        rundrechteck,
        vieleck,
        text
    };
    struct Schritt
    {
        Art art = Art::linie;
        Stil stil;
        QRect r; // the rectangle, or the two ends of a line
        int a = -1; // a line's or a text's place in its list; a rounded corner's width
        int b = 0; // a rounded corner's height
    };
    struct Text
    {
        QString text;
        QFont schrift;
        QRgb farbe = 0xff000000;
    };
    void dazu(const Schritt &s);

    std::vector<Schritt> liste;
    std::vector<QPolygon> zuege;
    std::vector<Text> texte;
    std::size_t punkte = 0;
    bool uebervoll = false;
};

} // namespace kelvora
