/*
 * Drives the exercise base class through the exercise window and the sheet with the worked
 * solution. The fixture gives the window a factory; neu() lays the lines ready and poses an
 * exercise, and the tests then click buttons and read captions, the score and the pixels of the
 * sheet. Window and sheet outlive the single exercise within a test, so several tests look for
 * traces of the previous one.
 */
#include "dialogs/tloesungsblatt.h"
#include "support/fensterfixture.h"

#include <QTimer>

namespace kelvora::test {
namespace {

// An exercise with the given worked-solution lines and a fixed answer "1".
class TZeilenaufgabe : public Taufgabe
{
public:
    TZeilenaufgabe(TAufgabenfenster &f, std::vector<std::string> z)
        : Taufgabe(f)
    {
        loesung = "1";
        // Keeps the given order; the tests below find the first line at zeilen[1].
        for (const auto &zeile : z)
            al(zeile);
    }
    void bewerten() override
    {
        // Blank input leaves korrekt untouched: it ends as an input error, not as a wrong answer.
        if (!leertest())
            korrekt = ed_eingabe.text() == "1";
    }
};

class Basis : public FensterTest
{
protected:
    Basis()
    {
        form->setzeLoesungsblatt(&blatt);
        // Ignores the exercise number and reads naechsteZeilen at the moment of the call, so neu()
        // must fill it before stelle().
        form->erzeuger = [this](int, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            return std::make_unique<TZeilenaufgabe>(f, naechsteZeilen);
        };
    }
    // blatt is a member of this class and dies before the base part that provides form, so the
    // window must let go of it first.
    ~Basis() override { form->setzeLoesungsblatt(nullptr); }

    TZeilenaufgabe &neu(std::vector<std::string> zeilen)
    {
        naechsteZeilen = std::move(zeilen);
        stelle(1);
        // The cast holds because the factory builds no other type. The reference is good until the
        // next exercise replaces this one.
        return static_cast<TZeilenaufgabe &>(*form->aufgabe);
    }

    // "vorrechnen" as the student uses it: the sheet opens modally and is closed again.
    void vorrechnen()
    {
        bool offen = false;
        // Must be queued before the click, which returns only after the modal sheet has closed.
        // The timer fires inside the sheet's own event loop and closes it; queued afterwards, the
        // test would hang.
        QTimer::singleShot(0, &blatt, [&] {
            offen = blatt.isVisible();
            blatt.close();
        });
        QTest::mouseClick(form->bt_vorrechnen.widget(), Qt::LeftButton);
        EXPECT_TRUE(offen);
    }

    // Rows of the sheet's image that hold dark (text) pixels.
    std::vector<int> textzeilen()
    {
        // One entry per row, in ascending order, so back() is the lowest row with text.
        std::vector<int> zeilen;
        TCanvas &c = blatt.Image1.canvas();
        for (int y = 0; y < blatt.Image1.height(); ++y)
            for (int x = 0; x < blatt.Image1.width(); ++x)
                if (c.pixel(x, y).r < 128) {
                    zeilen.push_back(y);
                    break;
                }
        return zeilen;
    }

    Tloesungsblatt blatt {form.get()};
    std::vector<std::string> naechsteZeilen;
};

TEST_F(Basis, CreateResetsTheSharedControls)
{
    form->Edit1.setText("alt");
    form->Memo1.setWidth(330);
    form->CheckBox1.show();
    form->Image1.show();
    neu({});
    EXPECT_EQ(form->Edit1.text(), "");
    EXPECT_EQ(form->Memo1.width(), 169);
    EXPECT_FALSE(form->CheckBox1.visible());
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_FALSE(form->lb_meldung.visible());
    EXPECT_TRUE(form->bt_ls.enabled());
    form->aufgabe.reset();
    EXPECT_FALSE(form->bt_ls.enabled());
}

TEST_F(Basis, BlanksAreEmptyAndSolutionReplacesTheError)
{
    neu({});
    EXPECT_EQ(antworte("   "), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), "Es wurde nichts eingegeben");
    EXPECT_EQ(form->lb_meldung.fontSize(), 8);
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "1");
    EXPECT_EQ(form->lb_meldung.color(), clLime);
    EXPECT_EQ(form->lb_meldung.fontSize(), 12);
}

// For the review: the typed text, or the ticked box when one is shown, which is the answer then.
TEST_F(Basis, TheAnswerIsTheTypedTextOrTheTickedBox)
{
    Taufgabe &a = neu({});
    form->Edit1.setText(" 3,5 ");
    EXPECT_EQ(a.eingabe(), " 3,5 ");
    form->CheckBox1.setChecked(true);
    EXPECT_EQ(a.eingabe(), " 3,5 ") << "a hidden box says nothing";
    form->CheckBox1.setCaption("keine Lösung");
    form->CheckBox1.show();
    EXPECT_EQ(a.eingabe(), "„keine Lösung“ angekreuzt");
}

struct WeFall
{
    std::string zeile, name;
    double wert;
    std::string ergebnis;
};

TEST_F(Basis, WeFillsEveryOccurrenceAndReturnsTheValue)
{
    // Replacement is purely textual: "2#p" with 4 becomes "24". A name must match whole, so "pb"
    // fills "#pb" but leaves "#p*b", and "t" does not touch "#Lr". The text is rounded to five
    // digits, the returned value is not.
    const WeFall faelle[] = {
        {"t = #Lr/#rh/2 = #t", "t", 2.5, "t = #Lr/#rh/2 = 2,5"},
        {"x = #x", "x", 1.0 / 3, "x = 0,33333"},
        {"A = #A m²", "A", 250, "A = 250 m²"},
        {"#p + #p = 2#p", "p", 4, "4 + 4 = 24"},
        {"#pb = #p*b", "pb", 6, "6 = #p*b"},
        {"#p#p", "p", -1.5, "-1,5-1,5"},
    };
    for (const WeFall &f : faelle) {
        TZeilenaufgabe &a = neu({f.zeile, "ohne"});
        EXPECT_EQ(a.we(f.name, f.wert), f.wert);
        EXPECT_EQ(a.zeilen[1], f.ergebnis) << f.zeile;
        EXPECT_EQ(a.zeilen[2], "ohne");
    }
}

TEST_F(Basis, SheetDrawsSixteenRowsAtTheirPlaces)
{
    // 14 lines: equations (with "=") 23 pixels apart, sentences 18.
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 14; ++i)
        zeilen.push_back(i % 2 ? "Satz" : "y = 1");
    neu(zeilen);
    EXPECT_TRUE(form->bt_vorrechnen.visible());
    vorrechnen();
    const std::vector<int> dunkel = textzeilen();
    ASSERT_FALSE(dunkel.empty());
    // Adds up the expected tops: 5, 23, 46, 64 and so on, ending at 5 + 7*18 + 7*23 = 292.
    int y = 5;
    for (int i = 1; i <= 14; ++i) {
        const int hoehe = i % 2 ? 18 : 23;
        const bool getroffen = std::any_of(
            dunkel.begin(), dunkel.end(), [&](int r) { return r >= y && r < y + hoehe; });
        EXPECT_TRUE(getroffen) << "line " << i << " at y = " << y;
        y += hoehe;
    }
    EXPECT_LT(dunkel.back(), y) << "rows 15 and 16 stay blank";
    // Equations are indented to x = 30, sentences start at x = 5.
    TCanvas &c = blatt.Image1.canvas();
    // 999 lies outside the scanned columns, so a row without dark pixels fails the upper limits
    // below.
    int linksSatz = 999, linksGleichung = 999;
    for (int yy = 5; yy < 5 + 18; ++yy)
        for (int x = 0; x < 60; ++x)
            if (c.pixel(x, yy).r < 128)
                linksSatz = std::min(linksSatz, x);
    for (int yy = 23; yy < 23 + 23; ++yy)
        for (int x = 0; x < 60; ++x)
            if (c.pixel(x, yy).r < 128)
                linksGleichung = std::min(linksGleichung, x);
    EXPECT_GE(linksSatz, 5);
    EXPECT_LT(linksSatz, 10);
    EXPECT_GE(linksGleichung, 30);
    EXPECT_LT(linksGleichung, 36);
}

TEST_F(Basis, SecondSheetShowsNoneOfTheFirst)
{
    // The sixteenth sentence starts at 5 + 15*18 = 275, far below the single line drawn next, so
    // leftovers would show.
    std::vector<std::string> viele(16, "Zeile mit Text");
    neu(viele);
    vorrechnen();
    ASSERT_GT(textzeilen().back(), 200);
    neu({"nur eine"});
    vorrechnen();
    EXPECT_LT(textzeilen().back(), 5 + 18);
}

TEST_F(Basis, VorrechnenScoresOnceTogetherWithLoesen)
{
    neu({"a = 1"});
    vorrechnen();
    EXPECT_EQ(form->lb_punkte.caption(), "0:1");
    EXPECT_FALSE(form->bt_ok.enabled());
    // Solution button and sheet share one penalty, whichever comes first and however often.
    form->bt_ls.click();
    vorrechnen();
    EXPECT_EQ(form->lb_punkte.caption(), "0:1");
    form->bt_weiter.click();
    EXPECT_EQ(form->lb_punkte.caption(), "0:1");
}

TEST_F(Basis, VorrechnenAfterTheTestEndedStillWorks)
{
    neu({"a = 1"});
    form->bt_abbruch.click();
    vorrechnen();
    EXPECT_EQ(form->lb_punkte.caption(), "0:1");
}

} // namespace
} // namespace kelvora::test
