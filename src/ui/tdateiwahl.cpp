#include "ui/tdateiwahl.h"

#include "ui/qttext.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace kelvora {

TDateiwahlfaenger &dateiwahlfaenger()
{
    static TDateiwahlfaenger f;
    return f;
}

std::optional<std::string> frageSpeicherort(QWidget *eltern, const std::string &titel,
    const std::string &vorschlag, const std::string &filter, const std::string &endung)
{
    if (dateiwahlfaenger())
        return dateiwahlfaenger()(titel, vorschlag);
#ifndef _WIN32
    // Qt's dialog keeps its history, folders and sizes in QtProject.conf in the user's
    // configuration folder when it closes. The program writes nothing but what the user saves:
    // Qt's settings go to a folder that cannot exist, below a device, and so nowhere. The
    // program has no settings of its own. (Windows keeps Qt's settings in the registry, where
    // no path leads.)
    static const bool ohneVerlauf = [] {
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, QStringLiteral("/dev/null/kelvora"));
        return true;
    }();
    (void)ohneVerlauf;
#endif
    QFileDialog dialog(eltern, qs(titel));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qs(filter));
    dialog.setDefaultSuffix(qs(endung));
#ifdef _WIN32
    // Windows' own dialog keeps a suggested folder only when it is set before the name.
    const QFileInfo vorgeschlagen(qs(vorschlag));
    dialog.setDirectory(vorgeschlagen.absolutePath());
    dialog.selectFile(vorgeschlagen.fileName());
#else
    dialog.selectFile(qs(vorschlag));
#endif
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ss(dialog.selectedFiles().constFirst());
}

} // namespace kelvora
