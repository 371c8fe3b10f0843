#include "dialogs/tumbruch.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace kelvora::test {
namespace {

QFont schrift()
{
    QFont f(QStringLiteral("FreeSans"));
    f.setPixelSize(11);
    return f;
}

// A line break in a column as wide as `bis` (the text up to there fits, a character more
// would not): where the lines of `text` must end.
struct Fall
{
    const char *name;
    QString text;
    QString bis;
    QStringList zeilen;
};

class Umbruch : public ::testing::TestWithParam<Fall>
{ };

TEST_P(Umbruch, BreaksOnlyWhereTheTextCanBeReadOnTheNextLine)
{
    const Fall &f = GetParam();
    const QFontMetricsF m(schrift());
    TUmbruch u(m);
    const TZeilen z = u.zeilen(f.text, m.horizontalAdvance(f.bis) + 0.5);
    EXPECT_EQ(z.zeilen, f.zeilen);
    EXPECT_FALSE(z.gekuerzt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Umbruch,
    ::testing::Values(
        Fall {"TwoPointsAtTheSemicolon", QStringLiteral("(-3,23607|-8,47214); (1,23607|0,47214)"),
            QStringLiteral("(-3,23607|-8,47214); (1,2"),
            {QStringLiteral("(-3,23607|-8,47214);"), QStringLiteral("(1,23607|0,47214)")}},
        Fall {"APointWithBlanksStaysWhole", QStringLiteral("zwei Punkte (1/2 | 1/5) und mehr"),
            QStringLiteral("zwei Punkte (1/2 |"),
            {QStringLiteral("zwei Punkte"), QStringLiteral("(1/2 | 1/5) und"),
                QStringLiteral("mehr")}},
        Fall {"TheEquationKeepsItsSides",
            QStringLiteral("Gegeben ist die Parabel mit: y = -9/2420x²+45"),
            QStringLiteral("Gegeben ist die Parabel mit: y = -9"),
            {QStringLiteral("Gegeben ist die Parabel mit:"), QStringLiteral("y = -9/2420x²+45")}},
        Fall {"OwnLineEndsStay", QStringLiteral("Antwort 1\nAntwort 2"),
            QStringLiteral("Antwort 1 Antwort 2 und mehr"),
            {QStringLiteral("Antwort 1"), QStringLiteral("Antwort 2")}},
        Fall {"BlanksAsTyped", QStringLiteral("3/2;   4,5"), QStringLiteral("3/2;   4,5"),
            {QStringLiteral("3/2;   4,5")}},
        Fall {"AnUnbalancedBracketDoesNotGlueTheRest", QStringLiteral("(1|2)) a b"),
            QStringLiteral("(1|2)) a"), {QStringLiteral("(1|2)) a"), QStringLiteral("b")}}),
    [](const ::testing::TestParamInfo<Fall> &info) { return std::string(info.param.name); });

// A piece wider than the whole line is broken where it must be; nothing of it is lost, and no
// line starts with the dots of an umlaut or half of a surrogate pair.
TEST(UmbruchImWort, APieceWiderThanTheLineIsBrokenBetweenCharacters)
{
    const QFontMetricsF m(schrift());
    TUmbruch u(m);
    const QString wort = QString::fromUtf8("Scheitelpunktuntersuchungen")
        + QStringLiteral("o\u0308") + QString::fromUtf8("𝄞𝄞𝄞") + QStringLiteral("ende");
    const qreal breite = m.horizontalAdvance(QStringLiteral("Scheitel"));
    const TZeilen z = u.zeilen(wort, breite);
    ASSERT_GT(z.zeilen.size(), 3);
    // Inside the letters a line ends in a hyphen, as in print.
    QString zusammen;
    for (int i = 0; i < z.zeilen.size(); ++i) {
        QString zeile = z.zeilen[i];
        if (i + 1 < z.zeilen.size() && zeile.endsWith(QLatin1Char('-'))
            && z.zeilen[i + 1].front().isLetter())
            zeile.chop(1);
        zusammen += zeile;
    }
    EXPECT_EQ(zusammen, wort);
    EXPECT_TRUE(z.zeilen[0].endsWith(QLatin1Char('-'))) << z.zeilen[0].toStdString();
    for (const QString &zeile : z.zeilen) {
        EXPECT_LE(m.horizontalAdvance(zeile), breite + 0.5) << zeile.toStdString();
        EXPECT_FALSE(zeile.front().isLowSurrogate()) << zeile.toStdString();
        EXPECT_NE(zeile.front(), QChar(0x0308)) << zeile.toStdString();
    }
    // However narrow the column, every line takes a character: the breaking ends. Digits are
    // broken without a hyphen, which would read as a minus.
    EXPECT_EQ(u.zeilen(QStringLiteral("123"), 0).zeilen,
        (QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(u.zeilen(QStringLiteral("abc"), 0).zeilen,
        (QStringList {QStringLiteral("a-"), QStringLiteral("b-"), QStringLiteral("c")}));
    // A bracket never closed keeps the rest in one piece, broken as a word.
    const QString offen = QString(300, QLatin1Char('(')) + QStringLiteral(" 1 2 3");
    EXPECT_EQ(u.zeilen(offen, breite).zeilen.join(QString()), offen);
    const QString ziffern(200, QLatin1Char('7'));
    EXPECT_EQ(u.zeilen(ziffern, breite).zeilen.join(QString()), ziffern);
}

TEST(UmbruchImWort, TooManyLinesAreCutWithAnEllipsisWithinTheWidth)
{
    const QFontMetricsF m(schrift());
    TUmbruch u(m);
    const QString text = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn");
    const qreal breite = m.horizontalAdvance(QStringLiteral("eins zwei"));
    const TZeilen alle = u.zeilen(text, breite);
    ASSERT_GT(alle.zeilen.size(), 3);
    EXPECT_FALSE(alle.gekuerzt);
    const TZeilen z = u.zeilen(text, breite, 2);
    ASSERT_EQ(z.zeilen.size(), 2);
    EXPECT_TRUE(z.gekuerzt);
    EXPECT_EQ(z.zeilen[0], alle.zeilen[0]);
    EXPECT_TRUE(z.zeilen[1].endsWith(QStringLiteral("…"))) << z.zeilen[1].toStdString();
    EXPECT_LE(m.horizontalAdvance(z.zeilen[1]), breite + 0.5);
    EXPECT_EQ(u.zeilen(text, breite, static_cast<int>(alle.zeilen.size())).gekuerzt, false)
        << "exactly as many lines as allowed are not cut";
}

} // namespace
} // namespace kelvora::test
