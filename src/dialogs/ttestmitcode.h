#pragma once

#include "testrun/katalog.h"
#include "testrun/testcode.h"
#include "ui/tbutton.h"
#include "ui/tedit.h"
#include "ui/tlabel.h"
#include "ui/tradiobutton.h"

#include <QDialog>

#include <optional>

namespace kelvora {

// "Test mit Code": a test that everyone who types the same code gets, exercise for exercise.
// "Neuen Code erzeugen" makes a code from the chosen length, the boxes of the exercise-type
// dialog and a fresh seed; "Starten" accepts a valid code, and a bad one is explained.
class TTestMitCode : public QDialog
{
public:
    explicit TTestMitCode(QWidget *eltern = nullptr);

    // Shown modally with the exercise-type dialog's boxes as they are now: the code to start,
    // none when the dialog was left without one.
    std::optional<TTestcode> zeige(const TKastenstand &stand);
    // What zeige() does before it waits; for tests, which then click.
    void vorbereiten(const TKastenstand &stand);

    void bt_erzeugenClick();
    void bt_startenClick();
    // The length the buttons show: 300, 600 or 1800 seconds.
    int testdauer() const;

    TLabel lb_hinweis;
    TLabel lb_laenge;
    TRadioButton rb_5Minuten;
    TRadioButton rb_10Minuten;
    TRadioButton rb_30Minuten;
    TButton bt_erzeugen;
    TLabel lb_code;
    TEdit ed_code;
    TButton bt_starten;
    TButton bt_abbrechen;

    // The code "Starten" accepted.
    std::optional<TTestcode> ergebnis;

private:
    // A valid code in the field shows its length on the buttons.
    void codeGeaendert();
    TKastenstand kastenstand;
};

} // namespace kelvora
