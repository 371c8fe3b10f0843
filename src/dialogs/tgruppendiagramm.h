#pragma once

#include "testrun/ttestprotokoll.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace kelvora {

// The colours of a verdict: dark text on a light ground, the same in the window and on paper.
struct TUrteilsfarben
{
    QColor schrift;
    QColor grund;
    QColor balken; // the bar of the chart
};
TUrteilsfarben urteilsfarben(TUrteil urteil);

// The review's other colours, beside those of the verdicts.
struct TDruckfarben
{
    QColor nebentext {0x55, 0x55, 0x55}; // group under the type, "… weitere Eingaben", page feet
    QColor eingabefehler {0x9b, 0x11, 0x11}; // an answer that was an input error
    QColor rahmen {0xbb, 0xbb, 0xbb}; // around an exercise's block
    QColor bildrahmen {0x99, 0x99, 0x99}; // around its picture
};
inline const TDruckfarben druckfarben;

// Right and wrong per group of the exercise-type dialog as horizontal bars, one row a group:
// its heading, a bar as long as the group has exercises (green right, red wrong, grey not
// scored) and the counts in words; a legend below. Screen readers read the same in words as
// the widget's description.
class TGruppendiagramm : public QWidget
{
public:
    explicit TGruppendiagramm(QWidget *eltern = nullptr);

    void setzeGruppen(std::vector<TGruppenstand> gruppen);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The size the chart needs with a font of these metrics; painting it into a rectangle of
    // that size uses the painter's font. Shared with the printed review.
    static QSizeF groesse(const QFontMetricsF &m, const std::vector<TGruppenstand> &gruppen);
    static void zeichne(QPainter &p, const QRectF &r, const std::vector<TGruppenstand> &gruppen);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<TGruppenstand> stand;
};

} // namespace kelvora
