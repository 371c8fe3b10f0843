// A test with a code in the main window: the menu entry and its dialog, the title, the user's
// own selection left alone, and the code in the review and its PDF.
#include "support/bedienfeld.h"
#include "support/fensterfixture.h"
#include "support/kastenstand.h"
#include "support/pdfleser.h"
#include "support/skriptquelle.h"

#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/tauswertungsdruck.h"
#include "dialogs/ttestmitcode.h"
#include "ui/tmeldung.h"
#include "ui/tmemo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace kelvora::test {
namespace {

// The first exercises of a code as posed without any window: id and question.
std::vector<std::pair<int, std::vector<std::string>>> ersteAufgaben(const TTestcode &code, int n)
{
    TBedienfeld feld;
    TCodetest test {code};
    std::vector<std::pair<int, std::vector<std::string>>> liste;
    for (int k = 0; k < n; ++k) {
        const int id = test.naechstes();
        const auto aufgabe = test.erzeuge(id, feld.fenster, erzeugeAufgabe);
        liste.emplace_back(id, feld.Memo1.lines());
    }
    return liste;
}

class MitCode : public FensterTest
{
protected:
    MitCode()
    {
        form->Aufgabentypen = &typen;
        form->uhr = [] { return TZeitpunkt {2026, 5, 4, 8, 15}; };
    }

    // Opens "Test mit Code" from the menu and lets `aktion` work in it while it is shown; the
    // dialog, which closes itself or is left by "Abbrechen" after `aktion`.
    TTestMitCode *imDialog(const std::function<void(TTestMitCode &)> &aktion)
    {
        TTestMitCode *gesehen = nullptr;
        QTimer::singleShot(0, [&] {
            gesehen = dynamic_cast<TTestMitCode *>(QApplication::activeModalWidget());
            if (!gesehen)
                return;
            aktion(*gesehen);
            if (gesehen->isVisible())
                QTest::mouseClick(gesehen->bt_abbrechen.widget(), Qt::LeftButton);
        });
        form->NTestMitCode1.click();
        return gesehen;
    }

    std::string titel() const { return form->windowTitle().toStdString(); }

    TAufgabentypen typen {form.get()};
    std::vector<std::string> warnungen;
    TWarnungsfang fang {
        [this](const std::string &text, const std::string &) { warnungen.push_back(text); }};
};

TEST_F(MitCode, IsTheFourthEntryOfNeuerTest)
{
    const auto *neu = form->findChild<QMenu *>(QStringLiteral("Neu1"));
    ASSERT_TRUE(neu);
    QStringList eintraege;
    for (const QAction *a : neu->actions())
        eintraege << a->text();
    EXPECT_EQ(eintraege,
        QStringList(
            {"&5 Minuten", "&10 Minuten", "&30 Minuten", QString::fromUtf8("Test mit &Code…")}));
    EXPECT_EQ(neu->actions().back()->objectName(), QStringLiteral("NTestMitCode1"));
    EXPECT_EQ(titel(), "Kelvora");
}

// The dialog makes its code from the exercise-type dialog's boxes, and "Starten" starts that
// test: its length, its exercises, its code in the title and in the record.
TEST_F(MitCode, TheDialogMakesAndStartsTheCodedTest)
{
    const TKastenstand stand = mitKaesten({"cb_ywerte", "cb_Vieta", "cb_physik"});
    typen.setzeStand(stand);
    std::string code;
    const TTestMitCode *dialog = imDialog([&](TTestMitCode &d) {
        QTest::mouseClick(d.rb_5Minuten.widget(), Qt::LeftButton);
        {
            TSkriptquelle keim {{static_cast<int>(keimanzahl()), 31415}};
            QTest::mouseClick(d.bt_erzeugen.widget(), Qt::LeftButton);
        }
        code = d.ed_code.text();
        QTest::mouseClick(d.bt_starten.widget(), Qt::LeftButton);
    });
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Test mit Code"));
    EXPECT_EQ(code, codeText({300, stand, 31415}));
    EXPECT_TRUE(warnungen.empty());

    EXPECT_EQ(form->testdauer, 300);
    EXPECT_TRUE(form->protokoll.laeuft());
    EXPECT_EQ(form->protokoll.code(), code);
    EXPECT_EQ(titel(), "Kelvora – Test " + code);
    const auto erwartet = ersteAufgaben({300, stand, 31415}, 4);
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        ASSERT_TRUE(form->aufgabe);
        EXPECT_EQ(form->protokoll.aufgaben().back().id, erwartet[k].first) << k + 1;
        EXPECT_EQ(frage(), erwartet[k].second) << k + 1;
        form->bt_weiter.click();
    }
    EXPECT_EQ(typen.stand(), stand) << "the boxes are left as they were";
}

TEST_F(MitCode, ABadCodeStartsNoTestAndKeepsTheDialogOpen)
{
    bool nochOffen = false;
    ASSERT_TRUE(imDialog([&](TTestMitCode &d) {
        d.ed_code.setText("322G-UTNZ-6SEY");
        QTest::mouseClick(d.bt_starten.widget(), Qt::LeftButton);
        nochOffen = d.isVisible() && QApplication::activeModalWidget() == &d;
    }));
    EXPECT_TRUE(nochOffen);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0], liesCode("322G-UTNZ-6SEY").fehler);
    EXPECT_FALSE(form->protokoll.laeuft());
    EXPECT_FALSE(form->aufgabe);
    EXPECT_FALSE(form->codetest);
    EXPECT_EQ(titel(), "Kelvora");
}

// The code's types hold for its test only: the next plain test deals from the user's own
// selection again, which the coded test did not touch, and the title is plain again.
TEST_F(MitCode, TheUsersOwnSelectionStaysForTheNextPlainTest)
{
    TAufgabenmenge eigene;
    eigene.set(23);
    eigene.set(24);
    form->folge = std::make_unique<TFolge>(eigene);
    const TFolge *folge = form->folge.get();
    form->N5Minuten1.click();
    const int position = folge->position;

    form->starteCodetest({1800, mitKaesten({"cb_Vieta"}), 8});
    EXPECT_EQ(form->testdauer, 1800);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(form->protokoll.aufgaben().back().id, 35);
        form->bt_weiter.click();
    }
    EXPECT_EQ(form->folge.get(), folge);
    EXPECT_EQ(folge->position, position) << "the own sequence was not dealt from";

    // Ended first, so that "Neuer Test" does not ask.
    form->bt_abbruch.click();
    form->N10Minuten1.click();
    EXPECT_EQ(titel(), "Kelvora");
    EXPECT_FALSE(form->codetest);
    EXPECT_EQ(form->protokoll.code(), "");
    EXPECT_EQ(form->testdauer, 600);
    for (int k = 0; k < 4; ++k) {
        const int id = form->protokoll.aufgaben().back().id;
        EXPECT_TRUE(id == 23 || id == 24) << id;
        form->bt_weiter.click();
    }
}

// After the test the code stays in the title until the next test, and the review and its PDF
// name it, so that a teacher can pose the same test again.
TEST_F(MitCode, TheReviewAndItsPdfNameTheCode)
{
    const TTestcode code {600, anfangsstand(), 2026};
    const std::string text = codeText(code);
    form->starteCodetest(code);
    form->bt_weiter.click();
    form->bt_weiter.click();
    form->bt_abbruch.click();
    EXPECT_EQ(titel(), "Kelvora – Test " + text);

    TAuswertung auswertung {form.get()};
    auswertung.fuelle(form->protokoll);
    EXPECT_EQ(auswertung.lb_datum->text().toStdString(),
        "Test vom 04.05.2026, 08:15 Uhr mit Code " + text);

    QTemporaryDir ort;
    const QString pfad = ort.filePath(QStringLiteral("a.pdf"));
    EXPECT_EQ(TAuswertungsdruck(form->protokoll).speichere(pfad.toStdString()), "");
    EXPECT_NE(pdfText(pfad, 1).find("mit Code " + text), std::string::npos) << pdfText(pfad, 1);
}

} // namespace
} // namespace kelvora::test
