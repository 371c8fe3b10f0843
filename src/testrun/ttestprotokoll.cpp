/*
 * Keeps the log of a test and turns it into the German texts of its evaluation. beginne() empties
 * the log, gestellt() appends an exercise and opens it, and answers, verdicts and views of the
 * solution go to that open entry through aktuelle(). verlassen() stores its picture and closes it,
 * and beende() ends the test but leaves the last entry open. Calls that find no open entry, or for
 * posing, leaving and ending no running test, are ignored. The counts are worked out from the list
 * on each call, and the text functions read the log without changing it.
 */
#include "testrun/ttestprotokoll.h"

#include "testrun/katalog.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <ctime>
#include <string_view>

namespace kelvora {

namespace {

std::string ohneRandblanks(const std::string &s)
{
    // Strips blanks but not tabs or line breaks, and leaves inner blanks alone.
    const auto anfang = s.find_first_not_of(' ');
    // Text of nothing but blanks has no first character, and substr() would throw on npos.
    if (anfang == std::string::npos)
        return "";
    return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
}

std::string zweistellig(int n)
{
    // Expects n >= 0: 7 becomes "07", 12 stays "12", and larger numbers keep all their digits.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The length in bytes of the control character (C0 or C1) or line or paragraph separator
// (U+2028, U+2029; Qt's text layout breaks there too) that starts at `i`; 0 for any other
// character. Only whole sequences from their lead byte match, so none is split.
std::size_t steuerzeichen(std::string_view s, std::size_t i)
{
    // Plain char may be signed; a byte such as 0xC2 would then be negative and match none of the
    // comparisons.
    const auto b = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if (b(i) < 0x20 || b(i) == 0x7F)
        return 1;
    // U+0080 to U+009F are the bytes C2 80 to C2 9F. The upper bound keeps C2 A0, the no-break
    // space, out. The length test comes first, so a sequence broken off at the end is not read
    // past.
    if (b(i) == 0xC2 && i + 1 < s.size() && b(i + 1) >= 0x80 && b(i + 1) <= 0x9F)
        return 2;
    if (b(i) == 0xE2 && i + 2 < s.size() && b(i + 1) == 0x80
        && (b(i + 2) == 0xA8 || b(i + 2) == 0xA9))
        return 3;
    return 0;
}

// At most `max` bytes, cut where no UTF-8 sequence is split, with "…" when something was cut;
// control characters and line separators as blanks, so that an answer stays one line of text.
std::string gekuerzt(const std::string &text, std::size_t max)
{
    std::string_view t = text;
    if (t.size() > max) {
        // text[n] is the first byte to be dropped. If it is a continuation byte, the cut would
        // split a character, so n moves back to the lead byte. For "aäb" (61 C3 A4 62) and max 2,
        // text[2] is A4 and n becomes 1, which leaves "a…".
        std::size_t n = max;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
        t = t.substr(0, n);
    }
    std::string s;
    // The three extra bytes are for the "…", which comes on top of `max`.
    s.reserve(t.size() + 3);
    for (std::size_t i = 0; i < t.size();) {
        // Each control character becomes a blank of its own, so a carriage return with a line feed
        // gives two.
        if (const std::size_t n = steuerzeichen(t, i)) {
            s += ' ';
            i += n;
        } else {
            s += t[i++];
        }
    }
    // Compares the cut view and not `s`, which may be shorter just because a separator of several
    // bytes became one blank.
    if (t.size() < text.size())
        s += "…";
    return s;
}

} // namespace

const char *inWorten(TUrteil urteil)
{
    // Without a default label, compilers can warn when an enumerator is added and not handled
    // here. nichtBewertet leaves the switch for the common return, which also covers values
    // outside the enumeration.
    switch (urteil) {
    case TUrteil::richtig:
        return "richtig";
    case TUrteil::falsch:
        return "falsch";
    case TUrteil::loesungAngezeigt:
        return "Lösung angezeigt";
    case TUrteil::loesungswegAngezeigt:
        return "Lösungsweg angezeigt";
    case TUrteil::uebersprungen:
        return "übersprungen";
    case TUrteil::nichtBewertet:
        break;
    }
    return "nicht bewertet";
}

std::string urteilText(const TProtokollaufgabe &a)
{
    std::string text = inWorten(a.urteil);
    if (a.loesungAngesehen)
        text += ", Lösung angesehen";
    return text;
}

TZeitpunkt jetzt()
{
    const std::time_t t = std::time(nullptr);
    std::tm lokal {};
#ifdef _WIN32
    // The two functions take their arguments in opposite order. Both fill the caller's struct, not
    // a shared buffer as std::localtime does.
    localtime_s(&lokal, &t);
#else
    localtime_r(&t, &lokal);
#endif
    // tm counts years from 1900 and months from 0.
    return {lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min};
}

void TTestprotokoll::beginne(int testdauer, TZeitpunkt beginn, std::string code, bool mitHinweisen)
{
    // Works from any state: starting anew during a test discards what was logged so far.
    zustand = Zustand::laeuft;
    hinweise = mitHinweisen;
    dauer = testdauer;
    ende = 0;
    start = beginn;
    testcode = std::move(code);
    liste.clear();
    // Must go with clearing the list, because aktuelle() takes this flag as proof that the list
    // has a last element.
    offeneAufgabe = false;
}

void TTestprotokoll::gestellt(int id, std::string typ, int gruppe, std::vector<std::string> frage,
    std::string loesung, std::string bildtext)
{
    if (!laeuft())
        return;
    TProtokollaufgabe a;
    // Taken before the entry is appended, so the first exercise is number 1.
    a.nummer = static_cast<int>(liste.size()) + 1;
    a.id = id;
    a.typ = std::move(typ);
    a.gruppe = gruppe;
    a.frage = std::move(frage);
    a.loesung = std::move(loesung);
    a.bildtext = std::move(bildtext);
    liste.push_back(std::move(a));
    // If the previous exercise was not left first, its entry simply stops being the open one: it
    // keeps what it has and gets no picture.
    offeneAufgabe = true;
}

TProtokollaufgabe *TTestprotokoll::aktuelle()
{
    // A test that has ended still yields its last exercise, so an answer or a verdict that comes
    // just after the end is recorded.
    return offeneAufgabe && zustand != Zustand::leer ? &liste.back() : nullptr;
}

// With a length of 600, second 601 is stored as 600. A length of 0 or less sets no limit, and the
// second is kept as it is.
int TTestprotokoll::zeitpunkt(int sekunde) const
{
    // After the end the clock stands one tick past the length; the test lasted no longer.
    return dauer > 0 ? std::min(sekunde, dauer) : sekunde;
}

void TTestprotokoll::eingegeben(
    const std::string &text, bool eingabefehler, const std::string &meldung, TFehlerhinweis hinweis)
{
    // The message is kept for input errors and dropped otherwise. The answer is shortened to
    // maxEingabe and made one line before it is stored, so the text functions need not do so.
    if (TProtokollaufgabe *a = aktuelle())
        a->eingaben.push_back({gekuerzt(text, maxEingabe), eingabefehler,
            eingabefehler ? meldung : "", std::move(hinweis)});
}

void TTestprotokoll::bewertet(TUrteil urteil, int sekunde)
{
    TProtokollaufgabe *a = aktuelle();
    if (!a)
        return;
    // An exercise is judged once, and nichtBewertet is the state before that, not a verdict to
    // pass in.
    assert(a->urteil == TUrteil::nichtBewertet && urteil != TUrteil::nichtBewertet);
    a->urteil = urteil;
    a->sekunde = zeitpunkt(sekunde);
}

void TTestprotokoll::loesungAngesehen()
{
    TProtokollaufgabe *a = aktuelle();
    // The other verdicts already say that the solution was shown, that the exercise was skipped or
    // that it was not judged, so the mark is set for right and wrong answers alone.
    if (a && (a->urteil == TUrteil::richtig || a->urteil == TUrteil::falsch))
        a->loesungAngesehen = true;
}

void TTestprotokoll::verlassen(TBild bild, std::string beschreibung)
{
    TProtokollaufgabe *a = aktuelle();
    // After the end this does nothing: beende() has already stored the picture, and the last entry
    // stays open for a late verdict.
    if (!a || !laeuft())
        return;
    a->bild = std::move(bild);
    a->bildbeschreibung = std::move(beschreibung);
    offeneAufgabe = false;
}

void TTestprotokoll::beende(int sekunde, TBild bild, std::string beschreibung)
{
    if (!laeuft())
        return;
    // The exercise on screen at the end gets its picture here, as verlassen() would have given it.
    // The test may also end with none open.
    if (TProtokollaufgabe *a = aktuelle()) {
        a->bild = std::move(bild);
        a->bildbeschreibung = std::move(beschreibung);
    }
    zustand = Zustand::beendet;
    ende = sekunde;
}

int TTestprotokoll::richtig() const
{
    return static_cast<int>(std::count_if(liste.begin(), liste.end(),
        [](const TProtokollaufgabe &a) { return a.urteil == TUrteil::richtig; }));
}

int TTestprotokoll::bewertet() const
{
    // Skipped exercises and those whose solution was shown count as judged, so they lower the
    // percentage.
    return static_cast<int>(std::count_if(liste.begin(), liste.end(),
        [](const TProtokollaufgabe &a) { return a.urteil != TUrteil::nichtBewertet; }));
}

int TTestprotokoll::nichtRichtigBewertet() const
{
    // Covers all verdicts but richtig, not just falsch. Together with richtig() and offen() it
    // adds up to the length of the list.
    return bewertet() - richtig();
}

int TTestprotokoll::offen() const
{
    return static_cast<int>(liste.size()) - bewertet();
}

std::vector<TGruppenstand> TTestprotokoll::gruppen() const
{
    // Indexed by group number. Place 0 takes entries whose group is outside 1..7; the loop below
    // starts at 1, so they do not appear in the result. The size is gruppenzahl + 1 and has to
    // follow it.
    std::array<TGruppenstand, 8> stand {};
    for (const TProtokollaufgabe &a : liste) {
        TGruppenstand &g = stand[a.gruppe >= 1 && a.gruppe <= 7 ? a.gruppe : 0];
        // `falsch` takes whatever is judged but not right, so the sums over groups 1 to 7 match
        // richtig(), nichtRichtigBewertet() and offen() when each entry has a valid group.
        if (a.urteil == TUrteil::richtig)
            ++g.richtig;
        else if (a.urteil == TUrteil::nichtBewertet)
            ++g.offen;
        else
            ++g.falsch;
    }
    std::vector<TGruppenstand> ergebnis;
    for (int g = 1; g <= 7; ++g) {
        // Groups without an exercise are left out, so the result may be empty.
        if (stand[g].richtig + stand[g].falsch + stand[g].offen == 0)
            continue;
        stand[g].gruppe = g;
        ergebnis.push_back(stand[g]);
    }
    return ergebnis;
}

std::string zeitText(int sekunden)
{
    // Negative times become "0:00". Minutes are not carried into hours: 125 gives "2:05" and 3600
    // gives "60:00".
    sekunden = std::max(sekunden, 0);
    return std::to_string(sekunden / 60) + ":" + zweistellig(sekunden % 60);
}

std::string datumText(TZeitpunkt t)
{
    return zweistellig(t.tag) + "." + zweistellig(t.monat) + "." + std::to_string(t.jahr) + ", "
        + zweistellig(t.stunde) + ":" + zweistellig(t.minute) + " Uhr";
}

std::string testText(const TTestprotokoll &p)
{
    std::string text = "Test vom " + datumText(p.beginn());
    // An empty code marks a test that was started without one.
    if (!p.code().empty())
        text += " mit Code " + p.code();
    return text;
}

std::string dateiname(TZeitpunkt t, const std::string &namensteil)
{
    // Year, month and day come in this order so that names sort by time, and the clock time has no
    // colon because Windows forbids it in file names. `namensteil` goes in unchanged, so it must
    // already suit a file name. Two tests begun in the same minute with the same part get the same
    // name.
    return "Kelvora-Auswertung-" + (namensteil.empty() ? "" : namensteil + "-")
        + std::to_string(t.jahr) + "-" + zweistellig(t.monat) + "-" + zweistellig(t.tag) + "-"
        + zweistellig(t.stunde) + zweistellig(t.minute) + ".pdf";
}

std::string laengeText(int testdauer)
{
    const int minuten = testdauer / 60;
    // 600 gives "10 Minuten" and 60 "1 Minute", while 90 is no whole number of minutes and gives
    // "1:30 Minuten".
    if (testdauer % 60 != 0)
        return zeitText(testdauer) + " Minuten";
    return std::to_string(minuten) + (minuten == 1 ? " Minute" : " Minuten");
}

std::string testlaengeText(const TTestprotokoll &p)
{
    std::string text = "Testlänge: " + laengeText(p.testdauer());
    if (p.abgebrochen())
        text += ", abgebrochen nach " + zeitText(p.endsekunde());
    return text;
}

std::string punktestandText(int richtig, int bewertet)
{
    // The second number is all judged exercises, not the wrong ones: 7 right and 2 not right read
    // "7:9".
    return std::to_string(richtig) + ":" + std::to_string(bewertet);
}

// Adding half the divisor before the integer division does the rounding: 2 of 3 gives (400 + 3) /
// 6 = 67, and 1 of 8 gives (200 + 8) / 16 = 13, from 12.5. The long long factors keep the product
// from overflowing an int.
std::string prozentText(int richtig, int bewertet)
{
    if (bewertet <= 0)
        return "";
    // Rounded half up: 2 of 3 are 67 %.
    const long long prozent = (200LL * richtig + bewertet) / (2LL * bewertet);
    return std::to_string(prozent) + " %";
}

std::string anteilText(int richtig, int bewertet)
{
    // prozentText() would be empty here and leave bare brackets, so the whole text is dropped.
    if (bewertet <= 0)
        return "";
    return std::to_string(richtig) + " von " + std::to_string(bewertet) + " richtig ("
        + prozentText(richtig, bewertet) + ")";
}

namespace {

// "5 nicht richtig, 1 nicht bewertet", leaving out what is none unless everything is.
std::string nichtRichtigText(int nichtRichtig, int offen)
{
    // The first part is written even for 0, so the text is not empty.
    std::string text = std::to_string(nichtRichtig) + " nicht richtig";
    if (offen > 0)
        text += ", " + std::to_string(offen) + " nicht bewertet";
    return text;
}

} // namespace

std::string gruppenstandText(const TGruppenstand &g)
{
    return std::to_string(g.richtig) + " richtig, " + nichtRichtigText(g.falsch, g.offen);
}

std::string auswahlText(const TTestprotokoll &p)
{
    const int alle = static_cast<int>(p.aufgaben().size());
    // The exercises that are not right, judged or not. The singular below depends on the total,
    // not on this number.
    const int gezeigt = p.nichtRichtigBewertet() + p.offen();
    return std::to_string(gezeigt) + " von " + std::to_string(alle)
        + (alle == 1 ? " Aufgabe: " : " Aufgaben: ")
        + nichtRichtigText(p.nichtRichtigBewertet(), p.offen());
}

std::string gruppenText(const std::vector<TGruppenstand> &gruppen)
{
    std::string text;
    for (const TGruppenstand &g : gruppen) {
        // A semicolon, because the text of each group contains commas itself.
        if (!text.empty())
            text += "; ";
        text += std::string(gruppenueberschrift(g.gruppe)) + ": " + gruppenstandText(g);
    }
    return text;
}

std::string typText(const TProtokollaufgabe &a)
{
    // Such a group has an empty heading, and the text would begin with a stray colon.
    if (a.gruppe < 1 || a.gruppe > gruppenzahl)
        return a.typ;
    return std::string(gruppenueberschrift(a.gruppe)) + ": " + a.typ;
}

std::string frageText(const TProtokollaufgabe &a)
{
    std::string text;
    for (const std::string &zeile : a.frage) {
        const std::string z = ohneRandblanks(zeile);
        // Lines of blanks alone vanish. The break is set before a line that follows another, so
        // the text neither starts nor ends with one.
        if (z.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += z;
    }
    return text;
}

std::string eingabeText(const TEingabe &e, bool mitMeldung)
{
    // Blanks decide whether the answer counts as empty, but an answer with content is shown with
    // its blanks as stored.
    std::string text = ohneRandblanks(e.text).empty() ? "(leer)" : e.text;
    if (e.eingabefehler) {
        text += " – Eingabefehler";
        if (mitMeldung && !e.meldung.empty())
            text += ": " + e.meldung;
    }
    return text;
}

std::string hinweisText(const TEingabe &e)
{
    return e.hinweis ? "Hinweis: " + e.hinweis.text : "";
}

std::string hinweiseText(const TTestprotokoll &p)
{
    return std::string("Fehlerhinweise: ") + (p.mitHinweisen() ? "an" : "aus");
}

std::string fehlerText(const TTestprotokoll &p)
{
    // Kinds in the order first met, so that equal counts keep that order.
    std::vector<std::pair<TFehlerart, int>> anzahl;
    for (const TProtokollaufgabe &a : p.aufgaben())
        for (const TEingabe &e : a.eingaben) {
            // Counted per answer: two answers to one exercise with the same kind of error count
            // twice.
            if (!e.hinweis)
                continue;
            const auto it = std::find_if(anzahl.begin(), anzahl.end(),
                [&](const auto &z) { return z.first == e.hinweis.art; });
            if (it == anzahl.end())
                anzahl.push_back({e.hinweis.art, 1});
            else
                ++it->second;
        }
    if (anzahl.empty())
        return "";
    // With counts of 1, 2 and 1 in the order first met, the second kind moves to the front and the
    // other two keep their order. Plain std::sort would not promise that.
    std::stable_sort(anzahl.begin(), anzahl.end(),
        [](const auto &x, const auto &y) { return x.second > y.second; });
    std::string text = "Häufigste Fehler: ";
    for (std::size_t i = 0; i < anzahl.size() && i < 3; ++i)
        text += std::string(i > 0 ? ", " : "") + fehlerartName(anzahl[i].first) + " ("
            + std::to_string(anzahl[i].second) + "×)";
    return text;
}

std::string loesungText(const TProtokollaufgabe &a)
{
    const std::string text = ohneRandblanks(a.loesung);
    return text.empty() ? "–" : text;
}

std::string bewertungszeitText(const TProtokollaufgabe &a)
{
    // A negative second stands for an exercise without a verdict; 0 is a valid time and gives
    // "0:00".
    return a.sekunde < 0 ? "–" : "bewertet nach " + zeitText(a.sekunde) + " min";
}

} // namespace kelvora
