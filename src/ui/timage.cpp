#include "ui/timage.h"

#include "ui/qttext.h"
#include "ui/schrift.h"
#include "ui/tzeichnung.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kelvora {

namespace {

// The key of a press as the exercises see it; none for keys they never use, and for any
// press with Ctrl, Alt or Meta, which belongs to the menu and the window.
std::optional<TTastendruck> alsTaste(const QKeyEvent &e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    TTastendruck t;
    t.umschalt = e.modifiers() & Qt::ShiftModifier;
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        t.taste = TTaste::buchstabe;
        t.buchstabe = static_cast<char>('A' + (k - Qt::Key_A));
        return t;
    }
    static constexpr std::pair<int, TTaste> tasten[] = {{Qt::Key_Left, TTaste::links},
        {Qt::Key_Right, TTaste::rechts}, {Qt::Key_Up, TTaste::hoch}, {Qt::Key_Down, TTaste::runter},
        {Qt::Key_Space, TTaste::leertaste}, {Qt::Key_Backspace, TTaste::loeschen},
        {Qt::Key_Delete, TTaste::loeschen}};
    const auto *treffer = std::find_if(
        std::begin(tasten), std::end(tasten), [k](const auto &paar) { return paar.first == k; });
    if (treffer == std::end(tasten))
        return std::nullopt;
    t.taste = treffer->second;
    return t;
}

class Bildflaeche : public QWidget
{
public:
    Bildflaeche(QWidget *parent, TImage &bild)
        : QWidget(parent)
        , image(bild)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        image.gemalt();
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image.backing());
        if (image.hatFokus())
            ueberlagerung(p);
    }
    void resizeEvent(QResizeEvent *) override { image.gemalt(); }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (image.onMouseDown) {
            // Logical pixels: the same place whatever the screen's scale.
            const QPoint p = e->position().toPoint();
            image.onMouseDown(p.x(), p.y());
        }
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        const auto t = alsTaste(*e);
        if (t && image.onKeyDown && image.onKeyDown(*t)) {
            e->accept();
            return;
        }
        // Passed on: Enter still means "ok" or "weiter" to the window.
        QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }

private:
    // Focus frame and crosshair, on the screen only: the drawing underneath stays as it is.
    void ueberlagerung(QPainter &p) const
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor farbe = qc(TImage::fokusfarbe);
        const int b = width(), h = height(), r = TImage::rahmenbreite;
        p.fillRect(0, 0, b, r, farbe);
        p.fillRect(0, h - r, b, r, farbe);
        p.fillRect(0, r, r, h - 2 * r, farbe);
        p.fillRect(b - r, r, r, h - 2 * r, farbe);
        if (const auto m = image.fadenkreuz()) {
            // Four arms with a gap around the point, so a mark there stays visible.
            const int luecke = TImage::kreuzLuecke, arm = TImage::kreuzArm;
            p.fillRect(m->x - 1, m->y - luecke - arm, 3, arm, farbe);
            p.fillRect(m->x - 1, m->y + luecke + 1, 3, arm, farbe);
            p.fillRect(m->x - luecke - arm, m->y - 1, arm, 3, farbe);
            p.fillRect(m->x + luecke + 1, m->y - 1, arm, 3, farbe);
        }
    }

    TImage &image;
};

// Screen readers meet the image as a picture (a plain widget would be an empty filler).
QAccessibleInterface *alsGrafik(const QString &, QObject *objekt)
{
    if (auto *flaeche = dynamic_cast<Bildflaeche *>(objekt))
        return new QAccessibleWidget(flaeche, QAccessible::Graphic);
    return nullptr;
}

} // namespace

struct TImage::Daten
{
    QImage store;
    qreal dpr = 1; // of the screen the image was last painted on
    bool neuMalenAussteht = false; // an update is queued; one is enough for many strokes
    std::optional<TPixelpunkt> kreuz;
    // Counts the strokes, so that a snapshot knows whether it still shows the drawing.
    unsigned stand = 0;
    bool vorhalten = false;
    bool vorratAussteht = false; // a snapshot is queued for when the program is idle
    TBild vorrat;
    unsigned vorratStand = 0;
    // The same drawing as steps, for print.
    TZeichnung zeichnung;
};

TImage::TImage(QWidget *parent)
    : TSteuerelement(new Bildflaeche(parent, *this))
    , d(std::make_unique<Daten>())
    , leinwand(new TCanvas(*this))
{
    d->dpr = widget()->devicePixelRatioF();
    static const bool zugang = (QAccessible::installFactory(alsGrafik), true);
    (void)zugang;
}

TImage::~TImage() = default;

QImage &TImage::backing()
{
    // No painter may stay on the store that is handed out (and maybe replaced below).
    if (leinwand)
        leinwand->schliesseLinien();
    // Keeps the drawing across resizes and screen changes; new area is white.
    const qreal dpr = d->dpr;
    const QSize logisch = widget() ? widget()->size() : QSize(1, 1);
    const QSize geraet(std::max(1, int(std::ceil(logisch.width() * dpr))),
        std::max(1, int(std::ceil(logisch.height() * dpr))));
    if (d->store.size() != geraet || d->store.devicePixelRatio() != dpr) {
        QImage neu(geraet, QImage::Format_RGB32);
        neu.setDevicePixelRatio(dpr);
        neu.fill(Qt::white);
        if (!d->store.isNull()) {
            QPainter p(&neu);
            p.drawImage(QPoint(0, 0), d->store);
        }
        d->store = std::move(neu);
        ++d->stand;
    }
    return d->store;
}

TBild TImage::schnappschuss()
{
    if (d->vorrat.leer() || d->vorratStand != d->stand) {
        d->vorrat = TBild::kopieVon(backing(),
            d->zeichnung.voll() ? nullptr : std::make_shared<const TZeichnung>(d->zeichnung));
        d->vorratStand = d->stand;
    }
    return d->vorrat;
}

TBild TImage::schnappschussMit(const std::function<void()> &zeichne)
{
    // Drawn on a copy, which goes to the picture as it is; the store itself is left alone.
    const QImage vorher = backing();
    const TZeichnung schritte = d->zeichnung;
    const unsigned stand = d->stand;
    d->store = vorher.copy();
    zeichne();
    QImage gemalt = std::move(backing());
    const std::shared_ptr<const TZeichnung> liste
        = d->zeichnung.voll() ? nullptr : std::make_shared<const TZeichnung>(d->zeichnung);
    d->store = vorher;
    d->zeichnung = schritte;
    // The pixels are the ones before again: a snapshot taken of them still shows them.
    d->stand = stand;
    widget()->update();
    return TBild::von(gemalt, liste);
}

void TImage::setzeVorhalten(bool an)
{
    d->vorhalten = an;
    if (!an)
        d->vorrat = TBild {};
}

void TImage::aktualisieren()
{
    ++d->stand;
    if (widget() && !d->neuMalenAussteht) {
        d->neuMalenAussteht = true;
        widget()->update();
    }
    // After the repaint that is queued now: a zero timer runs once the queue is empty.
    if (d->vorhalten && !d->vorratAussteht && widget()) {
        d->vorratAussteht = true;
        QTimer::singleShot(0, widget(), [this] {
            d->vorratAussteht = false;
            if (d->vorhalten)
                schnappschuss();
        });
    }
}

void TImage::setFokussierbar(bool ja)
{
    widget()->setFocusPolicy(ja ? Qt::TabFocus : Qt::NoFocus);
    widget()->update();
}

bool TImage::fokussierbar() const
{
    return widget() && widget()->focusPolicy() != Qt::NoFocus;
}

bool TImage::hatFokus() const
{
    return fokussierbar() && widget()->hasFocus();
}

void TImage::setFadenkreuz(TPixelpunkt mitte)
{
    d->kreuz = mitte;
    if (widget())
        widget()->update();
}

void TImage::keinFadenkreuz()
{
    d->kreuz.reset();
    if (widget())
        widget()->update();
}

std::optional<TPixelpunkt> TImage::fadenkreuz() const
{
    return d->kreuz;
}

void TImage::beschreibe(const std::string &text)
{
    klartext = text;
    // Qt announces every description it is given; an unchanged one would be read out again.
    const std::string g = gesprochen(text);
    if (widget() && accessibleDescription() != g)
        setAccessibleDescription(g);
}

void TImage::trenne()
{
    onMouseDown = nullptr;
    onKeyDown = nullptr;
    keinFadenkreuz();
    if (widget())
        setFokussierbar(false);
}

void TImage::gemalt()
{
    d->neuMalenAussteht = false;
    // The window may have moved to a screen of another scale.
    if (widget())
        d->dpr = widget()->devicePixelRatioF();
    backing();
}

namespace {

// A painter on the backing store with the canvas's pen, brush and mode.
struct Maler
{
    Maler(TImage &bild, const TCanvas &c, bool mitPinsel = true)
        : p(&bild.backing())
        , image(bild)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (c.pen.mode == TPenMode::pmNotXor)
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        if (c.pen.style == TPenStyle::psClear) {
            p.setPen(Qt::NoPen);
        } else {
            QPen stift(qc(c.pen.color));
            stift.setWidth(std::max(1, c.pen.width));
            stift.setCapStyle(Qt::SquareCap);
            stift.setJoinStyle(Qt::MiterJoin);
            p.setPen(stift);
        }
        if (mitPinsel && c.brush.style == TBrushStyle::bsSolid)
            p.setBrush(qc(c.brush.color));
        else
            p.setBrush(Qt::NoBrush);
    }
    ~Maler()
    {
        p.end();
        image.aktualisieren();
    }
    QPainter p;
    TImage &image;
};

// The outline of [x1, x2) x [y1, y2) for a one-pixel pen.
QRect aussen(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
        QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// The canvas's pen and brush for the list of steps.
TZeichnung::Stil stilVon(const TPen &pen, const TBrush &brush, bool mitPinsel = true)
{
    TZeichnung::Stil s;
    s.stift = qc(pen.color).rgb();
    s.breite = pen.width;
    s.ohneStift = pen.style == TPenStyle::psClear;
    s.pinsel = qc(brush.color).rgb();
    s.ohnePinsel = !mitPinsel || brush.style != TBrushStyle::bsSolid;
    s.umkehren = pen.mode == TPenMode::pmNotXor;
    return s;
}

} // namespace

void TCanvas::moveTo(int x, int y)
{
    stiftX = x;
    stiftY = y;
}

namespace {

// Pulls the ends of a line into a box far around the image, so that a line to a far-away
// point costs no more than one across the picture. Lines that stay within the box are
// drawn exactly as given.
bool klemme(int &x1, int &y1, int &x2, int &y2, int breite, int hoehe)
{
    constexpr int rand = 4096;
    const double lo[2] = {-double(rand), -double(rand)};
    const double hi[2] = {double(breite + rand), double(hoehe + rand)};
    auto drin = [&](int x, int y) { return x >= lo[0] && x <= hi[0] && y >= lo[1] && y <= hi[1]; };
    if (drin(x1, y1) && drin(x2, y2))
        return true;
    // Liang-Barsky on the box.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo[0], hi[0] - x1, y1 - lo[1], hi[1] - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const int ax = int(std::lround(x1 + t0 * dx)), ay = int(std::lround(y1 + t0 * dy));
    const int bx = int(std::lround(x1 + t1 * dx)), by = int(std::lround(y1 + t1 * dy));
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    return true;
}

} // namespace

struct TCanvas::Linienmaler
{
    Linienmaler(QImage &bild, const TPen &stift)
        : p(&bild)
        , pen(stift)
        , dpr(bild.devicePixelRatio())
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        if (stift.mode == TPenMode::pmNotXor)
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        QPen q(qc(stift.color));
        q.setWidth(std::max(1, stift.width));
        q.setCapStyle(Qt::SquareCap);
        q.setJoinStyle(Qt::MiterJoin);
        p.setPen(q);
        p.setBrush(Qt::NoBrush);
    }
    QPainter p;
    TPen pen;
    qreal dpr;
};

QPainter &TCanvas::linienmaler()
{
    if (linien && !(linien->pen == pen))
        linien.reset();
    if (!linien)
        linien = std::make_unique<Linienmaler>(image.backing(), pen);
    return linien->p;
}

void TCanvas::schliesseLinien()
{
    linien.reset();
}

void TCanvas::lineTo(int x, int y)
{
    int x1 = stiftX, y1 = stiftY, x2 = x, y2 = y;
    if (pen.style != TPenStyle::psClear && (x != stiftX || y != stiftY)
        && klemme(x1, y1, x2, y2, image.width(), image.height())) {
        const qreal dpr = linien ? linien->dpr : image.backing().devicePixelRatio();
        const bool einPixel = pen.width <= 1 && dpr == 1.0;
        if (einPixel && x1 != x2 && y1 != y2) {
            // Bresenham without the end point, so joints of a polyline are set once (this
            // matters in not-xor mode and keeps pixel positions exact). The pixels inside the
            // image go straight into the store: curves come as hundreds of short segments.
            QImage &bild = image.backing();
            uchar *anfang = bild.bits();
            const qsizetype zeilenlaenge = bild.bytesPerLine();
            const QRgb farbe = qc(pen.color).rgb();
            const bool nichtXor = pen.mode == TPenMode::pmNotXor;
            const int breite = image.width(), hoehe = image.height();
            const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
            const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
            int err = dx + dy, px = x1, py = y1;
            while (px != x2 || py != y2) {
                if (px >= 0 && py >= 0 && px < breite && py < hoehe) {
                    QRgb &punkt = reinterpret_cast<QRgb *>(anfang + py * zeilenlaenge)[px];
                    punkt = nichtXor ? ~(farbe ^ punkt) : farbe;
                }
                const int e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    px += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    py += sy;
                }
            }
        } else if (einPixel) {
            // Grid lines and axes: the same pixels as above, as one rectangle.
            const int links = x1 < x2 ? x1 : x2 + (x1 == x2 ? 0 : 1);
            const int oben = y1 < y2 ? y1 : y2 + (y1 == y2 ? 0 : 1);
            const int breite = x1 == x2 ? 1 : std::abs(x2 - x1);
            const int hoehe = y1 == y2 ? 1 : std::abs(y2 - y1);
            linienmaler().fillRect(QRect(links, oben, breite, hoehe), qc(pen.color));
        } else {
            // Wider pens, and high-DPI stores, where the line is drawn at device resolution.
            linienmaler().drawLine(x1, y1, x2, y2);
        }
        image.aktualisieren();
        image.d->zeichnung.linie(stilVon(pen, brush, false), {x1, y1}, {x2, y2});
    }
    stiftX = x;
    stiftY = y;
}

void TCanvas::neuWennGanz(const QRect &bedeckt)
{
    // An opaque fill over the whole image: nothing drawn before shows any more.
    if (pen.mode == TPenMode::pmCopy
        && bedeckt.contains(QRect(0, 0, image.width(), image.height())))
        image.d->zeichnung.neu();
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    Maler m(image, *this);
    const TZeichnung::Stil stil = stilVon(pen, brush);
    if (pen.style == TPenStyle::psClear) {
        const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)),
            QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
        m.p.drawRect(r);
        if (!stil.ohnePinsel)
            neuWennGanz(r);
        image.d->zeichnung.rechteck(stil, r);
    } else {
        const QRect r = aussen(x1, y1, x2, y2).adjusted(0, 0, -1, -1);
        m.p.drawRect(r);
        if (!stil.ohnePinsel)
            neuWennGanz(aussen(x1, y1, x2, y2));
        image.d->zeichnung.rechteck(stil, r);
    }
}

void TCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    Maler m(image, *this);
    const QRect r(
        QPoint(std::min(x1, x2), std::min(y1, y2)), QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
    m.p.fillRect(r, qc(brush.color));
    if (pen.mode == TPenMode::pmNotXor) {
        image.d->zeichnung.verwirf();
        return;
    }
    neuWennGanz(r);
    image.d->zeichnung.flaeche(qc(brush.color).rgb(), r);
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    Maler m(image, *this);
    const QRect r = aussen(x1, y1, x2, y2).adjusted(0, 0, -1, -1);
    m.p.drawEllipse(r);
    image.d->zeichnung.ellipse(stilVon(pen, brush), r);
}

void TCanvas::roundRect(int x1, int y1, int x2, int y2, int eckBreite, int eckHoehe)
{
    Maler m(image, *this);
    const QRect r = aussen(x1, y1, x2, y2).adjusted(0, 0, -1, -1);
    m.p.drawRoundedRect(r, eckBreite / 2.0, eckHoehe / 2.0);
    image.d->zeichnung.rundrechteck(stilVon(pen, brush), r, eckBreite / 2.0, eckHoehe / 2.0);
}

void TCanvas::polygon(const std::vector<std::pair<int, int>> &punkte)
{
    if (punkte.size() < 2)
        return;
    Maler m(image, *this);
    QPolygon poly;
    for (const auto &[x, y] : punkte)
        poly << QPoint(x, y);
    m.p.drawPolygon(poly);
    image.d->zeichnung.vieleck(stilVon(pen, brush), poly);
}

struct TCanvas::Schrift
{
    explicit Schrift(int punkte)
        : groesse(punkte)
        , font(mitGroesse(punkte))
        , metrik(font)
    { }
    // The window's face: the surface's default font.
    static QFont mitGroesse(int punkte)
    {
        return kelvora::schrift("MS Sans Serif", pixelFuerPunkte(punkte));
    }
    int groesse;
    QFont font;
    QFontMetrics metrik;
};

TTextbeobachter &textbeobachter()
{
    static TTextbeobachter b;
    return b;
}

TCanvas::TCanvas(TImage &bild)
    : image(bild)
{ }

TCanvas::~TCanvas() = default;

const TCanvas::Schrift &TCanvas::schriftFuer(int punkte) const
{
    if (!schrift || schrift->groesse != punkte)
        schrift = std::make_unique<Schrift>(punkte);
    return *schrift;
}

void TCanvas::textOut(int x, int y, const std::string &text)
{
    Maler m(image, *this);
    const QString t = qs(text);
    const Schrift &s = schriftFuer(font.size);
    const QRect kasten(x, y, s.metrik.horizontalAdvance(t), s.metrik.height());
    if (brush.style == TBrushStyle::bsSolid)
        m.p.fillRect(kasten, qc(brush.color));
    m.p.setRenderHint(QPainter::TextAntialiasing, true);
    m.p.setFont(s.font);
    m.p.setPen(qc(font.color));
    m.p.drawText(kasten, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
    TZeichnung &z = image.d->zeichnung;
    if (pen.mode == TPenMode::pmNotXor) {
        z.verwirf();
    } else {
        if (brush.style == TBrushStyle::bsSolid)
            z.flaeche(qc(brush.color).rgb(), kasten);
        z.text(kasten, t, s.font, qc(font.color).rgb());
    }
    stiftX = x + kasten.width();
    stiftY = y;
    if (textbeobachter())
        textbeobachter()(image, {x, y, kasten.width(), kasten.height(), text});
}

int TCanvas::textWidth(const std::string &text) const
{
    return schriftFuer(font.size).metrik.horizontalAdvance(qs(text));
}

int TCanvas::textHeight(const std::string &) const
{
    return schriftFuer(font.size).metrik.height();
}

TColor TCanvas::pixel(int x, int y) const
{
    const QImage &bild = image.backing();
    const qreal dpr = bild.devicePixelRatio();
    const int gx = int(std::floor(x * dpr)), gy = int(std::floor(y * dpr));
    if (gx < 0 || gy < 0 || gx >= bild.width() || gy >= bild.height())
        return clWhite;
    return tc(bild.pixelColor(gx, gy));
}

} // namespace kelvora
