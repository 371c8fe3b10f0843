#include "ui/tbild.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QThreadPool>

#include <array>
#include <cmath>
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
char warteschlange;
void eingereiht()
{
    __tsan_release(&warteschlange);
}
void begonnen()
{
    __tsan_acquire(&warteschlange);
}
#else
void eingereiht() { }
void begonnen() { }
#endif

// Pictures are packed one after the other on one thread of their own: it keeps up with the
// quickest "weiter", and the other processors and their memory stay free. The thread goes
// with the application, after finishing what is queued.
QThreadPool &packer()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

// The pictures are line art with few colours: with at most 256 of them, a palette image holds
// every pixel exactly, packs in half the time and takes fewer bytes. Otherwise the full
// colours are kept.
QImage kompakt(const QImage &bild)
{
    if (bild.format() != QImage::Format_RGB32)
        return bild;
    // The colours seen so far, in a small open-addressed table.
    constexpr std::size_t plaetze = 1024;
    std::array<QRgb, plaetze> tabelle {};
    std::array<bool, plaetze> belegt {};
    QList<QRgb> farben;
    QRgb letzte = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb c = zeile[x] | 0xff000000u;
            if (c == letzte && !farben.isEmpty())
                continue;
            letzte = c;
            std::size_t i = ((c * 2654435761u) >> 22) % plaetze;
            while (belegt[i] && tabelle[i] != c)
                i = (i + 1) % plaetze;
            if (belegt[i])
                continue;
            if (farben.size() == 256)
                return bild;
            belegt[i] = true;
            tabelle[i] = c;
            farben.append(c);
        }
    }
    return bild.convertToFormat(QImage::Format_Indexed8, farben, Qt::ThresholdDither);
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
        versprechen.set_value(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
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

TBild TBild::von(const QImage &bild)
{
    TBild ergebnis;
    if (bild.isNull())
        return ergebnis;
    auto daten = std::make_shared<Daten>();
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

TBild TBild::kopieVon(const QImage &bild)
{
    if (bild.format() != QImage::Format_RGB32)
        return von(bild.copy());
    QImage kopie = ablage().nimm(bild.size());
    if (kopie.isNull() || kopie.bytesPerLine() != bild.bytesPerLine())
        return von(bild.copy());
    std::memcpy(kopie.bits(), bild.constBits(), static_cast<size_t>(bild.sizeInBytes()));
    kopie.setDevicePixelRatio(bild.devicePixelRatio());
    return von(kopie);
}

void TBild::warteAufPacker()
{
    packer().waitForDone();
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
