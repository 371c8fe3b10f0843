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
    setzeFragefaenger([&](const std::string &text, const std::string &) {
        gefragt = text;
        return true;
    });
    EXPECT_TRUE(frageJaNein(nullptr, "Beenden?", "Kelvora"));
    EXPECT_EQ(gefragt, "Beenden?");
    setzeFragefaenger(nullptr);
}

} // namespace
} // namespace kelvora
