#include "dialogs/tloesungsblatt.h"

namespace kelvora {

Tloesungsblatt::Tloesungsblatt(QWidget *eltern)
    : QDialog(eltern)
    , Image1(this)
{
    setObjectName(QStringLiteral("loesungsblatt"));
    setWindowTitle(QString::fromUtf8("Lösungsweg"));
    // The image fills the client area. It is wider than the 411 pixels the sheet once had:
    // the longest line of a worked solution (line 8 of the gutter with a sheet of 200 cm and
    // 25 per cent) needs 459.
    setFixedSize(470, 402);
    Image1.setBounds(0, 0, 470, 402);
    Image1.setName("Image1");
    Image1.setAccessibleName("Lösungsweg");
}

void Tloesungsblatt::zeige()
{
    exec();
}

} // namespace kelvora
