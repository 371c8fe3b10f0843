#pragma once

#include "testrun/ttestprotokoll.h"

#include <QRectF>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kelvora {

// What the review window adds to the record on paper.
struct TDruckangaben
{
    std::string name; // "Name, Klasse" as typed, one line; empty for none
    bool nurNichtRichtige = false; // only the exercises the filter "nur nicht richtige" lists
};

// The review on A4 pages: the header with the student's name and the chart on the first page,
// then every exercise listed with its question, answers, verdict, solution and picture, never
// split across a page break, and the name with "Seite 1 von 3" at the foot of each page.
class TAuswertungsdruck
{
public:
    explicit TAuswertungsdruck(const TTestprotokoll &protokoll, TDruckangaben angaben = {});

    // Told after each exercise measured and after each painted, `alle` being twice the
    // exercises printed; false cancels.
    using TFortschritt = std::function<bool(int fertig, int alle)>;

    // Writes the PDF to `pfad` through a save file that only replaces the target once it is
    // complete; only a regular file or a new name is written to. Empty on success; otherwise the
    // reason in German, and no file is left behind, also when `fortschritt` or `abbrechen`
    // breaks it off (then abgebrochen() is true).
    std::string speichere(const std::string &pfad, const TFortschritt &fortschritt = {});
    bool abgebrochen() const { return abbruch; }

    // Asked between exercises while the review is laid out and painted: once it says yes, the
    // work stops and a save leaves nothing behind.
    std::function<bool()> abbrechen;

    // Lays the review out on the device's pages and paints it; false when cancelled.
    bool drucke(QPagedPaintDevice &geraet, const TFortschritt &fortschritt = {});

    // After drucke: the number of pages, and where each listed exercise went (its page from 0,
    // and the rectangles of the exercise and of its picture in millimetres from the top-left
    // corner of the sheet; the picture's is empty when there is none).
    struct TPlatz
    {
        int seite = 0;
        int nummer = 0; // the exercise's number in the test
        QRectF aufgabe;
        QRectF bild;
    };
    int seitenzahl() const { return seiten; }
    const std::vector<TPlatz> &plaetze() const { return platz; }

    // The resolution pictures are printed at, at least, whatever the screen's scale was.
    static constexpr int bildDpi = 300;

private:
    bool abbruchVerlangt() const { return abbrechen && abbrechen(); }
    const TTestprotokoll &protokoll;
    TDruckangaben angaben;
    int seiten = 0;
    bool abbruch = false;
    std::vector<TPlatz> platz;
};

} // namespace kelvora
