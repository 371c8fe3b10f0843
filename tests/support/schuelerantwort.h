#pragma once

// An answer given to the main window as a student gives it, for the sweeps over every id.

#include "app/tform1.h"
#include "ui/tpixelpunkt.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

// One way of answering: typed text, the ticked box, or clicks into the image.
struct Schuelerantwort
{
    std::string text;
    bool kaestchen = false;
    std::vector<TPixelpunkt> klicks;
};

inline Schuelerantwort getippt(std::string text)
{
    Schuelerantwort a;
    a.text = std::move(text);
    return a;
}

inline void klicke(TForm1 &form, TPixelpunkt q)
{
    QTest::mouseClick(form.Image1.widget(), Qt::LeftButton, {}, QPoint(q.x, q.y));
}

// The box, the text or the clicks, into the window.
inline void gibEin(TForm1 &form, const Schuelerantwort &a)
{
    form.CheckBox1.setChecked(a.kaestchen);
    if (a.klicks.empty())
        form.Edit1.setText(a.text);
    for (const TPixelpunkt &q : a.klicks)
        klicke(form, q);
}

// Takes the answer back for the next one: a mark clicked again goes (ids 1..6), the fifth box
// clears an order.
inline void nimmZurueck(TForm1 &form, const Schuelerantwort &a, int id)
{
    if (!a.klicks.empty()) {
        if (id <= 6)
            for (auto q = a.klicks.rbegin(); q != a.klicks.rend(); ++q)
                klicke(form, *q);
        else
            klicke(form, {100, 250});
    }
    form.CheckBox1.setChecked(false);
    form.Edit1.clear();
}

} // namespace kelvora::test
