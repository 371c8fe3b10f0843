#include "dialogs/tauswertung.h"

#include "dialogs/tauswertungsdruck.h"
#include "dialogs/tauswertungsliste.h"
#include "dialogs/tgruppendiagramm.h"
#include "exercises/base/sprechtext.h"
#include "testrun/tuebung.h"
#include "ui/qttext.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"
#include "ui/tsignalwache.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace kelvora {

namespace {

// Fits a 1024 x 768 screen with the window's frame.
constexpr QSize grundgroesse(1000, 700);
constexpr QSize rahmen(24, 68);

// What a name may hold: a line for a student and a class, not a page.
constexpr int namenslaenge = 60;
constexpr int dateinamenslaenge = 40;

// The window font is given in pixels, other fonts may be in points: scale whichever is set.
void vergroessere(QFont &f, double faktor)
{
    if (f.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * faktor)));
    else
        f.setPointSizeF(f.pointSizeF() * faktor);
}

// The widest word of any verdict in this font: the verdict column is never narrower.
int breitesteUrteilswort(const QFont &schrift)
{
    const QFontMetrics m(schrift);
    int breite = 0;
    for (TUrteil u : {TUrteil::nichtBewertet, TUrteil::richtig, TUrteil::falsch,
             TUrteil::loesungAngezeigt, TUrteil::loesungswegAngezeigt, TUrteil::uebersprungen}) {
        TProtokollaufgabe a;
        a.urteil = u;
        a.loesungAngesehen = true;
        for (const QString &wort : qs(urteilText(a)).split(QLatin1Char(' ')))
            breite = std::max(breite, m.horizontalAdvance(wort));
    }
    return breite;
}

// A line break, a tab or a direction mark is no part of a name on a page.
bool istSteuerzeichen(char32_t c)
{
    const auto k = QChar::category(c);
    return k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line
        || k == QChar::Separator_Paragraph;
}

} // namespace

TAuswertung::TAuswertung(QWidget *eltern)
    : QDialog(eltern)
    , ed_name(new QLineEdit(this))
    , lb_datum(new QLabel(this))
    , lb_laenge(new QLabel(this))
    , lb_hinweise(new QLabel(this))
    , lb_fehler(new QLabel(this))
    , lb_punkte(new QLabel(this))
    , lb_prozent(new QLabel(this))
    , Diagramm(new TGruppendiagramm(this))
    , cb_nurFalsche(new QCheckBox(QStringLiteral("&nur nicht richtige"), this))
    , lb_anzahl(new QLabel(this))
    , lb_keine(
          new QLabel(QString::fromUtf8("Keine nicht richtigen Aufgaben: alles richtig!"), this))
    , Liste(new QTableView(this))
    , lb_status(new QLabel(this))
    , bt_ueben(new QPushButton(QString::fromUtf8("&Fehler üben"), this))
    , bt_pdf(new QPushButton(QString::fromUtf8("Als &PDF speichern…"), this))
    , bt_schliessen(new QPushButton(QString::fromUtf8("&Schließen"), this))
    , liste(new TAuswertungsliste(this))
    , zellen(new TZellenmaler(*liste, this))
{
    setObjectName(QStringLiteral("Auswertung"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    auto *titel = new QLabel(QStringLiteral("Auswertung des Tests"), this);
    QFont gross = titel->font();
    vergroessere(gross, 1.5);
    gross.setBold(true);
    titel->setFont(gross);
    auto *punkteTitel = new QLabel(QStringLiteral("Punktestand"), this);
    QFont punkteSchrift = lb_punkte->font();
    vergroessere(punkteSchrift, 1.8);
    punkteSchrift.setBold(true);
    lb_punkte->setFont(punkteSchrift);
    auto *namensTitel = new QLabel(QStringLiteral("&Name, Klasse:"), this);
    namensTitel->setBuddy(ed_name);

    struct Beschreibung
    {
        QWidget *w;
        const char *name;
        const char *beschreibung;
    };
    for (const Beschreibung &b : {Beschreibung {lb_datum, "lb_datum", "Datum"},
             Beschreibung {lb_laenge, "lb_laenge", "Testlänge"},
             Beschreibung {lb_hinweise, "lb_hinweise", "Fehlerhinweise"},
             Beschreibung {lb_fehler, "lb_fehler", "Häufigste Fehler"},
             Beschreibung {lb_punkte, "lb_punkte", "Punktestand"},
             Beschreibung {lb_prozent, "lb_prozent", "Anteil richtig"},
             Beschreibung {lb_anzahl, "lb_anzahl", "Anzahl"},
             Beschreibung {lb_keine, "lb_keine", "Hinweis"},
             Beschreibung {lb_status, "lb_status", "Status"},
             Beschreibung {ed_name, "ed_name", nullptr},
             Beschreibung {cb_nurFalsche, "cb_nurFalsche", nullptr},
             Beschreibung {bt_ueben, "bt_ueben", nullptr}, Beschreibung {bt_pdf, "bt_pdf", nullptr},
             Beschreibung {bt_schliessen, "bt_schliessen", nullptr}}) {
        b.w->setObjectName(QString::fromUtf8(b.name));
        if (b.beschreibung)
            b.w->setAccessibleDescription(QString::fromUtf8(b.beschreibung));
    }
    // Every label shows its text as it is: a file name in the status line is no markup.
    for (QLabel *l : findChildren<QLabel *>())
        l->setTextFormat(Qt::PlainText);
    for (QLabel *l : {lb_datum, lb_laenge, lb_hinweise, lb_fehler, lb_status})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The status is cut to the window's width: a long folder never widens it.
    lb_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lb_keine->hide();

    // Kept while the program runs, for the next test of the same student; written nowhere but
    // into the PDF.
    ed_name->setAccessibleName(QStringLiteral("Name, Klasse"));
    ed_name->setMaxLength(namenslaenge);
    ed_name->setPlaceholderText(QStringLiteral("für das PDF"));

    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setAccessibleName(QStringLiteral("Aufgaben"));
    Liste->setModel(liste);
    Liste->setItemDelegate(zellen);
    Liste->setAlternatingRowColors(true);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the list for the next control; the arrows move within it.
    Liste->setTabKeyNavigation(false);
    Liste->setIconSize(TAuswertungsliste::daumen);
    Liste->verticalHeader()->hide();
    // The rows get the heights the painter measured, once per column width; a row that sizes
    // itself to its contents makes the list measure every row whenever one is shown again.
    Liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *kopf = Liste->horizontalHeader();
    // The question takes the room the other columns leave; it is sized here, not stretched by
    // the header, which does it late and unannounced, after the rows were measured.
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(36);
    // The scroll bar stays: its coming and going would change the width the rows were
    // measured for.
    Liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Liste->viewport()->installEventFilter(this);
    const QFontMetrics m(Liste->font());
    const int em = m.horizontalAdvance(QLatin1Char('M'));
    QFont fett = Liste->font();
    fett.setBold(true);
    // Wide enough for a point with two five-digit decimals and its semicolon, and for
    // "bewertet nach" whole, besides the cell's margins.
    const int punkt
        = m.horizontalAdvance(QStringLiteral("(-3,23607|-8,47214);")) + 2 * TZellenmaler::rand;
    for (const auto &[spalte, breite] : {std::pair {spNummer, 3 * em}, std::pair {spTyp, 13 * em},
             std::pair {spEingaben, punkt + em},
             std::pair {spUrteil, breitesteUrteilswort(fett) + em},
             std::pair {spLoesung, punkt + em},
             std::pair {spZeit,
                 m.horizontalAdvance(QStringLiteral("bewertet nach")) + 2 * TZellenmaler::rand
                     + em / 2},
             std::pair {spBild, TAuswertungsliste::daumen.width() + em}})
        Liste->setColumnWidth(spalte, breite);
    connect(kopf, &QHeaderView::sectionResized, this, [this](int spalte) {
        if (spalte != spFrage)
            passeFrageAn();
        messeZeilen();
    });
    passeFrageAn();
    Liste->installEventFilter(this);
    connect(Liste, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == spBild)
            zeigeBild(i.row());
    });
    connect(Liste, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &i) { zeigeBild(i.row()); });

    connect(cb_nurFalsche, &QCheckBox::toggled, this, [this] { filtere(); });
    bt_ueben->setToolTip(QString::fromUtf8(
        "Die Aufgabenarten, die nicht richtig waren, mit neuen Zahlen üben, bis jede zweimal "
        "hintereinander richtig ist"));
    connect(bt_ueben, &QPushButton::clicked, this, [this] {
        ueben = true;
        accept();
    });
    connect(bt_pdf, &QPushButton::clicked, this, [this] { speichereAlsPdf(); });
    connect(bt_schliessen, &QPushButton::clicked, this, &QDialog::accept);
    // No button is pressed by Enter elsewhere (Enter in the list opens the picture); a button
    // with the focus is pressed by it, see keyPressEvent.
    for (QPushButton *b : {bt_ueben, bt_pdf, bt_schliessen})
        b->setAutoDefault(false);

    // The header's lines, one under the other; a new line of the header goes here.
    auto *angaben = new QVBoxLayout;
    angaben->addWidget(titel);
    auto *namenszeile = new QHBoxLayout;
    namenszeile->addWidget(namensTitel);
    namenszeile->addWidget(ed_name, 1);
    namenszeile->addStretch(1);
    angaben->addLayout(namenszeile);
    angaben->addWidget(lb_datum);
    angaben->addWidget(lb_laenge);
    angaben->addWidget(lb_hinweise);
    angaben->addWidget(lb_fehler);
    auto *stand = new QHBoxLayout;
    stand->addWidget(punkteTitel, 0, Qt::AlignBaseline);
    stand->addWidget(lb_punkte, 0, Qt::AlignBaseline);
    stand->addWidget(lb_prozent, 0, Qt::AlignBaseline);
    stand->addStretch();
    angaben->addLayout(stand);
    angaben->addStretch();
    auto *kopfzeile = new QHBoxLayout;
    kopfzeile->addLayout(angaben, 1);
    kopfzeile->addWidget(Diagramm, 0, Qt::AlignTop);

    auto *filterzeile = new QHBoxLayout;
    filterzeile->addWidget(cb_nurFalsche);
    filterzeile->addSpacing(em);
    filterzeile->addWidget(lb_keine);
    filterzeile->addStretch();
    filterzeile->addWidget(lb_anzahl);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(lb_status, 1);
    knoepfe->addWidget(bt_ueben);
    knoepfe->addWidget(bt_pdf);
    knoepfe->addWidget(bt_schliessen);

    auto *alles = new QVBoxLayout(this);
    alles->addLayout(kopfzeile);
    alles->addLayout(filterzeile);
    alles->addWidget(Liste, 1);
    alles->addLayout(knoepfe);

    setTabOrder(ed_name, cb_nurFalsche);
    setTabOrder(cb_nurFalsche, Liste);
    setTabOrder(Liste, bt_ueben);
    setTabOrder(bt_ueben, bt_pdf);
    setTabOrder(bt_pdf, bt_schliessen);
    resize(grundgroesse);
}

TAuswertung::~TAuswertung()
{
    // The list reads the copy of the record, which goes before the widgets do.
    liste->setze(nullptr, 1);
}

void TAuswertung::fuelle(const TTestprotokoll &p)
{
    // The list lets go of the old record before it is replaced: its rows name places in it.
    liste->setze(nullptr, 1);
    protokoll = p;
    const int r = protokoll.richtig();
    const int n = protokoll.bewertet();
    lb_datum->setText(qs(testText(protokoll)));
    lb_laenge->setText(qs(testlaengeText(protokoll)));
    lb_hinweise->setText(qs(hinweiseText(protokoll)));
    lb_fehler->setText(qs(fehlerText(protokoll)));
    lb_fehler->setVisible(!lb_fehler->text().isEmpty());
    lb_punkte->setText(qs(punktestandText(r, n)));
    lb_prozent->setText(qs(anteilText(r, n)));
    Diagramm->setzeGruppen(protokoll.gruppen());
    status.clear();
    zeigeStatus();
    ueben = false;
    bt_ueben->setEnabled(!verfehlteArten(protokoll).empty());
    liste->setze(&protokoll, devicePixelRatioF());
    zellen->vergiss();
    filtere();
    Liste->scrollToTop();
    Liste->setFocus();
}

void TAuswertung::zeige(const TTestprotokoll &p)
{
    fuelle(p);
    // As large as on a 1024 x 768 screen with its frame, but never larger than the screen it
    // opens on (a scaled one has fewer logical pixels).
    if (const QScreen *schirm = screen()) {
        const QSize frei = schirm->availableSize() - rahmen;
        resize(std::min(grundgroesse.width(), frei.width()),
            std::min(grundgroesse.height(), frei.height()));
    }
    exec();
    // The pictures and texts go with the window; the record stays with the main window.
    liste->setze(nullptr, 1);
    zellen->vergiss();
    protokoll = TTestprotokoll {};
}

void TAuswertung::setzeNurFalsche(bool an)
{
    cb_nurFalsche->setChecked(an);
}

void TAuswertung::messeZeilen(bool hoehenSetzen)
{
    if (zellen->miss(*Liste->horizontalHeader(), Liste->font()) || hoehenSetzen)
        setzeHoehen();
}

void TAuswertung::setzeHoehen()
{
    QHeaderView *zeilen = Liste->verticalHeader();
    // Without updates the header sets each size at once; it lays out once at the end.
    zeilen->setUpdatesEnabled(false);
    const int n = liste->rowCount();
    for (int zeile = 0; zeile < n; ++zeile)
        zeilen->resizeSection(zeile, zellen->hoehe(zeile));
    zeilen->setUpdatesEnabled(true);
    Liste->viewport()->update();
}

void TAuswertung::filtere()
{
    const bool nurFalsche = cb_nurFalsche->isChecked();
    // The keyboard stays on the exercise it was on, or goes to the next one still shown.
    const QModelIndex jetzt = Liste->currentIndex();
    const int spalte = jetzt.isValid() ? jetzt.column() : 0;
    const std::size_t war = jetzt.isValid() ? liste->platz(jetzt.row()) : 0;
    const bool hatte = jetzt.isValid();
    liste->setzeNurNichtRichtige(nurFalsche);
    messeZeilen(true);
    const int n = liste->rowCount();
    const auto alle = static_cast<int>(liste->alle());
    lb_keine->setVisible(nurFalsche && n == 0 && alle > 0);
    if (nurFalsche)
        lb_anzahl->setText(qs(auswahlText(protokoll)));
    else
        lb_anzahl->setText(QString::number(alle)
            + (alle == 1 ? QStringLiteral(" Aufgabe") : QStringLiteral(" Aufgaben")));
    int ziel = 0;
    if (hatte) {
        const auto &gezeigt = liste->gezeigt();
        ziel = static_cast<int>(
            std::lower_bound(gezeigt.begin(), gezeigt.end(), war) - gezeigt.begin());
        ziel = std::min(ziel, n - 1);
    }
    // Nothing is highlighted before the student moves: the keyboard's place only.
    if (n > 0)
        Liste->selectionModel()->setCurrentIndex(
            liste->index(ziel, spalte), QItemSelectionModel::NoUpdate);
    else
        Liste->selectionModel()->clearCurrentIndex();
}

void TAuswertung::passeFrageAn()
{
    QHeaderView *kopf = Liste->horizontalHeader();
    int andere = 0;
    for (int spalte = 0; spalte < TAuswertungsliste::spaltenzahl; ++spalte)
        if (spalte != spFrage)
            andere += kopf->sectionSize(spalte);
    const int breite
        = std::max(kopf->minimumSectionSize() * 4, Liste->viewport()->width() - andere);
    if (kopf->sectionSize(spFrage) != breite)
        kopf->resizeSection(spFrage, breite);
}

bool TAuswertung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == Liste->viewport() && ereignis->type() == QEvent::Resize)
        passeFrageAn();
    if (objekt == Liste && ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // Only a row that is shown: with every row filtered out there is none.
            const QModelIndex i = Liste->currentIndex();
            if (i.isValid() && i.row() < liste->rowCount())
                zeigeBild(i.row());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TAuswertung::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus; anywhere else it does nothing (the name
        // field must not save, nor close the window).
        if (auto *knopf = qobject_cast<QPushButton *>(focusWidget()); knopf && knopf->isEnabled())
            knopf->click();
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void TAuswertung::resizeEvent(QResizeEvent *ereignis)
{
    QDialog::resizeEvent(ereignis);
    zeigeStatus();
}

void TAuswertung::zeigeStatus()
{
    // The folder is cut in its middle when the line is too long; the tooltip has the whole.
    const QFontMetrics m(lb_status->font());
    const int frei = std::max(lb_status->width(), 200);
    lb_status->setText(m.elidedText(status, Qt::ElideMiddle, frei));
    lb_status->setToolTip(status.isEmpty() ? QString() : klartext(status));
}

void TAuswertung::zeigeBild(int zeile)
{
    if (zeile < 0 || zeile >= liste->rowCount())
        return;
    const TProtokollaufgabe &a = liste->aufgabe(zeile);
    if (a.bild.leer())
        return;
    const QImage img = a.bild.bild();
    QDialog fenster(this);
    fenster.setObjectName(QStringLiteral("Bildansicht"));
    const QString titel = QStringLiteral("Bild zu Aufgabe ") + QString::number(a.nummer);
    fenster.setWindowTitle(titel);
    auto *bild = new QLabel(&fenster);
    bild->setObjectName(QStringLiteral("Bild"));
    bild->setAccessibleName(titel);
    bild->setAccessibleDescription(qs(sprechText(a.bildbeschreibung)));
    if (img.isNull() || a.bild.breite() <= 0 || a.bild.hoehe() <= 0) {
        // Too large to be read back, or damaged: said in words, nothing divided by its size.
        bild->setTextFormat(Qt::PlainText);
        bild->setText(qs(bildFehltText));
        bild->setAccessibleDescription(qs(bildFehltText));
    } else {
        // Twice the size where the screen has room, in whole steps so the grid stays sharp.
        const QScreen *schirm = screen();
        const QSize frei = schirm ? schirm->availableSize() * 0.85 : QSize(1024, 768);
        const int faktor
            = a.bild.breite() * 2 <= frei.width() && a.bild.hoehe() * 2 + 60 <= frei.height() ? 2
                                                                                              : 1;
        const qreal dpr = devicePixelRatioF();
        const QSize ziel = QSize(a.bild.breite(), a.bild.hoehe()) * faktor * dpr;
        const bool ganz = ziel.width() % img.width() == 0 && ziel.height() % img.height() == 0;
        QPixmap gross = QPixmap::fromImage(img.scaled(
            ziel, Qt::KeepAspectRatio, ganz ? Qt::FastTransformation : Qt::SmoothTransformation));
        gross.setDevicePixelRatio(dpr);
        bild->setPixmap(gross);
    }
    auto *zu = new QPushButton(QString::fromUtf8("&Schließen"), &fenster);
    zu->setObjectName(QStringLiteral("bt_schliessen"));
    zu->setDefault(true);
    connect(zu, &QPushButton::clicked, &fenster, &QDialog::accept);
    auto *spalte = new QVBoxLayout(&fenster);
    spalte->addWidget(bild);
    spalte->addWidget(zu, 0, Qt::AlignRight);
    fenster.exec();
}

std::string TAuswertung::vorschlagsordner()
{
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir())
        return dokumente.toStdString();
    return QDir::homePath().toStdString();
}

std::string TAuswertung::namensText(const std::string &eingabe)
{
    std::u32string zeichen = qs(eingabe).toStdU32String();
    for (char32_t &c : zeichen)
        if (istSteuerzeichen(c))
            c = U' ';
    return QString::fromStdU32String(zeichen).simplified().toStdString();
}

std::string TAuswertung::dateinamensteil(const std::string &eingabe)
{
    // Composed first: an "ö" typed as "o" and two dots is one letter.
    const std::u32string zeichen
        = qs(namensText(eingabe)).normalized(QString::NormalizationForm_C).toStdU32String();
    std::u32string teil;
    for (char32_t c : zeichen) {
        if (QChar::isLetter(c) || QChar::isDigit(c))
            teil += c;
        else if (!teil.empty() && teil.back() != U'-')
            teil += U'-';
        if (teil.size() >= dateinamenslaenge)
            break;
    }
    while (!teil.empty() && teil.back() == U'-')
        teil.pop_back();
    return QString::fromStdU32String(teil).toStdString();
}

std::string TAuswertung::freierName(const std::string &ordner, const std::string &name)
{
    const QDir d(qs(ordner));
    const QFileInfo info(qs(name));
    QString kandidat = qs(name);
    for (int n = 2; QFileInfo::exists(d.filePath(kandidat)) && n < 1000; ++n)
        kandidat = info.completeBaseName() + QLatin1Char('-') + QString::number(n)
            + QLatin1Char('.') + info.suffix();
    return kandidat.toStdString();
}

void TAuswertung::speichereAlsPdf()
{
    const std::string name = ed_name->text().toStdString();
    const std::string ordner = vorschlagsordner();
    std::string vorschlag
        = QDir(qs(ordner))
              .filePath(
                  qs(freierName(ordner, dateiname(protokoll.beginn(), dateinamensteil(name)))))
              .toStdString();
    for (;;) {
        const auto pfad = frageSpeicherort(
            this, "Auswertung als PDF speichern", vorschlag, "PDF-Dateien (*.pdf)", "pdf");
        if (!pfad)
            return;
        TAuswertungsdruck druck(protokoll, {namensText(name), cb_nurFalsche->isChecked()});
        // The session may end meanwhile: then the save gives up and the program quits at once.
        druck.abbrechen = &TSignalwache::beendenVerlangt;
        // A long test takes a moment: its progress, with a way out that leaves no file.
        QProgressDialog fortschritt(QString::fromUtf8("Die Auswertung wird gespeichert …"),
            QStringLiteral("Abbrechen"), 0, 1, this);
        fortschritt.setWindowTitle(QStringLiteral("Auswertung"));
        fortschritt.setWindowModality(Qt::WindowModal);
        fortschritt.setMinimumDuration(400);
        fortschritt.setAutoReset(false);
        const std::string fehler = druck.speichere(*pfad, [&](int fertig, int alle) {
            fortschritt.setMaximum(alle);
            fortschritt.setValue(fertig);
            return !fortschritt.wasCanceled();
        });
        fortschritt.reset();
        if (TSignalwache::beendenVerlangt())
            return;
        const QFileInfo ziel(qs(*pfad));
        if (druck.abgebrochen()) {
            status = QStringLiteral("Nicht gespeichert: abgebrochen.");
            zeigeStatus();
            return;
        }
        if (fehler.empty()) {
            status = QStringLiteral("Gespeichert: ") + ziel.fileName()
                + QStringLiteral(" im Ordner ") + QDir::toNativeSeparators(ziel.absolutePath());
            zeigeStatus();
            return;
        }
        status.clear();
        zeigeStatus();
        zeigeWarnung(this,
            "Die Auswertung konnte nicht gespeichert werden.\n" + fehler
                + "\nBitte einen anderen Ort oder Namen wählen.",
            "Auswertung");
        // The dialog opens again where the student was, if that folder is there.
        vorschlag = QFileInfo(ziel.absolutePath()).isDir() && !ziel.isDir()
            ? *pfad
            : QDir(qs(ordner)).filePath(ziel.fileName()).toStdString();
    }
}

} // namespace kelvora
