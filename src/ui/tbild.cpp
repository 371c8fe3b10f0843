#include "ui/tbild.h"

#include <QBuffer>
#include <QImage>
#include <QThreadPool>

#include <cmath>
#include <future>

namespace kelvora {

struct TBild::Daten
{
    int breite = 0;
    int hoehe = 0;
    double pixelverhaeltnis = 1;
    std::shared_future<std::string> png;
};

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
    auto versprechen = std::make_shared<std::promise<std::string>>();
    daten->png = versprechen->get_future().share();
    // The copy shares the pixels; the image detaches when it is drawn on next, so the worker
    // reads a picture nobody changes.
    QThreadPool::globalInstance()->start([kopie = bild, versprechen] {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        kopie.save(&puffer, "PNG");
        versprechen->set_value(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    });
    ergebnis.d = std::move(daten);
    return ergebnis;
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

const std::string &TBild::png() const
{
    static const std::string nichts;
    return d ? d->png.get() : nichts;
}

} // namespace kelvora
