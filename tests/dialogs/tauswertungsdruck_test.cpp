#include "dialogs/tauswertungsdruck.h"

#include "support/pdfleser.h"
#include "support/unlesbaresbild.h"
#include "ui/timage.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace kelvora::test {
namespace {

// A picture as an exercise leaves one: white, a blue grid, a red disc in the middle.
QImage zeichnung(int breite = 353, int hoehe = 329)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::blue);
    for (int x = 0; x < breite; x += 15)
        p.drawLine(x, 0, x, hoehe);
    p.setBrush(Qt::red);
    p.drawEllipse(QPoint(breite / 2, hoehe / 2), breite / 6, breite / 6);
    return bild;
}

// Red, blue and white pixels in a rectangle (millimetres) of a page rendered at `dpi`.
struct Farben
{
    int rot = 0, blau = 0, weiss = 0, alle = 0;
};
Farben zaehle(const QImage &seite, const QRectF &mm, int dpi)
{
    Farben f;
    const double k = dpi / 25.4;
    const QRect r = QRectF(mm.topLeft() * k, mm.size() * k).toRect().adjusted(2, 2, -2, -2);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            ++f.alle;
            f.rot += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            f.blau += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            f.weiss += c.red() > 245 && c.green() > 245 && c.blue() > 245;
        }
    return f;
}

// One exercise of each verdict; the first and the third drew a picture.
TTestprotokoll beispiel()
{
    TTestprotokoll p;
    p.beginne(300, {2025, 3, 4, 9, 5});
    auto stelle = [&p](int n) {
        p.gestellt(n, "y-Werte", 3, {"Frage " + std::to_string(n) + ": Bestimme den y-Wert."},
            "Lösung " + std::to_string(n));
    };
    stelle(1);
    p.eingegeben("42", false, "");
    p.bewertet(TUrteil::richtig, 10);
    p.verlassen(TBild::von(zeichnung()));
    stelle(2);
    p.eingegeben("x", true, "Die Eingabe entspricht nicht der erwarteten Form.");
    p.eingegeben("7", false, "");
    p.bewertet(TUrteil::falsch, 25);
    p.verlassen({});
    stelle(3);
    p.bewertet(TUrteil::loesungAngezeigt, 30);
    p.verlassen(TBild::von(zeichnung(200, 241)));
    stelle(4);
    p.bewertet(TUrteil::loesungswegAngezeigt, 40);
    p.verlassen({});
    stelle(5);
    p.bewertet(TUrteil::uebersprungen, 50);
    p.verlassen({});
    stelle(6);
    p.eingegeben("42", false, "");
    p.bewertet(TUrteil::richtig, 60);
    p.loesungAngesehen();
    p.verlassen({});
    stelle(7);
    p.beende(100, {});
    return p;
}

class Druck : public ::testing::Test
{
protected:
    QString pfad(const char *name) const { return ort.filePath(QString::fromUtf8(name)); }
    QStringList inhalt() const
    {
        return QDir(ort.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
    QTemporaryDir ort;
};

TEST_F(Druck, FirstPageHasTheHeaderThenEveryExerciseWithItsVerdictAndPicture)
{
    const TTestprotokoll p = beispiel();
    TAuswertungsdruck druck(p);
    const QString datei = pfad("a.pdf");
    ASSERT_EQ(druck.speichere(datei.toStdString()), "");
    EXPECT_EQ(inhalt(), QStringList {QStringLiteral("a.pdf")}) << "no temporary file is left";
    // Lines as pdftotext breaks them do not matter here.
    const std::string text = flach(pdfText(datei));
    for (const char *teil : {"Kelvora – Auswertung des Tests", "Test vom 04.03.2025, 09:05 Uhr",
             "Testlänge: 5 Minuten, abgebrochen nach 1:40", "Punktestand 2:6",
             "2 von 6 richtig (33 %)", "Ergebnis nach Gruppen",
             "3. Bestimmung besonderer x und y Werte",
             "2 richtig, 4 nicht richtig, 1 nicht bewertet",
             "Aufgabe 2 · 3. Bestimmung besonderer x und y Werte: y-Werte", "Bewertung: richtig",
             "Bewertung: falsch", "Bewertung: Lösung angezeigt", "Bewertung: Lösungsweg angezeigt",
             "Bewertung: übersprungen", "Bewertung: nicht bewertet",
             "Bewertung: richtig, Lösung angesehen", "bewertet nach 0:25 min",
             "x – Eingabefehler: Die Eingabe entspricht nicht der erwarteten Form.",
             "Lösung: Lösung 4", "Seite 1 von"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(anzahl(text, "Frage " + std::to_string(n) + ":"), 1) << n;

    ASSERT_EQ(druck.plaetze().size(), 7u);
    const auto &erste = druck.plaetze()[0];
    ASSERT_EQ(erste.seite, 0);
    ASSERT_FALSE(erste.bild.isEmpty());
    EXPECT_TRUE(druck.plaetze()[1].bild.isEmpty());
    constexpr int dpi = 100;
    const QImage seite = pdfSeite(datei, 1, dpi);
    ASSERT_EQ(seite.width(), qRound(210 / 25.4 * dpi));
    const Farben im = zaehle(seite, erste.bild, dpi);
    EXPECT_GT(im.rot, im.alle / 20) << "the red disc";
    EXPECT_GT(im.blau, im.alle / 40) << "the grid";
    EXPECT_LT(im.weiss, im.alle * 9 / 10);
    // The same place in a block without a picture holds only text.
    const QRectF ohne = druck.plaetze()[1].aufgabe;
    const Farben daneben = zaehle(seite,
        QRectF(erste.bild.left(), ohne.top() + 2, erste.bild.width(), ohne.height() - 4), dpi);
    EXPECT_EQ(daneben.rot, 0);
    EXPECT_EQ(daneben.blau, 0);
}

// The header says whether hints were shown and counts them; each hint stands under its answer.
TEST_F(Druck, HintsStandUnderTheirAnswersAndTheHeaderCountsThem)
{
    for (const bool mitHinweisen : {true, false}) {
        TTestprotokoll p;
        p.beginne(300, {2025, 3, 4, 9, 5}, {}, mitHinweisen);
        p.gestellt(13, "Scheitelpunkt bestimmen", 2, {"Frage"}, "(3,00|2,00)");
        if (mitHinweisen) {
            p.eingegeben("(-3|2)", false, "", hinweis::scheitelVorzeichenX);
        } else {
            p.eingegeben("(-3|2)", false, "");
        }
        p.bewertet(TUrteil::falsch, 10);
        p.beende(20, {});
        const QString datei = pfad(mitHinweisen ? "an.pdf" : "aus.pdf");
        ASSERT_EQ(TAuswertungsdruck(p).speichere(datei.toStdString()), "");
        const std::string text = pdfText(datei);
        const auto antwort = text.find("Antwort: (-3|2)");
        const auto unter = text.find("Hinweis: Vorzeichen der x-Koordinate prüfen.");
        ASSERT_NE(antwort, std::string::npos) << text;
        if (mitHinweisen) {
            EXPECT_NE(text.find("Fehlerhinweise: an"), std::string::npos) << text;
            // The text layer writes "fi" as one ligature.
            EXPECT_NE(text.find("gste Fehler: Vorzeichen (1×)"), std::string::npos) << text;
            ASSERT_NE(unter, std::string::npos) << text;
            EXPECT_GT(unter, antwort);
        } else {
            EXPECT_NE(text.find("Fehlerhinweise: aus"), std::string::npos) << text;
            EXPECT_EQ(text.find("gste Fehler"), std::string::npos) << text;
            EXPECT_EQ(unter, std::string::npos) << text;
        }
    }
}

TEST_F(Druck, ExercisesAreNeverCutAcrossAPageBreak)
{
    TTestprotokoll p;
    p.beginne(1800, {2025, 3, 4, 9, 5});
    for (int n = 1; n <= 30; ++n) {
        p.gestellt(92, "Optimierung", 7,
            {"Frage " + std::to_string(n)
                + ": Ein offener Kanal mit rechteckigem Querschnitt soll "
                  "gebaut werden. Wie hoch muss er sein?"},
            "1,125");
        // One student pressed "ok" on nonsense four hundred times.
        for (int i = 0; i < (n == 9 ? 400 : 1); ++i)
            p.eingegeben("x", true, "Die Eingabe entspricht nicht der erwarteten Form.");
        p.bewertet(TUrteil::uebersprungen, n * 10);
        p.verlassen(n % 3 == 0 ? TBild::von(zeichnung(200, 241)) : TBild {});
    }
    p.beende(400, {});
    TAuswertungsdruck druck(p);
    const QString datei = pfad("lang.pdf");
    ASSERT_EQ(druck.speichere(datei.toStdString()), "");
    const int seiten = druck.seitenzahl();
    ASSERT_GE(seiten, 4);
    // The sheet less its margins and the foot with the name and the page number.
    const double oben = 15, unten = 297 - 12 - 7;
    int seite = 0;
    double bisher = 0;
    for (const TAuswertungsdruck::TPlatz &pl : druck.plaetze()) {
        ASSERT_GE(pl.seite, seite);
        if (pl.seite > seite) {
            seite = pl.seite;
            bisher = oben;
        }
        EXPECT_GE(pl.aufgabe.top(), std::max(oben, bisher) - 1e-6);
        EXPECT_LE(pl.aufgabe.bottom(), unten + 1e-6);
        bisher = pl.aufgabe.bottom();
    }
    EXPECT_EQ(seite, seiten - 1);
    const std::string text = pdfText(datei);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(anzahl(text, "Frage " + std::to_string(n) + ":"), 1) << n;
    EXPECT_NE(text.find("weitere Eingaben"), std::string::npos);
    EXPECT_EQ(text.find("Name, Klasse"), std::string::npos) << "no name, no line for it";
    for (int s = 1; s <= seiten; ++s)
        EXPECT_NE(
            pdfText(datei, s).find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)),
            std::string::npos)
            << s;
}

TEST_F(Druck, SavingReplacesAnExistingFileWhole)
{
    const QString datei = pfad("a.pdf");
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(200000, 'x'));
    }
    const TTestprotokoll p = beispiel();
    ASSERT_EQ(TAuswertungsdruck(p).speichere(datei.toStdString()), "");
    QFile neu(datei);
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    const QByteArray bytes = neu.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(bytes.contains("xxxxxxxx"));
}

// A picture as the record keeps it, at the device pixel ratio of a screen.
TBild bildMit(double dpr)
{
    QImage b = zeichnung(qRound(353 * dpr), qRound(329 * dpr));
    b.setDevicePixelRatio(dpr);
    return TBild::von(b);
}

// A test of `n` exercises whose even numbers were right, each with a question of a few lines as
// the program poses them; every `jedesBild`-th with a picture (0: none).
TTestprotokoll langerTest(int n, int jedesBild = 0, double dpr = 1)
{
    TTestprotokoll p;
    p.beginne(1800, {2025, 3, 4, 9, 5});
    for (int i = 1; i <= n; ++i) {
        p.gestellt(19, "Nullstellen", 3,
            {"Frage " + std::to_string(i) + ": Gegeben ist die Parabel mit: ", "y = -2(x-1)²-1",
                "Wo schneidet sie die x-Achse?"},
            "keine Nullstellen");
        p.eingegeben(i % 2 == 0 ? "keine" : "1; 3", false, "");
        p.bewertet(i % 2 == 0 ? TUrteil::richtig : TUrteil::falsch, 10 * i);
        p.verlassen(jedesBild > 0 && i % jedesBild == 0 ? bildMit(dpr) : TBild {});
    }
    p.beende(1000, {});
    return p;
}

// How many exercises each page holds.
std::map<int, int> proSeite(const TAuswertungsdruck &druck)
{
    std::map<int, int> n;
    for (const auto &pl : druck.plaetze())
        ++n[pl.seite];
    return n;
}

TEST_F(Druck, TextOnlyExercisesTakeLittleRoom)
{
    const TTestprotokoll p = langerTest(60);
    TAuswertungsdruck druck(p);
    ASSERT_EQ(druck.speichere(pfad("a.pdf").toStdString()), "");
    const std::map<int, int> n = proSeite(druck);
    ASSERT_GE(n.size(), 3u);
    // The first page has the header, the last what is left.
    for (int s = 1; s + 1 < static_cast<int>(n.size()); ++s)
        EXPECT_GE(n.at(s), 8) << "page " << s + 1;
    EXPECT_GE(n.at(0), 4);
}

// The name on the first page and at every foot; with the filter only the exercises not right,
// and the header says so.
TEST_F(Druck, TheNameOnEveryPageAndTheFilteredExercisesOnly)
{
    const TTestprotokoll p = langerTest(40);
    TAuswertungsdruck druck(p, {"Mia Muster, 9b", true});
    const QString datei = pfad("a.pdf");
    ASSERT_EQ(druck.speichere(datei.toStdString()), "");
    const std::string text = pdfText(datei);
    EXPECT_EQ(anzahl(text, "Name, Klasse: Mia Muster, 9b"), 1);
    EXPECT_NE(text.find("Aufgeführt sind nur die nicht richtigen Aufgaben: 20 von 40 Aufgaben: 20 "
                        "nicht richtig"),
        std::string::npos)
        << text;
    for (int s = 1; s <= druck.seitenzahl(); ++s)
        EXPECT_NE(pdfText(datei, s).find("Mia Muster, 9b – Kelvora – Auswertung vom 04.03.2025"),
            std::string::npos)
            << "page " << s;
    ASSERT_EQ(druck.plaetze().size(), 20u);
    for (const auto &pl : druck.plaetze())
        EXPECT_EQ(pl.nummer % 2, 1) << pl.nummer;
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(anzahl(text, "Frage " + std::to_string(i) + ":"), i % 2) << i;

    // A name longer than the foot: cut there, the page number stays.
    TAuswertungsdruck lang(p, {std::string(200, 'M'), false});
    ASSERT_EQ(lang.speichere(datei.toStdString()), "");
    const std::string fuss = pdfText(datei, 1);
    EXPECT_NE(fuss.find("Seite 1 von"), std::string::npos);
    EXPECT_NE(fuss.find("MMM…"), std::string::npos);
}

// Text copied from the PDF is the text: no ligature characters.
TEST_F(Druck, CopiedTextHasNoLigatures)
{
    TTestprotokoll p;
    p.beginne(300, {2025, 3, 4, 9, 5});
    p.gestellt(60, "Schnittpunkte", 6,
        {"Wo trifft die Parabel die Gerade? Die Auflösung ist offen."}, "effektiv fließt");
    p.beende(10, {});
    const QString datei = pfad("a.pdf");
    ASSERT_EQ(TAuswertungsdruck(p).speichere(datei.toStdString()), "");
    const std::string text = pdfText(datei);
    for (const char *wort : {"trifft", "Auflösung", "offen", "effektiv fließt"})
        EXPECT_NE(text.find(wort), std::string::npos) << wort << "\n" << text;
    // U+FB00 to U+FB06 are EF AC 80 to EF AC 86 in UTF-8.
    EXPECT_EQ(text.find("\xEF\xAC"), std::string::npos) << text;
}

// Pictures print at least at 300 dpi, from a screen at scale 1 as from one at scale 2.
TEST_F(Druck, PicturesPrintAtThreeHundredDpiAtLeast)
{
    for (double dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        const TTestprotokoll p = langerTest(3, 1, dpr);
        const QString datei = pfad("bilder.pdf");
        TAuswertungsdruck druck(p);
        ASSERT_EQ(druck.speichere(datei.toStdString()), "");
        const QStringList bilder = pdfBilder(datei);
        EXPECT_EQ(bilder.size(), 3);
        for (const QString &z : bilder) {
            // Columns: page num type width height color comp bpc enc interp object ID x-ppi y-ppi
            const QStringList f = z.split(QLatin1Char(' '));
            ASSERT_GE(f.size(), 14) << z.toStdString();
            EXPECT_GE(f[12].toInt(), 300) << z.toStdString();
            EXPECT_GE(f[13].toInt(), 300) << z.toStdString();
        }
        // Repeated in whole steps: the red disc keeps pure red pixels, no blur of scaling.
        const QImage seite = pdfSeite(datei, 1, 150);
        const Farben f = zaehle(seite, druck.plaetze()[0].bild, 150);
        EXPECT_GT(f.rot, f.alle / 20);
    }
}

// A picture drawn on the canvas prints as its drawing: no pixels of the screen in the PDF,
// lines sharp at any zoom, its labels text.
TEST_F(Druck, DrawnPicturesPrintAsDrawings)
{
    QWidget eltern;
    TImage bild(&eltern);
    bild.setBounds(0, 0, 353, 329);
    TCanvas &c = bild.canvas();
    c.pen = TPen {};
    c.brush = TBrush {};
    c.rectangle(-1, -1, 354, 330);
    c.pen.color = clBlue;
    for (int x = 0; x < 353; x += 15) {
        c.moveTo(x, 0);
        c.lineTo(x, 329);
    }
    c.pen.color = clRed;
    c.brush.color = clRed;
    c.ellipse(120, 110, 240, 230);
    c.brush = TBrush {};
    c.font.size = 8;
    c.textOut(10, 10, "Achsenbeschriftung");
    TTestprotokoll p;
    p.beginne(300, {2025, 3, 4, 9, 5});
    p.gestellt(1, "Parabelpunkte markieren", 1, {"Markiere"}, "y = x²");
    p.verlassen(bild.schnappschuss(), "Koordinatensystem");
    p.beende(10, {});
    const QString datei = pfad("a.pdf");
    TAuswertungsdruck druck(p);
    ASSERT_EQ(druck.speichere(datei.toStdString()), "");
    EXPECT_TRUE(pdfBilder(datei).isEmpty()) << "no image";
    EXPECT_NE(pdfText(datei).find("Achsenbeschriftung"), std::string::npos);
    constexpr int dpi = 300;
    const QImage seite = pdfSeite(datei, 1, dpi);
    const Farben f = zaehle(seite, druck.plaetze()[0].bild, dpi);
    EXPECT_GT(f.rot, f.alle / 20) << "the disc";
    EXPECT_GT(f.blau, f.alle / 40) << "the grid";
}

// Cancelled while it writes: no file, and a file that was there stays as it was.
TEST_F(Druck, CancellingLeavesNoFile)
{
    const TTestprotokoll p = langerTest(30, 5);
    const QString datei = pfad("a.pdf");
    // Each exercise counts twice, measured and painted: cancelled in either half.
    for (const int bis : {7, 43}) {
        TAuswertungsdruck druck(p);
        int gefragt = 0;
        EXPECT_EQ(druck.speichere(datei.toStdString(),
                      [&](int fertig, int alle) {
                          EXPECT_EQ(alle, 60);
                          EXPECT_EQ(fertig, ++gefragt);
                          return fertig < bis;
                      }),
            "Das Speichern wurde abgebrochen.");
        EXPECT_TRUE(druck.abgebrochen());
        EXPECT_EQ(gefragt, bis);
        EXPECT_TRUE(inhalt().isEmpty());
    }
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TAuswertungsdruck nochmal(p);
    EXPECT_EQ(nochmal.speichere(datei.toStdString(), [](int, int) { return false; }),
        "Das Speichern wurde abgebrochen.");
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "alt");
    EXPECT_EQ(inhalt(), QStringList {QStringLiteral("a.pdf")});
}

// A picture that cannot be read back prints as a framed message, not as nothing.
TEST_F(Druck, APictureThatCannotBeReadBackPrintsAMessage)
{
    const TTestprotokoll p = mitUnlesbaremBild();
    const QString datei = pfad("a.pdf");
    TAuswertungsdruck druck(p);
    {
        const TLesegrenze grenze;
        ASSERT_EQ(druck.speichere(datei.toStdString()), "");
    }
    EXPECT_NE(
        flach(pdfText(datei)).find("Das Bild kann nicht angezeigt werden."), std::string::npos);
    EXPECT_FALSE(druck.plaetze()[0].bild.isEmpty());
}

// Places that fail for root too: a folder where the file should go, a path below a file.
TEST_F(Druck, AFailedSaveSaysWhyAndLeavesNoFile)
{
    ASSERT_TRUE(QDir(ort.path()).mkdir(QStringLiteral("a.pdf")));
    {
        QFile f(pfad("notizen.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TTestprotokoll p = beispiel();
    const QStringList vorher = inhalt();
    struct Fall
    {
        QString ziel;
        std::string grund;
    };
    for (const Fall &f :
        {Fall {pfad("a.pdf"), "Unter dem Namen „a.pdf“ gibt es dort schon einen Ordner."},
            Fall {pfad("notizen.txt/b.pdf"),
                "„" + pfad("notizen.txt").toStdString() + "“ ist kein Ordner, sondern eine Datei."},
            Fall {pfad("fehlt/b.pdf"),
                "Den Ordner „" + pfad("fehlt").toStdString() + "“ gibt es nicht."}}) {
        EXPECT_EQ(TAuswertungsdruck(p).speichere(f.ziel.toStdString()), f.grund);
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_TRUE(QDir(pfad("a.pdf")).isEmpty());
    }
}

// Runs only inside a full file system (tests/dialogs/enge_datentraeger.sh makes one).
TEST_F(Druck, VollerDatentraegerSaysSoAndLeavesNoFile)
{
    const char *voll = std::getenv("KELVORA_VOLLER_ORDNER");
    if (!voll)
        GTEST_SKIP() << "needs a full file system";
    const QDir ordner(QString::fromUtf8(voll));
    const QStringList vorher
        = ordner.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    const TTestprotokoll p = beispiel();
    EXPECT_EQ(
        TAuswertungsdruck(p).speichere(ordner.filePath(QStringLiteral("a.pdf")).toStdString()),
        "Auf dem Datenträger ist nicht genug Platz.");
    EXPECT_EQ(ordner.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), vorher);
}

// A folder the user may not write into: a read-only file system where the script makes one,
// else a folder without write permission, which refuses everybody but root.
TEST_F(Druck, SchreibgeschuetzterOrdnerSaysSoAndLeavesNoFile)
{
    QString ordner;
    if (const char *nurLesen = std::getenv("KELVORA_SCHREIBGESCHUETZTER_ORDNER")) {
        ordner = QString::fromUtf8(nurLesen);
    } else {
#ifdef _WIN32
        GTEST_SKIP() << "a folder's read-only attribute does not stop writing on Windows";
#else
        if (geteuid() == 0)
            GTEST_SKIP() << "root writes into any folder; needs a read-only file system";
#endif
        ordner = pfad("gesperrt");
        ASSERT_TRUE(QDir(ort.path()).mkdir(QStringLiteral("gesperrt")));
        ASSERT_TRUE(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QDir d(ordner);
    const QStringList vorher = d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    const TTestprotokoll p = beispiel();
    EXPECT_EQ(TAuswertungsdruck(p).speichere(d.filePath(QStringLiteral("a.pdf")).toStdString()),
        "In den Ordner „" + d.absolutePath().toStdString() + "“ darf nicht geschrieben werden.");
    EXPECT_EQ(d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), vorher);
    // The temporary folder must be removable again.
    QFile::setPermissions(
        ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

#ifndef _WIN32
// Named pipes, sockets and device nodes are Linux's; so are links anybody may make.

// What lies at a path, as far as a save could change it: the entry itself, not a link's target.
struct Eintrag
{
    bool da = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
    mode_t art = 0;
    dev_t nummer = 0; // of a device node
    QString ziel; // of a link
    QByteArray inhalt; // of a regular file
    bool operator==(const Eintrag &) const = default;
};
void PrintTo(const Eintrag &e, std::ostream *aus)
{
    if (!e.da) {
        *aus << "nothing";
        return;
    }
    *aus << (S_ISREG(e.art)   ? "file"
            : S_ISLNK(e.art)  ? "link"
            : S_ISFIFO(e.art) ? "pipe"
                              : "other")
         << " " << e.knoten << " mode " << std::oct << e.art << std::dec;
    if (!e.ziel.isEmpty())
        *aus << " to " << e.ziel.toStdString();
    if (S_ISREG(e.art))
        *aus << " with " << e.inhalt.size() << " bytes";
}
Eintrag eintrag(const QString &pfad)
{
    Eintrag e;
    struct stat s
    { };
    if (lstat(QFile::encodeName(pfad).constData(), &s) != 0)
        return e;
    e.da = true;
    e.geraet = s.st_dev;
    e.knoten = s.st_ino;
    e.art = s.st_mode;
    e.nummer = s.st_rdev;
    e.ziel = QFile::symLinkTarget(pfad);
    if (S_ISREG(s.st_mode)) {
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly))
            e.inhalt = f.readAll();
    }
    return e;
}

// A Unix socket bound at `pfad`; the descriptor stays open for the test.
int lauscher(const QString &pfad)
{
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    if (s < 0 || name.size() >= static_cast<int>(sizeof adresse.sun_path))
        return -1;
    std::copy(name.begin(), name.end(), adresse.sun_path);
    if (bind(s, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) != 0) {
        close(s);
        return -1;
    }
    return s;
}

constexpr const char *nurDateien
    = " Kelvora speichert nur in eine gewöhnliche Datei oder unter einem neuen Namen.";

// Anything at the chosen name but a regular file stays as it is, and so does whatever a link
// there points to (the dialog showed the link's name, not its target).
TEST_F(Druck, OnlyARegularFileOrANewNameIsSavedTo)
{
    ASSERT_TRUE(QDir(ort.path()).mkdir(QStringLiteral("ordner")));
    {
        QFile f(pfad("ziel.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad("pipe")).constData(), 0600), 0);
    const int sockel = lauscher(pfad("a.pdf"));
    ASSERT_GE(sockel, 0);
    struct Fall
    {
        const char *was;
        std::function<bool(const QString &)> lege; // what is put at the chosen name
        std::string grund;
        const char *ziel = nullptr; // what a link there points to, which stays too
    };
    auto verknuepfung = [](const char *ziel) {
        return [ziel](const QString &p) { return QFile::link(QString::fromUtf8(ziel), p); };
    };
    const Fall faelle[] = {
        {"a named pipe",
            [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
            "Unter dem Namen „b.pdf“ gibt es dort schon eine benannte Pipe."},
        {"a link to a file", verknuepfung("ziel.pdf"),
            "Unter dem Namen „b.pdf“ gibt es dort schon eine Verknüpfung auf „ziel.pdf“.",
            "ziel.pdf"},
        {"a link to nothing", verknuepfung("fehlt.pdf"),
            "Unter dem Namen „b.pdf“ gibt es dort schon eine Verknüpfung auf „fehlt.pdf“.",
            "fehlt.pdf"},
        {"a link to a pipe", verknuepfung("pipe"),
            "Unter dem Namen „b.pdf“ gibt es dort schon eine Verknüpfung auf „pipe“.", "pipe"},
        {"a link to a folder", verknuepfung("ordner"),
            "Unter dem Namen „b.pdf“ gibt es dort schon eine Verknüpfung auf „ordner“.", "ordner"},
    };
    const TTestprotokoll p = beispiel();
    for (const Fall &f : faelle) {
        const QString b = pfad("b.pdf");
        ASSERT_TRUE(f.lege(b)) << f.was;
        const Eintrag vorher = eintrag(b);
        const std::string liste = inhalt().join(' ').toStdString();
        const Eintrag zielVorher = f.ziel ? eintrag(pfad(f.ziel)) : Eintrag {};
        EXPECT_EQ(TAuswertungsdruck(p).speichere(b.toStdString()), f.grund + nurDateien) << f.was;
        EXPECT_EQ(eintrag(b), vorher) << f.was;
        EXPECT_EQ(inhalt().join(' ').toStdString(), liste) << f.was;
        if (f.ziel) {
            EXPECT_EQ(eintrag(pfad(f.ziel)), zielVorher) << f.was;
        }
        ASSERT_TRUE(QFile::remove(b)) << f.was;
    }
    const Eintrag vorher = eintrag(pfad("a.pdf"));
    EXPECT_EQ(TAuswertungsdruck(p).speichere(pfad("a.pdf").toStdString()),
        std::string("Unter dem Namen „a.pdf“ gibt es dort schon einen Socket.") + nurDateien);
    EXPECT_EQ(eintrag(pfad("a.pdf")), vorher);
    close(sockel);
    EXPECT_TRUE(QDir(pfad("ordner")).isEmpty());
}

// As root a save could replace any device node, even in /dev.
TEST_F(Druck, ADeviceNodeIsNeverReplaced)
{
    QString geraet = pfad("null.pdf");
    if (mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        // Only root may make one; anybody else may not replace /dev/null either.
        if (geteuid() == 0)
            GTEST_SKIP() << "root without the right to make device nodes";
        geraet = QStringLiteral("/dev/null");
    }
    const Eintrag vorher = eintrag(geraet);
    ASSERT_TRUE(S_ISCHR(vorher.art));
    const TTestprotokoll p = beispiel();
    EXPECT_EQ(TAuswertungsdruck(p).speichere(geraet.toStdString()),
        "Unter dem Namen „" + QFileInfo(geraet).fileName().toStdString()
            + "“ gibt es dort schon eine Gerätedatei." + nurDateien);
    EXPECT_EQ(eintrag(geraet), vorher);
}

#endif

} // namespace
} // namespace kelvora::test
