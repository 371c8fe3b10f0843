#pragma once

#include <cstddef>
#include <memory>
#include <string>

class QImage;
class QPainter;
class QRectF;

namespace kelvora {

class TZeichnung;

// A copy of an image's drawing, kept as PNG bytes. Taking one costs next to nothing: the
// packing runs on a worker thread, so the student never waits for it, and reading the bytes
// waits until they are ready. Copies share the same picture.
class TBild
{
public:
    TBild();
    ~TBild();
    TBild(const TBild &);
    TBild &operator=(const TBild &);
    TBild(TBild &&) noexcept;
    TBild &operator=(TBild &&) noexcept;

    bool leer() const { return !d; }
    // Size in logical pixels, as the image was shown.
    int breite() const;
    int hoehe() const;
    // Device pixels per logical pixel of the stored picture (1 except on a scaled screen).
    double pixelverhaeltnis() const;
    // The PNG file's bytes; empty for an empty picture.
    const std::string &png() const;
    // The picture unpacked, in full colour at its device resolution; for the layer.
    QImage bild() const;
    // Whether the picture was kept as a drawing too, which prints sharp at any size.
    bool hatZeichnung() const;
    // Paints the drawing into `ziel`, scaled to it; false, painting nothing, without one.
    bool zeichne(QPainter &p, const QRectF &ziel) const;

    // The image's picture, packed in the background; for the layer. `von` shares the pixels
    // with the worker (whoever draws on `bild` afterwards copies them first); `kopieVon`
    // copies them at once into a buffer an earlier picture left, for an image that goes on
    // being drawn.
    static TBild von(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung = {});
    // With `zeichnung`, the same picture as steps of drawing.
    static TBild kopieVon(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung = {});

    // Waits until every picture taken so far is packed. Deleting the application does this; a
    // process that ends without deleting it calls this first.
    static void warteAufPacker();
    // Pictures taken and not yet packed; taking one more waits while there are
    // hoechstensZuPacken(), so that full-colour copies never pile up.
    static int nochZuPacken();
    static int hoechstensZuPacken();

private:
    // Hands `bild` to the packer; the caller holds a place in its queue.
    static TBild packe(const QImage &bild, std::shared_ptr<const TZeichnung> zeichnung);
    struct Daten;
    std::shared_ptr<const Daten> d;
};

} // namespace kelvora
