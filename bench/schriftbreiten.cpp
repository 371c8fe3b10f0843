// Font widths: how wide the program's real captions come out in candidate faces, against a
// reference face of the widths the fixed layout was made for.
//
//   schriftbreiten REFERENZ.ttf[:PIXEL] [--groessen=10,11,12] [--gross=15,16] [KANDIDAT ...]
//
// REFERENZ is a bitmap face read strike by strike: PIXEL (13 unless given) is the strike
// whose em is 11 pixels, and the first larger strike with an ascent of 16 serves the texts of
// 16 pixels. A KANDIDAT is an installed family or a font file, measured at each size of
// --groessen for the texts of 11 pixels and of --gross for those of 16. The captions are
// taken from the real windows (every label, check box, button and menu entry in the window
// face, line by line) and from the captions exercises set. Prints a table per text size and,
// per candidate, the mean relative deviation from the reference, how many texts come out
// wider and by how much at most, for regular and bold captions apart.
#include "app/tform1.h"
#include "dialogs/taufgabentypen.h"
#include "dialogs/teingabehinweise.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Text
{
    QString text;
    int pixel; // em of the reference strike: 11 or 16
    bool fett;
};

// Bitmap strikes of the reference; GDI thickens a bitmap face for bold by one pixel per
// character.
struct Referenz
{
    std::map<int, QRawFont> strikes; // by em
    int breite(const Text &t) const
    {
        const QRawFont &f = strikes.at(t.pixel);
        const QList<quint32> g = f.glyphIndexesForString(t.text);
        qreal summe = 0;
        for (const QPointF &a : f.advancesForGlyphIndexes(g))
            summe += a.x();
        return int(std::lround(summe)) + (t.fett ? int(t.text.size()) : 0);
    }
};

// Column heads: the initials of the family's words ("DejaVu Sans Condensed" -> DSC).
QString kuerzel(const QString &familie)
{
    QString k;
    for (const QString &wort : familie.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        k += wort.front();
    return k;
}

QString ohneKuerzel(QString s)
{
    return s.remove(QLatin1Char('&'));
}

void sammle(QWidget *fenster, std::vector<Text> &texte)
{
    const int fensterPixel = fenster->font().pixelSize();
    auto eintragen = [&](const QString &t, const QFont &f) {
        if (f.family() != fenster->font().family())
            return;
        const int px = f.pixelSize() > 0 ? f.pixelSize() : fensterPixel;
        if (px != 11 && px != 16)
            return;
        for (const QString &zeile : t.split(QLatin1Char('\n')))
            if (!zeile.trimmed().isEmpty())
                texte.push_back({zeile, px, f.bold()});
    };
    for (QLabel *l : fenster->findChildren<QLabel *>())
        eintragen(l->text(), l->font());
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>())
        eintragen(ohneKuerzel(b->text()), b->font());
    for (QMenuBar *m : fenster->findChildren<QMenuBar *>())
        for (QAction *a : m->actions())
            eintragen(ohneKuerzel(a->text()), m->font());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> groessen {10, 11, 12};
    std::vector<int> gross {15, 16};
    std::vector<QString> kandidaten;
    QString referenzDatei;
    int referenzPixel = 13;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QStringLiteral("--groessen="))
            || a.startsWith(QStringLiteral("--gross="))) {
            std::vector<int> &ziel = a.startsWith(QStringLiteral("--gross=")) ? gross : groessen;
            ziel.clear();
            for (const QString &g : a.mid(a.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(',')))
                ziel.push_back(g.toInt());
        } else if (referenzDatei.isEmpty()) {
            const int doppel = a.lastIndexOf(QLatin1Char(':'));
            referenzDatei = doppel > 0 ? a.left(doppel) : a;
            if (doppel > 0)
                referenzPixel = a.mid(doppel + 1).toInt();
        } else {
            kandidaten.push_back(a);
        }
    }
    if (referenzDatei.isEmpty()) {
        std::fputs("schriftbreiten REFERENZ.ttf[:PIXEL] [KANDIDAT ...]\n", stderr);
        return 2;
    }

    Referenz ref;
    ref.strikes[11] = QRawFont(referenzDatei, referenzPixel);
    for (int px = referenzPixel + 1; px <= 2 * referenzPixel; ++px) {
        QRawFont f(referenzDatei, px);
        if (f.isValid() && std::lround(f.ascent()) == 16) {
            ref.strikes[16] = f;
            break;
        }
    }
    if (!ref.strikes[11].isValid() || !ref.strikes.count(16) || !ref.strikes[16].isValid()) {
        std::fputs("reference strikes not found\n", stderr);
        return 1;
    }

    std::vector<Text> texte;
    {
        kelvora::TForm1 form;
        kelvora::TAufgabentypen typen(&form);
        kelvora::Teingabehinweise hinweise(&form);
        for (QWidget *w : std::initializer_list<QWidget *> {&form, &typen, &hinweise})
            sammle(w, texte);
    }
    // Captions the exercises set: the extra box and the messages of the message label.
    for (const char *t : {"So ein t gibt es nicht.", "keine Lösungen", "gibt es nicht"})
        texte.push_back({QString::fromUtf8(t), 16, false});
    for (const char *t :
        {"Es wurde nichts eingegeben", "Die Eingabe entspricht nicht der erwarteten Form.",
            "Es wurden zu wenig Punkte markiert."})
        texte.push_back({QString::fromUtf8(t), 11, false});

    // Each caption once.
    std::vector<Text> einmal;
    for (const Text &t : texte)
        if (std::none_of(einmal.begin(), einmal.end(), [&](const Text &e) {
                return e.text == t.text && e.pixel == t.pixel && e.fett == t.fett;
            }))
            einmal.push_back(t);

    std::vector<QString> familien;
    for (const QString &k : kandidaten) {
        QString familie = k;
        if (k.contains(QLatin1Char('/'))) {
            const int id = QFontDatabase::addApplicationFont(k);
            const QStringList f = QFontDatabase::applicationFontFamilies(id);
            if (f.isEmpty()) {
                std::fprintf(stderr, "cannot load %s\n", qPrintable(k));
                return 1;
            }
            familie = f.first();
        }
        familien.push_back(familie);
    }

    // One table per role: the window font (em 11) and the large texts (em 16).
    for (const auto &[rolle, groessenDerRolle] :
        {std::pair {11, groessen}, std::pair {16, gross}}) {
        struct Spalte
        {
            QString familie;
            int pixel;
            // Regular [0] and bold [1] captions apart: the reference's bold is emboldened.
            double abweichung[2] = {};
            int mehr[2] = {}, schlimmste[2] = {-1000, -1000}, anzahl[2] = {};
        };
        std::vector<Spalte> spalten;
        for (const QString &f : familien)
            for (int px : groessenDerRolle)
                spalten.push_back({f, px});
        std::printf("\nTexts of %d pixels: width in pixels\n%-44s %4s", rolle, "caption", "ref");
        for (const Spalte &s : spalten)
            std::printf(
                " %5s", qPrintable(QStringLiteral("%1%2").arg(kuerzel(s.familie)).arg(s.pixel)));
        std::printf("\n");
        for (const Text &t : einmal) {
            if (t.pixel != rolle)
                continue;
            const int r = ref.breite(t);
            std::printf("%-44s %4d",
                qPrintable(QStringLiteral("%1%2")
                               .arg(t.text.left(38))
                               .arg(t.fett ? QStringLiteral(" (b)") : QString())),
                r);
            for (Spalte &s : spalten) {
                QFont f(s.familie);
                f.setPixelSize(s.pixel);
                f.setBold(t.fett);
                f.setHintingPreference(QFont::PreferVerticalHinting);
                const int b = QFontMetrics(f).horizontalAdvance(t.text);
                std::printf(" %5d", b);
                const int a = t.fett ? 1 : 0;
                s.abweichung[a] += std::abs(b - r) / double(r);
                s.mehr[a] += b > r;
                s.schlimmste[a] = std::max(s.schlimmste[a], b - r);
                ++s.anzahl[a];
            }
            std::printf("\n");
        }
        for (int a : {0, 1}) {
            if (spalten.empty() || spalten[0].anzahl[a] == 0)
                continue;
            std::printf("\n%-28s %10s %14s %14s\n", a ? "candidate (bold captions)" : "candidate",
                "mean |dev|", "wider than ref", "most px wider");
            for (const Spalte &s : spalten)
                std::printf("%-28s %9.1f%% %7d of %3d %14d\n",
                    qPrintable(QStringLiteral("%1 %2").arg(s.familie).arg(s.pixel)),
                    100 * s.abweichung[a] / s.anzahl[a], s.mehr[a], s.anzahl[a], s.schlimmste[a]);
        }
    }
    return 0;
}
