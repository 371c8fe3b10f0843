#pragma once

#include "exercises/base/taufgabe.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

namespace kelvora {

class TNParabel;

// Pieces of the sentence that describes the parabola.
// k = 0: any parabola; k = 1 / -1: a normal parabola opening upwards / downwards.
std::string artText(int k);
// "schneidet die y-Achse bei <c> und ".
std::string yAchsenText(double c);
// "verläuft durch ..." with one point P, two points A and B, or three points A, B and C.
std::string punkteText(std::span<const std::pair<double, double>> punkte);

// Find the normal form of a parabola described in one sentence: its kind, possibly its
// y-axis intercept, and one to three of its points.
class Tdurch3Punkte : public Taufgabe
{
public:
    Tdurch3Punkte(TAufgabenfenster &f, int variante);
    ~Tdurch3Punkte() override;

    void bewerten() override;

    std::unique_ptr<TNParabel> p; // the parabola the sentence describes
};

} // namespace kelvora
