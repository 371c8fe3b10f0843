#include "dialogs/teingabehinweise.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_GE(platz.top(), unten) << "below every panel and the button";
    EXPECT_LE(zeile->heightForWidth(platz.width()), platz.height()) << "the whole text shows";
    for (const char *taste : {"Tab", "Pfeiltasten", "Umschalt", "Leertaste", "A–D", "Rücktaste"})
        EXPECT_NE(zeile->text().indexOf(QString::fromUtf8(taste)), -1) << taste;
}

} // namespace
} // namespace kelvora
