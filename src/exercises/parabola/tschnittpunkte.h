#pragma once

#include "exercises/base/taufgabe.h"

#include <memory>

namespace kelvora {

class TParabel;
class TGanzzahl;
class Tksys;

// Common points of a parabola and a straight line, or of two parabolas: the student types
// them or ticks "gibt es nicht"; the solution draws both graphs.
class TSchnittpunkte : public Taufgabe
{
public:
    enum class Art { Gerade, Parabel };

    static std::unique_ptr<Taufgabe> CreateGerade(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateParabel(TAufgabenfenster &f, int variante);

    TSchnittpunkte(TAufgabenfenster &f, int variante, Art art);
    ~TSchnittpunkte() override;

    void bewerten() override;
    void loesen() override;
    // Points missing or extra, the box where there are some, points where there are none;
    // otherwise what punkteHinweis finds.
    TFehlerhinweis fehlerhinweis() const override;

    std::unique_ptr<TParabel> p; // the given parabola
    std::unique_ptr<TParabel> pm; // p minus the line or minus q; its zeros are the common x
    std::unique_ptr<TParabel> q; // the second parabola; none beside a line
    std::shared_ptr<TGanzzahl> m; // slope of the line; none beside a second parabola
    std::shared_ptr<TGanzzahl> b; // y-axis intercept of the line
    int anzahl = 0;
    double x1 = 0, y1 = 0; // the common point with the smaller x
    double x2 = 0, y2 = 0;
    std::unique_ptr<Tksys> ks; // the solution's drawing, from the first "lösen" on

private:
    void gerade(int variante);
    void parabel(int variante);
    void punkteBestimmen();
};

} // namespace kelvora
