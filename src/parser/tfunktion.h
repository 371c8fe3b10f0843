#pragma once

#include <string>

namespace kelvora {

// Recogniser for what the student types: a parabola equation in vertex, normal or factored
// form, one or two numbers, or one or two points, in school notation (decimal comma, "/",
// "²", (x|y), ";"). Recursive descent with one character of look-ahead over the characters
// decoded from UTF-8. A malformed answer is a result: fehlerpos holds the 1-based character
// position of the first error, and the scan runs on to the end without further errors.
class TFunktion
{
public:
    // The end mark that ch takes once the text is used up.
    static constexpr char32_t Endezeichen = 13;
    // Stands for every character the grammar never accepts that could otherwise be mistaken
    // for the end mark: a carriage return inside the text and each malformed UTF-8 sequence.
    static constexpr char32_t Fremdzeichen = 0xFFFD;

    explicit TFunktion(std::string text);

    // Entries: each parses the whole text from its first character. Out-values are only
    // meaningful when fehlerpos is 0 afterwards; values beyond anzahl are left untouched.
    void sform(double &a, double &d, double &e); // y = a(x+d)²+e
    void nform(double &a, double &b, double &c); // y = ax²+bx+c
    void fform(double &a, double &k1, double &k2); // y = a(x+k1)(x+k2), k1 <= k2
    void loesungen(int &anzahl, double &x1, double &x2);
    void Punkte(int &anzahl, double &x1, double &y1, double &x2, double &y2);

    // Building blocks; each works on the current character ch.
    void weiter();
    void Fehler();
    void weitermit(char32_t zeichen);
    void gz(int &v, int &s);
    double zahl();
    double konstante();
    double vorfaktor();
    double linfaktor();

    // Number of characters of text (a malformed UTF-8 sequence counts as one).
    int laenge() const { return zeichenzahl; }

    const std::string text;
    int pos = 0;
    char32_t ch = 0;
    int fehlerpos = 0;

private:
    void beginne();

    int zeichenzahl = 0;
    std::size_t byte = 0; // offset in text of the character after ch
    bool vorfaktorMitZahl = false; // whether the last vorfaktor read a number
};

} // namespace kelvora
