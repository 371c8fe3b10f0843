#include "ui/tdateiwahl.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace kelvora {
namespace {

// Qt's file dialog, really shown and answered, leaves nothing in the user's configuration
// folder: no QtProject.conf with the folders and names of the last save.
TEST(Dateiwahl, TheFileDialogStoresNothing)
{
    QTemporaryDir ort;
    const QString konfig = ort.filePath(QStringLiteral("konfig"));
    ASSERT_TRUE(QDir().mkpath(konfig));
    const QByteArray alt = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", konfig.toUtf8());
    // Qt's settings would go there: the check below looks in the right place.
    ASSERT_TRUE(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("probe"))
                    .fileName()
                    .startsWith(konfig))
        << "the configuration folder was read before the test";

    const QString ziel = ort.filePath(QStringLiteral("a.pdf"));
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        gesehen = true;
        dialog->selectFile(ziel);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto pfad = frageSpeicherort(nullptr, "Auswertung als PDF speichern",
        ort.filePath(QStringLiteral("vorschlag.pdf")).toStdString(), "PDF-Dateien (*.pdf)", "pdf");
    qputenv("XDG_CONFIG_HOME", alt);
    EXPECT_TRUE(gesehen);
    ASSERT_TRUE(pfad);
    EXPECT_EQ(*pfad, ziel.toStdString());
    EXPECT_TRUE(QDir(konfig).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << QDir(konfig)
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
               .join(QLatin1Char(' '))
               .toStdString();
    EXPECT_FALSE(QFileInfo::exists(ziel)) << "asking writes nothing either";
}

} // namespace
} // namespace kelvora
