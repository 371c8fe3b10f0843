#pragma once

#include "exercises/base/taufgabe.h"
#include "ui/tedit.h"
#include "ui/tmemo.h"

#include <string>
#include <vector>

namespace kelvora::test {

// A stand-in exercise: "42" is right, "x" malformed, anything else wrong. It shows the given
// question and solution and has as many worked-solution lines as asked for.
class TProbeaufgabe : public Taufgabe
{
public:
    TProbeaufgabe(TAufgabenfenster &f, const std::vector<std::string> &frage, std::string loesung_,
        int zeilen = 0)
        : Taufgabe(f)
    {
        for (const std::string &z : frage)
            mo_frage.append(z);
        loesung = std::move(loesung_);
        for (int i = 0; i < zeilen; ++i)
            al("Zeile");
    }
    void bewerten() override
    {
        if (leertest())
            return;
        if (ed_eingabe.text() == "x")
            eingabefehler(meldungForm);
        else
            korrekt = ed_eingabe.text() == "42";
    }
};

} // namespace kelvora::test
