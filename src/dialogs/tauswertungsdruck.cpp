#include "dialogs/tauswertungsdruck.h"

#include "app/katalog.h"
#include "dialogs/tgruppendiagramm.h"
#include "ui/qttext.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace kelvora {

namespace {

QFont schrift(double punkte, bool fett = false)
{
    QFont f;
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// Wraps at word boundaries, and inside a word only when it is wider than the line.
QTextOption umbruch(Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    QTextOption o(ausrichtung);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

// The pieces of text in one exercise's block, top to bottom.
struct Absatz
{
    QString text;
    QFont font;
    QColor farbe = Qt::black;
    double abstandDavor = 0; // device units
};

std::string schonDa(const QString &pfad, const std::string &was)
{
    return "Unter dem Namen „" + QFileInfo(pfad).fileName().toStdString() + "“ gibt es dort schon "
        + was + ".";
}

std::filesystem::path dateipfad(const QString &pfad)
{
    const QByteArray utf8 = pfad.toUtf8();
    return std::u8string(utf8.begin(), utf8.end());
}

// Why nothing may be saved under the name: something other than a regular file is there. A save
// file would put a regular file in the place of a pipe, a socket or a device node, and behind a
// link it would replace the link's target, which the file dialog did not show. Empty when the
// name is free or a regular file.
std::string keineDatei(const QString &pfad)
{
    namespace fs = std::filesystem;
    const fs::path p = dateipfad(pfad);
    std::error_code fehler;
    std::string was;
    switch (fs::symlink_status(p, fehler).type()) {
    case fs::file_type::none: // unreadable: the save file tells why
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return "";
    case fs::file_type::directory:
        return schonDa(pfad, "einen Ordner");
    case fs::file_type::symlink: {
        const std::u8string ziel = fs::read_symlink(p, fehler).u8string();
        was = "eine Verknüpfung auf „" + std::string(ziel.begin(), ziel.end()) + "“";
        break;
    }
    case fs::file_type::fifo:
        was = "eine benannte Pipe";
        break;
    case fs::file_type::socket:
        was = "einen Socket";
        break;
    case fs::file_type::block:
    case fs::file_type::character:
        was = "eine Gerätedatei";
        break;
    default:
        was = "etwas, das keine Datei ist";
        break;
    }
    return schonDa(pfad, was)
        + " Kelvora speichert nur in eine gewöhnliche Datei oder unter einem neuen Namen.";
}

// Why saving failed, in words for the student; the checks go from the most specific.
std::string grund(const QString &pfad, const QFileDevice &datei)
{
    const QFileInfo ziel(pfad);
    const QFileInfo ordner(ziel.absolutePath());
    const std::string ordnerName = "„" + ordner.absoluteFilePath().toStdString() + "“";
    if (ziel.isDir())
        return schonDa(pfad, "einen Ordner");
    if (!ordner.exists())
        return "Den Ordner " + ordnerName + " gibt es nicht.";
    if (!ordner.isDir())
        return ordnerName + " ist kein Ordner, sondern eine Datei.";
    if (datei.error() == QFileDevice::ResourceError)
        return "Auf dem Datenträger ist nicht genug Platz.";
    if (!ordner.isWritable())
        return "In den Ordner " + ordnerName + " darf nicht geschrieben werden.";
    if (ziel.exists() && !ziel.isWritable())
        return "Die Datei „" + ziel.fileName().toStdString() + "“ ist schreibgeschützt.";
    return "Die Datei konnte nicht geschrieben werden (" + datei.errorString().toStdString() + ").";
}

} // namespace

TAuswertungsdruck::TAuswertungsdruck(const TTestprotokoll &p)
    : protokoll(p)
{ }

std::string TAuswertungsdruck::speichere(const std::string &pfad)
{
    const QString name = qs(pfad);
    if (std::string nein = keineDatei(name); !nein.empty())
        return nein;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        return grund(name, datei);
    {
        QPdfWriter schreiber(&datei);
        schreiber.setResolution(300);
        schreiber.setCreator(QStringLiteral("Kelvora"));
        schreiber.setTitle(
            qs("Kelvora – Auswertung des Tests vom " + datumText(protokoll.beginn())));
        drucke(schreiber);
    }
    // Broken off, or something else lies at the name by now (laying out a long test takes a
    // while): the save file goes, and whatever is at the name stays.
    if (std::string nein = abgebrochen() ? "Das Speichern wurde abgebrochen." : keineDatei(name);
        !nein.empty()) {
        datei.cancelWriting();
        datei.commit();
        return nein;
    }
    // Nothing replaces the target unless every byte was written.
    if (!datei.commit())
        return grund(name, datei);
    return "";
}

void TAuswertungsdruck::drucke(QPagedPaintDevice &geraet)
{
    geraet.setPageSize(QPageSize(QPageSize::A4));
    geraet.setPageOrientation(QPageLayout::Portrait);
    const QMarginsF rand(18, 15, 18, 12);
    geraet.setPageMargins(rand, QPageLayout::Millimeter);
    QPainter p(&geraet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Grids and curves are line art: no JPEG blur around the lines.
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    const double proMm = geraet.logicalDpiY() / 25.4;
    const QRectF seite(QPointF(0, 0),
        QSizeF(210 - rand.left() - rand.right(), 297 - rand.top() - rand.bottom()) * proMm);
    const double fuss = 9 * proMm; // page numbers
    const double unten = seite.height() - fuss;
    const double breite = seite.width();

    auto hoehe = [&p](const QString &text, const QFont &f, double w) {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, w, 1e9), text, umbruch()).height();
    };

    // Header: title, date, length, score, chart.
    const QFont titel = schrift(18, true);
    const QFont normal = schrift(10);
    const QFont klein = schrift(8.5);
    const QFont fett = schrift(10, true);
    const QFont kopf = schrift(11, true);
    const QFont punkte = schrift(14, true);
    const int r = protokoll.richtig();
    const int n = protokoll.bewertet();
    std::string stand = "Punktestand: " + punktestandText(r, n);
    if (n > 0)
        stand += "   (" + prozentText(r, n) + " richtig)";
    const std::vector<TGruppenstand> gruppen = protokoll.gruppen();
    const QFont diagrammSchrift = schrift(9);
    const QSizeF diagramm
        = TGruppendiagramm::groesse(QFontMetricsF(diagrammSchrift, &geraet), gruppen);
    const std::vector<Absatz> kopfteil {
        {QStringLiteral("Kelvora – Auswertung des Tests"), titel},
        {qs("Test vom " + datumText(protokoll.beginn())), normal, Qt::black, 2 * proMm},
        {qs(testlaengeText(protokoll)), normal},
        {qs(stand), punkte, Qt::black, 2 * proMm},
        {QStringLiteral("Ergebnis nach Gruppen"), kopf, Qt::black, 4 * proMm},
    };

    // Each exercise as paragraphs beside its picture; measured before anything is painted,
    // so that the page count is known for the foot of the first page.
    struct Block
    {
        const TProtokollaufgabe *a;
        std::vector<Absatz> absaetze;
        QSizeF bild;
        double hoehe = 0;
        double textbreite = 0;
    };
    const double bildBreite = 55 * proMm, bildHoehe = 52 * proMm, luecke = 5 * proMm;
    const double innen = 2.5 * proMm; // padding inside the block
    const double zwischen = 3 * proMm; // between blocks
    auto absaetzeVon = [&](const TProtokollaufgabe &a, std::size_t eingabenZeigen) {
        std::vector<Absatz> t;
        t.push_back({qs(std::to_string(a.nummer) + ".  " + a.typ), kopf});
        if (a.gruppe > 0)
            t.push_back({qs(gruppenueberschrift(a.gruppe)), klein, QColor(0x55, 0x55, 0x55)});
        std::string urteil = "Bewertung: " + urteilText(a);
        if (a.sekunde >= 0)
            urteil += "   (nach " + zeitText(a.sekunde) + ")";
        t.push_back({qs(urteil), fett, urteilsfarben(a.urteil).schrift, 1 * proMm});
        t.push_back({qs(frageText(a)), normal, Qt::black, 1.5 * proMm});
        if (a.eingaben.empty()) {
            t.push_back({QStringLiteral("Antwort: keine"), normal, Qt::black, 1.5 * proMm});
        } else if (a.eingaben.size() == 1) {
            const TEingabe &e = a.eingaben[0];
            t.push_back({qs("Antwort: " + eingabeText(e, true)), normal,
                e.eingabefehler ? QColor(0x9b, 0x11, 0x11) : QColor(Qt::black), 1.5 * proMm});
        } else {
            t.push_back({QStringLiteral("Antworten:"), fett, Qt::black, 1.5 * proMm});
            const std::size_t zeigen = std::min(eingabenZeigen, a.eingaben.size());
            for (std::size_t i = 0; i < zeigen; ++i) {
                const TEingabe &e = a.eingaben[i];
                t.push_back({qs(eingabeText(e, true)), normal,
                    e.eingabefehler ? QColor(0x9b, 0x11, 0x11) : QColor(Qt::black)});
            }
            if (zeigen < a.eingaben.size())
                t.push_back({qs("… und " + std::to_string(a.eingaben.size() - zeigen)
                                 + " weitere Eingaben"),
                    klein, QColor(0x55, 0x55, 0x55)});
        }
        t.push_back({qs("Lösung: " + loesungText(a)), fett, Qt::black, 1.5 * proMm});
        return t;
    };
    auto miss = [&](Block &b) {
        b.hoehe = 0;
        for (const Absatz &x : b.absaetze)
            b.hoehe += x.abstandDavor + hoehe(x.text, x.font, b.textbreite);
        b.hoehe = std::max(b.hoehe, b.bild.height()) + 2 * innen;
    };
    std::vector<Block> bloecke;
    for (const TProtokollaufgabe &a : protokoll.aufgaben()) {
        if (abgebrochen())
            return;
        Block b {&a, {}, {}, 0, breite - 2 * innen};
        if (!a.bild.leer() && a.bild.breite() > 0 && a.bild.hoehe() > 0) {
            b.bild = QSizeF(a.bild.breite(), a.bild.hoehe())
                         .scaled(QSizeF(bildBreite, bildHoehe), Qt::KeepAspectRatio);
            b.textbreite -= b.bild.width() + luecke;
        }
        // An exercise with more answers than a page holds keeps the first ones.
        std::size_t zeigen = a.eingaben.size();
        for (;;) {
            b.absaetze = absaetzeVon(a, zeigen);
            miss(b);
            if (b.hoehe <= unten || zeigen == 0)
                break;
            zeigen = zeigen > 8 ? zeigen - zeigen / 4 : zeigen - 1;
        }
        bloecke.push_back(std::move(b));
    }

    double kopfHoehe = 0;
    for (const Absatz &x : kopfteil)
        kopfHoehe += x.abstandDavor + hoehe(x.text, x.font, breite);
    kopfHoehe += 2 * proMm + diagramm.height() + 6 * proMm;

    // Pages: a block goes on the next page when it does not fit on this one.
    platz.assign(bloecke.size(), TPlatz {});
    std::vector<double> oben(bloecke.size());
    int s = 0;
    double y = kopfHoehe;
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        if (y + bloecke[i].hoehe > unten && y > 0) {
            ++s;
            y = 0;
        }
        oben[i] = y;
        platz[i].seite = s;
        y += bloecke[i].hoehe + zwischen;
    }
    seiten = s + 1;

    auto male = [&](const Absatz &x, double links, double &oberkante, double w) {
        oberkante += x.abstandDavor;
        p.setFont(x.font);
        p.setPen(x.farbe);
        const double h = hoehe(x.text, x.font, w);
        p.drawText(QRectF(links, oberkante, w, h), x.text, umbruch());
        oberkante += h;
    };
    auto fusszeile = [&](int nummer) {
        p.setFont(klein);
        p.setPen(QColor(0x55, 0x55, 0x55));
        const QRectF zeile(0, seite.height() - fuss * 0.6, breite, fuss * 0.6);
        p.drawText(zeile, qs("Kelvora – Auswertung vom " + datumText(protokoll.beginn())),
            QTextOption(Qt::AlignLeft | Qt::AlignBottom));
        p.drawText(zeile, QStringLiteral("Seite %1 von %2").arg(nummer + 1).arg(seiten),
            QTextOption(Qt::AlignRight | Qt::AlignBottom));
    };

    double yKopf = 0;
    for (const Absatz &x : kopfteil)
        male(x, 0, yKopf, breite);
    yKopf += 2 * proMm;
    p.setFont(diagrammSchrift);
    TGruppendiagramm::zeichne(p, QRectF(QPointF(0, yKopf), diagramm), gruppen);
    fusszeile(0);

    int aktuelleSeite = 0;
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        if (abgebrochen())
            return;
        const Block &b = bloecke[i];
        if (platz[i].seite != aktuelleSeite) {
            geraet.newPage();
            aktuelleSeite = platz[i].seite;
            fusszeile(aktuelleSeite);
        }
        const QRectF kasten(0, oben[i], breite, b.hoehe);
        // A light band in the verdict's colour down the left edge ties the block together.
        p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.25 * proMm));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kasten, 1.5 * proMm, 1.5 * proMm);
        p.fillRect(QRectF(kasten.left(), kasten.top() + 1.5 * proMm, 1.2 * proMm,
                       kasten.height() - 3 * proMm),
            urteilsfarben(b.a->urteil).balken);
        double yText = kasten.top() + innen;
        for (const Absatz &x : b.absaetze)
            male(x, innen + 1 * proMm, yText, b.textbreite - 1 * proMm);
        const auto mm = [proMm, &rand](const QRectF &r) {
            return QRectF(r.left() / proMm + rand.left(), r.top() / proMm + rand.top(),
                r.width() / proMm, r.height() / proMm);
        };
        platz[i].aufgabe = mm(kasten);
        if (!b.bild.isEmpty()) {
            const QRectF ort(kasten.right() - innen - b.bild.width(), kasten.top() + innen,
                b.bild.width(), b.bild.height());
            p.drawImage(ort, b.a->bild.bild());
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.2 * proMm));
            p.drawRect(ort);
            platz[i].bild = mm(ort);
        }
    }
}

} // namespace kelvora
