// The stationary-points and equilateral pictures: small planar simulations drawn
// live in pixel units about a given centre, y pointing up on the screen, for a
// fixed number of steps and without delay.
#pragma once

namespace pictures {

// ---------------------------------------------------------------------------
// Stationary points: a pair of masses 100 and 10 on circular orbits about their
// centre of mass and five massless bodies at the stationary points of the
// rotating pair (bodies 3 to 5 on the pair's line, 6 and 7 at the apexes of the
// equilateral triangles), 650 steps of 0.4.

inline constexpr int kStationaryPointsSteps = 650;

struct StationaryPointsRun {
  int steps = 0;
  double start[7][2] = {};  // bodies 1..7 (slot i is body i + 1), pixels, y up
  double end[7][2] = {};    // the positions after the last step
};

// Sets the graphics mode (no change when it is set), then draws with the centre of
// mass at (x0, y0), the lighter massive body starting d pixels to its right.
StationaryPointsRun DrawStationaryPoints(int x0, int y0, int d);

// ---------------------------------------------------------------------------
// Equilateral configuration: masses 100, 70 and 40 at the corners of an
// equilateral triangle in a rigid rotation about their centre of mass, slower
// than the circular one, 1000 steps of 0.4, then the final triangle.

inline constexpr int kEquilateralSteps = 1000;
inline constexpr int kEquilateralSlots = 4;  // bodies 1..4; the picture uses 1..3

// The tables the picture computes in: its own in the panel's and the approaches'
// forms, the host program's in the equilateral program's title picture. Slot i is
// body i + 1; coordinate 2 (z) stays 0.
struct EquilateralTables {
  int n = 0;                              // body count
  int mass[kEquilateralSlots] = {};       // masses
  double x[kEquilateralSlots][3] = {};    // positions at the start of the step
  double xn[kEquilateralSlots][3] = {};   // positions at its end
  double v[kEquilateralSlots][3] = {};    // velocities, updated in place
  double g = 0;                           // gravitational constant
  double step_dt = 0;                     // the time step of EquilateralEulerStep
  double pi = 0;
  int marker_colour[kEquilateralSlots] = {};  // start markers and trails
};

// One semi-implicit Euler step of bodies 1..n over three coordinates, every pull
// mass x difference x G / (S sqrt S) with S the squared distance of the
// step-start positions; writes xn and updates v in place.
void EquilateralEulerStep(EquilateralTables& t);

struct EquilateralRun {
  int steps = 0;
  double centre[2] = {};  // the centre of mass, pixels from (x0, y0), y up
  double end[3][2] = {};  // the final positions the triangle is drawn between
};

// The synoptic panel's form: the triangle's centre at (x0, y0), each corner
// `radius` pixels from it; point and circle of radius 1 for trails and heads.
EquilateralRun DrawEquilateralLagrange(int x0, int y0, int radius);
// The approaches review's form: radius 94, trails and heads single pixels (the
// start markers and the centre's circles stay).
EquilateralRun DrawEquilateralLagrange(int x0, int y0);
// The equilateral program's title picture: radius 100 and two axes in colour 8,
// computed in the host's tables, which it leaves as the run ends (marker colours
// 14, 10, 12, masses 100, 70, 40, n = 3, G = 1, step 0.4, pi = 4 atan 1, and
// the final state).
EquilateralRun DrawEquilateralPicture(int x0, int y0, EquilateralTables& host);

}  // namespace pictures
