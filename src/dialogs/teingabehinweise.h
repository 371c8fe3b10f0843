#pragma once

#include "ui/tbutton.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace kelvora {

// "Eingabehinweise": how answers are typed, with an example of every notation.
class Teingabehinweise : public QDialog
{
public:
    explicit Teingabehinweise(QWidget *eltern = nullptr);
    ~Teingabehinweise() override;

    // Shown modally; the test clock runs on meanwhile.
    void zeige();

    std::vector<std::unique_ptr<TPanel>> panels;
    std::vector<std::unique_ptr<TLabel>> texte;
    TButton bt_ok;
};

} // namespace kelvora
