#include "dialogs/tauswertungsdruck.h"

#include "dialogs/tgruppendiagramm.h"
#include "testrun/katalog.h"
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

// The sheet in device units, and the fonts of the review on it.
struct Satz
{
    explicit Satz(const QPagedPaintDevice &geraet)
        : proMm(geraet.logicalDpiY() / 25.4)
        , breite((210 - rand.left() - rand.right()) * proMm)
        , hoehe((297 - rand.top() - rand.bottom()) * proMm)
        , fuss(9 * proMm)
        , unten(hoehe - fuss)
    { }

    static constexpr QMarginsF rand {18, 15, 18, 12}; // millimetres
    double proMm;
    double breite, hoehe; // inside the margins
    double fuss; // the page numbers at the foot
    double unten; // where the blocks of a page end
    // An exercise's block: its picture at most this large, beside the text.
    double bildBreite = 55 * proMm, bildHoehe = 52 * proMm, luecke = 5 * proMm;
    double innen = 2.5 * proMm; // padding inside the block
    double zwischen = 3 * proMm; // between blocks

    QFont titel = schrift(18, true);
    QFont normal = schrift(10);
    QFont klein = schrift(8.5);
    QFont fett = schrift(10, true);
    QFont kopf = schrift(11, true);
    QFont punkte = schrift(14, true);
    QFont diagramm = schrift(9);

    // Millimetres from the sheet's top-left corner, for a rectangle inside the margins.
    QRectF mm(const QRectF &r) const
    {
        return QRectF(r.left() / proMm + rand.left(), r.top() / proMm + rand.top(),
            r.width() / proMm, r.height() / proMm);
    }
};

double textHoehe(QPainter &p, const QString &text, const QFont &f, double breite)
{
    p.setFont(f);
    return p.boundingRect(QRectF(0, 0, breite, 1e9), text, umbruch()).height();
}

void male(QPainter &p, const Absatz &x, double links, double &oberkante, double breite)
{
    oberkante += x.abstandDavor;
    const double h = textHoehe(p, x.text, x.font, breite);
    p.setPen(x.farbe);
    p.drawText(QRectF(links, oberkante, breite, h), x.text, umbruch());
    oberkante += h;
}

// The header of the first page: title, date, length, score, then the chart.
struct Kopf
{
    std::vector<Absatz> absaetze;
    std::vector<TGruppenstand> gruppen;
    QSizeF diagramm;
    double hoehe = 0;
};

Kopf kopfVon(QPainter &p, const Satz &s, const TTestprotokoll &protokoll)
{
    const int r = protokoll.richtig();
    const int n = protokoll.bewertet();
    std::string stand = "Punktestand: " + punktestandText(r, n);
    if (n > 0)
        stand += "   (" + prozentText(r, n) + " richtig)";
    Kopf k;
    k.absaetze = {
        {QStringLiteral("Kelvora – Auswertung des Tests"), s.titel},
        {qs(testText(protokoll)), s.normal, Qt::black, 2 * s.proMm},
        {qs(testlaengeText(protokoll)), s.normal},
        {qs(hinweiseText(protokoll)), s.normal},
    };
    if (const std::string fehler = fehlerText(protokoll); !fehler.empty())
        k.absaetze.push_back({qs(fehler), s.normal});
    k.absaetze.push_back({qs(stand), s.punkte, Qt::black, 2 * s.proMm});
    k.absaetze.push_back({QStringLiteral("Ergebnis nach Gruppen"), s.kopf, Qt::black, 4 * s.proMm});
    k.gruppen = protokoll.gruppen();
    k.diagramm = TGruppendiagramm::groesse(QFontMetricsF(s.diagramm, p.device()), k.gruppen);
    for (const Absatz &x : k.absaetze)
        k.hoehe += x.abstandDavor + textHoehe(p, x.text, x.font, s.breite);
    k.hoehe += 2 * s.proMm + k.diagramm.height() + 6 * s.proMm;
    return k;
}

// One exercise as paragraphs beside its picture, measured: its height is known before
// anything is painted, so that the page count is known for the foot of the first page.
struct Block
{
    const TProtokollaufgabe *a;
    std::vector<Absatz> absaetze;
    QSizeF bild;
    double hoehe = 0;
    double textbreite = 0;
};

// The paragraphs of an exercise, with the first `eingabenZeigen` of its answers.
std::vector<Absatz> absaetzeVon(
    const Satz &s, const TProtokollaufgabe &a, std::size_t eingabenZeigen)
{
    const auto antwortfarbe
        = [](const TEingabe &e) { return e.eingabefehler ? druckfarben.eingabefehler : Qt::black; };
    std::vector<Absatz> t;
    // The hint an answer got, under it.
    const auto hinweisUnter = [&](const TEingabe &e) {
        if (e.hinweis)
            t.push_back({qs(hinweisText(e)), s.klein, druckfarben.nebentext});
    };
    t.push_back({qs(std::to_string(a.nummer) + ".  " + a.typ), s.kopf});
    if (a.gruppe > 0)
        t.push_back({qs(gruppenueberschrift(a.gruppe)), s.klein, druckfarben.nebentext});
    std::string urteil = "Bewertung: " + urteilText(a);
    if (a.sekunde >= 0)
        urteil += "   (nach " + zeitText(a.sekunde) + ")";
    t.push_back({qs(urteil), s.fett, urteilsfarben(a.urteil).schrift, 1 * s.proMm});
    t.push_back({qs(frageText(a)), s.normal, Qt::black, 1.5 * s.proMm});
    if (a.eingaben.empty()) {
        t.push_back({QStringLiteral("Antwort: keine"), s.normal, Qt::black, 1.5 * s.proMm});
    } else if (a.eingaben.size() == 1) {
        const TEingabe &e = a.eingaben[0];
        t.push_back(
            {qs("Antwort: " + eingabeText(e, true)), s.normal, antwortfarbe(e), 1.5 * s.proMm});
        hinweisUnter(e);
    } else {
        t.push_back({QStringLiteral("Antworten:"), s.fett, Qt::black, 1.5 * s.proMm});
        const std::size_t zeigen = std::min(eingabenZeigen, a.eingaben.size());
        for (std::size_t i = 0; i < zeigen; ++i) {
            t.push_back(
                {qs(eingabeText(a.eingaben[i], true)), s.normal, antwortfarbe(a.eingaben[i])});
            hinweisUnter(a.eingaben[i]);
        }
        if (zeigen < a.eingaben.size())
            t.push_back(
                {qs("… und " + std::to_string(a.eingaben.size() - zeigen) + " weitere Eingaben"),
                    s.klein, druckfarben.nebentext});
    }
    t.push_back({qs("Lösung: " + loesungText(a)), s.fett, Qt::black, 1.5 * s.proMm});
    return t;
}

Block blockVon(QPainter &p, const Satz &s, const TProtokollaufgabe &a)
{
    Block b {&a, {}, {}, 0, s.breite - 2 * s.innen};
    if (!a.bild.leer() && a.bild.breite() > 0 && a.bild.hoehe() > 0) {
        b.bild = QSizeF(a.bild.breite(), a.bild.hoehe())
                     .scaled(QSizeF(s.bildBreite, s.bildHoehe), Qt::KeepAspectRatio);
        b.textbreite -= b.bild.width() + s.luecke;
    }
    // An exercise with more answers than a page holds keeps the first ones.
    std::size_t zeigen = a.eingaben.size();
    for (;;) {
        b.absaetze = absaetzeVon(s, a, zeigen);
        b.hoehe = 0;
        for (const Absatz &x : b.absaetze)
            b.hoehe += x.abstandDavor + textHoehe(p, x.text, x.font, b.textbreite);
        b.hoehe = std::max(b.hoehe, b.bild.height()) + 2 * s.innen;
        if (b.hoehe <= s.unten || zeigen == 0)
            return b;
        zeigen = zeigen > 8 ? zeigen - zeigen / 4 : zeigen - 1;
    }
}

// Pages: a block goes on the next page when it does not fit on this one. Each block's page and
// its top on that page.
std::vector<std::pair<int, double>> umbrechen(
    const std::vector<Block> &bloecke, double kopfHoehe, const Satz &s)
{
    std::vector<std::pair<int, double>> ort;
    int seite = 0;
    double y = kopfHoehe;
    for (const Block &b : bloecke) {
        if (y + b.hoehe > s.unten && y > 0) {
            ++seite;
            y = 0;
        }
        ort.emplace_back(seite, y);
        y += b.hoehe + s.zwischen;
    }
    return ort;
}

void fusszeile(QPainter &p, const Satz &s, const TTestprotokoll &protokoll, int nummer, int seiten)
{
    p.setFont(s.klein);
    p.setPen(druckfarben.nebentext);
    const QRectF zeile(0, s.hoehe - s.fuss * 0.6, s.breite, s.fuss * 0.6);
    p.drawText(zeile, qs("Kelvora – Auswertung vom " + datumText(protokoll.beginn())),
        QTextOption(Qt::AlignLeft | Qt::AlignBottom));
    p.drawText(zeile, QStringLiteral("Seite %1 von %2").arg(nummer + 1).arg(seiten),
        QTextOption(Qt::AlignRight | Qt::AlignBottom));
}

void maleKopf(QPainter &p, const Satz &s, const Kopf &k)
{
    double y = 0;
    for (const Absatz &x : k.absaetze)
        male(p, x, 0, y, s.breite);
    y += 2 * s.proMm;
    p.setFont(s.diagramm);
    TGruppendiagramm::zeichne(p, QRectF(QPointF(0, y), k.diagramm), k.gruppen);
}

// One block at its top; where its box and picture went, in millimetres on the sheet.
TAuswertungsdruck::TPlatz maleBlock(QPainter &p, const Satz &s, const Block &b, double oben)
{
    TAuswertungsdruck::TPlatz platz;
    const QRectF kasten(0, oben, s.breite, b.hoehe);
    // A light band in the verdict's colour down the left edge ties the block together.
    p.setPen(QPen(druckfarben.rahmen, 0.25 * s.proMm));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kasten, 1.5 * s.proMm, 1.5 * s.proMm);
    p.fillRect(QRectF(kasten.left(), kasten.top() + 1.5 * s.proMm, 1.2 * s.proMm,
                   kasten.height() - 3 * s.proMm),
        urteilsfarben(b.a->urteil).balken);
    double yText = kasten.top() + s.innen;
    for (const Absatz &x : b.absaetze)
        male(p, x, s.innen + 1 * s.proMm, yText, b.textbreite - 1 * s.proMm);
    platz.aufgabe = s.mm(kasten);
    if (!b.bild.isEmpty()) {
        const QRectF ort(kasten.right() - s.innen - b.bild.width(), kasten.top() + s.innen,
            b.bild.width(), b.bild.height());
        p.drawImage(ort, b.a->bild.bild());
        p.setPen(QPen(druckfarben.bildrahmen, 0.2 * s.proMm));
        p.drawRect(ort);
        platz.bild = s.mm(ort);
    }
    return platz;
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
    geraet.setPageMargins(Satz::rand, QPageLayout::Millimeter);
    QPainter p(&geraet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Grids and curves are line art: no JPEG blur around the lines.
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    const Satz s(geraet);

    // Measure everything, then break it into pages, then paint.
    const Kopf kopf = kopfVon(p, s, protokoll);
    std::vector<Block> bloecke;
    for (const TProtokollaufgabe &a : protokoll.aufgaben()) {
        if (abgebrochen())
            return;
        bloecke.push_back(blockVon(p, s, a));
    }
    const std::vector<std::pair<int, double>> ort = umbrechen(bloecke, kopf.hoehe, s);
    seiten = ort.empty() ? 1 : ort.back().first + 1;

    maleKopf(p, s, kopf);
    fusszeile(p, s, protokoll, 0, seiten);
    platz.assign(bloecke.size(), TPlatz {});
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        if (abgebrochen())
            return;
        const auto [seite, oben] = ort[i];
        if (seite != (i == 0 ? 0 : ort[i - 1].first)) {
            geraet.newPage();
            fusszeile(p, s, protokoll, seite, seiten);
        }
        platz[i] = maleBlock(p, s, bloecke[i], oben);
        platz[i].seite = seite;
    }
}

} // namespace kelvora
