#include "ui/tmeldung.h"

#include "ui/qttext.h"

#include <QMessageBox>
#include <QPushButton>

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

// A box with one OK button, or the test's catcher while one is set.
void zeigeBox(QMessageBox::Icon art, const TWarnungsfaenger &faenger, QWidget *eltern,
    const std::string &text, const std::string &titel)
{
    if (faenger) {
        faenger(text, titel);
        return;
    }
    QMessageBox box(art, qs(titel), qs(text), QMessageBox::Ok, eltern);
    box.exec();
}

} // namespace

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
    if (fragefaenger())
        return fragefaenger()(text, titel);
    QMessageBox box(
        QMessageBox::Question, qs(titel), qs(text), QMessageBox::Yes | QMessageBox::No, eltern);
    // German whatever Qt's translations say.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kelvora
