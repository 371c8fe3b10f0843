// Same code, same test: many codes, each played twice in the real main window, once answering
// plainly and once with wrong answers, "lösen", "vorrechnen", "weiter", input errors, clicks,
// another pace, another own selection and other draws of the run's generator in between. The
// first exercises must come out the same: ids, questions, solutions, worked solutions and
// pictures. Nothing but the code's own streams may draw in either run, except the disturbances.
#include "support/beliebigecodes.h"
#include "support/fensterfixture.h"

#include "exercises/base/zufall.h"
#include "ui/tmemo.h"

#include <QImage>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kelvora::test {
namespace {

// Ten thousand codes in an optimised build; fewer in the slow unoptimised builds, the
// sanitizers' among them.
#ifdef NDEBUG
constexpr int codezahl = 10000;
#else
constexpr int codezahl = 1000;
#endif
// The codes come in blocks, so that ctest can run shards of them side by side.
constexpr int bloecke = 8;
constexpr int aufgabenzahl = 30;

// What a student sees of an exercise when it is posed.
struct Gestellt
{
    int id = 0;
    std::vector<std::string> frage;
    std::string loesung;
    std::vector<std::string> loesungsweg;
    bool bildSichtbar = false;
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    std::uint64_t bild = 0; // a hash of the picture's pixels

    friend bool operator==(const Gestellt &, const Gestellt &) = default;
};

void PrintTo(const Gestellt &g, std::ostream *os)
{
    *os << "id " << g.id << ", picture ";
    if (g.bildSichtbar)
        *os << g.breite << " x " << g.hoehe << " at " << g.links << ", " << g.oben << ", hash "
            << g.bild;
    else
        *os << "hidden";
}

std::uint64_t pixelHash(const QImage &b)
{
    std::uint64_t h = 0xCBF29CE484222325u;
    for (int y = 0; y < b.height(); ++y) {
        const auto *zeile = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            h = (h ^ zeile[x]) * 0x100000001B3u;
    }
    return h;
}

// Counts every draw that does not come from a code's own streams; draws for real, so that
// nothing that redraws until it likes a value can hang.
class TZaehlquelle : public TZufallsquelle
{
public:
    explicit TZaehlquelle(std::uint64_t keim)
        : echt(keim)
    { }
    int ziehe(int n) override
    {
        ++zuege;
        return echt.ziehe(n);
    }
    int zuege = 0;

private:
    TSplitMixQuelle echt;
};

class GleicherCode : public FensterTest, public ::testing::WithParamInterface<int>
{
protected:
    Gestellt gestellt()
    {
        Gestellt g;
        const Taufgabe &a = *form->aufgabe;
        g.id = form->protokoll.aufgaben().back().id;
        g.frage = frage();
        g.loesung = a.loesung;
        for (int i = 1; i <= a.zeilenzahl; ++i)
            g.loesungsweg.push_back(a.zeilen[i]);
        // Where a hidden image stands does not matter: the next exercise that draws places it.
        g.bildSichtbar = form->Image1.visible();
        if (g.bildSichtbar) {
            g.links = form->Image1.left();
            g.oben = form->Image1.top();
            g.breite = form->Image1.width();
            g.hoehe = form->Image1.height();
            g.bild = pixelHash(form->Image1.backing());
        }
        return g;
    }

    void klick(const TSteuerelement &c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }

    // Answers with the solution text where it can be typed, and nothing else happens.
    std::vector<Gestellt> schlicht(const TTestcode &code)
    {
        zufallsquelleSaeen(1);
        TZaehlquelle zaehler {1};
        TZufallsumleitung umleitung {zaehler};
        std::vector<Gestellt> liste;
        form->starteCodetest(code);
        for (int k = 0; k < aufgabenzahl; ++k) {
            liste.push_back(gestellt());
            form->Edit1.setText(form->aufgabe->loesung);
            klick(form->bt_ok);
            form->bt_weiter.click();
        }
        EXPECT_EQ(zaehler.zuege, 0) << codeText(code) << ": draws besides the code's streams";
        return liste;
    }

    // Everything else a student may do, chosen by the dice.
    std::vector<Gestellt> anders(const TTestcode &code, TSplitMixQuelle &wuerfel)
    {
        zufallsquelleSaeen(static_cast<std::uint32_t>(wuerfel.naechste()));
        // Another own selection, and a plain test with it before.
        TAufgabenmenge eigene;
        for (int i = 0; i < 3; ++i)
            eigene.set(1 + wuerfel.ziehe(103));
        form->folge = std::make_unique<TFolge>(eigene);
        // The coded test before is ended first, so that "Neuer Test" does not ask.
        if (form->protokoll.laeuft())
            form->bt_abbruchClick();
        form->N5Minuten1.click();
        klick(form->bt_ls);

        // What the student does draws nothing; only the disturbances below use randomness.
        TZaehlquelle zaehler {wuerfel.naechste()};
        std::vector<Gestellt> liste;
        {
            TZufallsumleitung waechter {zaehler};
            form->starteCodetest(code);
        }
        for (int k = 0; k < aufgabenzahl; ++k) {
            liste.push_back(gestellt());
            std::optional<TZufallsumleitung> waechter;
            waechter.emplace(zaehler);
            switch (wuerfel.ziehe(6)) {
            case 0:
                form->Edit1.setText("1");
                klick(form->bt_ok);
                klick(form->bt_ls);
                break;
            case 1:
                klick(form->bt_ls);
                if (form->bt_vorrechnen.visible())
                    klick(form->bt_vorrechnen);
                break;
            case 2: // "weiter" at once
                break;
            case 3:
                form->Edit1.setText("x?");
                klick(form->bt_ok);
                form->Edit1.setText("");
                klick(form->bt_ok);
                form->Edit1.setText(form->aufgabe->loesung);
                klick(form->bt_ok);
                break;
            case 4:
                for (int i = wuerfel.ziehe(5); i >= 0; --i)
                    QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {},
                        QPoint(wuerfel.ziehe(353), wuerfel.ziehe(329)));
                klick(form->bt_ok);
                break;
            default:
                form->CheckBox1.setChecked(true);
                klick(form->bt_ok);
                form->CheckBox1.setChecked(false);
                break;
            }
            for (int i = wuerfel.ziehe(4); i > 0; --i)
                form->Timer1Timer();
            waechter.reset();
            for (int i = wuerfel.ziehe(4); i > 0; --i)
                zufall(1, 6);
            waechter.emplace(zaehler);
            form->bt_weiter.click();
        }
        EXPECT_EQ(zaehler.zuege, 0) << codeText(code) << ": draws besides the code's streams";
        return liste;
    }
};

TEST_P(GleicherCode, TheFirstExercisesDoNotDependOnWhatHappensInBetween)
{
    TSplitMixQuelle wuerfel {static_cast<std::uint64_t>(GetParam()) + 99};
    int verglichen = 0;
    for (const TTestcode &code : beliebigeCodes(
             codezahl / bloecke, static_cast<std::uint64_t>(GetParam()) * 1000003u + 17)) {
        const std::vector<Gestellt> a = schlicht(code);
        const std::vector<Gestellt> b = anders(code, wuerfel);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].id, b[k].id) << codeText(code) << ", exercise " << k + 1;
            ASSERT_EQ(a[k].frage, b[k].frage) << codeText(code) << ", exercise " << k + 1;
            ASSERT_EQ(a[k].loesung, b[k].loesung) << codeText(code) << ", exercise " << k + 1;
            ASSERT_EQ(a[k].loesungsweg, b[k].loesungsweg)
                << codeText(code) << ", exercise " << k + 1;
            ASSERT_EQ(a[k], b[k]) << codeText(code) << ", exercise " << k + 1 << ": the picture";
            ++verglichen;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    std::printf("block %d: %d exercises of %d codes compared\n", GetParam(), verglichen,
        codezahl / bloecke);
}

INSTANTIATE_TEST_SUITE_P(Bloecke, GleicherCode, ::testing::Range(0, bloecke),
    [](const ::testing::TestParamInfo<int> &info) { return "Block" + std::to_string(info.param); });

} // namespace
} // namespace kelvora::test
