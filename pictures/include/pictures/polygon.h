// The polygon and pyramid pictures: a pulsating regular pentagon of equal masses,
// computed on one pilot body and placed by symmetry, and a square of four masses
// with a massless body on its axis in an oblique view. Each runs a fixed number of
// steps without delay, then draws its final figure.
#pragma once

#include <functional>
#include <span>

#include "kit/marks.h"

namespace pictures {

// ---------------------------------------------------------------------------
// Polygon: five unit masses on a regular pentagon launched at 0.4 times the
// circular speed, 1750 steps of 2, drawn at 0.58 pixel per length unit.

inline constexpr int kPolygonBodies = 5;
inline constexpr int kPolygonSteps = 1750;

// How a program's copy of the picture differs from the panel's.
struct PolygonForm {
  bool body_circles = true;  // a circle of radius 1 about trail and head points
  // Called after every drawn step with its number (from 1) and the bodies' new
  // positions, in length units about the centre; may be empty.
  std::function<void(int step, std::span<const kit::Point> bodies)> after_step = nullptr;

  // The synoptic panel's cell.
  static PolygonForm Panel() { return {}; }
  // The approaches review: the white head and the coloured trail as single pixels.
  static PolygonForm Approaches() { return {.body_circles = false}; }
};

struct PolygonRun {
  int steps = 0;
  kit::Point end[kPolygonBodies] = {};  // the final pentagon, length units
};

// Draws the pentagon of radius `radius` (length units) centred on (x0, y0), on top
// of the screen, then its final outline in colour 7.
PolygonRun DrawPolygonal(int x0, int y0, int radius, const PolygonForm& form = PolygonForm::Panel());

// ---------------------------------------------------------------------------
// Pyramid: four masses of 100 on a square of radius 110 in circular motion and a
// massless body starting at rest 1.36 radii above the square's centre, 540 steps
// of 2, then the pyramid's edges.

inline constexpr int kPyramidBodies = 5;  // slot 0 is the massless body
inline constexpr int kPyramidSteps = 540;

struct PyramidRun {
  int steps = 0;
  double end[kPyramidBodies][3] = {};  // the final positions, length units
};

// The oblique view of (x, y, z): y to the right, z up, x towards the viewer, down
// and to the left, all divided by 2.1; (0, 0, 0) at (x0, y0).
kit::Point PyramidProjection(int x0, int y0, const double (&p)[3]);

// Draws the picture with the square's centre at (x0, y0), on top of the screen.
PyramidRun DrawPyramid(int x0, int y0);

}  // namespace pictures
