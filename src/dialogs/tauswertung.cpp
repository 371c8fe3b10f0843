#include "dialogs/tauswertung.h"

#include "dialogs/tauswertungsdruck.h"
#include "dialogs/tgruppendiagramm.h"
#include "exercises/base/sprechtext.h"
#include "testrun/katalog.h"
#include "testrun/tuebung.h"
#include "ui/qttext.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"
#include "ui/tsignalwache.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace kelvora {

namespace {

const QSize daumen(120, 112);

// The verdict keeps its colour in the selected row: the colour is half of what it says.
class Urteilsspalte : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_Selected;
    }
};

// Fits a 1024 x 768 screen with the window's frame.
constexpr QSize grundgroesse(1000, 700);
constexpr QSize rahmen(24, 68);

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

} // namespace

// The exercises of the record as rows of a table, with thumbnails made when first shown.
class TAuswertungsliste : public QAbstractTableModel
{
public:
    explicit TAuswertungsliste(QObject *eltern)
        : QAbstractTableModel(eltern)
    { }

    void setze(const std::vector<TProtokollaufgabe> *liste, qreal pixelverhaeltnis)
    {
        beginResetModel();
        aufgaben = liste;
        daumenbilder.assign(liste ? liste->size() : 0, QIcon());
        dpr = pixelverhaeltnis;
        endResetModel();
    }

    const TProtokollaufgabe &aufgabe(int zeile) const { return (*aufgaben)[zeile]; }

    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() || !aufgaben ? 0 : static_cast<int>(aufgaben->size());
    }
    int columnCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : 8;
    }

    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override
    {
        static const char *const titel[]
            = {"Nr.", "Aufgabentyp", "Aufgabe", "Antworten", "Bewertung", "Lösung", "Zeit", "Bild"};
        if (o == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < 8)
            return QString::fromUtf8(titel[abschnitt]);
        return QAbstractTableModel::headerData(abschnitt, o, rolle);
    }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        if (!index.isValid() || !aufgaben)
            return {};
        const TProtokollaufgabe &a = aufgabe(index.row());
        const int spalte = index.column();
        switch (rolle) {
        case Qt::DisplayRole:
            return text(a, spalte);
        case Qt::AccessibleTextRole:
            if (spalte == TAuswertung::spBild)
                return a.bild.leer() ? QStringLiteral("kein Bild")
                                     : QStringLiteral("Bild, Eingabetaste zeigt es groß");
            // Formulas in words, as the main window gives them to a screen reader.
            if (spalte == TAuswertung::spFrage || spalte == TAuswertung::spEingaben
                || spalte == TAuswertung::spLoesung)
                return qs(sprechText(ss(text(a, spalte))));
            return text(a, spalte);
        case Qt::ToolTipRole:
            if (spalte == TAuswertung::spEingaben)
                return eingaben(a, true);
            if (spalte == TAuswertung::spBild && !a.bild.leer())
                return QStringLiteral("Klicken oder Eingabetaste: Bild groß anzeigen");
            if (spalte == TAuswertung::spTyp)
                return qs(gruppenueberschrift(a.gruppe));
            return {};
        case Qt::DecorationRole:
            if (spalte == TAuswertung::spBild && !a.bild.leer())
                return daumenbild(index.row());
            return {};
        case Qt::BackgroundRole:
            if (spalte == TAuswertung::spUrteil)
                return urteilsfarben(a.urteil).grund;
            return {};
        case Qt::ForegroundRole:
            if (spalte == TAuswertung::spUrteil)
                return urteilsfarben(a.urteil).schrift;
            return {};
        case Qt::FontRole:
            if (spalte == TAuswertung::spUrteil || spalte == TAuswertung::spNummer) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                Qt::AlignTop | (spalte == TAuswertung::spNummer ? Qt::AlignRight : Qt::AlignLeft)));
        default:
            return {};
        }
    }

    static QString eingaben(const TProtokollaufgabe &a, bool mitMeldung)
    {
        if (a.eingaben.empty())
            return QStringLiteral("–");
        QStringList zeilen;
        for (const TEingabe &e : a.eingaben) {
            zeilen << qs(eingabeText(e, mitMeldung));
            if (e.hinweis)
                zeilen << qs(hinweisText(e));
        }
        return zeilen.join(QLatin1Char('\n'));
    }

private:
    static QString text(const TProtokollaufgabe &a, int spalte)
    {
        switch (spalte) {
        case TAuswertung::spNummer:
            return QString::number(a.nummer);
        case TAuswertung::spTyp:
            return qs(a.typ) + QStringLiteral("\nGruppe ") + QString::number(a.gruppe);
        case TAuswertung::spFrage:
            return qs(frageText(a));
        case TAuswertung::spEingaben:
            return eingaben(a, false);
        case TAuswertung::spUrteil:
            return qs(urteilText(a));
        case TAuswertung::spLoesung:
            return qs(loesungText(a));
        case TAuswertung::spZeit:
            return qs(bewertungszeitText(a));
        default:
            return {};
        }
    }

    QIcon daumenbild(int zeile) const
    {
        QIcon &i = daumenbilder[static_cast<std::size_t>(zeile)];
        if (i.isNull()) {
            const QImage img = aufgabe(zeile).bild.bild();
            QPixmap p = QPixmap::fromImage(
                img.scaled(daumen * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            p.setDevicePixelRatio(dpr);
            // The picture looks the same in the selected row: no tint over the graph.
            i.addPixmap(p, QIcon::Normal);
            i.addPixmap(p, QIcon::Selected);
        }
        return i;
    }

    const std::vector<TProtokollaufgabe> *aufgaben = nullptr;
    mutable std::vector<QIcon> daumenbilder;
    qreal dpr = 1;
};

TAuswertung::TAuswertung(QWidget *eltern)
    : QDialog(eltern)
    , lb_datum(new QLabel(this))
    , lb_laenge(new QLabel(this))
    , lb_hinweise(new QLabel(this))
    , lb_fehler(new QLabel(this))
    , lb_punkte(new QLabel(this))
    , lb_prozent(new QLabel(this))
    , Diagramm(new TGruppendiagramm(this))
    , cb_nurFalsche(new QCheckBox(QStringLiteral("&nur falsche"), this))
    , lb_anzahl(new QLabel(this))
    , lb_keine(new QLabel(QString::fromUtf8("Keine falschen Aufgaben: alles richtig!"), this))
    , Liste(new QTableView(this))
    , lb_status(new QLabel(this))
    , bt_ueben(new QPushButton(QString::fromUtf8("&Fehler üben"), this))
    , bt_pdf(new QPushButton(QString::fromUtf8("Als &PDF speichern…"), this))
    , bt_schliessen(new QPushButton(QString::fromUtf8("&Schließen"), this))
    , modell(new TAuswertungsliste(this))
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
             Beschreibung {cb_nurFalsche, "cb_nurFalsche", nullptr},
             Beschreibung {bt_ueben, "bt_ueben", nullptr}, Beschreibung {bt_pdf, "bt_pdf", nullptr},
             Beschreibung {bt_schliessen, "bt_schliessen", nullptr}}) {
        b.w->setObjectName(QString::fromUtf8(b.name));
        if (b.beschreibung)
            b.w->setAccessibleDescription(QString::fromUtf8(b.beschreibung));
    }
    for (QLabel *l : {lb_datum, lb_laenge, lb_hinweise, lb_fehler, lb_status})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lb_status->setWordWrap(true);
    lb_keine->hide();

    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setAccessibleName(QStringLiteral("Aufgaben"));
    Liste->setModel(modell);
    Liste->setWordWrap(true);
    Liste->setTextElideMode(Qt::ElideNone);
    Liste->setAlternatingRowColors(true);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the list for the next control; the arrows move within it.
    Liste->setTabKeyNavigation(false);
    Liste->setIconSize(daumen);
    Liste->verticalHeader()->hide();
    Liste->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *kopf = Liste->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionResizeMode(spFrage, QHeaderView::Stretch);
    kopf->setMinimumSectionSize(36);
    const QFontMetrics m(Liste->font());
    const int em = m.horizontalAdvance(QLatin1Char('M'));
    QFont fett = Liste->font();
    fett.setBold(true);
    Liste->setItemDelegateForColumn(spUrteil, new Urteilsspalte(Liste));
    for (const auto &[spalte, breite] :
        {std::pair {spNummer, 3 * em}, std::pair {spTyp, 10 * em}, std::pair {spEingaben, 10 * em},
            std::pair {spUrteil, breitesteUrteilswort(fett) + em}, std::pair {spLoesung, 9 * em},
            std::pair {spZeit, 4 * em}, std::pair {spBild, daumen.width() + em}})
        Liste->setColumnWidth(spalte, breite);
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
    // Enter belongs to the list (it opens the picture); a button is pressed by its own key.
    for (QPushButton *b : {bt_ueben, bt_pdf, bt_schliessen})
        b->setAutoDefault(false);

    auto *angaben = new QVBoxLayout;
    angaben->addWidget(titel);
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

    setTabOrder(cb_nurFalsche, Liste);
    setTabOrder(Liste, bt_ueben);
    setTabOrder(bt_ueben, bt_pdf);
    setTabOrder(bt_pdf, bt_schliessen);
    resize(grundgroesse);
}

TAuswertung::~TAuswertung()
{
    // The list reads the copy of the record, which goes before the widgets do.
    modell->setze(nullptr, 1);
}

void TAuswertung::fuelle(const TTestprotokoll &p)
{
    protokoll = p;
    const int r = protokoll.richtig();
    const int n = protokoll.bewertet();
    lb_datum->setText(qs(testText(protokoll)));
    lb_laenge->setText(qs(testlaengeText(protokoll)));
    lb_hinweise->setText(qs(hinweiseText(protokoll)));
    lb_fehler->setText(qs(fehlerText(protokoll)));
    lb_fehler->setVisible(!lb_fehler->text().isEmpty());
    lb_punkte->setText(qs(punktestandText(r, n)));
    lb_prozent->setText(n > 0 ? qs(prozentText(r, n) + " richtig") : QString());
    Diagramm->setzeGruppen(protokoll.gruppen());
    lb_status->clear();
    lb_status->setToolTip({});
    ueben = false;
    bt_ueben->setEnabled(!verfehlteArten(protokoll).empty());
    modell->setze(&protokoll.aufgaben(), devicePixelRatioF());
    filtere();
    // The keyboard starts on the first row; nothing is highlighted before the student moves.
    if (modell->rowCount() > 0)
        Liste->selectionModel()->setCurrentIndex(
            modell->index(0, 0), QItemSelectionModel::NoUpdate);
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
    modell->setze(nullptr, 1);
    protokoll = TTestprotokoll {};
}

void TAuswertung::setzeNurFalsche(bool an)
{
    cb_nurFalsche->setChecked(an);
}

void TAuswertung::filtere()
{
    const bool nurFalsche = cb_nurFalsche->isChecked();
    const int n = modell->rowCount();
    int sichtbar = 0;
    for (int zeile = 0; zeile < n; ++zeile) {
        const bool zeigen = !nurFalsche || modell->aufgabe(zeile).nichtRichtig();
        Liste->setRowHidden(zeile, !zeigen);
        sichtbar += zeigen;
    }
    lb_keine->setVisible(nurFalsche && sichtbar == 0 && n > 0);
    const QString aufgaben = n == 1 ? QStringLiteral("Aufgabe") : QStringLiteral("Aufgaben");
    lb_anzahl->setText(sichtbar == n ? QString::number(n) + QLatin1Char(' ') + aufgaben
                                     : QString::number(sichtbar) + QStringLiteral(" von ")
                + QString::number(n) + QLatin1Char(' ') + aufgaben);
    // Keep the keyboard on a row that is still shown.
    const QModelIndex jetzt = Liste->currentIndex();
    if (!jetzt.isValid() || Liste->isRowHidden(jetzt.row())) {
        for (int zeile = 0; zeile < n; ++zeile) {
            if (!Liste->isRowHidden(zeile)) {
                Liste->setCurrentIndex(modell->index(zeile, jetzt.isValid() ? jetzt.column() : 0));
                break;
            }
        }
    }
}

bool TAuswertung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == Liste && ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            const QModelIndex i = Liste->currentIndex();
            if (i.isValid())
                zeigeBild(i.row());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TAuswertung::zeigeBild(int zeile)
{
    if (zeile < 0 || zeile >= modell->rowCount())
        return;
    const TProtokollaufgabe &a = modell->aufgabe(zeile);
    if (a.bild.leer())
        return;
    const QImage img = a.bild.bild();
    // Twice the size where the screen has room, in whole steps so the grid stays sharp.
    const QScreen *schirm = screen();
    const QSize frei = schirm ? schirm->availableSize() * 0.85 : QSize(1024, 768);
    const int faktor
        = a.bild.breite() * 2 <= frei.width() && a.bild.hoehe() * 2 + 60 <= frei.height() ? 2 : 1;
    const qreal dpr = devicePixelRatioF();
    const QSize ziel = QSize(a.bild.breite(), a.bild.hoehe()) * faktor * dpr;
    const bool ganz = ziel.width() % img.width() == 0 && ziel.height() % img.height() == 0;
    QPixmap gross = QPixmap::fromImage(img.scaled(
        ziel, Qt::KeepAspectRatio, ganz ? Qt::FastTransformation : Qt::SmoothTransformation));
    gross.setDevicePixelRatio(dpr);

    QDialog fenster(this);
    fenster.setObjectName(QStringLiteral("Bildansicht"));
    const QString titel = QStringLiteral("Bild zu Aufgabe ") + QString::number(a.nummer);
    fenster.setWindowTitle(titel);
    auto *bild = new QLabel(&fenster);
    bild->setObjectName(QStringLiteral("Bild"));
    bild->setAccessibleName(titel);
    bild->setAccessibleDescription(qs(sprechText(frageText(a))));
    bild->setPixmap(gross);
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

void TAuswertung::speichereAlsPdf()
{
    const std::string vorschlag
        = (QDir(qs(vorschlagsordner())).filePath(qs(dateiname(protokoll.beginn())))).toStdString();
    const auto pfad = frageSpeicherort(
        this, "Auswertung als PDF speichern", vorschlag, "PDF-Dateien (*.pdf)", "pdf");
    if (!pfad)
        return;
    // A long test takes a moment to lay out: say so with the cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TAuswertungsdruck druck(protokoll);
    // The session may end meanwhile: then the save gives up and the program quits at once.
    druck.abbrechen = &TSignalwache::beendenVerlangt;
    const std::string fehler = druck.speichere(*pfad);
    QApplication::restoreOverrideCursor();
    if (TSignalwache::beendenVerlangt())
        return;
    if (!fehler.empty()) {
        lb_status->clear();
        lb_status->setToolTip({});
        zeigeWarnung(
            this, "Die Auswertung konnte nicht gespeichert werden.\n" + fehler, "Auswertung");
        return;
    }
    // The name alone: a long folder path would widen the window; the tooltip has it all.
    const QString voll = qs(*pfad);
    lb_status->setText(QStringLiteral("Gespeichert: ") + QFileInfo(voll).fileName());
    lb_status->setToolTip(voll);
}

} // namespace kelvora
