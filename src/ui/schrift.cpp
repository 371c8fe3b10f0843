#include "ui/schrift.h"

#include "ui/qttext.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

#include <algorithm>

namespace kelvora {

namespace {

struct Ersatz
{
    const char *verlangt;
    const char *familie;
};

// The one place of the mapping. Liberation Sans has Arial's advance widths; FreeSans came
// closest to the widths of the old bitmap face among the faces Debian ships.
constexpr Ersatz ersaetze[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "FreeSans"},
};

} // namespace

std::string ersatzfamilie(const std::string &familie)
{
    for (const Ersatz &e : ersaetze)
        if (familie == e.verlangt)
            return e.familie;
    return familie;
}

QFont schrift(const std::string &familie, int pixel)
{
    QFont f(qs(ersatzfamilie(familie)));
    f.setPixelSize(std::max(1, pixel));
    // Horizontal hinting would change advance widths with the desktop's settings.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

int pixelFuerPunkte(int punkte)
{
    // To the nearest pixel, halves up: 8 points are 10.67 pixels, so 11.
    return std::max(1, (punkte * 96 + 36) / 72);
}

QFont fensterschrift()
{
    return schrift("MS Sans Serif", 11);
}

std::vector<std::string> ladeSchriften(const std::string &ordner)
{
    std::vector<std::string> familien;
    const QDir d(qs(ordner));
    for (const QString &datei : d.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        // A damaged file gives -1, which names no family.
        const int id = QFontDatabase::addApplicationFont(d.filePath(datei));
        for (const QString &f : QFontDatabase::applicationFontFamilies(id))
            if (std::find(familien.begin(), familien.end(), ss(f)) == familien.end())
                familien.push_back(ss(f));
    }
    return familien;
}

void setzeProgrammschrift()
{
    QApplication::setFont(fensterschrift());
}

} // namespace kelvora
