#pragma once

#include <QDialog>

namespace kelvora {

// "Eingabehinweise": how answers are typed.
class Teingabehinweise : public QDialog
{
public:
    explicit Teingabehinweise(QWidget *eltern = nullptr);
    void zeige();
};

} // namespace kelvora
