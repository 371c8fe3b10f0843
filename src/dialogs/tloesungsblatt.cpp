#include "dialogs/tloesungsblatt.h"

namespace kelvora {

Tloesungsblatt::Tloesungsblatt(QWidget *eltern)
    : QDialog(eltern)
    , Image1(this)
{
    setObjectName(QStringLiteral("loesungsblatt"));
    setWindowTitle(QString::fromUtf8("Lösungsweg"));
    setFixedSize(419, 429);
    Image1.setBounds(0, 0, 419, 429);
    Image1.setName("Image1");
    Image1.setAccessibleName("Lösungsweg");
}

void Tloesungsblatt::zeige()
{
    exec();
}

} // namespace kelvora
