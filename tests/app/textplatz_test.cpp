// Every text fits its place: every window of the program, every exercise id over many seeds,
// measured with the metrics of the faces actually used. Labels, check boxes, buttons, menu
// entries and the question pane against their boxes; windows against the screen; texts drawn
// on images against their image. Runs at scale 1 on a 1024 x 768 screen and at scale 2 on a
// 1920 x 1080 one (two CTest entries).
//
// Windows are found, not listed: each entry of the main window's menu is chosen on a fresh
// program; every modal window that shows itself, then or during the exercises, is checked and
// closed, and every other window on screen is checked at each step. Texts on images come from
// the canvas's observer, whatever image they are on. A window made at start and handed to the
// main window is wired in Programm below, as the start-up wires it.
#include "app/tform1.h"
#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"
#include "dialogs/ttestmitcode.h"
#include "exercises/base/fehlerhinweis.h"
#include "exercises/base/zufall.h"
#include "support/keime.h"
#include "testrun/katalog.h"
#include "testrun/testcode.h"
#include "ui/schrift.h"
#include "ui/timage.h"
#include "ui/tmeldung.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kelvora {
namespace {

// Enough seeds to meet long and short numbers in every text. Word problems and equations cost
// little and have the longest texts.
unsigned keime(int id)
{
    return test::TKeimzahl {150, 20, 1, 2}.fuer(id);
}

std::string text(const QString &s)
{
    return s.toStdString();
}

QString ohneKuerzel(QString s)
{
    return s.remove(QLatin1Char('&'));
}

// Where a widget is: its window's title and the names up to it.
std::string ort(const QWidget *w)
{
    std::string pfad;
    for (const QWidget *v = w; v && !v->isWindow(); v = v->parentWidget()) {
        if (v->objectName().isEmpty() && v != w)
            continue;
        const std::string name
            = v->objectName().isEmpty() ? v->metaObject()->className() : text(v->objectName());
        pfad = pfad.empty() ? name : name + "/" + pfad;
    }
    const QWidget *fenster = w->window();
    std::string titel = fenster->windowTitle().isEmpty()
        ? std::string(fenster->metaObject()->className())
        : text(fenster->windowTitle());
    if (auto *m = qobject_cast<const QMenu *>(fenster))
        titel = "menu " + text(ohneKuerzel(m->title()));
    return pfad.empty() ? titel : titel + ": " + pfad;
}

// What does not fit, each place once, with how often and where it was first met.
class Pruefung
{
public:
    std::string schritt = "start";

    void melde(const std::string &was)
    {
        auto [it, neu] = maengel.try_emplace(was, Mangel {schritt, 0});
        ++it->second.anzahl;
    }

    // A text that needs `noetig` in a box of `frei`.
    void vergleiche(const QWidget *w, const QString &t, QSize noetig, QSize frei)
    {
        const int breit = noetig.width() - frei.width(), hoch = noetig.height() - frei.height();
        spielraum(ort(w), text(t), -std::max(breit, hoch));
        if (breit <= 0 && hoch <= 0)
            return;
        std::ostringstream s;
        s << ort(w) << " \"" << text(t) << "\" needs " << noetig.width() << " x " << noetig.height()
          << " px in " << frei.width() << " x " << frei.height() << ":";
        if (breit > 0)
            s << " " << breit << " px too narrow";
        if (hoch > 0)
            s << " " << hoch << " px too low";
        melde(s.str());
    }

    // The face the widget asks for must be the one it gets, not the system's stand-in.
    void schriftart(const QWidget *w, const QFont &f)
    {
        const QString bekommen = QFontInfo(f).family();
        if (bekommen != f.family())
            melde(
                ort(w) + " asks for the face " + text(f.family()) + " and gets " + text(bekommen));
    }

    std::string bericht() const
    {
        std::ostringstream s;
        for (const auto &[was, m] : maengel)
            s << "  " << was << "  (" << m.anzahl << " times, first at " << m.schritt << ")\n";
        return s.str();
    }
    bool inOrdnung() const { return maengel.empty(); }

    // How much room a text had to spare at a place; the least is kept.
    void spielraum(const std::string &wo, const std::string &t, int rest)
    {
        auto [knapp, neu] = knappste.try_emplace(wo, Knapp {rest, t});
        if (!neu && rest < knapp->second.rest)
            knapp->second = {rest, t};
    }

    // The places with the least room to spare, for the test's output.
    std::string engste(size_t anzahl) const
    {
        std::vector<std::pair<int, std::string>> liste;
        for (const auto &[wo, k] : knappste)
            liste.push_back({k.rest, wo + " \"" + k.text + "\""});
        std::sort(liste.begin(), liste.end());
        std::ostringstream s;
        for (size_t i = 0; i < liste.size() && i < anzahl; ++i)
            s << "  " << liste[i].first << " px  " << liste[i].second << "\n";
        return s.str();
    }

    // Menus do not change with the exercises: each is opened once.
    bool erstesMal(const QMenu *m) { return geoeffnet.insert(m).second; }

private:
    struct Mangel
    {
        std::string schritt;
        int anzahl;
    };
    std::map<std::string, Mangel> maengel;
    std::set<const QMenu *> geoeffnet;
    struct Knapp
    {
        int rest;
        std::string text;
    };
    std::map<std::string, Knapp> knappste;
};

void pruefeLabel(Pruefung &p, const QLabel *l)
{
    if (l->text().trimmed().isEmpty())
        return;
    p.schriftart(l, l->font());
    const int m = l->margin();
    const QRect kasten = l->contentsRect().adjusted(m, m, -m, -m);
    // The vertical alignment does not change what the text needs, but centring it in the tall
    // measuring box rounds the height up by a pixel.
    // A label with a buddy shows its "&" as the underline of its shortcut.
    const int art = int(l->alignment() & Qt::AlignHorizontal_Mask)
        | (l->wordWrap() ? Qt::TextWordWrap : 0) | (l->buddy() ? Qt::TextShowMnemonic : 0);
    const QRect noetig
        = l->fontMetrics().boundingRect(QRect(0, 0, kasten.width(), 1 << 20), art, l->text());
    p.vergleiche(l, l->text(), noetig.size(), kasten.size());
}

void pruefeKnopf(Pruefung &p, const QAbstractButton *b)
{
    if (b->text().trimmed().isEmpty())
        return;
    p.schriftart(b, b->font());
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement inhalt = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        inhalt = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        inhalt = QStyle::SE_RadioButtonContents;
    else if (auto *k = qobject_cast<const QPushButton *>(b)) {
        if (k->autoDefault() || k->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (k->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect kasten = b->style()->subElementRect(inhalt, &opt, b);
    const QSize noetig = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    p.vergleiche(b, ohneKuerzel(b->text()), noetig, kasten.size());
}

// The question pane: all lines within its height, and where it does not wrap, every line
// within its width.
void pruefeTextfeld(Pruefung &p, const QPlainTextEdit *t)
{
    const QTextDocument *doc = t->document();
    if (doc->toPlainText().trimmed().isEmpty())
        return;
    p.schriftart(t, t->font());
    const int rand = int(doc->documentMargin());
    const QSize frei = t->viewport()->size() - QSize(2 * rand, 2 * rand);
    const bool umbruch = t->lineWrapMode() != QPlainTextEdit::NoWrap;
    qreal hoehe = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        hoehe += doc->documentLayout()->blockBoundingRect(b).height();
        const QTextLayout *satz = b.layout();
        for (int i = 0; !umbruch && satz && i < satz->lineCount(); ++i) {
            const QTextLine zeile = satz->lineAt(i);
            const QString stueck = b.text().mid(zeile.textStart(), zeile.textLength());
            p.vergleiche(t, stueck,
                QSize(int(std::ceil(zeile.naturalTextWidth())), int(std::ceil(zeile.height()))),
                QSize(frei.width(), 1 << 20));
        }
    }
    p.vergleiche(t, doc->toPlainText(), QSize(0, int(std::ceil(hoehe))), frei);
}

// The widest code there can be: twelve of its widest character.
QString breitesterCode(const QFontMetrics &m)
{
    QChar breitestes = QLatin1Char(codezeichen[0]);
    for (char c : codezeichen)
        if (m.horizontalAdvance(QLatin1Char(c)) > m.horizontalAdvance(breitestes))
            breitestes = QLatin1Char(c);
    const QString gruppe(4, breitestes);
    return gruppe + QLatin1Char('-') + gruppe + QLatin1Char('-') + gruppe;
}

// What is typed must fit in height; its width scrolls. A code is read off and compared, so the
// code field holds the widest code whole.
void pruefeEingabe(Pruefung &p, const QLineEdit *e)
{
    p.schriftart(e, e->font());
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect kasten = e->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                             .marginsRemoved(e->textMargins());
    p.vergleiche(e, QStringLiteral("Xg"), QSize(0, e->fontMetrics().height()), kasten.size());
    if (e->objectName() == QStringLiteral("ed_code")) {
        // QLineEdit keeps two pixels free on either side of its text.
        const QString code = breitesterCode(e->fontMetrics());
        p.vergleiche(
            e, code, QSize(e->fontMetrics().horizontalAdvance(code) + 4, 0), kasten.size());
    }
}

void pruefeMenue(Pruefung &p, QWidget *menue, const std::function<QRect(QAction *)> &platz)
{
    p.schriftart(menue, menue->font());
    for (QAction *a : menue->actions()) {
        if (!a->isVisible() || a->isSeparator() || a->text().isEmpty())
            continue;
        const QRect r = platz(a);
        const QString t = ohneKuerzel(a->text());
        if (!r.isValid() || !menue->rect().contains(r)) {
            p.melde(ort(menue) + " entry \"" + text(t) + "\" has no place of its own");
            continue;
        }
        const QSize noetig = menue->fontMetrics().size(Qt::TextShowMnemonic, a->text());
        p.vergleiche(menue, t, noetig, r.size());
    }
}

// The bar's entries, and those of each menu it opens, opened as the student would.
void pruefeMenueleiste(Pruefung &p, QMenuBar *leiste)
{
    pruefeMenue(p, leiste, [leiste](QAction *a) { return leiste->actionGeometry(a); });
    for (QAction *a : leiste->actions()) {
        QMenu *m = a->menu();
        if (!m || !a->isVisible() || !p.erstesMal(m))
            continue;
        m->popup(leiste->mapToGlobal(leiste->actionGeometry(a).bottomLeft()));
        pruefeMenue(p, m, [m](QAction *b) { return m->actionGeometry(b); });
        m->hide();
    }
}

// A window: within the screen, each visible control within its parent and its text within
// its box.
void pruefeFenster(Pruefung &p, QWidget *fenster)
{
    const QRect frei = fenster->screen()->availableGeometry();
    const QSize gross = fenster->frameGeometry().size();
    if (gross.width() > frei.width() || gross.height() > frei.height())
        p.melde(ort(fenster) + " is " + std::to_string(gross.width()) + " x "
            + std::to_string(gross.height()) + " on a screen of " + std::to_string(frei.width())
            + " x " + std::to_string(frei.height()));
    std::vector<const QWidget *> mitText;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(fenster))
            continue;
        const QWidget *eltern = w->parentWidget();
        if (!QRect(QPoint(0, 0), eltern->size()).contains(w->geometry())) {
            const QRect g = w->geometry();
            p.melde(ort(w) + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " "
                + std::to_string(g.width()) + " x " + std::to_string(g.height())
                + " leaves its parent of " + std::to_string(eltern->width()) + " x "
                + std::to_string(eltern->height()));
        }
        auto *l = qobject_cast<QLabel *>(w);
        auto *k = qobject_cast<QAbstractButton *>(w);
        if ((l && !l->text().trimmed().isEmpty()) || (k && !k->text().trimmed().isEmpty()))
            mitText.push_back(w);
        if (l)
            pruefeLabel(p, l);
        else if (k)
            pruefeKnopf(p, k);
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            pruefeTextfeld(p, t);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            pruefeEingabe(p, e);
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            pruefeMenueleiste(p, m);
    }
    // No text lies under another.
    for (size_t i = 0; i < mitText.size(); ++i)
        for (size_t j = i + 1; j < mitText.size(); ++j) {
            const QWidget *a = mitText[i], *b = mitText[j];
            const QRect ra(a->mapTo(fenster, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(fenster, QPoint(0, 0)), b->size());
            if (ra.intersects(rb))
                p.melde(ort(a) + " and " + ort(b) + " overlap by "
                    + std::to_string(ra.intersected(rb).width()) + " x "
                    + std::to_string(ra.intersected(rb).height()) + " px");
        }
}

// A text drawn on an image lies wholly inside it, unless it was drawn to be clipped: an axis
// label of a tick beyond the edge starts outside and shows less than half of itself.
void pruefeText(Pruefung &p, const TImage &bild, const TTextstelle &s)
{
    const int b = bild.width(), h = bild.height();
    auto drin = [&](int x, int y) { return x >= 0 && y >= 0 && x < b && y < h; };
    if (!drin(s.x, s.y) && !drin(s.x + s.breite / 2, s.y + s.hoehe / 2))
        return;
    const int links = -s.x, oben = -s.y;
    const int rechts = s.x + s.breite - b, unten = s.y + s.hoehe - h;
    // Room to spare towards the right and the bottom: the text starts where it was put.
    p.spielraum(ort(bild.widget()), s.text,
        links > 0 || oben > 0 ? -std::max(links, oben) : -std::max(rechts, unten));
    if (links <= 0 && oben <= 0 && rechts <= 0 && unten <= 0)
        return;
    std::ostringstream m;
    m << ort(bild.widget()) << " text \"" << s.text << "\" at " << s.x << "," << s.y << " "
      << s.breite << " x " << s.hoehe << " on an image of " << b << " x " << h << ":";
    for (auto [px, kante] : {std::pair {links, "left"}, std::pair {oben, "top"},
             std::pair {rechts, "right"}, std::pair {unten, "bottom"}})
        if (px > 0)
            m << " " << px << " px past the " << kante << " edge";
    p.melde(m.str());
}

// Checks every modal window once it shows, then closes it.
class Fensterfaenger : public QObject
{
public:
    explicit Fensterfaenger(Pruefung &pruefung)
        : p(pruefung)
    {
        qApp->installEventFilter(this);
    }
    ~Fensterfaenger() override { qApp->removeEventFilter(this); }

    std::set<std::string> gesehen;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->isModal()) {
            QTimer::singleShot(0, w, [this, w] {
                gesehen.insert(text(w->windowTitle()));
                pruefeFenster(p, w);
                w->close();
            });
        }
        return false;
    }

private:
    Pruefung &p;
};

// The program's windows wired as at start, with the fit check watching.
struct Programm
{
    Programm()
    {
        form->Aufgabentypen = &aufgabentypen;
        form->Auswertung = &auswertung;
        form->Eingabehinweise = &eingabehinweise;
        form->setzeLoesungsblatt(&loesungsblatt);
        // The clock stays out of it.
        form->Timer1.setInterval(24 * 3600 * 1000);
        form->show();
    }
    ~Programm() { form->setzeLoesungsblatt(nullptr); }

    // Every window on screen: the main window and any other that stays open.
    void pruefe(const std::string &schritt)
    {
        p.schritt = schritt;
        QCoreApplication::sendPostedEvents();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const Qt::WindowType art = w->windowType();
            if (w->isVisible() && art != Qt::Popup && art != Qt::ToolTip)
                pruefeFenster(p, w);
        }
    }

    Pruefung p;
    Fensterfaenger faenger {p};
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    TAufgabentypen aufgabentypen {form.get()};
    Teingabehinweise eingabehinweise {form.get()};
    Tloesungsblatt loesungsblatt {form.get()};
    TAuswertung auswertung {form.get()};
    // Every text drawn on an image is checked as it is drawn, once the windows exist.
    TTextfang textfang {[this](const TImage &b, const TTextstelle &s) { pruefeText(p, b, s); }};
};

// The leaf entries of a menu, in order, with their paths.
void eintraege(
    QWidget *menue, const std::string &pfad, std::vector<std::pair<std::string, QAction *>> &liste)
{
    for (QAction *a : menue->actions()) {
        const std::string name = pfad + text(ohneKuerzel(a->text()));
        if (a->menu())
            eintraege(a->menu(), name + " > ", liste);
        else if (!a->isSeparator())
            liste.push_back({name, a});
    }
}

class Textplatz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { setzeProgrammschrift(); }
};

// Every entry of the menu, each on a fresh program: the main window as it then stands and
// whatever window the entry opens.
TEST_F(Textplatz, EveryMenuEntryAndTheWindowsItOpensShowTheirTextsWhole)
{
    size_t anzahl = 0;
    std::set<std::string> gesehen;
    for (size_t i = 0; i == 0 || i < anzahl; ++i) {
        Programm programm;
        std::vector<std::pair<std::string, QAction *>> liste;
        eintraege(programm.form->menuBar(), "", liste);
        anzahl = liste.size();
        ASSERT_GE(anzahl, 5u);
        const auto &[name, eintrag] = liste[i];
        programm.pruefe("before menu entry " + name);
        if (!eintrag->isEnabled()) {
            // An entry for between tests: one test, broken off.
            programm.form->N5Minuten1.click();
            programm.form->bt_abbruchClick();
        }
        ASSERT_TRUE(eintrag->isEnabled()) << "the check cannot reach the menu entry " << name;
        programm.p.schritt = "menu entry " + name;
        eintrag->trigger();
        programm.pruefe("after menu entry " + name);
        if (i == 0) {
            // The warning of an empty selection, in its own box; and each kind of message
            // about a bad code, with the longest code text it can name.
            programm.p.schritt = "warning box";
            zeigeWarnung(programm.form.get(), "Es wurde nichts ausgewählt!", "Aufgabentypen");
            for (const char *code :
                {"", "ABCDEFGHJKMNPQRSTUVWXYZ23456789ABCDEFGH", "1O2l-ÄQCY-7E1P-WWWW-WWWW-WWWW-WWW",
                    "322G-UTNZ-6SEY", "4222-KGGX-G2FG", "3222-2222-222M"}) {
                programm.p.schritt = std::string("warning box for the code ") + code;
                zeigeWarnung(programm.form.get(), liesCode(code).fehler, "Test mit Code");
            }
            programm.p.schritt = "warning box of a new code";
            zeigeWarnung(programm.form.get(),
                "In den Aufgabentypen ist nichts ausgewählt. Ein Code braucht mindestens einen "
                "Aufgabentyp.",
                "Test mit Code");
        }
        EXPECT_TRUE(programm.p.inOrdnung()) << "Texts cut off:\n" << programm.p.bericht();
        if (!programm.faenger.gesehen.empty())
            std::printf("Least room to spare after %s (px, place, text):\n%s", name.c_str(),
                programm.p.engste(6).c_str());
        gesehen.insert(programm.faenger.gesehen.begin(), programm.faenger.gesehen.end());
    }
    for (const char *titel : {"Aufgabentypen", "Eingabehinweise", "Test mit Code"})
        EXPECT_TRUE(gesehen.count(titel)) << titel << " was never shown";
}

// The review of a coded test names its code in the header.
TEST_F(Textplatz, TheReviewOfACodedTestShowsItsCodeWhole)
{
    Programm programm;
    programm.form->starteCodetest({1800, anfangsstand(), 4071136});
    programm.form->bt_abbruchClick();
    programm.p.schritt = "review of a coded test";
    programm.form->Auswertung1.click();
    EXPECT_TRUE(programm.faenger.gesehen.count("Auswertung"));
    EXPECT_TRUE(programm.p.inOrdnung()) << "Texts cut off:\n" << programm.p.bericht();
    std::printf("Least room to spare (px, place, text):\n%s", programm.p.engste(4).c_str());
}

// Every id over many seeds, posed through the main window: the question, the extra box, the
// messages for an empty and a malformed answer, the solution, the pictures and the sheet.
TEST_F(Textplatz, EveryExerciseShowsItsTextsWhole)
{
    Programm programm;
    TForm1 &form = *programm.form;
    Pruefung &p = programm.p;
    auto klicke = [](TButton &b) { QTest::mouseClick(b.widget(), Qt::LeftButton); };
    int gestellt = 0;
    for (const TKatalogzeile &zeile : katalog()) {
        for (int id = zeile.von; id <= zeile.bis; ++id) {
            TAufgabenmenge menge;
            menge.set(id);
            form.folge = std::make_unique<TFolge>(menge);
            if (form.protokoll.laeuft())
                form.bt_abbruchClick();
            form.N5Minuten1.click();
            for (unsigned k = 1; k <= keime(id); ++k) {
                zufallsquelleSaeen(k * 7919u + static_cast<unsigned>(id));
                const std::string wo = "id " + std::to_string(id) + ", seed " + std::to_string(k);
                p.schritt = wo + ": posed";
                form.bt_weiter.click();
                ASSERT_TRUE(form.aufgabe) << wo;
                ++gestellt;
                programm.pruefe(wo + ": posed");
                form.Edit1.clear();
                klicke(form.bt_ok);
                programm.pruefe(wo + ": empty answer");
                form.Edit1.setText("?");
                klicke(form.bt_ok);
                programm.pruefe(wo + ": malformed answer");
                klicke(form.bt_ls);
                programm.pruefe(wo + ": solution");
                if (form.bt_vorrechnen.visible()) {
                    p.schritt = wo + ": worked solution";
                    klicke(form.bt_vorrechnen);
                }
            }
        }
    }
    std::printf("Least room to spare (px, place, text):\n%s", p.engste(12).c_str());
    EXPECT_GT(gestellt, 1000);
    EXPECT_TRUE(programm.faenger.gesehen.count("Lösungsweg")) << "the sheet was never shown";
    EXPECT_TRUE(p.inOrdnung()) << "Texts cut off:\n" << p.bericht();
}

// Every hint after a wrong answer fits the message label: the fixed ones, the marking hint with
// the longest point a mark can have, and the form hints behind the input error's message,
// with and without the extra box below the answer field.
TEST_F(Textplatz, EveryHintFitsTheMessageLabel)
{
    Programm programm;
    TForm1 &form = *programm.form;
    for (const int id : {13, 26}) {
        TAufgabenmenge menge;
        menge.set(id);
        form.folge = std::make_unique<TFolge>(menge);
        form.N5Minuten1.click();
        ASSERT_TRUE(form.aufgabe);
        const std::string wo = "id " + std::to_string(id) + ": ";
        std::vector<TFehlerhinweis> hinweise(hinweis::alle().begin(), hinweis::alle().end());
        hinweise.push_back(hinweis::punktDaneben(-4.5, -4.5));
        for (const TFehlerhinweis &h : hinweise) {
            form.zeigeFehlerhinweis(h, false);
            programm.pruefe(wo + h.text);
        }
        for (int f = 0; f < 3; ++f) {
            form.aufgabe->eingabefehler(meldungForm);
            form.zeigeFehlerhinweis(formHinweis(f), true);
            programm.pruefe(wo + "after the message: " + formHinweis(f).text);
        }
    }
    std::printf("Least room to spare (px, place, text):\n%s", programm.p.engste(6).c_str());
    EXPECT_TRUE(programm.p.inOrdnung()) << "Texts cut off:\n" << programm.p.bericht();
}

// "Fehler üben": the review with its button, the main window during a round ("Übung" where
// the clock stands, the round's score) and the message when the round ends by itself.
TEST_F(Textplatz, APracticeRoundShowsItsTextsWhole)
{
    Programm programm;
    TForm1 &form = *programm.form;
    const std::vector<int> ids {13, 23, 29, 63};
    form.folge = std::make_unique<TFolge>(TAufgabenmenge {});
    for (int id : ids)
        form.folge->nummern[form.folge->anzahl++] = id;
    zufallsquelleSaeen(25);
    form.N30Minuten1.click();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            form.bt_weiter.click();
        form.bt_ls.click();
    }
    form.bt_abbruchClick();
    programm.p.schritt = "review after a test with mistakes";
    form.Auswertung1.click();
    form.starteUebung();
    ASSERT_TRUE(form.uebt());
    for (int schritt = 0; schritt < 100 && form.uebt(); ++schritt) {
        programm.pruefe("practice round, exercise " + std::to_string(schritt));
        form.Edit1.setText(form.aufgabe->loesung);
        QTest::mouseClick(form.bt_ok.widget(), Qt::LeftButton);
        programm.pruefe("practice round, answered " + std::to_string(schritt));
        if (form.uebt())
            QTest::mouseClick(form.bt_weiter.widget(), Qt::LeftButton);
    }
    EXPECT_FALSE(form.uebt()) << "every solution typed back is right";
    programm.pruefe("after the round");
    for (const char *titel : {"Auswertung", "Fehler üben"})
        EXPECT_TRUE(programm.faenger.gesehen.count(titel)) << titel << " was never shown";
    EXPECT_TRUE(programm.p.inOrdnung()) << "Texts cut off:\n" << programm.p.bericht();
    std::printf("Least room to spare (px, place, text):\n%s", programm.p.engste(8).c_str());
}

// The chosen faces are the ones used: no system stand-in for the question pane and for a
// dialog heading.
TEST_F(Textplatz, TheChosenFacesAreTheOnesUsed)
{
    Programm programm;
    const QFontInfo frage(programm.form->Memo1.widget()->font());
    EXPECT_EQ(frage.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(frage.pixelSize(), 16);
    const QFontInfo kopf(programm.aufgabentypen.ueberschriften[0].widget()->font());
    EXPECT_EQ(kopf.family(), QStringLiteral("FreeSans"));
    EXPECT_TRUE(kopf.bold());
    EXPECT_EQ(kopf.pixelSize(), 11);
}

} // namespace
} // namespace kelvora
