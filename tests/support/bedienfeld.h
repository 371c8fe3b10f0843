#pragma once

#include "exercises/base/taufgabe.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"

namespace kelvora::test {

// The controls an exercise borrows, without a main window around them: enough to pose an
// exercise and read its question, also on the stand-in toolkit of a build without Qt.
struct TBedienfeld
{
    TMemo Memo1 {nullptr};
    TEdit Edit1 {nullptr};
    TLabel lb_meldung {nullptr};
    TImage Image1 {nullptr};
    TCheckBox CheckBox1 {nullptr};
    TButton bt_ls {nullptr};
    TAufgabenfenster fenster {Memo1, Edit1, lb_meldung, Image1, CheckBox1, bt_ls};

    TBedienfeld()
    {
        // The main window's places, which some exercises read.
        Memo1.setBounds(16, 32, 169, 241);
        Edit1.setBounds(16, 280, 169, 28);
        CheckBox1.setBounds(16, 320, 169, 33);
        lb_meldung.setBounds(16, 360, 169, 41);
        Image1.setBounds(200, 32, 353, 329);
    }
};

} // namespace kelvora::test
