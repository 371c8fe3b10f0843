#include "dialogs/taufgabentypen.h"

namespace kelvora {

TAufgabentypen::TAufgabentypen(QWidget *eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("aufgabentypen"));
    setWindowTitle(QStringLiteral("Aufgabentypen"));
    setFixedSize(644, 449);
}

void TAufgabentypen::zeige()
{
    exec();
}

} // namespace kelvora
