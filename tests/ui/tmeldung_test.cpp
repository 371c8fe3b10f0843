#include "ui/tmeldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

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

} // namespace
} // namespace kelvora
