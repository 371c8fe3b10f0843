// Reads the free area of the X screen as the start does, before any application exists, then
// lets Qt's xcb platform open the same display and compares with its primary screen's free
// area. Exit status 0 when both agree.
#include "app/txbildschirm.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    kelvora::TXBildschirm b;
    if (kelvora::frageXServer(b) != kelvora::TXAntwort::gelesen) {
        std::fprintf(stderr, "the X server could not be read\n");
        return 1;
    }
    int breite = 0, hoehe = 0;
    b.freieFlaeche(!qEnvironmentVariableIsEmpty("QT_RELY_ON_NET_WORKAREA_ATOM"), breite, hoehe);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QSize qt = QGuiApplication::primaryScreen()->availableSize();
    std::printf("read %dx%d, Qt %dx%d\n", breite, hoehe, qt.width(), qt.height());
    return qt == QSize(breite, hoehe) ? 0 : 1;
}
