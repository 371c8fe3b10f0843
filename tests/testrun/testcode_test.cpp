/*
 * Checks that codeText writes a test's length, ticked boxes and seed as a twelve-character code,
 * and that liesCode reads it back or refuses it with a German message. Hand-worked texts pin the
 * layout, generated codes make the round trip, and altered ones must be refused. Two helpers build
 * inputs from plain numbers, so the expectations do not rest on codeText alone. A reading is
 * dereferenced only once its code is known to be set.
 */
#include "testrun/testcode.h"

#include "support/beliebigecodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvora {
namespace {

// The boxes as the bits of a number, the first box the highest of 26.
TKastenstand stand(std::uint32_t bits)
{
    // The shift falls as i rises: with 26 boxes, stand(1) ticks only s[25], the last box, and bit
    // 25 would tick s[0].
    TKastenstand s(kaesten().size());
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = (bits >> (s.size() - 1 - i)) & 1;
    return s;
}

const TKastenstand alleKaesten(kaesten().size(), true);

using test::beliebigeCodes;

// Without the dashes.
std::string zeichenVon(const std::string &text)
{
    std::string s;
    for (char c : text)
        if (c != '-')
            s += c;
    return s;
}

// Tells the refusal by its wording, because a foreign character, a wrong length or another version
// leaves the code unset as well.
bool istPruefzeichenFehler(const TCodelesung &l)
{
    return !l.code && l.fehler.find("Prüfzeichen passt nicht") != std::string::npos;
}

// The layout of version 1, worked out by hand: 12 · (version, ten digits of
// ((seed · 2^26 + boxes) · 3 + length), check) in base 31.
TEST(Testcode, TextOfKnownContents)
{
    // First row: (0 · 2^26 + 1) · 3 + 0 = 3, so the ten digits are nine times "2", which stands
    // for zero, and a "5" for three. The lengths 300, 600 and 1800 enter as 0, 1 and 2. With the
    // leading "3" for version 1 the weighted sum is 1 · 1 + 11 · 3 = 34, and S, which is 23,
    // brings it to 34 + 12 · 23 = 310, a multiple of 31.
    const struct
    {
        TTestcode code;
        const char *text;
    } faelle[] = {
        {{300, stand(1), 0}, "3222-2222-225S"},
        {{600, stand(0b11100000000000000000111111), 123456}, "32Y6-EQCY-7EAP"},
        {{1800, alleKaesten, 4071065}, "3ZZZ-GRHH-XZ9J"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(codeText(f.code), f.text);
        const TCodelesung l = liesCode(f.text);
        ASSERT_TRUE(l.code) << f.text << ": " << l.fehler;
        EXPECT_EQ(*l.code, f.code) << f.text;
    }
}

TEST(Testcode, EnoughSeedsForEveryClass)
{
    // Ten digits in base 31 hold 31^10 values; shared among three lengths and 2^26 box states they
    // leave about 4.07 million seeds. One more box would halve that and change the layout.
    ASSERT_EQ(kaesten().size(), 26u);
    EXPECT_GE(keimanzahl(), 4'000'000u);
}

// Three groups of four of the 31 characters; read back, the same length, boxes and seed.
TEST(Testcode, WrittenInGroupsAndReadBack)
{
    std::vector<TTestcode> codes = beliebigeCodes(2000, 17);
    // The highest seed must still fit with every box ticked. This entry and the next cover both
    // ends of the range, whatever beliebigeCodes yields.
    codes.push_back({1800, alleKaesten, keimanzahl() - 1});
    codes.push_back({300, stand(1), 0});
    for (const TTestcode &c : codes) {
        const std::string text = codeText(c);
        // Twelve characters and two dashes. It is an ASSERT because the next lines index the text
        // up to 9.
        ASSERT_EQ(text.size(), 14u) << text;
        EXPECT_EQ(text[4], '-') << text;
        EXPECT_EQ(text[9], '-') << text;
        for (char z : zeichenVon(text))
            EXPECT_NE(codezeichen.find(z), std::string_view::npos) << text;
        const TCodelesung l = liesCode(text);
        ASSERT_TRUE(l.code) << text << ": " << l.fehler;
        EXPECT_EQ(*l.code, c) << text;
    }
}

// The highest contents ten characters hold read as a test and are written back the same: the
// last seeds fit with some boxes only.
TEST(Testcode, TheTopOfTheRangeReadsAndWritesBack)
{
    // Ten times Z is 31^10 - 1 = 819628286980800, which splits into seed 4071137, boxes 49735232
    // and length 0. That seed has no room for box numbers much higher, as all 26 boxes would make
    // 67108863. The third string is the last known code above without its check.
    for (const std::string ohnePruefzeichen : {"3ZZZZZZZZZZ", "3ZZZZZZZZZ2", "3ZZZGRHHXZ9"}) {
        int passend = 0;
        for (char pruef : codezeichen) {
            const std::string s = ohnePruefzeichen + pruef;
            const TCodelesung l = liesCode(s);
            if (!l.code)
                continue;
            ++passend;
            EXPECT_EQ(zeichenVon(codeText(*l.code)), s);
        }
        // 12 and 31 have no common factor, so 12 · c takes a different remainder for each of the
        // 31 check characters and exactly one of them fits.
        EXPECT_EQ(passend, 1) << ohnePruefzeichen;
    }
}

// Every change of one character: each other code character in its place, a look-alike or
// another foreign character in its place, the character left out, one put in; and two
// neighbours swapped.
TEST(Testcode, EverySingleCharacterChangeOfAThousandCodesIsRefused)
{
    int geprueft = 0;
    for (const TTestcode &c : beliebigeCodes(1000, 4711)) {
        const std::string s = zeichenVon(codeText(c));
        for (std::size_t i = 0; i < s.size(); ++i) {
            for (char z : codezeichen) {
                if (z == s[i])
                    continue;
                std::string anders = s;
                anders[i] = z;
                // Position i + 1 weighs its digit by at most 12 and two digits differ by less than
                // 31, so with 31 prime the sum cannot stay a multiple of 31. This includes i = 0,
                // where the version changes: the check has to be tested before the version for
                // this message to appear.
                ASSERT_TRUE(istPruefzeichenFehler(liesCode(anders))) << s << " -> " << anders;
                ++geprueft;
            }
            for (char z : std::string_view("01OIL_.")) {
                std::string anders = s;
                anders[i] = z;
                const TCodelesung l = liesCode(anders);
                ASSERT_FALSE(l.code) << anders;
                EXPECT_NE(l.fehler.find(std::string("„") + z + "“"), std::string::npos) << l.fehler;
                ++geprueft;
            }
            std::string ohne = s;
            ohne.erase(i, 1);
            // With 11 or 13 characters the length is wrong, so here any refusal will do and the
            // message is not looked at.
            ASSERT_FALSE(liesCode(ohne).code) << ohne;
            for (char z : codezeichen) {
                std::string mit = s;
                mit.insert(i, 1, z);
                ASSERT_FALSE(liesCode(mit).code) << mit;
            }
            // Swapping neighbours shifts the weighted sum by the difference of their digits, which
            // is never a multiple of 31 unless they are equal. Equal neighbours give the same code
            // again and are left out.
            if (i + 1 < s.size() && s[i] != s[i + 1]) {
                std::string getauscht = s;
                std::swap(getauscht[i], getauscht[i + 1]);
                ASSERT_TRUE(istPruefzeichenFehler(liesCode(getauscht))) << getauscht;
            }
            // Stands for the character left out and the one put in. Swaps are not counted, since
            // their number depends on the codes drawn.
            geprueft += 2;
        }
    }
    EXPECT_EQ(geprueft, 1000 * 12 * (30 + 7 + 2));
}

// Lower case, blanks and dashes anywhere, or none, read the same.
TEST(Testcode, LowerCaseAndBlanksReadTheSame)
{
    for (const TTestcode &c : beliebigeCodes(200, 99)) {
        const std::string text = codeText(c);
        const std::string s = zeichenVon(text);
        std::string klein;
        for (char z : text)
            klein += z >= 'A' && z <= 'Z' ? static_cast<char>(z - 'A' + 'a') : z;
        // Blanks and dashes also fall inside the groups here, not just between them. The en dash
        // and the thin space replace the dashes at 4 and 9, and take three bytes each in UTF-8, so
        // the reader cannot work byte by byte.
        const std::string schreibweisen[] = {
            s,
            klein,
            "  " + text + " ",
            s.substr(0, 3) + " " + s.substr(3, 5) + "  " + s.substr(8),
            s.substr(0, 2) + "-" + s.substr(2, 7) + " - " + s.substr(9),
            text.substr(0, 4) + "\u2013" + text.substr(5, 4) + "\u2009" + text.substr(10),
            "\t" + klein.substr(0, 7) + text.substr(7),
        };
        for (const std::string &w : schreibweisen) {
            const TCodelesung l = liesCode(w);
            ASSERT_TRUE(l.code) << "'" << w << "': " << l.fehler;
            EXPECT_EQ(*l.code, c) << w;
        }
    }
}

// A code with all its characters valid, its check fitting, its first character as given.
std::string mitVersion(int version, const std::string &inhalt)
{
    std::string s = std::string(1, codezeichen[version]) + inhalt;
    int summe = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        summe += static_cast<int>(i + 1) * static_cast<int>(codezeichen.find(s[i]));
    // For version 2 with "222KGGXG2F" the sum is 762, which leaves 18; c = 14 makes it 930 = 30 ·
    // 31, so the check is G. Some c always fits, for 12 can be inverted modulo 31.
    for (int c = 0; c < 31; ++c)
        if ((summe + 12 * c) % 31 == 0)
            return s + codezeichen[c];
    return {};
}

// Each message names the code as typed and what is wrong with it.
TEST(Testcode, MessagesNameTheCodeAndTheFault)
{
    // The check has to fit, or the reading would stop at the check character and never get to the
    // version.
    const std::string andereVersion = mitVersion(2, "222KGGXG2F");
    ASSERT_EQ(andereVersion.size(), 12u);
    // The rows also fix which fault wins. The input with "\xff" has 13 characters, yet the foreign
    // ones are reported, each once, in the order met and in the case typed, with the invalid byte
    // shown as U+FFFD. "3222-2222-222M" has a fitting check, 1 + 12 · 18 = 217 = 7 · 31, but no
    // box set. The last input is quoted only up to 30 characters while its full length of 39 is
    // still named.
    const struct
    {
        std::string eingabe;
        std::string meldung;
    } faelle[] = {
        {"", "Es wurde kein Code eingegeben."},
        {"  - ", "Es wurde kein Code eingegeben."},
        {"32Y6-EQCY-7EA0",
            "Der Code „32Y6-EQCY-7EA0“ enthält ein Zeichen, das in keinem Code vorkommt: „0“. "
            "Codes bestehen aus den Ziffern 2 bis 9 und den Buchstaben A bis Z außer I, L und O."},
        {" 1O2l-ÄQCY-7E1P\xff ",
            "Der Code „1O2l-ÄQCY-7E1P\uFFFD“ enthält Zeichen, die in keinem Code vorkommen: „1“, "
            "„O“, „l“, „Ä“ und „\uFFFD“. Codes bestehen aus den Ziffern 2 bis 9 und den "
            "Buchstaben A bis Z außer I, L und O."},
        {"32Y6-EQCY-7EA",
            "Der Code „32Y6-EQCY-7EA“ ist zu kurz: Er hat 11 Zeichen, ein Code hat 12 (ohne "
            "Bindestriche)."},
        {"32Y6-EQCY-7EAPP",
            "Der Code „32Y6-EQCY-7EAPP“ ist zu lang: Er hat 13 Zeichen, ein Code hat 12 (ohne "
            "Bindestriche)."},
        {"32Y6-EQCY-7EAQ",
            "Der Code „32Y6-EQCY-7EAQ“ stimmt nicht: Sein Prüfzeichen passt nicht zu den anderen "
            "Zeichen. Wahrscheinlich ist ein Zeichen falsch abgetippt, oder zwei sind vertauscht."},
        {"32Y6-EQYC-7EAP",
            "Der Code „32Y6-EQYC-7EAP“ stimmt nicht: Sein Prüfzeichen passt nicht zu den anderen "
            "Zeichen. Wahrscheinlich ist ein Zeichen falsch abgetippt, oder zwei sind vertauscht."},
        {andereVersion,
            ("Der Code „" + andereVersion
                + "“ gehört zu einer anderen Version von Kelvora (Codeversion 2). Diese Version "
                  "liest nur Codes der Codeversion 1, sonst kämen andere Aufgaben heraus.")},
        {"3222-2222-222M", "Der Code „3222-2222-222M“ wählt keine Aufgaben aus."},
        {"ABCDEFGHJKMNPQRSTUVWXYZ23456789ABCDEFGH",
            "Der Code „ABCDEFGHJKMNPQRSTUVWXYZ2345678…“ ist zu lang: Er hat 39 Zeichen, ein Code "
            "hat 12 (ohne Bindestriche)."},
    };
    for (const auto &f : faelle) {
        const TCodelesung l = liesCode(f.eingabe);
        EXPECT_FALSE(l.code) << f.eingabe;
        EXPECT_EQ(l.fehler, f.meldung) << f.eingabe;
    }
}

} // namespace
} // namespace kelvora
