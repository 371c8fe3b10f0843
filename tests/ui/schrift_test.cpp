#include "ui/schrift.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora {
namespace {

// A font file as Debian installs it, or from the fonts folder of Qt's offscreen platform (the
// Windows tests' copy of them).
QString schriftdatei(const QString &name)
{
    for (const QString &ordner : {qEnvironmentVariable("QT_QPA_FONTDIR"),
             QStringLiteral("/usr/share/fonts/truetype/freefont"),
             QStringLiteral("/usr/share/fonts/truetype/liberation2")}) {
        const QString pfad = QDir(ordner).filePath(name);
        if (!ordner.isEmpty() && QFileInfo::exists(pfad))
            return pfad;
    }
    ADD_FAILURE() << "no " << name.toStdString();
    return {};
}

// The program's own fonts beside it, as on Windows: every face of the folder, each family
// once, and neither a damaged file nor another kind of file stops the rest.
TEST(Schriften, TheFacesOfAFolderAreLoadedFamilyByFamily)
{
    QTemporaryDir ordner;
    for (const char *name : {"FreeSans.ttf", "FreeSansBold.ttf", "LiberationSans-Regular.ttf"})
        ASSERT_TRUE(QFile::copy(
            schriftdatei(QString::fromLatin1(name)), ordner.filePath(QString::fromLatin1(name))));
    QFile kaputt(ordner.filePath(QStringLiteral("Kaputt.ttf")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("keine Schrift");
    kaputt.close();
    QFile text(ordner.filePath(QStringLiteral("LIESMICH.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();

    EXPECT_EQ(ladeSchriften(ordner.path().toStdString()),
        (std::vector<std::string> {"FreeSans", "Liberation Sans"}));
    const QFontInfo fenster(fensterschrift());
    EXPECT_EQ(fenster.family(), QStringLiteral("FreeSans"));
    EXPECT_EQ(fenster.pixelSize(), 11);
    EXPECT_TRUE(ladeSchriften(ordner.filePath(QStringLiteral("fehlt")).toStdString()).empty());
}

} // namespace
} // namespace kelvora
