/*
 * Drives a TTestprotokoll by hand through the life of a test and checks the record and the German
 * texts made from it. beginne opens a record, gestellt adds an exercise, eingegeben and bewertet
 * with a verdict fill in the latest one, verlassen leaves it and beende closes the test. Times are
 * passed in as seconds, so no clock is involved. Without a beginne the other calls leave nothing
 * behind.
 */
#include "testrun/ttestprotokoll.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvora {
namespace {

// An answer that could be read, followed at once by its verdict at second s.
void ok(TTestprotokoll &p, const char *text, bool korrekt, int s)
{
    p.eingegeben(text, false, "");
    p.bewertet(korrekt ? TUrteil::richtig : TUrteil::falsch, s);
}
// An answer with an input error is only recorded; no verdict follows, so the exercise stays open.
void fehler(TTestprotokoll &p, const char *text)
{
    p.eingegeben(text, true, "Die Eingabe entspricht nicht der erwarteten Form.");
}

TEST(Testprotokoll, OpenAtTheEndIsNotScoredAndAWorkedSolutionAfterwardsStillScoresIt)
{
    TTestprotokoll p;
    p.beginne(300, {});
    p.gestellt(92, "Optimierung", 7, {"Kanal"}, "1,125");
    fehler(p, "x");
    // One second past the length of 300 still counts as a full test, not as a broken-off one.
    p.beende(301, {});
    EXPECT_TRUE(p.beendet());
    EXPECT_FALSE(p.abgebrochen());
    EXPECT_EQ(p.aufgaben()[0].urteil, TUrteil::nichtBewertet);
    // -1 marks an exercise without a verdict, as 0 would be a valid second.
    EXPECT_EQ(p.aufgaben()[0].sekunde, -1);
    // Without arguments bewertet counts the exercises that have a verdict; with arguments it gives
    // one.
    EXPECT_EQ(p.bewertet(), 0);
    // As in the main window: the sheet scores it, at the end of the test, not a tick later.
    p.bewertet(TUrteil::loesungswegAngezeigt, 301);
    EXPECT_EQ(p.aufgaben()[0].urteil, TUrteil::loesungswegAngezeigt);
    EXPECT_EQ(p.aufgaben()[0].sekunde, 300);
    EXPECT_EQ(p.bewertet(), 1);
    // Nothing is posed or skipped after the end.
    p.verlassen({});
    p.gestellt(1, "Parabelpunkte markieren", 1, {}, "");
    EXPECT_EQ(p.aufgaben().size(), 1u);
}

TEST(Testprotokoll, EventsOutsideATestAreIgnoredAndANewTestDropsTheOldRecord)
{
    TTestprotokoll p;
    // No beginne has been called yet, so neither the exercise nor its verdict is kept, and beende
    // does not turn the empty record into an ended test.
    p.gestellt(13, "Scheitelpunkt bestimmen", 2, {"?"}, "");
    ok(p, "1", true, 1);
    p.beende(1, {});
    EXPECT_FALSE(p.beendet());
    EXPECT_TRUE(p.aufgaben().empty());

    p.beginne(600, {2025, 3, 4, 9, 5});
    // Posed one after another without verlassen or a verdict, each still gets its own entry,
    // numbered from 1 in the order posed.
    for (int i = 0; i < 3; ++i)
        p.gestellt(23 + i, "y-Werte", 3, {"?"}, "");
    // 120 of 600 seconds: the test ends early, which is what abgebrochen reports.
    p.beende(120, {});
    EXPECT_TRUE(p.abgebrochen());
    EXPECT_EQ(p.endsekunde(), 120);
    ASSERT_EQ(p.aufgaben().size(), 3u);
    EXPECT_EQ(p.aufgaben()[2].nummer, 3);

    p.beginne(300, {});
    EXPECT_TRUE(p.laeuft());
    EXPECT_TRUE(p.aufgaben().empty());
    p.gestellt(7, "Gleichung ablesen", 1, {"?"}, "");
    EXPECT_EQ(p.aufgaben()[0].nummer, 1);
}

TEST(Testprotokoll, GroupsThatOccurredInTheirOrderWithTheChartInWords)
{
    TTestprotokoll p;
    p.beginne(300, {});
    // Group 7 comes first here, but the result is sorted by group number. It gets 2 right and 1
    // wrong, group 2 gets 1 and 1.
    for (const auto &[gruppe, richtig] : {std::pair {7, true}, std::pair {2, false},
             std::pair {7, false}, std::pair {2, true}, std::pair {7, true}}) {
        p.gestellt(1, "", gruppe, {}, "");
        ok(p, "1", richtig, 5);
        p.verlassen({});
    }
    p.gestellt(35, "nach Vieta", 4, {}, "");
    p.bewertet(TUrteil::uebersprungen, 7); // skipped: wrong
    p.verlassen({});
    p.gestellt(36, "in Normalform", 4, {}, "");
    p.beende(8, {}); // open: not scored
    const std::vector<TGruppenstand> g = p.gruppen();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].gruppe, 2);
    EXPECT_EQ(g[1].gruppe, 4);
    EXPECT_EQ(g[2].gruppe, 7);
    EXPECT_EQ(g[2].richtig, 2);
    EXPECT_EQ(g[2].falsch, 1);
    EXPECT_EQ(g[1].falsch, 1);
    EXPECT_EQ(g[1].offen, 1);
    EXPECT_EQ(p.richtig(), 3);
    EXPECT_EQ(p.bewertet(), 6);
    EXPECT_EQ(gruppenText(g),
        "2. Scheitelpunktuntersuchungen: 1 richtig, 1 nicht richtig; 4. Quadratische Gleichungen "
        "lösen: 0 richtig, 1 nicht richtig, 1 nicht bewertet; 7. Anwendungen: 2 richtig, 1 nicht "
        "richtig");
    // The numbers add up on the page: score, chart and filter count the same exercises.
    EXPECT_EQ(p.nichtRichtigBewertet(), 3);
    // 3 right, 3 not right and 1 open make up the 7 exercises. The share leaves out the open one,
    // hence 3 of 6, while the selection of exercises to look at includes it, hence 4 of 7.
    EXPECT_EQ(p.offen(), 1);
    EXPECT_EQ(anteilText(p.richtig(), p.bewertet()), "3 von 6 richtig (50 %)");
    EXPECT_EQ(auswahlText(p), "4 von 7 Aufgaben: 3 nicht richtig, 1 nicht bewertet");
    EXPECT_EQ(typText(p.aufgaben()[6]), "4. Quadratische Gleichungen lösen: in Normalform");
}

TEST(Testprotokoll, KeepsWhatThePictureShowsInWords)
{
    TTestprotokoll p;
    p.beginne(300, {});
    p.gestellt(1, "Parabelpunkte markieren", 1, {}, "y = x²");
    p.verlassen({}, "Koordinatensystem mit der Parabel y = x²");
    p.gestellt(90, "Optimierung", 7, {}, "1");
    // The second exercise is still on screen when the test ends, so its description comes with
    // beende instead of verlassen.
    p.beende(20, {}, "Skizze: ein Gehege");
    EXPECT_EQ(p.aufgaben()[0].bildbeschreibung, "Koordinatensystem mit der Parabel y = x²");
    EXPECT_EQ(p.aufgaben()[1].bildbeschreibung, "Skizze: ein Gehege");
}

TEST(Testprotokoll, LongAnswersAreShortenedWithoutSplittingACharacter)
{
    TTestprotokoll p;
    p.beginne(300, {});
    p.gestellt(23, "y-Werte", 3, {}, "");
    // "ö" is two bytes; the cut falls inside one of them.
    std::string lang = "1";
    for (int i = 0; i < 1000; ++i)
        lang += "ö";
    fehler(p, lang.c_str());
    ok(p, "1\t2\n3\x01", false, 2);
    const std::string &kurz = p.aufgaben()[0].eingaben[0].text;
    // The ellipsis takes three bytes in UTF-8 and is added on top of the limit.
    EXPECT_LE(kurz.size(), TTestprotokoll::maxEingabe + 3);
    EXPECT_EQ(kurz.substr(kurz.size() - 3), "…");
    // The two bytes before the ellipsis have to form a whole "ö"; half of one would be invalid
    // UTF-8.
    EXPECT_EQ(kurz.substr(kurz.size() - 5, 2), "ö");
    EXPECT_TRUE(p.aufgaben()[0].eingaben[0].eingabefehler);
    EXPECT_EQ(p.aufgaben()[0].eingaben[1].text, "1 2 3 ") << "control characters become blanks";
}

// Qt's text layout breaks a line at these too, in the list and in the PDF; their neighbours in
// the code table are ordinary characters and stay.
TEST(Testprotokoll, LineBreakingCharactersBecomeBlanksOtherCharactersStay)
{
    struct Fall
    {
        const char *eingabe, *text;
    };
    const Fall faelle[] = {
        {"1\u20282", "1 2"}, // line separator
        {"1\u20292", "1 2"}, // paragraph separator
        {"1\u00852", "1 2"}, // next line
        {"1\u0080\u009f2", "1  2"}, // the other C1 controls
        {"\u2028\u2028x\u0085", "  x "},
        {"1\u20272", "1\u20272"},
        {"1\u202a2", "1\u202a2"},
        {"1…2", "1…2"},
        {"1\u00a02", "1\u00a02"},
        {"à²ç", "à²ç"},
    };
    TTestprotokoll p;
    p.beginne(300, {});
    p.gestellt(23, "y-Werte", 3, {}, "");
    for (const Fall &f : faelle)
        fehler(p, f.eingabe);
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(p.aufgaben()[0].eingaben[i].text, faelle[i].text) << faelle[i].eingabe;

    // A separator where the answer is cut goes whole.
    const std::string lang = std::string(TTestprotokoll::maxEingabe - 1, '1') + "\u2028" + "2";
    fehler(p, lang.c_str());
    // After maxEingabe - 1 ones only the first of the separator's three bytes would fit within the
    // limit. The result must hold neither that stray byte nor a blank in its place.
    EXPECT_EQ(p.aufgaben()[0].eingaben.back().text,
        std::string(TTestprotokoll::maxEingabe - 1, '1') + "…");
}

// A coded test names its code, so that it can be posed again; the next test forgets it.
TEST(Testprotokoll, ACodedTestKeepsItsCode)
{
    TTestprotokoll p;
    const TZeitpunkt t {2025, 3, 4, 9, 5};
    p.beginne(600, t, "3ABC-DEFG-HJKM");
    EXPECT_EQ(p.code(), "3ABC-DEFG-HJKM");
    EXPECT_EQ(testText(p), "Test vom 04.03.2025, 09:05 Uhr mit Code 3ABC-DEFG-HJKM");
    // The coded test has not been ended here: beginne replaces a running test as well, and leaving
    // out the code clears the old one.
    p.beginne(600, t);
    EXPECT_EQ(p.code(), "");
    EXPECT_EQ(testText(p), "Test vom 04.03.2025, 09:05 Uhr");
}

TEST(Testprotokoll, TextsOfTheReview)
{
    EXPECT_EQ(zeitText(0), "0:00");
    EXPECT_EQ(zeitText(65), "1:05");
    EXPECT_EQ(zeitText(1800), "30:00");
    const TZeitpunkt t {2025, 3, 4, 9, 5};
    EXPECT_EQ(datumText(t), "04.03.2025, 09:05 Uhr");
    // The time is written without its colon, which file names on Windows cannot contain.
    EXPECT_EQ(dateiname(t), "Kelvora-Auswertung-2025-03-04-0905.pdf");
    EXPECT_EQ(
        dateiname(t, "Mia-Muster-9b"), "Kelvora-Auswertung-Mia-Muster-9b-2025-03-04-0905.pdf");
    EXPECT_EQ(laengeText(300), "5 Minuten");
    EXPECT_EQ(laengeText(1800), "30 Minuten");
    EXPECT_EQ(punktestandText(7, 12), "7:12");
    // 7 / 12 is 58.3 %, rounded down; 2 / 3 is 66.7 %, rounded up.
    EXPECT_EQ(prozentText(7, 12), "58 %");
    EXPECT_EQ(prozentText(2, 3), "67 %");
    EXPECT_EQ(prozentText(1, 8), "13 %") << "a half rounds up";
    // With nothing scored there is no share to work out, so the text stays empty instead of
    // dividing by zero.
    EXPECT_EQ(prozentText(0, 0), "");
    EXPECT_EQ(anteilText(15, 22), "15 von 22 richtig (68 %)");
    EXPECT_EQ(anteilText(0, 0), "") << "nothing scored, no share";
    // The last argument decides whether the message follows the word "Eingabefehler". An empty
    // answer is shown as "(leer)", so that the line does not begin with nothing.
    EXPECT_EQ(eingabeText({"", true, "Es wurde nichts eingegeben"}, true),
        "(leer) – Eingabefehler: Es wurde nichts eingegeben");
    EXPECT_EQ(eingabeText({"x", true, "Es wurde nichts eingegeben"}, false), "x – Eingabefehler");
    EXPECT_EQ(eingabeText({"3,5", false, ""}, true), "3,5");

    TProtokollaufgabe a;
    // The parts become lines: the blank at the end of the first goes, and the empty last part adds
    // no line.
    a.frage = {"Bestimme den Scheitelpunkt der Parabel mit: ", "y = x²", ""};
    a.loesung = "A C B D ";
    EXPECT_EQ(frageText(a), "Bestimme den Scheitelpunkt der Parabel mit:\ny = x²");
    EXPECT_EQ(loesungText(a), "A C B D");
    EXPECT_EQ(bewertungszeitText(a), "–");
    a.loesung = "";
    EXPECT_EQ(loesungText(a), "–");
    a.urteil = TUrteil::falsch;
    a.loesungAngesehen = true;
    a.sekunde = 75;
    // Having looked at the solution is a flag beside the verdict and does not replace it.
    EXPECT_EQ(urteilText(a), "falsch, Lösung angesehen");
    EXPECT_EQ(bewertungszeitText(a), "bewertet nach 1:15 min");
    a.sekunde = 9;
    EXPECT_EQ(bewertungszeitText(a), "bewertet nach 0:09 min");
    a.typ = "Optimierung";
    EXPECT_EQ(typText(a), "Optimierung") << "no group, no heading";
    // The pairs turn the literals into const char pointers, so they share one type despite their
    // different lengths. EXPECT_STREQ then compares the characters, not the addresses.
    for (const auto &[u, text] :
        {std::pair {TUrteil::richtig, "richtig"}, std::pair {TUrteil::falsch, "falsch"},
            std::pair {TUrteil::loesungAngezeigt, "Lösung angezeigt"},
            std::pair {TUrteil::loesungswegAngezeigt, "Lösungsweg angezeigt"},
            std::pair {TUrteil::uebersprungen, "übersprungen"},
            std::pair {TUrteil::nichtBewertet, "nicht bewertet"}})
        EXPECT_STREQ(inWorten(u), text);
}

// The hints shown are kept with their answers, and the review counts them by kind, the most
// frequent first, equal counts in the order first met, at most three.
TEST(Testprotokoll, HintsAreKeptWithTheAnswersAndCountedByKind)
{
    namespace h = hinweis;
    TTestprotokoll p;
    p.beginne(300, {});
    EXPECT_EQ(hinweiseText(p), "Fehlerhinweise: an");
    EXPECT_EQ(fehlerText(p), "");
    // No hint appears twice, yet "Vorzeichen" is counted three times below, since different hints
    // can share a kind. "fehlende Lösung" and "gefragte Form" tie at one and keep the order in
    // which they were met.
    const std::vector<std::vector<TFehlerhinweis>> aufgaben {
        {h::zweiLoesungen},
        {formHinweis(0), h::vorzeichen},
        {TFehlerhinweis {}},
        {h::vorzeichenX},
        {h::punktDaneben(1, 3)},
        {h::scheitelRegel},
        {h::genauer},
    };
    for (const auto &hinweise : aufgaben) {
        p.gestellt(13, "Scheitelpunkt bestimmen", 2, {"?"}, "");
        for (const TFehlerhinweis &hw : hinweise)
            p.eingegeben("(1|3)", false, "", hw);
        // One verdict closes all answers of the exercise; the second exercise has two, and each
        // keeps its own hint.
        p.bewertet(TUrteil::falsch, 1);
        p.verlassen({});
    }
    EXPECT_EQ(p.aufgaben()[1].eingaben[0].hinweis.text, formHinweis(0).text);
    EXPECT_EQ(hinweisText(p.aufgaben()[1].eingaben[1]), "Hinweis: Vorzeichen prüfen.");
    // An empty hint gives an empty text, without the leading "Hinweis:".
    EXPECT_EQ(hinweisText(p.aufgaben()[2].eingaben[0]), "");
    EXPECT_EQ(fehlerText(p),
        "Häufigste Fehler: Vorzeichen (3×), fehlende Lösung (1×), gefragte Form (1×)");

    // The last argument switches the hints off, which is on by default as the first beginne shows.
    // The new test also drops the mistakes counted before.
    p.beginne(300, {}, {}, false);
    EXPECT_EQ(hinweiseText(p), "Fehlerhinweise: aus");
    EXPECT_FALSE(p.mitHinweisen());
    EXPECT_EQ(fehlerText(p), "");
}

} // namespace
} // namespace kelvora
