/*
 * The circle's widget holds no colour of its own: it reads the shape's at each paint, so a new
 * colour shows once the setter has stored it and asked for a repaint.
 */
#include "ui/tshape.h"

#include "ui/qttext.h"

#include <QPainter>
#include <QWidget>

namespace kelvora {

namespace {

class Kreis : public QWidget
{
public:
    Kreis(QWidget *parent, const TShape &form)
        : QWidget(parent)
        , shape(form)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(qc(shape.brushColor()));
        // A circle centred in the control, as large as its shorter side allows.
        const int d = std::min(width(), height()) - 1;
        // In a 20 x 30 control d is 19 and the corner (0.5, 5.5), so the one-pixel outline just
        // fits.
        p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
    }

private:
    const TShape &shape;
};

} // namespace

TShape::TShape(QWidget *parent)
    : TSteuerelement(new Kreis(parent, *this))
{ }

void TShape::setBrushColor(TColor farbe)
{
    pinsel = farbe;
    widget()->update();
}

} // namespace kelvora
