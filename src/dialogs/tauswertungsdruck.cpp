#include "dialogs/tauswertungsdruck.h"

#include "dialogs/tgruppendiagramm.h"
#include "dialogs/tumbruch.h"
#include "ui/qttext.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace kelvora {

namespace {

QFont schrift(double punkte, bool fett = false)
{
    QFont f;
    f.setPointSizeF(punkte);
    f.setBold(fett);
    // Glyphs straight from the font: a ligature would put "ﬀ" into text copied from the PDF.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// A piece of text in a block or the header.
struct Absatz
{
    QString text;
    QFont font;
    QColor farbe = Qt::black;
    double abstandDavor = 0; // device units
};

// A row of an exercise's block: paragraphs on the left and, if there are any, paragraphs
// beside them on the right, which take `anteilRechts` of the width.
struct Reihe
{
    std::vector<Absatz> links, rechts;
    double anteilRechts = 0;
    bool rechtsBuendig = false;
    double abstandDavor = 0;
};

// A paragraph broken into lines.
struct Gesetzt
{
    Absatz absatz;
    QStringList zeilen;
    double zeilenhoehe = 0, aufstieg = 0;
    double hoehe() const { return absatz.abstandDavor + zeilen.size() * zeilenhoehe; }
};

struct GesetzteReihe
{
    std::vector<Gesetzt> links, rechts;
    double breiteLinks = 0, breiteRechts = 0;
    bool rechtsBuendig = false;
    double abstandDavor = 0;
    double hoehe = 0;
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

// The sheet in device units, the fonts of the review on it, and a line breaker for each font.
struct Satz
{
    explicit Satz(QPagedPaintDevice &g)
        : geraet(g)
        , proMm(g.logicalDpiY() / 25.4)
        , breite((210 - rand.left() - rand.right()) * proMm)
        , hoehe((297 - rand.top() - rand.bottom()) * proMm)
        , fuss(7 * proMm)
        , unten(hoehe - fuss)
    { }

    static constexpr QMarginsF rand {18, 15, 18, 12}; // millimetres
    QPagedPaintDevice &geraet;
    double proMm;
    double breite, hoehe; // inside the margins
    double fuss; // the name and the page numbers at the foot
    double unten; // where the blocks of a page end
    // An exercise's block: its picture at most this large, beside the text.
    double bildBreite = 55 * proMm, bildHoehe = 52 * proMm, luecke = 5 * proMm;
    double innen = 1.8 * proMm; // padding inside the block
    double zwischen = 2.2 * proMm; // between blocks
    double reihenabstand = 0.8 * proMm;
    double spaltenabstand = 4 * proMm;

    QFont titel = schrift(18, true);
    QFont normal = schrift(9.5);
    QFont klein = schrift(8);
    QFont fett = schrift(9.5, true);
    QFont kopf = schrift(10, true);
    QFont punkte = schrift(14, true);
    QFont diagramm = schrift(9);

    TUmbruch &umbruch(const QFont &f)
    {
        const QString schluessel = f.key();
        auto it = brecher.find(schluessel);
        if (it == brecher.end())
            it = brecher.emplace(schluessel, std::make_unique<TUmbruch>(QFontMetricsF(f, &geraet)))
                     .first;
        return *it->second;
    }

    Gesetzt setze(const Absatz &a, double spalte)
    {
        TUmbruch &u = umbruch(a.font);
        return {a, u.zeilen(a.text, spalte).zeilen, u.metrik().lineSpacing(), u.metrik().ascent()};
    }

    // Millimetres from the sheet's top-left corner, for a rectangle inside the margins.
    QRectF mm(const QRectF &r) const
    {
        return QRectF(r.left() / proMm + rand.left(), r.top() / proMm + rand.top(),
            r.width() / proMm, r.height() / proMm);
    }

private:
    std::map<QString, std::unique_ptr<TUmbruch>> brecher;
};

double hoeheVon(const std::vector<Gesetzt> &absaetze)
{
    double h = 0;
    for (const Gesetzt &g : absaetze)
        h += g.hoehe();
    return h;
}

GesetzteReihe setze(Satz &s, const Reihe &r, double breite)
{
    GesetzteReihe g;
    g.rechtsBuendig = r.rechtsBuendig;
    g.abstandDavor = r.abstandDavor;
    g.breiteRechts = r.rechts.empty() ? 0 : (breite - s.spaltenabstand) * r.anteilRechts;
    g.breiteLinks = r.rechts.empty() ? breite : breite - s.spaltenabstand - g.breiteRechts;
    for (const Absatz &a : r.links)
        g.links.push_back(s.setze(a, g.breiteLinks));
    for (const Absatz &a : r.rechts)
        g.rechts.push_back(s.setze(a, g.breiteRechts));
    g.hoehe = std::max(hoeheVon(g.links), hoeheVon(g.rechts));
    return g;
}

void male(QPainter &p, const Gesetzt &g, double links, double breite, double &oben, bool rechts)
{
    oben += g.absatz.abstandDavor;
    p.setFont(g.absatz.font);
    p.setPen(g.absatz.farbe);
    const QFontMetricsF m(g.absatz.font, p.device());
    for (const QString &zeile : g.zeilen) {
        const double x = rechts ? links + breite - m.horizontalAdvance(zeile) : links;
        p.drawText(QPointF(x, oben + g.aufstieg), zeile);
        oben += g.zeilenhoehe;
    }
}

void male(QPainter &p, const GesetzteReihe &r, double links, double oben, double spaltenabstand)
{
    double y = oben;
    for (const Gesetzt &g : r.links)
        male(p, g, links, r.breiteLinks, y, false);
    y = oben;
    const double rechts = links + r.breiteLinks + spaltenabstand;
    for (const Gesetzt &g : r.rechts)
        male(p, g, rechts, r.breiteRechts, y, r.rechtsBuendig);
}

// The header of the first page: title, name, date, length, score, then the chart. Each line of
// the header is one paragraph here.
struct Kopf
{
    std::vector<Gesetzt> absaetze;
    std::vector<TGruppenstand> gruppen;
    QSizeF diagramm;
    double hoehe = 0;
};

std::vector<Absatz> kopfzeilen(
    const Satz &s, const TTestprotokoll &protokoll, const TDruckangaben &angaben)
{
    const int r = protokoll.richtig();
    const int n = protokoll.bewertet();
    std::vector<Absatz> z;
    z.push_back({QStringLiteral("Kelvora – Auswertung des Tests"), s.titel});
    if (!angaben.name.empty())
        z.push_back({qs("Name, Klasse: " + angaben.name), s.kopf, Qt::black, 2.5 * s.proMm});
    z.push_back({qs(testText(protokoll)), s.normal, Qt::black,
        angaben.name.empty() ? 2 * s.proMm : 1 * s.proMm});
    z.push_back({qs(testlaengeText(protokoll)), s.normal});
    z.push_back({qs(hinweiseText(protokoll)), s.normal});
    if (const std::string fehler = fehlerText(protokoll); !fehler.empty())
        z.push_back({qs(fehler), s.normal});
    z.push_back({qs("Punktestand " + punktestandText(r, n)), s.punkte, Qt::black, 2 * s.proMm});
    if (n > 0)
        z.push_back({qs(anteilText(r, n)), s.normal});
    if (angaben.nurNichtRichtige)
        z.push_back(
            {qs("Aufgeführt sind nur die nicht richtigen Aufgaben: " + auswahlText(protokoll)),
                s.fett, Qt::black, 2 * s.proMm});
    z.push_back({QStringLiteral("Ergebnis nach Gruppen"), s.kopf, Qt::black, 3 * s.proMm});
    return z;
}

Kopf kopfVon(Satz &s, const TTestprotokoll &protokoll, const TDruckangaben &angaben)
{
    Kopf k;
    for (const Absatz &a : kopfzeilen(s, protokoll, angaben))
        k.absaetze.push_back(s.setze(a, s.breite));
    k.gruppen = protokoll.gruppen();
    k.diagramm = TGruppendiagramm::groesse(QFontMetricsF(s.diagramm, &s.geraet), k.gruppen);
    k.hoehe = hoeheVon(k.absaetze) + 2 * s.proMm + k.diagramm.height() + 5 * s.proMm;
    return k;
}

// One exercise as rows beside its picture, measured: its height is known before anything is
// painted, so that the page count is known for the foot of the first page.
struct Block
{
    const TProtokollaufgabe *a;
    std::vector<GesetzteReihe> reihen;
    QSizeF bild;
    double hoehe = 0;
    double textbreite = 0;
};

// The rows of an exercise, with the first `eingabenZeigen` of its answers: the heading with
// the verdict beside it, the question, then the answers with the solution beside them. Where
// there is no room beside (a picture takes it), one under the other.
std::vector<Reihe> reihenVon(
    Satz &s, const TProtokollaufgabe &a, std::size_t eingabenZeigen, double breite, bool eng)
{
    const auto antwortfarbe
        = [](const TEingabe &e) { return e.eingabefehler ? druckfarben.eingabefehler : Qt::black; };
    std::string urteil = "Bewertung: " + urteilText(a);
    if (a.sekunde >= 0)
        urteil += " – " + bewertungszeitText(a);
    const Absatz kopf {qs("Aufgabe " + std::to_string(a.nummer) + " · " + typText(a)), s.kopf};
    const Absatz wertung {qs(urteil), s.fett, urteilsfarben(a.urteil).schrift};

    // The answers: one paragraph each, and what belongs to an answer right under it.
    std::vector<Absatz> antworten;
    const auto hinweisUnter = [&](const TEingabe &e) {
        if (e.hinweis)
            antworten.push_back({qs(hinweisText(e)), s.klein, druckfarben.nebentext});
    };
    if (a.eingaben.empty()) {
        antworten.push_back({QStringLiteral("Antwort: keine"), s.normal});
    } else if (a.eingaben.size() == 1) {
        const TEingabe &e = a.eingaben[0];
        antworten.push_back({qs("Antwort: " + eingabeText(e, true)), s.normal, antwortfarbe(e)});
        hinweisUnter(e);
    } else {
        antworten.push_back({QStringLiteral("Antworten:"), s.fett});
        const std::size_t zeigen = std::min(eingabenZeigen, a.eingaben.size());
        for (std::size_t i = 0; i < zeigen; ++i) {
            antworten.push_back(
                {qs(eingabeText(a.eingaben[i], true)), s.normal, antwortfarbe(a.eingaben[i])});
            hinweisUnter(a.eingaben[i]);
        }
        if (zeigen < a.eingaben.size())
            antworten.push_back(
                {qs("… und " + std::to_string(a.eingaben.size() - zeigen) + " weitere Eingaben"),
                    s.klein, druckfarben.nebentext});
    }
    const Absatz loesung {qs("Lösung: " + loesungText(a)), s.fett};

    const auto allein = [](std::vector<Absatz> links, double abstand) {
        Reihe r;
        r.links = std::move(links);
        r.abstandDavor = abstand;
        return r;
    };
    const auto daneben = [](std::vector<Absatz> links, std::vector<Absatz> rechts, double anteil,
                             bool buendig, double abstand) {
        Reihe r;
        r.links = std::move(links);
        r.rechts = std::move(rechts);
        r.anteilRechts = anteil;
        r.rechtsBuendig = buendig;
        r.abstandDavor = abstand;
        return r;
    };
    std::vector<Reihe> r;
    const double kopfBreite = s.umbruch(kopf.font).breiteVon(kopf.text);
    const double wertungBreite = s.umbruch(wertung.font).breiteVon(wertung.text);
    if (!eng && kopfBreite + s.spaltenabstand + wertungBreite <= breite) {
        r.push_back(
            daneben({kopf}, {wertung}, wertungBreite / (breite - s.spaltenabstand), true, 0));
    } else {
        r.push_back(allein({kopf}, 0));
        r.push_back(allein({wertung}, 0));
    }
    r.push_back(allein({{qs(frageText(a)), s.normal}}, s.reihenabstand));
    if (eng) {
        r.push_back(allein(antworten, s.reihenabstand));
        r.push_back(allein({loesung}, s.reihenabstand));
    } else {
        r.push_back(daneben(antworten, {loesung}, 0.5, false, s.reihenabstand));
    }
    return r;
}

Block blockVon(Satz &s, const TProtokollaufgabe &a)
{
    Block b {&a, {}, {}, 0, s.breite - 2 * s.innen - 1 * s.proMm};
    if (!a.bild.leer()) {
        const QSizeF g = a.bild.breite() > 0 && a.bild.hoehe() > 0
            ? QSizeF(a.bild.breite(), a.bild.hoehe())
            : QSizeF(s.bildBreite, s.bildHoehe);
        b.bild = g.scaled(QSizeF(s.bildBreite, s.bildHoehe), Qt::KeepAspectRatio);
        b.textbreite -= b.bild.width() + s.luecke;
    }
    // An exercise with more answers than a page holds keeps the first ones.
    std::size_t zeigen = a.eingaben.size();
    for (;;) {
        b.reihen.clear();
        b.hoehe = 0;
        for (const Reihe &r : reihenVon(s, a, zeigen, b.textbreite, !a.bild.leer())) {
            b.reihen.push_back(setze(s, r, b.textbreite));
            b.hoehe += b.reihen.back().abstandDavor + b.reihen.back().hoehe;
        }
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

void fusszeile(QPainter &p, Satz &s, const TTestprotokoll &protokoll, const TDruckangaben &angaben,
    int nummer, int seiten)
{
    p.setFont(s.klein);
    p.setPen(druckfarben.nebentext);
    const QFontMetricsF m(s.klein, p.device());
    const QString seite = QStringLiteral("Seite %1 von %2").arg(nummer + 1).arg(seiten);
    const double grundlinie = s.hoehe - m.descent();
    p.drawText(QPointF(s.breite - m.horizontalAdvance(seite), grundlinie), seite);
    // The name first, so that a long one still shows who it is; cut before the page number.
    QString links = qs("Kelvora – Auswertung vom " + datumText(protokoll.beginn()));
    if (!angaben.name.empty())
        links = qs(angaben.name) + QStringLiteral(" – ") + links;
    const double frei = s.breite - m.horizontalAdvance(seite) - 4 * s.proMm;
    if (m.horizontalAdvance(links) > frei)
        links = mitAuslassung(links, m, frei);
    p.drawText(QPointF(0, grundlinie), links);
}

void maleKopf(QPainter &p, const Satz &s, const Kopf &k)
{
    double y = 0;
    for (const Gesetzt &g : k.absaetze)
        male(p, g, 0, s.breite, y, false);
    y += 2 * s.proMm;
    p.setFont(s.diagramm);
    TGruppendiagramm::zeichne(p, QRectF(QPointF(0, y), k.diagramm), k.gruppen);
}

// The picture at its place: as the drawing it was made of, sharp at any size; a picture kept
// as pixels only at least at bildDpi, where a screen at scale 1 has too few pixels for print,
// so each is repeated in whole steps, which keeps the lines sharp.
void maleBild(QPainter &p, const Satz &s, const QRectF &ort, const TBild &bild)
{
    if (bild.zeichne(p, ort)) {
        p.setPen(QPen(druckfarben.bildrahmen, 0.2 * s.proMm));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ort);
        return;
    }
    QImage img = bild.bild();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) {
        p.setPen(QPen(druckfarben.bildrahmen, 0.2 * s.proMm));
        p.setBrush(QColor(0xf2, 0xf2, 0xf2));
        p.drawRect(ort);
        p.setFont(s.normal);
        p.setPen(druckfarben.nebentext);
        p.drawText(ort.adjusted(s.innen, s.innen, -s.innen, -s.innen),
            Qt::AlignCenter | Qt::TextWordWrap, qs(bildFehltText));
        return;
    }
    const double noetig = ort.width() / s.proMm / 25.4 * TAuswertungsdruck::bildDpi;
    const int faktor = std::max(1, static_cast<int>(std::ceil(noetig / img.width() - 1e-9)));
    if (faktor > 1)
        img = img.scaled(img.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.drawImage(ort, img);
    p.setPen(QPen(druckfarben.bildrahmen, 0.2 * s.proMm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ort);
}

// One block at its top; where its box and picture went, in millimetres on the sheet.
TAuswertungsdruck::TPlatz maleBlock(QPainter &p, const Satz &s, const Block &b, double oben)
{
    TAuswertungsdruck::TPlatz platz;
    platz.nummer = b.a->nummer;
    const QRectF kasten(0, oben, s.breite, b.hoehe);
    // A light band in the verdict's colour down the left edge ties the block together.
    p.setPen(QPen(druckfarben.rahmen, 0.25 * s.proMm));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kasten, 1.5 * s.proMm, 1.5 * s.proMm);
    p.fillRect(QRectF(kasten.left(), kasten.top() + 1.5 * s.proMm, 1.2 * s.proMm,
                   kasten.height() - 3 * s.proMm),
        urteilsfarben(b.a->urteil).balken);
    double y = kasten.top() + s.innen;
    const double links = s.innen + 1 * s.proMm;
    for (const GesetzteReihe &r : b.reihen) {
        y += r.abstandDavor;
        male(p, r, links, y, s.spaltenabstand);
        y += r.hoehe;
    }
    platz.aufgabe = s.mm(kasten);
    if (!b.bild.isEmpty()) {
        const QRectF ort(kasten.right() - s.innen - b.bild.width(), kasten.top() + s.innen,
            b.bild.width(), b.bild.height());
        maleBild(p, s, ort, b.a->bild);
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

TAuswertungsdruck::TAuswertungsdruck(const TTestprotokoll &p, TDruckangaben a)
    : protokoll(p)
    , angaben(std::move(a))
{ }

std::string TAuswertungsdruck::speichere(const std::string &pfad, const TFortschritt &fortschritt)
{
    abbruch = false;
    const QString name = qs(pfad);
    if (std::string nein = keineDatei(name); !nein.empty())
        return nein;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        return grund(name, datei);
    bool fertig = false;
    {
        QPdfWriter schreiber(&datei);
        schreiber.setResolution(300);
        schreiber.setCreator(QStringLiteral("Kelvora"));
        std::string titel = "Kelvora – Auswertung des Tests vom " + datumText(protokoll.beginn());
        if (!angaben.name.empty())
            titel += " – " + angaben.name;
        schreiber.setTitle(qs(titel));
        fertig = drucke(schreiber, fortschritt);
    }
    // Broken off, or something else lies at the name by now (laying out a long test takes a
    // while): the save file goes at once, and whatever is at the name stays.
    abbruch = !fertig || abbruchVerlangt();
    if (std::string nein = abbruch ? "Das Speichern wurde abgebrochen." : keineDatei(name);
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

bool TAuswertungsdruck::drucke(QPagedPaintDevice &geraet, const TFortschritt &fortschritt)
{
    geraet.setPageSize(QPageSize(QPageSize::A4));
    geraet.setPageOrientation(QPageLayout::Portrait);
    geraet.setPageMargins(Satz::rand, QPageLayout::Millimeter);
    QPainter p(&geraet);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Grids and curves are line art: no JPEG blur around the lines.
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    Satz s(geraet);

    // Measure everything, then break it into pages, then paint. Progress counts each exercise
    // twice, measured and painted, so that the window answers in both halves.
    const Kopf kopf = kopfVon(s, protokoll, angaben);
    auto gedruckt = [this](const TProtokollaufgabe &a) {
        return !angaben.nurNichtRichtige || a.nichtRichtig();
    };
    const int n = static_cast<int>(
        std::count_if(protokoll.aufgaben().begin(), protokoll.aufgaben().end(), gedruckt));
    const int alle = 2 * n;
    std::vector<Block> bloecke;
    for (const TProtokollaufgabe &a : protokoll.aufgaben()) {
        if (abbruchVerlangt())
            return false;
        if (!gedruckt(a))
            continue;
        bloecke.push_back(blockVon(s, a));
        if (fortschritt && !fortschritt(static_cast<int>(bloecke.size()), alle))
            return false;
    }
    const std::vector<std::pair<int, double>> ort = umbrechen(bloecke, kopf.hoehe, s);
    seiten = ort.empty() ? 1 : ort.back().first + 1;

    maleKopf(p, s, kopf);
    fusszeile(p, s, protokoll, angaben, 0, seiten);
    platz.assign(bloecke.size(), TPlatz {});
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        if (abbruchVerlangt())
            return false;
        const auto [seite, oben] = ort[i];
        if (seite != (i == 0 ? 0 : ort[i - 1].first)) {
            geraet.newPage();
            fusszeile(p, s, protokoll, angaben, seite, seiten);
        }
        platz[i] = maleBlock(p, s, bloecke[i], oben);
        platz[i].seite = seite;
        if (fortschritt && !fortschritt(n + static_cast<int>(i) + 1, alle))
            return false;
    }
    return true;
}

} // namespace kelvora
