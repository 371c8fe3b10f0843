/*
 * Shows modal warnings, messages and yes/no questions, or hands their text to a catcher while one
 * is set. The state of each open question lives on the stack of its frageJaNein call and is listed
 * in a shared vector, through which schliesseFragen reaches it. Closing sets a flag and ends the
 * box if there is one, and frageJaNein consults the flag before it returns true.
 */
#include "ui/tmeldung.h"

#include "ui/qttext.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace kelvora {

TWarnungsfaenger &warnungsfaenger()
{
    static TWarnungsfaenger f;
    return f;
}

TMitteilungsfaenger &mitteilungsfaenger()
{
    static TMitteilungsfaenger f;
    return f;
}

TFragefaenger &fragefaenger()
{
    static TFragefaenger f;
    return f;
}

namespace {

// A question while it is open; closed from outside, its answer is "Nein" whatever comes.
struct OffeneFrage
{
    QPointer<QMessageBox> box;
    bool geschlossen = false;
};

std::vector<OffeneFrage *> &offeneFragen()
{
    static std::vector<OffeneFrage *> fragen;
    return fragen;
}

// Registers a question for the time it is open.
class Offen
{
public:
    explicit Offen(OffeneFrage &f)
        : frage(f)
    {
        offeneFragen().push_back(&frage);
    }
    ~Offen() { std::erase(offeneFragen(), &frage); }
    Offen(const Offen &) = delete;
    Offen &operator=(const Offen &) = delete;

private:
    OffeneFrage &frage;
};

// A box with one OK button, or the test's catcher while one is set.
void zeigeBox(QMessageBox::Icon art, const TWarnungsfaenger &faenger, QWidget *eltern,
    const std::string &text, const std::string &titel)
{
    if (faenger) {
        // Text first here, while the QMessageBox constructor takes the title first.
        faenger(text, titel);
        return;
    }
    QMessageBox box(art, qs(titel), qs(text), QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void schliesseFragen()
{
    // The list keeps its entries during this loop: done() ends the box's exec(), but an entry is
    // removed only later, when its frageJaNein returns.
    for (OffeneFrage *f : offeneFragen()) {
        f->geschlossen = true;
        if (f->box)
            f->box->done(QMessageBox::No);
    }
}

void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel)
{
    zeigeBox(QMessageBox::Warning, warnungsfaenger(), eltern, text, titel);
}

void zeigeMitteilung(QWidget *eltern, const std::string &text, const std::string &titel)
{
    zeigeBox(QMessageBox::Information, mitteilungsfaenger(), eltern, text, titel);
}

bool frageJaNein(QWidget *eltern, const std::string &text, const std::string &titel)
{
    OffeneFrage frage;
    const Offen offen(frage);
    // The question is already registered here, so a catcher that calls schliesseFragen gets false
    // even if it answers true; with no box, the flag alone carries the closing.
    if (fragefaenger()) {
        const bool ja = fragefaenger()(text, titel);
        return ja && !frage.geschlossen;
    }
    QMessageBox box(
        QMessageBox::Question, qs(titel), qs(text), QMessageBox::Yes | QMessageBox::No, eltern);
    box.setTextFormat(Qt::PlainText);
    frage.box = &box;
    // German whatever Qt's translations say.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const int antwort = box.exec();
    // The flag outranks the button: a Yes already given still counts as false once the question
    // was closed.
    return antwort == QMessageBox::Yes && !frage.geschlossen;
}

} // namespace kelvora
