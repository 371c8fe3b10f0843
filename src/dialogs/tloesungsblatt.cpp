#include "dialogs/tloesungsblatt.h"

namespace kelvora {

Tloesungsblatt::Tloesungsblatt(QWidget *eltern)
    : QDialog(eltern)
    , Image1(this)
{
    setObjectName(QStringLiteral("loesungsblatt"));
    setWindowTitle(QString::fromUtf8("Lösungsweg"));
    // 419 x 429 with its frame; the image fills the client area.
    setFixedSize(411, 402);
    Image1.setBounds(0, 0, 411, 402);
    Image1.setName("Image1");
    Image1.setAccessibleName("Lösungsweg");
}

void Tloesungsblatt::zeige()
{
    exec();
}

} // namespace kelvora
