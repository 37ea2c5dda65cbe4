// The computation of Tresvan: three equal masses on a braid, moved by a
// semi-implicit Euler step whose attraction is a power law of the distance. The
// exponent -1 of the potential gives Newton's inverse-square law with G = 1.
// Nothing here draws; it runs without a screen.
#pragma once

#include <array>

#include "demos/body_arrays.h"

namespace tresvan {

using demos::BodyVectors;
using demos::DistanceTable;

constexpr int kBodies = 3;
constexpr double kTimeStep = double(0.002f);
// Steps drawn after the start picture: about one period of the braid.
constexpr int kDrawnSteps = 3111;

// Exponent of the potential, pixels per length unit and the start of the braid:
// the bodies on the x axis moving parallel to the y axis, the centre of mass at
// rest at the origin. Every other component of x0 and v0 is 0.
void SetBraidInitialConditions(double& exponent, double& scale, BodyVectors& x0, BodyVectors& v0);

// One step from x and v, with d the distances of x: every pair attracts with the
// magnitude |a| d^(a-1) along the line joining it, a the exponent; unit masses.
void PowerLawEulerStep(double exponent, const BodyVectors& x, const BodyVectors& v, const DistanceTable& d,
                       BodyVectors& xn, BodyVectors& vn);

// The screen point of a body, (320 + scale x, 240 + scale y) in single precision.
struct ScreenPoint {
  float x, y;
};
ScreenPoint ToScreen(double scale, const std::array<double, 3>& p);

}  // namespace tresvan
