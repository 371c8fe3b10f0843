#pragma once

#include <QDialog>

namespace kelvora {

// "Aufgabentypen": the student ticks the exercise types of the next tests.
class TAufgabentypen : public QDialog
{
public:
    explicit TAufgabentypen(QWidget *eltern = nullptr);
    void zeige();
};

} // namespace kelvora
