// Every exercise id, posed with the seed of its row through the catalogue in the real main
// window, has exactly the question, the solution and the worked solution of the table in
// aufgabentexte.h, on Linux
// and in the Windows build alike: a seed draws the same numbers everywhere and the texts are
// our own. After a deliberate change of an exercise the table is written anew:
//   KELVORA_AUFGABENTEXTE=tests/app/aufgabentexte.h build/test/tests/app/aufgabentexte_test
#include "app/aufgabentexte.h"
#include "exercises/base/zufall.h"
#include "support/fensterfixture.h"
#include "testrun/katalog.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace kelvora::test {
namespace {

struct Texte
{
    std::string frage, loesung, weg;
};

std::string zeilenweise(std::string text, const std::string &zeile)
{
    return text.empty() ? zeile : text + "\n" + zeile;
}

class Aufgabentexte : public FensterTest
{
protected:
    Texte gestellt(int id, unsigned keim)
    {
        zufallsquelleSaeen(keim);
        stelle(id);
        if (!form->aufgabe) {
            ADD_FAILURE() << "id " << id << " posed nothing";
            return {};
        }
        Texte t;
        for (const std::string &zeile : form->Memo1.lines())
            t.frage = zeilenweise(t.frage, zeile);
        const Taufgabe &a = *form->aufgabe;
        t.loesung = a.loesung;
        for (int i = 1; i <= a.zeilenzahl; ++i)
            t.weg = zeilenweise(t.weg, a.zeilen[i]);
        return t;
    }
};

// As a C++ string literal.
std::string literal(const std::string &text)
{
    std::string l = "\"";
    for (char c : text) {
        if (c == '\n')
            l += "\\n";
        else if (c == '"' || c == '\\')
            l += std::string("\\") + c;
        else
            l += c;
    }
    return l + "\"";
}

void schreibeTabelle(const char *datei, const std::map<int, std::pair<unsigned, Texte>> &zeilen)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << "#pragma once\n\n"
           "// Written by aufgabentexte_test (see there): per id the seed, the question, the "
           "solution\n// and the worked solution.\n"
           "namespace kelvora::test {\n\n"
           "struct TAufgabentext\n{\n    int id;\n    unsigned keim;\n    const char *frage;\n"
           "    const char *loesung;\n    const char *weg;\n};\n\n"
           "// clang-format off\n"
           "inline constexpr TAufgabentext aufgabentexte[] = {\n";
    for (const auto &[id, zeile] : zeilen)
        aus << "    {" << id << ", " << zeile.first << ", " << literal(zeile.second.frage) << ",\n"
            << "        " << literal(zeile.second.loesung) << ", " << literal(zeile.second.weg)
            << "},\n";
    aus << "};\n// clang-format on\n\n} // namespace kelvora::test\n";
    std::printf("table written to %s\n", datei);
}

TEST_F(Aufgabentexte, EveryIdGivesTheQuestionAndSolutionOfItsRow)
{
    std::map<int, const TAufgabentext *> tabelle;
    for (const TAufgabentext &t : aufgabentexte)
        tabelle[t.id] = &t;
    std::map<int, std::pair<unsigned, Texte>> gesehen;
    for (const TKatalogzeile &k : katalog())
        for (int id = k.von; id <= k.bis; ++id) {
            const auto zeile = tabelle.find(id);
            // A new id is written with a seed of its own.
            const unsigned keim
                = zeile == tabelle.end() ? 7919u * static_cast<unsigned>(id) : zeile->second->keim;
            const Texte t = gestellt(id, keim);
            gesehen[id] = {keim, t};
            if (zeile == tabelle.end()) {
                ADD_FAILURE() << "id " << id << " has no row in the table";
                continue;
            }
            EXPECT_EQ(t.frage, zeile->second->frage) << "id " << id << ", seed " << keim;
            EXPECT_EQ(t.loesung, zeile->second->loesung) << "id " << id << ", seed " << keim;
            EXPECT_EQ(t.weg, zeile->second->weg) << "id " << id << ", seed " << keim;
        }
    EXPECT_EQ(gesehen.size(), tabelle.size()) << "rows for ids the catalogue does not have";
    if (const char *datei = std::getenv("KELVORA_AUFGABENTEXTE"))
        schreibeTabelle(datei, gesehen);
}

} // namespace
} // namespace kelvora::test
