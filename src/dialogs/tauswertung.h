#pragma once

#include "testrun/ttestprotokoll.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kelvora {

class TGruppendiagramm;
class TAuswertungsliste;

// "Auswertung": the review of the last test. A header with date, length, score and a chart of
// right and wrong per group; the list of every exercise with its question, answers, verdict,
// solution, time and picture (a thumbnail that opens large); a filter for what was not right;
// saving it all as a PDF; "Fehler üben" for the kinds that were not right.
class TAuswertung : public QDialog
{
public:
    explicit TAuswertung(QWidget *eltern = nullptr);
    ~TAuswertung() override;

    // Shows the record modally; returns when the window is closed.
    void zeige(const TTestprotokoll &protokoll);
    // Fills the window from a copy of the record, without showing it.
    void fuelle(const TTestprotokoll &protokoll);

    void setzeNurFalsche(bool an);
    // Asks for a file name and writes the PDF; a failure is reported and the window stays.
    void speichereAlsPdf();
    // The picture of list row `zeile`, large, in a modal window.
    void zeigeBild(int zeile);
    // The window was closed by "Fehler üben": the main window starts the practice round.
    bool uebenGewaehlt() const { return ueben; }

    // Where the file dialog starts: the documents folder, or the home folder if there is none.
    static std::string vorschlagsordner();

    QLabel *lb_datum;
    QLabel *lb_laenge;
    // Whether hints on typical mistakes were shown, and which were given most often.
    QLabel *lb_hinweise;
    QLabel *lb_fehler;
    QLabel *lb_punkte;
    QLabel *lb_prozent;
    TGruppendiagramm *Diagramm;
    QCheckBox *cb_nurFalsche;
    QLabel *lb_anzahl;
    QLabel *lb_keine;
    QTableView *Liste;
    QLabel *lb_status;
    QPushButton *bt_ueben;
    QPushButton *bt_pdf;
    QPushButton *bt_schliessen;

    // The list's columns.
    enum Spalte { spNummer, spTyp, spFrage, spEingaben, spUrteil, spLoesung, spZeit, spBild };

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void filtere();
    TTestprotokoll protokoll;
    TAuswertungsliste *modell;
    bool ueben = false;
};

} // namespace kelvora
