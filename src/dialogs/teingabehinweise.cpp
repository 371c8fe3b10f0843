#include "dialogs/teingabehinweise.h"

namespace kelvora {

Teingabehinweise::Teingabehinweise(QWidget *eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("eingabehinweise"));
    setWindowTitle(QStringLiteral("Eingabehinweise"));
    setFixedSize(517, 344);
}

void Teingabehinweise::zeige()
{
    exec();
}

} // namespace kelvora
