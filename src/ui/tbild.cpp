#include "ui/tbild.h"

#include "ui/tzeichnung.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace kelvora {

struct TBild::Daten
{
    int breite = 0;
    int hoehe = 0;
    double pixelverhaeltnis = 1;
    std::shared_future<std::string> png;
    std::shared_ptr<const TZeichnung> zeichnung;
};

namespace {

// Buffers of packed pictures, kept for the next image of their size: two are enough for one
// packing thread, and a few megabytes at most.
class Ablage
{
public:
    QImage nimm(const QSize &groesse)
    {
        std::lock_guard sperre(mutex);
        for (auto it = frei.begin(); it != frei.end(); ++it) {
            if (it->size() == groesse && it->format() == QImage::Format_RGB32) {
                QImage bild = std::move(*it);
                frei.erase(it);
                return bild;
            }
        }
        return {};
    }

    void gib(QImage &&bild)
    {
        std::lock_guard sperre(mutex);
        qsizetype bytes = bild.sizeInBytes();
        for (const QImage &b : frei)
            bytes += b.sizeInBytes();
        if (frei.size() < 2 && bytes <= 16 * 1024 * 1024)
            frei.push_back(std::move(bild));
    }

private:
    std::mutex mutex;
    std::vector<QImage> frei;
};

// Never destroyed: the packing thread may still hand back a buffer while the process exits and
// static objects go, when the application object is never deleted.
Ablage &ablage()
{
    static Ablage &a = *new Ablage;
    return a;
}

// At most this many pictures are waiting to be packed or being packed: each holds a copy in full
// colour (two megabytes on a screen at scale 2), and pictures taken faster than they are packed
// (a student clicking "weiter" as fast as possible) would pile up. The one who takes the next
// waits for a place; at a student's pace it never does. Never destroyed, as the store above.
class Warteschlange
{
public:
    void hinein()
    {
        std::unique_lock sperre(mutex);
        frei.wait(sperre, [this] { return belegt < plaetze; });
        ++belegt;
    }
    void fertig()
    {
        {
            std::lock_guard sperre(mutex);
            --belegt;
        }
        frei.notify_all();
    }
    int wartend()
    {
        std::lock_guard sperre(mutex);
        return belegt;
    }

    static constexpr int plaetze = 2;

private:
    std::mutex mutex;
    std::condition_variable frei;
    int belegt = 0;
};

Warteschlange &warteschlange()
{
    static Warteschlange &w = *new Warteschlange;
    return w;
}

// Debian's Qt is built without ThreadSanitizer, which then does not see the lock of the thread
// pool's queue. It is told what the queue guarantees: everything before a task was queued
// happens before the task runs.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KELVORA_TSAN
#endif
#endif
#if defined(__SANITIZE_THREAD__) && !defined(KELVORA_TSAN)
#define KELVORA_TSAN
#endif
#ifdef KELVORA_TSAN
extern "C" void __tsan_acquire(void *adresse);
extern "C" void __tsan_release(void *adresse);
char eingereihtMarke;
void eingereiht()
{
    __tsan_release(&eingereihtMarke);
}
void begonnen()
{
    __tsan_acquire(&eingereihtMarke);
}
#else
void eingereiht() { }
void begonnen() { }
#endif

// Pictures are packed on two threads of their own, one for each place of the queue above: two
// keep up with the quickest "weiter", and the other processors and their memory stay free. The
// threads go with the application, after finishing what is queued.
QThreadPool &packer()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(Warteschlange::plaetze);
    }
    return *pool;
}

// The pictures are line art with few colours: with at most 256 of them, a palette image holds
// every pixel exactly, packs in half the time and takes fewer bytes. Otherwise the full
// colours are kept. The palette is found and the pixels are mapped in one pass each, with
// the colours in a small open-addressed table: Qt's own mapping to a given palette looks up
// every pixel in a hash and takes longer than the packing itself.
QImage kompakt(const QImage &bild)
{
    if (bild.format() != QImage::Format_RGB32 || bild.width() == 0 || bild.height() == 0)
        return bild;
    constexpr std::size_t plaetze = 1024;
    std::array<QRgb, plaetze> tabelle {};
    std::array<int, plaetze> index;
    index.fill(-1);
    QList<QRgb> farben;
    const int breite = bild.width(), hoehe = bild.height();
    const auto platzVon = [&](QRgb c) {
        std::size_t i = ((c * 2654435761u) >> 22) % plaetze;
        while (index[i] >= 0 && tabelle[i] != c)
            i = (i + 1) % plaetze;
        return i;
    };
    QRgb letzte = 0;
    bool erste = true;
    for (int y = 0; y < hoehe; ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < breite; ++x) {
            const QRgb c = zeile[x] | 0xff000000u;
            if (c == letzte && !erste)
                continue;
            letzte = c;
            erste = false;
            const std::size_t i = platzVon(c);
            if (index[i] >= 0)
                continue;
            if (farben.size() == 256)
                return bild;
            tabelle[i] = c;
            index[i] = static_cast<int>(farben.size());
            farben.append(c);
        }
    }
    QImage palette(breite, hoehe, QImage::Format_Indexed8);
    palette.setColorTable(farben);
    palette.setDevicePixelRatio(bild.devicePixelRatio());
    for (int y = 0; y < hoehe; ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        uchar *ziel = palette.scanLine(y);
        QRgb vorige = zeile[0] | 0xff000000u;
        uchar wert = static_cast<uchar>(index[platzVon(vorige)]);
        for (int x = 0; x < breite; ++x) {
            const QRgb c = zeile[x] | 0xff000000u;
            if (c != vorige) {
                vorige = c;
                wert = static_cast<uchar>(index[platzVon(c)]);
            }
            ziel[x] = wert;
        }
    }
    return palette;
}

// One picture to pack into PNG bytes, on the packer's thread.
class Packauftrag : public QRunnable
{
public:
    Packauftrag(QImage bild, std::promise<std::string> png)
        : kopie(std::move(bild))
        , versprechen(std::move(png))
    { }

    void run() override
    {
        begonnen();
        QByteArray bytes;
        QBuffer ziel(&bytes);
        ziel.open(QIODevice::WriteOnly);
        // A light deflate: a third of the time of the default for a third more bytes.
        QImageWriter schreiber(&ziel, "png");
        schreiber.setQuality(70);
        schreiber.write(kompakt(kopie));
        // The buffer serves again once nobody else holds the pixels.
        if (kopie.isDetached())
            ablage().gib(std::move(kopie));
        kopie = QImage();
        versprechen.set_value(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
        warteschlange().fertig();
    }

private:
    QImage kopie;
    std::promise<std::string> versprechen;
};

} // namespace

TBild::TBild() = default;
TBild::~TBild() = default;
TBild::TBild(const TBild &) = default;
TBild &TBild::operator=(const TBild &) = default;
TBild::TBild(TBild &&) noexcept = default;
TBild &TBild::operator=(TBild &&) noexcept = default;

TBild TBild::von(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung)
{
    if (bild.isNull())
        return {};
    warteschlange().hinein();
    return packe(bild, std::move(zeichnung));
}

TBild TBild::packe(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung)
{
    TBild ergebnis;
    if (bild.isNull()) { // a copy that found no memory
        warteschlange().fertig();
        return ergebnis;
    }
    auto daten = std::make_shared<Daten>();
    daten->zeichnung = std::move(zeichnung);
    daten->pixelverhaeltnis = bild.devicePixelRatio();
    daten->breite = static_cast<int>(std::lround(bild.width() / daten->pixelverhaeltnis));
    daten->hoehe = static_cast<int>(std::lround(bild.height() / daten->pixelverhaeltnis));
    std::promise<std::string> versprechen;
    daten->png = versprechen.get_future().share();
    // The copy shares the pixels; whoever draws on them detaches first, so the worker reads a
    // picture nobody changes.
    auto auftrag = std::make_unique<Packauftrag>(bild, std::move(versprechen));
    eingereiht();
    // The pool owns the task from here and deletes it once it has run.
    packer().start(auftrag.release());
    ergebnis.d = std::move(daten);
    return ergebnis;
}

TBild TBild::kopieVon(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung)
{
    if (bild.isNull())
        return {};
    // A place in the queue before the copy: at most two copies in full colour wait or are
    // being packed.
    warteschlange().hinein();
    if (bild.format() != QImage::Format_RGB32)
        return packe(bild.copy(), std::move(zeichnung));
    QImage kopie = ablage().nimm(bild.size());
    if (kopie.isNull() || kopie.bytesPerLine() != bild.bytesPerLine())
        return packe(bild.copy(), std::move(zeichnung));
    std::memcpy(kopie.bits(), bild.constBits(), static_cast<size_t>(bild.sizeInBytes()));
    kopie.setDevicePixelRatio(bild.devicePixelRatio());
    return packe(kopie, std::move(zeichnung));
}

bool TBild::hatZeichnung() const
{
    return d && d->zeichnung;
}

bool TBild::zeichne(QPainter &p, const QRectF &ziel) const
{
    if (!hatZeichnung() || d->breite <= 0 || d->hoehe <= 0)
        return false;
    p.save();
    p.setClipRect(ziel);
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / d->breite, ziel.height() / d->hoehe);
    d->zeichnung->male(p, QSizeF(d->breite, d->hoehe));
    p.restore();
    return true;
}

void TBild::warteAufPacker()
{
    packer().waitForDone();
}

int TBild::nochZuPacken()
{
    return warteschlange().wartend();
}

int TBild::hoechstensZuPacken()
{
    return Warteschlange::plaetze;
}

int TBild::breite() const
{
    return d ? d->breite : 0;
}

int TBild::hoehe() const
{
    return d ? d->hoehe : 0;
}

double TBild::pixelverhaeltnis() const
{
    return d ? d->pixelverhaeltnis : 1;
}

QImage TBild::bild() const
{
    const std::string &bytes = png();
    QImage ergebnis = QImage::fromData(
        reinterpret_cast<const uchar *>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
    // A palette image scaled smoothly shows stray dots: in full colour it scales cleanly.
    ergebnis = ergebnis.convertToFormat(QImage::Format_RGB32);
    ergebnis.setDevicePixelRatio(pixelverhaeltnis());
    return ergebnis;
}

const std::string &TBild::png() const
{
    static const std::string nichts;
    return d ? d->png.get() : nichts;
}

} // namespace kelvora
