// The floor for the accessibility bus: a plain Qt window with one button at a known place, so
// that what Qt's bridge reports for it can be compared with what it reports for Kelvora.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Boden"));
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Boden"));
    fenster.resize(400, 300);
    auto *knopf = new QPushButton(QStringLiteral("Knopf"), &fenster);
    knopf->setGeometry(10, 20, 200, 50);
    fenster.show();
    return QApplication::exec();
}
