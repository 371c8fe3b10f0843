#include "ui/tdateiwahl.h"

#include "ui/qttext.h"

#include <QFileDialog>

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
    dialog.selectFile(qs(vorschlag));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ss(dialog.selectedFiles().constFirst());
}

} // namespace kelvora
