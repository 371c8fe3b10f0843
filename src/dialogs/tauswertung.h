#pragma once

#include "dialogs/tauswertungsliste.h"
#include "testrun/ttestprotokoll.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kelvora {

class TGruppendiagramm;

// "Auswertung": the review of the last test. A header with the student's name, date, length,
// score and a chart of right and not right per group; the list of every exercise with its
// question, answers, verdict, solution, time and picture (a thumbnail that opens large); a
// filter for what was not right; saving it all as a PDF; "Fehler üben" for the kinds that were
// not right.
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
    // Asks for a file name and writes the PDF; after a failure it says why and asks for
    // another place, until the PDF is saved or the user cancels.
    void speichereAlsPdf();
    // The picture of list row `zeile`, large, in a modal window.
    void zeigeBild(int zeile);
    // The window was closed by "Fehler üben": the main window starts the practice round.
    bool uebenGewaehlt() const { return ueben; }

    // Where the file dialog starts: the documents folder, or the home folder if there is none.
    static std::string vorschlagsordner();
    // The name as typed, as one line of text: control characters as blanks, blanks single.
    static std::string namensText(const std::string &eingabe);
    // The name for a file name: only letters, digits and dashes, at most 40 characters;
    // "Mia Muster, 9b" gives "Mia-Muster-9b".
    static std::string dateinamensteil(const std::string &eingabe);
    // `name` in `ordner`, or with "-2", "-3", ... before its extension when a file of that name
    // is there already: two students of one class saving there in the same minute.
    static std::string freierName(const std::string &ordner, const std::string &name);

    // The list's columns.
    using enum TAuswertungsliste::Spalte;

    QLineEdit *ed_name;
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

    TAuswertungsliste &modell() const { return *liste; }
    TZellenmaler &maler() const { return *zellen; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void filtere();
    void passeFrageAn();
    void messeZeilen(bool hoehenSetzen = false);
    void setzeHoehen();
    void zeigeStatus();
    TTestprotokoll protokoll;
    TAuswertungsliste *liste;
    TZellenmaler *zellen;
    QString status; // the whole status line, cut to the window's width when shown
    bool ueben = false;
};

} // namespace kelvora
