#pragma once

#include "ui/timage.h"

#include <QDialog>

namespace kelvora {

// "Lösungsweg": the sheet on which an exercise draws its worked solution.
class Tloesungsblatt : public QDialog
{
public:
    explicit Tloesungsblatt(QWidget *eltern = nullptr);

    // Shown modally; returns when the student closes it.
    void zeige();

    TImage Image1;
};

} // namespace kelvora
