/*
 * Presents the exercises of a test record as a table model with an optional filter, and paints its
 * cells with text broken into lines ahead of time. Row numbers of the view pass through platz() to
 * positions in the record, and both the thumbnail cache and the measured heights are keyed by
 * those positions. The painter takes its text from the same function as the model's display role,
 * so measuring and showing agree. After setze() and after a change of font or column width, miss()
 * has to run before the heights and lines it stores are asked for; paint() and sizeHint() only
 * look them up.
 */
#include "dialogs/tauswertungsliste.h"

#include "dialogs/tgruppendiagramm.h"
#include "exercises/base/sprechtext.h"
#include "ui/qttext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace kelvora {

namespace {

using S = TAuswertungsliste;

// The thumbnails kept, by their bytes: a few screenfuls at scale 2.
constexpr int gemerkteBytes = 24 * 1024 * 1024;

} // namespace

TAuswertungsliste::TAuswertungsliste(QObject *eltern)
    : QAbstractTableModel(eltern)
{
    // Costs are counted in bytes, so the limit must be too: QCache's default limit of 100 would
    // drop a thumbnail as soon as it was inserted.
    daumenbilder.setMaxCost(gemerkteBytes);
}

// Keeps only the pointer, so the record must stay alive until another one or null is set; null
// leaves an empty table.
void TAuswertungsliste::setze(const TTestprotokoll *p, qreal pixelverhaeltnis)
{
    beginResetModel();
    protokoll = p;
    dpr = pixelverhaeltnis;
    // Cached thumbnails belong to positions in the old record and were scaled for the old pixel
    // ratio, so neither change may leave them in place.
    daumenbilder.clear();
    entpackte = 0;
    zeilen.clear();
    if (protokoll) {
        // Positions of the listed exercises in ascending order. With five exercises of which those
        // at 1 and 3 are not right, the filter gives {1, 3}, and view row 1 shows the exercise at
        // position 3.
        for (std::size_t i = 0; i < protokoll->aufgaben().size(); ++i)
            if (!nurNicht || protokoll->aufgaben()[i].nichtRichtig())
                zeilen.push_back(i);
    }
    endResetModel();
}

void TAuswertungsliste::setzeNurNichtRichtige(bool an)
{
    // A model reset makes the view drop its selection and current cell, so setting the same value
    // again must not cause one.
    if (an == nurNicht)
        return;
    nurNicht = an;
    // One reset instead of a signal per row shown or hidden: the view lays out once.
    setze(protokoll, dpr);
}

// Needs a record and a row below rowCount(); it checks neither, which is why data() does so before
// calling it.
const TProtokollaufgabe &TAuswertungsliste::aufgabe(int zeile) const
{
    return protokoll->aufgaben()[platz(zeile)];
}

// Counts the whole record regardless of the filter; the painter sizes its table of measurements by
// it.
std::size_t TAuswertungsliste::alle() const
{
    return protokoll ? protokoll->aufgaben().size() : 0;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int TAuswertungsliste::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(zeilen.size());
}

int TAuswertungsliste::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : spaltenzahl;
}

QVariant TAuswertungsliste::headerData(int abschnitt, Qt::Orientation o, int rolle) const
{
    // Indexed by column number, so the order here must follow the column constants, and a new
    // column needs its title at the same place.
    static const char *const titel[] = {
        "Nr.", "Aufgabentyp", "Aufgabe", "Antworten", "Bewertung", "Lösung", "Zeitpunkt", "Bild"};
    if (o == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0
        && abschnitt < spaltenzahl)
        return QString::fromUtf8(titel[abschnitt]);
    return QAbstractTableModel::headerData(abschnitt, o, rolle);
}

QVariant TAuswertungsliste::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || !protokoll || index.row() >= rowCount())
        return {};
    const TProtokollaufgabe &a = aufgabe(index.row());
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole:
        return text(a, spalte);
    case Qt::AccessibleTextRole:
        if (spalte == spBild)
            return bildText(a);
        // Formulas in words, as the main window gives them to a screen reader.
        if (spalte == spFrage || spalte == spEingaben || spalte == spLoesung)
            return qs(sprechText(ss(text(a, spalte))));
        return text(a, spalte);
    case Qt::ToolTipRole:
        if (spalte == spEingaben)
            return eingaben(a, true);
        if (spalte == spBild && !a.bild.leer())
            return QStringLiteral("Klicken oder Eingabetaste: Bild groß anzeigen");
        // An empty tip is what makes helpEvent() fall back to the full text of a cell that was
        // cut.
        return {};
    case Qt::DecorationRole:
        if (spalte == spBild && !a.bild.leer()) {
            // The picture is unpacked only when a view asks for this role or the cell is painted,
            // not when the record is set.
            const QPixmap p = daumenbild(index.row());
            return p.isNull() ? QVariant() : QVariant(p);
        }
        return {};
    case Qt::BackgroundRole:
        if (spalte == spUrteil)
            return urteilsfarben(a.urteil).grund;
        return {};
    case Qt::ForegroundRole:
        if (spalte == spUrteil)
            return urteilsfarben(a.urteil).schrift;
        return {};
    case Qt::FontRole:
        // Asks the painter which columns are bold, so that a reader of this role gets the same
        // weight the cells are measured and painted in.
        if (TZellenmaler::fett(spalte)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(Qt::AlignTop | (spalte == spNummer ? Qt::AlignRight : Qt::AlignLeft)));
    default:
        return {};
    }
}

QString TAuswertungsliste::eingaben(const TProtokollaufgabe &a, bool mitMeldung)
{
    if (a.eingaben.empty())
        return QStringLiteral("–");
    // One answer a paragraph; what belongs to an answer goes into its paragraph.
    QStringList zeilen;
    for (const TEingabe &e : a.eingaben) {
        zeilen << qs(eingabeText(e, mitMeldung));
        // A hint takes a line of its own right below its answer: two answers, the first with a
        // hint, give three lines.
        if (e.hinweis)
            zeilen << qs(hinweisText(e));
    }
    return zeilen.join(QLatin1Char('\n'));
}

QString TAuswertungsliste::bildText(const TProtokollaufgabe &a)
{
    if (a.bild.leer())
        return QStringLiteral("kein Bild");
    const QString was = a.bildbeschreibung.empty()
        ? QStringLiteral("Bild zu Aufgabe ") + QString::number(a.nummer)
        : qs(sprechText(a.bildbeschreibung));
    return was + QStringLiteral("; Eingabetaste zeigt es groß");
}

// Both the display role and TZellenmaler::miss() read cell text here. The picture column falls to
// the default and has no text.
QString TAuswertungsliste::text(const TProtokollaufgabe &a, int spalte)
{
    switch (spalte) {
    case spNummer:
        return QString::number(a.nummer);
    case spTyp:
        return qs(typText(a));
    case spFrage:
        return qs(frageText(a));
    case spEingaben:
        return eingaben(a, false);
    case spUrteil:
        return qs(urteilText(a));
    case spLoesung:
        return qs(loesungText(a));
    case spZeit:
        return qs(bewertungszeitText(a));
    default:
        return {};
    }
}

QPixmap TAuswertungsliste::daumenbild(int zeile) const
{
    const std::size_t p = platz(zeile);
    // Keyed by position in the record, not by row. The cache owns the stored pixmap and may delete
    // it at a later insert, so callers get a copy, which shares the pixels.
    if (const QPixmap *gemerkt = daumenbilder.object(p))
        return *gemerkt;
    const QImage img = aufgabe(zeile).bild.bild();
    ++entpackte;
    QPixmap bild;
    if (!img.isNull()) {
        bild = QPixmap::fromImage(
            img.scaled(daumen * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The image was scaled to device pixels; with the ratio set, it is drawn at its logical
        // size. At ratio 2 it holds twice the pixels each way but takes no more room in the cell.
        bild.setDevicePixelRatio(dpr);
    }
    // A picture that cannot be read back is remembered as such: it is not tried on every paint.
    const qsizetype bytes = bild.isNull()
        ? 1
        : qsizetype(bild.width()) * bild.height() * std::max(1, bild.depth() / 8);
    // The cache takes ownership and deletes at once an object costing more than its limit, hence
    // the cap. A 200 by 150 thumbnail at 32 bits costs 120000 bytes, so about 209 of them fit in
    // the 24 MiB.
    daumenbilder.insert(
        p, new QPixmap(bild), static_cast<int>(std::min<qsizetype>(bytes, gemerkteBytes)));
    return bild;
}

TZellenmaler::TZellenmaler(TAuswertungsliste &l, QObject *eltern)
    : QStyledItemDelegate(eltern)
    , liste(l)
{ }

// Limits how tall text can make a row: hoeheVon() takes the longest cell, so a long question
// stretches it to 14 lines at most.
int TZellenmaler::hoechstensZeilen(int spalte)
{
    switch (spalte) {
    case S::spNummer:
        return 1;
    case S::spUrteil:
    case S::spZeit:
        return 3;
    case S::spTyp:
        return 6;
    case S::spFrage:
        return 14;
    default:
        return 8;
    }
}

bool TZellenmaler::fett(int spalte)
{
    return spalte == S::spUrteil || spalte == S::spNummer;
}

const QFont &TZellenmaler::schriftFuer(int spalte) const
{
    return fett(spalte) ? dick : normal;
}

// Must be called when another record of the same length is set: miss() notices only a different
// count, font or column width and would keep the old lines. Until the next miss(), heights are 0.
void TZellenmaler::vergiss()
{
    aufgaben.clear();
    breiten.fill(0);
}

int TZellenmaler::hoeheVon(const Aufgabe &a, const TProtokollaufgabe &p) const
{
    qsizetype zeilen = 1;
    for (const TZeilen &z : a.zellen)
        zeilen = std::max(zeilen, z.zeilen.size());
    double h = static_cast<double>(zeilen) * zeilenhoehe;
    if (!p.bild.leer() && p.bild.breite() > 0 && p.bild.hoehe() > 0) {
        // The thumbnail's height from the picture's size alone: nothing is unpacked for it.
        const QSizeF d = QSizeF(p.bild.breite(), p.bild.hoehe())
                             .scaled(QSizeF(S::daumen), Qt::KeepAspectRatio);
        h = std::max(h, d.height());
    } else if (!p.bild.leer()) {
        // Without a known picture size the full thumbnail box is reserved, which is also the size
        // of the frame paint() draws for an unreadable picture.
        h = std::max(h, double(S::daumen.height()));
    }
    // The text is rounded up before the padding is added: three lines of 17.5 are 52.5, which
    // gives 53 plus the padding above and below.
    return static_cast<int>(std::ceil(h)) + 2 * oben;
}

// Breaks the text of every exercise in the record, hidden ones included, so switching the filter
// needs no new measuring. Returns true when some row height changed, which tells the caller that
// the view's rows need resizing.
bool TZellenmaler::miss(const QHeaderView &kopf, const QFont &schrift)
{
    const std::size_t n = liste.alle();
    bool alles = aufgaben.size() != n || schrift != normal;
    if (alles) {
        normal = schrift;
        dick = schrift;
        dick.setBold(true);
        // Normal and bold cells share one line height, so the lines of neighbouring cells stay
        // level across a row.
        zeilenhoehe
            = std::max(QFontMetricsF(normal).lineSpacing(), QFontMetricsF(dick).lineSpacing());
        aufgaben.assign(n, Aufgabe {});
    }
    std::vector<int> neu;
    for (int spalte = 0; spalte < S::spaltenzahl; ++spalte) {
        // The thumbnail's size does not depend on the column width, so this column is never broken
        // into lines and its cell stays empty.
        if (spalte == S::spBild)
            continue;
        const int b = kopf.sectionSize(spalte);
        // Only columns with a new width are broken again. Dragging one column from 200 to 220 puts
        // just that one in the list; a new font or count puts in all text columns.
        if (alles || b != breiten[static_cast<std::size_t>(spalte)]) {
            breiten[static_cast<std::size_t>(spalte)] = b;
            neu.push_back(spalte);
        }
    }
    if (neu.empty() || n == 0)
        return false;
    TUmbruch duenn {QFontMetricsF(normal)}, breit {QFontMetricsF(dick)};
    bool anders = false;
    for (std::size_t i = 0; i < n; ++i) {
        Aufgabe &a = aufgaben[i];
        const TProtokollaufgabe &pa = liste.anPlatz(i);
        for (int spalte : neu) {
            TUmbruch &u = fett(spalte) ? breit : duenn;
            // A pixel to spare: the screen may round a line's width up.
            const qreal b = breiten[static_cast<std::size_t>(spalte)] - 2 * rand - 1;
            a.zellen[static_cast<std::size_t>(spalte)]
                = u.zeilen(S::text(pa, spalte), b, hoechstensZeilen(spalte));
        }
        // Uses all cells of the exercise, also those kept from an earlier call, since the tallest
        // may be in a column that did not change.
        const int h = hoeheVon(a, pa);
        anders = anders || h != a.hoehe;
        a.hoehe = h;
    }
    return anders;
}

int TZellenmaler::hoehe(int zeile) const
{
    const std::size_t p = liste.platz(zeile);
    return p < aufgaben.size() ? aufgaben[p].hoehe : 0;
}

// The reference points into the stored measurements and holds until the next miss() or vergiss();
// an unmeasured row or a column out of range gives an empty result.
const TZeilen &TZellenmaler::zeilen(int zeile, int spalte) const
{
    static const TZeilen leer;
    const std::size_t p = liste.platz(zeile);
    if (p >= aufgaben.size() || spalte < 0 || spalte >= S::spaltenzahl)
        return leer;
    return aufgaben[p].zellen[static_cast<std::size_t>(spalte)];
}

void TZellenmaler::paint(
    QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the cell's panel is left to the style; its text and picture are painted below, so
    // the style option needs neither.
    QStyleOptionViewItem opt(option);
    opt.index = index;
    // The option is not filled from the model, so the background has to be fetched by hand;
    // columns without one get an empty brush.
    opt.backgroundBrush = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    const int spalte = index.column();
    // The verdict keeps its colour in the selected row: the colour is half of what it says.
    if (spalte == S::spUrteil)
        opt.state &= ~QStyle::State_Selected;
    // The picture looks the same in the selected row: no tint over the graph.
    const bool mitBild = spalte == S::spBild && !liste.aufgabe(index.row()).bild.leer();
    const QPixmap bild = mitBild ? liste.daumenbild(index.row()) : QPixmap();
    const QWidget *w = opt.widget;
    QStyle *stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);

    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    if (spalte == S::spBild) {
        if (mitBild) {
            if (!bild.isNull()) {
                const QSizeF g = bild.deviceIndependentSize();
                p->drawPixmap(
                    QPointF(r.left() + (r.width() - g.width()) / 2, r.top() + oben), bild);
            } else {
                // A picture that cannot be read back: a frame with the reason in its place.
                const QRect kasten(r.left() + (r.width() - S::daumen.width()) / 2, r.top() + oben,
                    S::daumen.width(), S::daumen.height());
                p->setPen(opt.palette.color(QPalette::Mid));
                p->drawRect(kasten.adjusted(0, 0, -1, -1));
                p->setPen(opt.palette.color(QPalette::Text));
                p->drawText(kasten.adjusted(rand, rand, -rand, -rand),
                    Qt::AlignCenter | Qt::TextWordWrap, qs(bildFehltText));
            }
        }
        p->restore();
        return;
    }
    // Reads the changed copy, not the caller's option: the verdict cell counts as unselected here
    // and so takes its text colour from the model even in a selected row.
    const bool gewaehlt = opt.state & QStyle::State_Selected;
    QColor farbe = opt.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text);
    if (!gewaehlt) {
        const QVariant vorn = index.data(Qt::ForegroundRole);
        if (vorn.canConvert<QColor>())
            farbe = vorn.value<QColor>();
    }
    const QFont &schrift = schriftFuer(spalte);
    p->setPen(farbe);
    p->setFont(schrift);
    const QFontMetricsF m(schrift);
    const TZeilen &z = zeilen(index.row(), spalte);
    // Text is drawn from its baseline, so the first line starts one ascent below the padding.
    double y = r.top() + oben + m.ascent();
    for (const QString &zeile : z.zeilen) {
        double x = r.left() + rand;
        if (spalte == S::spNummer)
            x = r.right() - rand - m.horizontalAdvance(zeile);
        p->drawText(QPointF(x, y), zeile);
        y += zeilenhoehe;
    }
    p->restore();
}

QSize TZellenmaler::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {option.rect.width(), hoehe(index.row())};
}

bool TZellenmaler::helpEvent(QHelpEvent *ereignis, QAbstractItemView *ansicht,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!ereignis || !ansicht || ereignis->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(ereignis, ansicht, option, index);
    QString tip = index.data(Qt::ToolTipRole).toString();
    // The model's own tip goes first, so the answers column shows its fuller text even when
    // nothing was cut; other text columns show a tip only if lines are missing.
    if (tip.isEmpty() && zeilen(index.row(), index.column()).gekuerzt)
        tip = index.data(Qt::DisplayRole).toString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // The student's text as typed: never read as markup.
    QToolTip::showText(ereignis->globalPos(), klartext(tip), ansicht->viewport(), option.rect);
    return true;
}

} // namespace kelvora
