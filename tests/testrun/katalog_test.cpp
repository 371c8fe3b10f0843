#include "testrun/katalog.h"

#include "dialogs/taufgabentypen.h"
#include "support/fensterfixture.h"

#include <QTimer>

#include <set>

namespace kelvora::test {
namespace {

// The review names an exercise by its box in the exercise-type dialog: every box, ticked
// alone, selects ids whose type is that box's caption in that box's group.
class Typen : public FensterTest
{
protected:
    Typen() { form->Aufgabentypen = &dialog; }

    // The ids the main window makes of the dialog as it is now.
    std::vector<int> auswahl()
    {
        QTimer::singleShot(0, &dialog, [this] { dialog.close(); });
        form->Aufgabentypen1Click();
        return {form->folge->nummern.begin(), form->folge->nummern.begin() + form->folge->anzahl};
    }

    TAufgabentypen dialog {form.get()};
};

TEST_F(Typen, EveryBoxSelectsIdsOfItsCaptionAndGroup)
{
    const std::set<TCheckBox *> zusaetze {&dialog.kasten("cb_scheitelform"),
        &dialog.kasten("cb_Normalform"), &dialog.kasten("cb_faktorisierteForm"),
        &dialog.kasten("cb_auchGestreckteForm"), &dialog.kasten("cb_brueche")};
    std::set<int> gesehen;
    for (int g = 1; g <= 7; ++g) {
        EXPECT_EQ(gruppenueberschrift(g), dialog.ueberschriften[g - 1].caption());
        for (TCheckBox *box : dialog.gruppen[g]) {
            if (zusaetze.count(box))
                continue;
            const QString name = box->widget()->accessibleName();
            const std::string caption = name.isEmpty() ? box->caption() : name.toStdString();
            // All forms and the stretched ones, so that group 1 selects all of its ids.
            dialog.gruppeAnkreuzen(0);
            box->setChecked(true);
            if (g == 1)
                for (TCheckBox *z : zusaetze)
                    z->setChecked(z != &dialog.kasten("cb_brueche"));
            if (g == 4)
                dialog.kasten("cb_brueche").setChecked(true);
            const std::vector<int> ids = auswahl();
            EXPECT_FALSE(ids.empty()) << caption;
            for (int id : ids) {
                EXPECT_EQ(aufgabentyp(id).name, caption) << "id " << id;
                EXPECT_EQ(aufgabentyp(id).gruppe, g) << "id " << id;
                gesehen.insert(id);
            }
        }
    }
    EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(hoechsteId)) << "every id has its box";
    for (int id : {0, hoechsteId + 1})
        EXPECT_STREQ(aufgabentyp(id).name, "");
    EXPECT_STREQ(gruppenueberschrift(0), "");
    EXPECT_STREQ(gruppenueberschrift(8), "");
}

} // namespace
} // namespace kelvora::test
