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

TFragefaenger &fragefaenger()
{
    static TFragefaenger f;
    return f;
}

void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel)
{
    if (warnungsfaenger()) {
        warnungsfaenger()(text, titel);
        return;
    }
    QMessageBox box(QMessageBox::Warning, qs(titel), qs(text), QMessageBox::Ok, eltern);
    box.exec();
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
