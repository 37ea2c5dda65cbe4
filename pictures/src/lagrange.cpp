/*
 * Integrates and draws two kinds of gravity picture with a step that updates the velocity first
 * and then moves the body with it. One follows a massive pair and five massless bodies at its
 * stationary points; the other lets three masses move from the corners of an equilateral triangle.
 * New positions are worked out from the step-start tables and copied back only after drawing, so
 * no body feels a neighbour that has already moved. The triangle entry points share one routine
 * and differ in radius, circles, axes and whose tables they fill.
 */
#include "pictures/lagrange.h"

#include <cmath>

#include "kit/marks.h"
#include "screen/screen.h"

namespace pictures {

StationaryPointsRun DrawStationaryPoints(int x0, int y0, int d) {
  scr::SetMode();
  const double dt = double(0.4f);
  const double pi = 4 * std::atan(1.0);
  constexpr int n = 7;
  const int m[8] = {100, 10};  // the massless bodies attract nothing
  double x[8][2] = {}, xn[8][2] = {}, v[8][2] = {};

  // The pair about its centre of mass at the origin, on circular orbits.
  x[1][0] = d;
  // Puts the centre of mass at the origin: d = 110 gives positions -11 and 110, so s is 121. d
  // must not be 0, because s divides below.
  x[0][0] = -x[1][0] * m[1] / m[0];
  const double x1 = x[0][0], x2 = x[1][0], s = x2 - x1;
  // A circular orbit needs speed squared = pull x radius: for d = 110, sqrt(10 x 11 / 121^2),
  // about 0.087. The lighter body then gets ten times that speed the other way, so the total
  // momentum is zero and the pair does not drift.
  v[0][1] = -std::sqrt(-m[1] * x1 / (s * s));
  v[1][1] = -v[0][1] * m[0] / m[1];
  const double vy2 = v[1][1];
  // The colinear points L3, L2, L1, in rigid rotation with the pair.
  x[2][0] = x1 - 0.946926 * s;
  x[3][0] = x2 + 0.346992 * s;
  x[4][0] = x2 - 0.2824874128 * s;
  for (int i = 2; i < 5; ++i) v[i][1] = vy2 * x[i][0] / x2;
  // The equilateral points, their velocities turned by pi / 3 + M2 / (M1 + M2).
  x[5][0] = x1 + s * std::cos(pi / 3);
  x[5][1] = s * std::sin(pi / 3);
  const double r = std::sqrt(x[5][0] * x[5][0] + x[5][1] * x[5][1]);
  const double th = pi / 3 + double(m[1]) / (m[0] + m[1]);
  // The speed is that of the rigid rotation, vy2 / x2 x r, directed a quarter turn ahead of the
  // angle th = pi / 3 + 10 / 110, about 1.138.
  v[5][0] = -vy2 * std::sin(th) / x2 * r;
  v[5][1] = std::cos(th) * vy2 / x2 * r;
  x[6][0] = x[5][0];
  x[6][1] = -x[5][1];
  v[6][1] = std::cos(th) * vy2 / x2 * r;
  // The tangent turns the cosine component into the sine one, so body 6 mirrors body 5: same y
  // velocity, opposite x velocity.
  v[6][0] = std::tan(th) * v[6][1];

  StationaryPointsRun run;
  for (int i = 0; i < n; ++i) run.start[i][0] = x[i][0], run.start[i][1] = x[i][1];

  const auto colour = [](int i) { return i == 0 ? 14 : i == 1 ? 10 : i + 1; };
  const float reach = 1.4f * d;
  scr::Line(float(x0 - reach), y0, float(x0 + reach), y0, scr::kLightGrey);
  scr::Line(x0, float(y0 - reach), x0, float(y0 + reach), scr::kLightGrey);
  for (int i = 0; i < n; ++i) kit::DrawBodyMark(x0 + x[i][0], y0 - x[i][1], colour(i), i < 2 ? 3 : 2);

  for (int step = 1; step <= kStationaryPointsSteps; ++step) {
    double d3[8][8] = {};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const double a = x[j][0] - x[i][0], b = x[j][1] - x[i][1];
        const double q = a * a + b * b;
        d3[i][j] = q * std::sqrt(q);
      }
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < 2; ++k) {
        double acc = 0;
        for (int j = 0; j < n; ++j)
          if (j != i) acc = acc + m[j] * (x[j][k] - x[i][k]) / d3[i][j];
        // Updating v in place is harmless because the pull reads positions only; xn has to stay
        // separate until the last body is done.
        v[i][k] = v[i][k] + acc * dt;
        xn[i][k] = x[i][k] + v[i][k] * dt;
      }
    // No head: the step-start dots form the trails, thick for the pair.
    for (int i = 0; i < n; ++i) kit::DrawBodyMark(x0 + x[i][0], y0 - x[i][1], colour(i), i < 2 ? 1 : 0);
    // Copied after the dots are set, so the positions of the last step reach run.end without a dot
    // of their own.
    for (int i = 0; i < n; ++i) x[i][0] = xn[i][0], x[i][1] = xn[i][1];
    run.steps = step;
  }
  for (int i = 0; i < n; ++i) run.end[i][0] = x[i][0], run.end[i][1] = x[i][1];
  return run;
}

// Writes xn but leaves x alone, so the caller must copy xn to x before the next call; otherwise
// the velocities would advance twice from the same positions. Two bodies at one point would make s
// zero and the division fail.
void EquilateralEulerStep(EquilateralTables& t) {
  for (int i = 0; i < t.n; ++i)
    for (int k = 0; k < 3; ++k) {
      double a = 0;
      for (int j = 0; j < t.n; ++j) {
        if (j == i) continue;
        double s = 0;
        for (int l = 0; l < 3; ++l) {
          const double e = t.x[j][l] - t.x[i][l];
          s = s + e * e;
        }
        a = a + t.mass[j] * (t.x[j][k] - t.x[i][k]) * t.g / (s * std::sqrt(s));
      }
      t.v[i][k] = t.v[i][k] + a * t.step_dt;
      t.xn[i][k] = t.x[i][k] + t.v[i][k] * t.step_dt;
    }
}

namespace {

struct EquilateralForm {
  int radius;
  bool body_circles;  // a circle of radius 1 about trail and head points
  bool axes;          // the equilateral program's two axes in colour 8
};

EquilateralRun RunEquilateral(int x0, int y0, const EquilateralForm& form, EquilateralTables& t) {
  const int colours[3] = {14, 10, 12};
  for (int i = 0; i < 3; ++i) t.marker_colour[i] = colours[i];
  t.g = 1;
  t.step_dt = double(0.4f);
  t.pi = 4 * std::atan(1.0);
  // This rate does not depend on the radius. At radius 100 a circular rotation would need sqrt(210
  // / 173.2^3), about 0.0064, so the bodies start too slowly for circles and first fall inwards.
  const double omega = double(0.004f);
  const int masses[3] = {100, 70, 40};
  for (int i = 0; i < 3; ++i) t.mass[i] = masses[i];
  t.n = 3;

  const int r = form.radius;
  const double start[3][2] = {{0, double(r)},
                              {r * std::cos(t.pi / 6), -r * std::sin(t.pi / 6)},
                              {-r * std::cos(t.pi / 6), -r * std::sin(t.pi / 6)}};
  int total = 0;
  for (int i = 0; i < t.n; ++i) total += t.mass[i];
  double sx = 0, sy = 0;
  for (int i = 0; i < t.n; ++i) {
    t.x[i][0] = start[i][0], t.x[i][1] = start[i][1], t.x[i][2] = 0;
    sx = sx + t.mass[i] * t.x[i][0];
    sy = sy + t.mass[i] * t.x[i][1];
  }
  // The centre of mass is not the triangle's centre: radius 100 puts it near (12.4, 21.4).
  // Velocities taken about it sum to zero momentum, so it stays put and can be reported unchanged
  // at the end.
  const double xc = sx / total, yc = sy / total;
  // A rigid rotation about the centre of mass, clockwise as drawn.
  for (int i = 0; i < t.n; ++i) {
    t.v[i][0] = omega * (t.x[i][1] - yc);
    t.v[i][1] = -omega * (t.x[i][0] - xc);
    t.v[i][2] = 0;
  }

  if (form.axes) {
    scr::Line(x0 - 98, y0, x0 + 102, y0, scr::kDarkGrey);
    scr::Line(x0, y0 - 102, x0, y0 + 98, scr::kDarkGrey);
  }
  for (int i = 0; i < t.n; ++i)
    for (int c = 0; c <= 3; ++c) scr::Circle(x0 + t.x[i][0], y0 - t.x[i][1], c, t.marker_colour[i]);
  kit::DrawBodyMark(x0 + xc, y0 - yc, scr::kWhite, 2);

  const int circles = form.body_circles ? 1 : 0;
  EquilateralRun run;
  for (int step = 1; step <= kEquilateralSteps; ++step) {
    EquilateralEulerStep(t);
    // The next step's trail mark lands on this step's head and recolours it; only the heads of the
    // last step remain.
    for (int i = 0; i < t.n; ++i) {
      kit::DrawBodyMark(x0 + t.x[i][0], y0 - t.x[i][1], t.marker_colour[i], circles);
      kit::DrawBodyMark(x0 + t.xn[i][0], y0 - t.xn[i][1], kit::kHeadColour, circles);
    }
    for (int i = 0; i < t.n; ++i)
      for (int k = 0; k < 3; ++k) t.x[i][k] = t.xn[i][k];
    run.steps = step;
  }

  for (int i = 0; i < t.n; ++i) {
    const int j = (i + 1) % t.n;
    scr::Line(x0 + t.x[i][0], y0 - t.x[i][1], x0 + t.x[j][0], y0 - t.x[j][1], scr::kLightGrey);
    run.end[i][0] = t.x[i][0], run.end[i][1] = t.x[i][1];
  }
  run.centre[0] = xc, run.centre[1] = yc;
  return run;
}

}  // namespace

EquilateralRun DrawEquilateralLagrange(int x0, int y0, int radius) {
  EquilateralTables local;
  return RunEquilateral(x0, y0, {radius, true, false}, local);
}

EquilateralRun DrawEquilateralLagrange(int x0, int y0) {
  EquilateralTables local;
  return RunEquilateral(x0, y0, {94, false, false}, local);
}

// The run overwrites the host's masses, constants, colours and start state, and leaves the final
// positions and velocities there.
EquilateralRun DrawEquilateralPicture(int x0, int y0, EquilateralTables& host) {
  return RunEquilateral(x0, y0, {100, true, true}, host);
}

}  // namespace pictures
