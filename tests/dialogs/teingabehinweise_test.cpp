#include "dialogs/teingabehinweise.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kelvora {
namespace {

// The line on the keys for the graph stands under the panels and the button, and its text
// fits into it.
TEST(Eingabehinweise, TheKeyLineFitsUnderThePanels)
{
    Teingabehinweise fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    auto *zeile = fenster.findChild<QLabel *>(QStringLiteral("lb_tasten"));
    ASSERT_NE(zeile, nullptr);
    const QRect platz = zeile->geometry();
    EXPECT_TRUE(fenster.rect().contains(platz));
    int unten = fenster.bt_ok.top() + fenster.bt_ok.height();
    for (const auto &p : fenster.panels)
        unten = std::max(unten, p->top() + p->height());
    EXPECT_GE(platz.top(), unten + 10) << "below every panel and the button, apart from them";
    EXPECT_LE(zeile->heightForWidth(platz.width()), platz.height()) << "the whole text shows";
    for (const char *taste : {"Tab", "Pfeiltasten", "Umschalt", "Leertaste", "A–D", "Rücktaste"})
        EXPECT_NE(zeile->text().indexOf(QString::fromUtf8(taste)), -1) << taste;
}

// A screen reader reads each example in words, as a teacher would say it; the texts around
// them, which it reads right anyway, keep no name.
TEST(Eingabehinweise, TheExamplesAreNamedInWords)
{
    Teingabehinweise fenster;
    const std::pair<const char *, const char *> beispiele[] = {
        {"y = -3x² +2x - 8,5", "y gleich minus 3 x Quadrat plus 2 x minus 8,5"},
        {"y = 4(x-3)² +7/2",
            "y gleich 4 mal Klammer auf x minus 3 Klammer zu Quadrat plus sieben Halbe"},
        {"y = 3/2(x-3)(x+8)",
            "y gleich drei Halbe mal Klammer auf x minus 3 Klammer zu mal Klammer auf x plus 8 "
            "Klammer zu"},
        {"3/2;  4,5", "drei Halbe und 4,5"}, {"1,23", ""}, {"entsprechendes Feld ankreuzen", ""},
        {"(-5/2 |  1,5)", "Punkt minus fünf Halbe und 1,5"},
        {"(-1|2); (1/2 | 1/5)", "Punkt minus 1 und 2 und Punkt ein Halb und ein Fünftel"},
        {"Normalform:", ""}};
    for (const auto &[text, name] : beispiele) {
        const QLabel *gefunden = nullptr;
        for (const QLabel *l : fenster.findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(text))
                gefunden = l;
        ASSERT_NE(gefunden, nullptr) << text;
        EXPECT_EQ(gefunden->accessibleName().toStdString(), name) << text;
    }
}

} // namespace
} // namespace kelvora
