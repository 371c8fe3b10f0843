#include "ui/tmeldung.h"

#include "ui/qttext.h"

#include <QMessageBox>

namespace kelvora {

namespace {
TWarnungsfaenger &faenger()
{
    static TWarnungsfaenger f;
    return f;
}
} // namespace

void setzeWarnungsfaenger(TWarnungsfaenger f)
{
    faenger() = std::move(f);
}

void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel)
{
    if (faenger()) {
        faenger()(text, titel);
        return;
    }
    QMessageBox box(QMessageBox::Warning, qs(titel), qs(text), QMessageBox::Ok, eltern);
    box.exec();
}

} // namespace kelvora
