#pragma once

#include "testrun/ttestprotokoll.h"

#include <QImage>
#include <QImageReader>

namespace kelvora::test {

// While it lives, Qt's image reader refuses pictures above 8 megabytes, as it refuses those
// above 128 of a screen at a device pixel ratio of 17.
class TLesegrenze
{
public:
    TLesegrenze()
        : vorher(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(8);
    }
    ~TLesegrenze() { QImageReader::setAllocationLimit(vorher); }
    TLesegrenze(const TLesegrenze &) = delete;
    TLesegrenze &operator=(const TLesegrenze &) = delete;

private:
    int vorher;
};

// A record of one marking exercise whose picture, 2000 x 2000 pixels, cannot be read back
// while a TLesegrenze lives; packed already.
inline TTestprotokoll mitUnlesbaremBild()
{
    QImage gross(2000, 2000, QImage::Format_RGB32);
    gross.fill(Qt::white);
    TTestprotokoll p;
    p.beginne(300, {2025, 3, 4, 9, 5});
    p.gestellt(1, "Parabelpunkte markieren", 1, {"Markiere"}, "y = x²");
    p.verlassen(TBild::von(gross), "Koordinatensystem");
    p.beende(10, {});
    p.aufgaben()[0].bild.png();
    return p;
}

} // namespace kelvora::test
