#include "ui/tdateiwahl.h"

#include "ui/qttext.h"

#include <QFileDialog>
#include <QFileInfo>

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
