#pragma once

#include "testrun/ttestprotokoll.h"

#include <QRectF>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kelvora {

// The review on A4 pages: the header with the chart on the first page, then every exercise
// with its question, answers, verdict, solution and picture, never split across a page
// break, and "Seite 1 von 3" at the foot of each page.
class TAuswertungsdruck
{
public:
    explicit TAuswertungsdruck(const TTestprotokoll &protokoll);

    // Writes the PDF to `pfad` through a save file that only replaces the target once it is
    // complete; only a regular file or a new name is written to. Empty on success; otherwise the
    // reason in German, and no file is left behind.
    std::string speichere(const std::string &pfad);

    // Asked between exercises while the review is laid out and painted: once it says yes, the
    // work stops and a save leaves nothing behind.
    std::function<bool()> abbrechen;

    // Lays the review out on the device's pages and paints it.
    void drucke(QPagedPaintDevice &geraet);

    // After drucke: the number of pages, and where each exercise went (its page from 0, and
    // the rectangles of the exercise and of its picture in millimetres from the top-left
    // corner of the sheet; the picture's is empty when there is none).
    struct TPlatz
    {
        int seite = 0;
        QRectF aufgabe;
        QRectF bild;
    };
    int seitenzahl() const { return seiten; }
    const std::vector<TPlatz> &plaetze() const { return platz; }

private:
    bool abgebrochen() const { return abbrechen && abbrechen(); }
    const TTestprotokoll &protokoll;
    int seiten = 0;
    std::vector<TPlatz> platz;
};

} // namespace kelvora
