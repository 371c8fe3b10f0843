#include "ui/tmeldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvora {
namespace {

// The real question box, answered by a key or a click once it is shown.
bool frageUnd(const std::function<void(QMessageBox &)> &antwort)
{
    QTimer::singleShot(0, [antwort] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), "Wirklich?");
        EXPECT_EQ(box->windowTitle(), "Frage");
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ja");
        EXPECT_EQ(box->button(QMessageBox::No)->text(), "&Nein");
        antwort(*box);
    });
    return frageJaNein(nullptr, "Wirklich?", "Frage");
}

TEST(Frage, NeinIsTheDefaultAndEscapeMeansNein)
{
    EXPECT_FALSE(frageUnd([](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }));
    EXPECT_FALSE(frageUnd([](QMessageBox &b) { QTest::keyClick(&b, Qt::Key_Return); }));
    EXPECT_TRUE(frageUnd([](QMessageBox &b) { b.button(QMessageBox::Yes)->click(); }));
}

TEST(Frage, ACatcherAnswersWithoutABox)
{
    std::string gefragt;
    const TFragefang fang([&](const std::string &text, const std::string &) {
        gefragt = text;
        return true;
    });
    EXPECT_TRUE(frageJaNein(nullptr, "Beenden?", "Kelvora"));
    EXPECT_EQ(gefragt, "Beenden?");
}

// A catcher held in an inner scope gives way to the outer one when it ends, and the last one
// leaves no catcher behind: a test that ends early cannot leave its catcher to the next.
TEST(Frage, CatchersRestoreTheOneBeforeThem)
{
    {
        const TFragefang aussen([](const std::string &, const std::string &) { return true; });
        {
            const TFragefang innen([](const std::string &, const std::string &) { return false; });
            EXPECT_FALSE(frageJaNein(nullptr, "?", "Kelvora"));
        }
        EXPECT_TRUE(frageJaNein(nullptr, "?", "Kelvora"));
    }
    EXPECT_FALSE(fragefaenger());
}

// A question closed from outside while it is open answers "Nein", whatever the box or the
// catcher said; questions asked afterwards are answered again.
TEST(Frage, AQuestionClosedWhileOpenAnswersNein)
{
    bool schliessen = true;
    const TFragefang fang([&](const std::string &, const std::string &) {
        if (schliessen)
            schliesseFragen();
        return true;
    });
    EXPECT_FALSE(frageJaNein(nullptr, "?", "Kelvora"));
    schliessen = false;
    EXPECT_TRUE(frageJaNein(nullptr, "?", "Kelvora"));
    schliesseFragen(); // none open: nothing happens
    EXPECT_TRUE(frageJaNein(nullptr, "?", "Kelvora"));
}

TEST(Frage, TheRealBoxIsClosedFromOutsideAsNein)
{
    EXPECT_FALSE(frageUnd([](QMessageBox &) { schliesseFragen(); }));
}

// Texts are shown as they are: a file name with markup in a warning stays a file name.
TEST(Warnung, TextIsShownAsTyped)
{
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), "<b>x</b>.pdf");
        box->accept();
    });
    zeigeWarnung(nullptr, "<b>x</b>.pdf", "Auswertung");
}

// The two boxes with one OK button: the real box with its icon, closed by Enter, and each
// catcher catching its own kind of box only.
TEST(Meldung, WarningAndMessageShowTheirIconAndGoToTheirOwnCatcher)
{
    struct Art
    {
        void (*zeige)(QWidget *, const std::string &, const std::string &);
        QMessageBox::Icon symbol;
    };
    for (const Art &art : {Art {zeigeWarnung, QMessageBox::Warning},
             Art {zeigeMitteilung, QMessageBox::Information}}) {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            gesehen = true;
            EXPECT_EQ(box->icon(), art.symbol);
            EXPECT_EQ(box->text(), "Gut gemacht!");
            EXPECT_EQ(box->windowTitle(), "Titel");
            QTest::keyClick(box, Qt::Key_Return);
        });
        art.zeige(nullptr, "Gut gemacht!", "Titel");
        EXPECT_TRUE(gesehen);
    }
    std::vector<std::string> warnungen, mitteilungen;
    const TWarnungsfang w(
        [&](const std::string &text, const std::string &) { warnungen.push_back(text); });
    const TMitteilungsfang m(
        [&](const std::string &text, const std::string &) { mitteilungen.push_back(text); });
    zeigeWarnung(nullptr, "Achtung", "Titel");
    zeigeMitteilung(nullptr, "Fertig", "Titel");
    EXPECT_EQ(warnungen, std::vector<std::string> {"Achtung"});
    EXPECT_EQ(mitteilungen, std::vector<std::string> {"Fertig"});
}

} // namespace
} // namespace kelvora
