/*
 * Integrates two gravitating figures in fixed time steps and paints their trails: a flat ring of
 * equal bodies and a square pyramid whose apex has no mass. In both loops, forces come from the
 * positions at the start of the step, the new velocity moves the body, old and new places are
 * drawn, and then the new state replaces the old. The ring computes body 1 alone and rotates the
 * others from it, while the pyramid integrates each body in three dimensions and flattens points
 * through its projection.
 */
#include "pictures/polygon.h"

#include <cmath>

#include "kit/geometry.h"
#include "screen/screen.h"

namespace pictures {

PolygonRun DrawPolygonal(int x0, int y0, int radius, const PolygonForm& form) {
  constexpr int n = kPolygonBodies;
  const double pi = kit::kPi;
  const double a = 2.0 / n * pi;  // the angle between neighbours
  const double f = double(0.4f);  // the fraction of the circular speed
  const double dt = 2;
  const double scale = double(0.58f);
  // Bodies 1..n at rows 1..n, coordinates at columns 1 and 2.
  double x[31][3] = {}, xn[31][3] = {}, v[3] = {}, vn[3] = {}, d3[31] = {};

  // Refills the cubed distances from body 1, which both the starting speed and the force sum
  // divide by, so it has to run again after x changes. Slot 1 stays 0 and is not read.
  const auto cubes = [&] {
    for (int j = 2; j <= n; ++j) {
      const double p = x[j][1] - x[1][1], q = x[j][2] - x[1][2];
      const double s = p * p + q * q;
      d3[j] = std::sqrt(s) * s;
    }
  };
  const auto screen = [&](const double (&p)[3]) { return kit::Point{x0 + scale * p[1], y0 + scale * p[2]}; };

  for (int i = 1; i <= n; ++i) {
    x[i][1] = radius * std::cos((i - 1) * a);
    x[i][2] = radius * std::sin((i - 1) * a);
  }
  cubes();
  double sum = 0;
  for (int j = 2; j <= n; ++j) sum = sum + (x[1][1] - x[j][1]) / d3[j];
  // The sum is the inward pull on body 1 at (radius, 0), so the root is the speed that would hold
  // a circle. Starting at 0.4 of it makes the ring shrink first.
  v[2] = f * std::sqrt(radius * sum);

  const int circles = form.body_circles ? 1 : 0;
  PolygonRun run;
  kit::Point bodies[n];
  for (int step = 1; step <= kPolygonSteps; ++step) {
    // The pilot, body 1, by a semi-implicit Euler step.
    cubes();
    for (int k = 1; k <= 2; ++k) {
      double acc = 0;
      for (int j = 2; j <= n; ++j) acc = acc + (x[j][k] - x[1][k]) / d3[j];
      vn[k] = acc * dt + v[k];
      xn[1][k] = vn[k] * dt + x[1][k];
    }
    // The others by rotation of the pilot's radius and polar angle.
    const double r = std::sqrt(xn[1][1] * xn[1][1] + xn[1][2] * xn[1][2]);
    double angle;
    kit::PolarAngle(xn[1][2], xn[1][1], angle);
    // Deriving the others from one radius and angle keeps the polygon regular, as no body gathers
    // rounding errors of its own.
    for (int i = 2; i <= n; ++i) {
      xn[i][1] = r * std::cos((i - 1) * a + angle);
      xn[i][2] = r * std::sin((i - 1) * a + angle);
    }
    // White head first, so the trail is on top where the two touch.
    for (int i = 1; i <= n; ++i) {
      const kit::Point head = screen(xn[i]), trail = screen(x[i]);
      kit::DrawBodyMark(head.x, head.y, kit::kHeadColour, circles);
      // Body 1 gets colour 14, body 2 gets 13; the remainder keeps the result within 2 to 15, so
      // never black.
      kit::DrawBodyMark(trail.x, trail.y, 15 - i % 14, circles);
    }
    if (form.after_step) {
      // The callback sees unscaled positions relative to the centre, in a buffer that the next
      // step overwrites.
      for (int i = 1; i <= n; ++i) bodies[i - 1] = {xn[i][1], xn[i][2]};
      form.after_step(step, bodies);
    }
    for (int i = 1; i <= n; ++i) x[i][1] = xn[i][1], x[i][2] = xn[i][2];
    v[1] = vn[1], v[2] = vn[2];
    run.steps = step;
  }

  for (int i = 1; i <= n; ++i) {
    // Wraps the last body to the first: with five bodies, 5 % 5 + 1 = 1 closes the outline.
    const int j = i % n + 1;
    const kit::Point p = screen(x[i]), q = screen(x[j]);
    scr::Line(p.x, p.y, q.x, q.y, scr::kLightGrey);
    run.end[i - 1] = {x[i][1], x[i][2]};
  }
  return run;
}

kit::Point PyramidProjection(int x0, int y0, const double (&p)[3]) {
  return {x0 + (p[1] - double(0.8f) * p[0]) / double(2.1f), y0 + (-p[2] + double(0.6f) * p[0]) / double(2.1f)};
}

PyramidRun DrawPyramid(int x0, int y0) {
  constexpr int n = kPyramidBodies;
  const double g = 1, dt = 2;
  const int radius = 110;
  const float m[8] = {0, 100, 100, 100, 100};  // slot 0, the massless body, attracts nothing
  const int colours[n] = {6, 9, 10, 14, 13};
  double x[8][3] = {}, xn[8][3] = {}, v[8][3] = {}, vn[8][3] = {};

  // The square turns counter-clockwise about z at its circular speed.
  x[1][0] = radius;
  x[2][1] = radius;
  x[3][0] = -radius;
  x[4][1] = -radius;
  x[0][2] = double(1.36f) * radius;
  // The opposite corner contributes 1/4 and the two neighbours together 1/sqrt(2) of m g / r^2,
  // which gives the factor (2 sqrt(2) + 1) / 4. Here the speed is about 0.933.
  const double speed = std::sqrt(m[1] * g / radius) * std::sqrt((2 * std::sqrt(2.0) + 1) / 4);
  v[1][1] = speed;
  v[2][0] = -speed;
  v[3][1] = -speed;
  v[4][0] = speed;

  scr::Line(x0 - 74, y0, x0, y0, scr::kDarkGrey);
  scr::Line(x0 + 60, y0 - 60, x0, y0, scr::kDarkGrey);
  scr::Line(x0, y0, x0 + 76, y0, scr::kLightGrey);
  scr::Line(x0, y0, x0 - 60, y0 + 60, scr::kLightGrey);
  for (int i = 0; i < n; ++i) {
    const kit::Point p = PyramidProjection(x0, y0, x[i]);
    kit::DrawBodyMark(p.x, p.y, colours[i], 3);
  }

  // A point towards the viewer and on or above the square's plane gets a circle.
  const auto near = [](const double (&p)[3]) { return p[0] >= double(-0.001f) && p[2] >= double(-0.001f); };
  PyramidRun run;
  for (int step = 1; step <= kPyramidSteps; ++step) {
    double dist[8][8] = {}, d3[8][8] = {};
    kit::ComputeDistances(n, x, dist);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) d3[i][j] = dist[i][j] * dist[i][j] * dist[i][j];
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < 3; ++k) {
        // Skipping j == i avoids 0 / 0, which would turn the whole state into NaN.
        double a = 0;
        for (int j = 0; j < n; ++j)
          if (j != i) a = a + m[j] * (x[j][k] - x[i][k]) / d3[i][j] * g;
        vn[i][k] = a * dt + v[i][k];
        xn[i][k] = vn[i][k] * dt + x[i][k];
      }
    for (int i = 0; i < n; ++i) {
      const kit::Point p = PyramidProjection(x0, y0, x[i]), q = PyramidProjection(x0, y0, xn[i]);
      kit::DrawBodyMark(p.x, p.y, colours[i], near(x[i]) ? 1 : 0);
      kit::DrawBodyMark(q.x, q.y, kit::kHeadColour, near(xn[i]) ? 1 : 0);
    }
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < 3; ++k) x[i][k] = xn[i][k], v[i][k] = vn[i][k];
    run.steps = step;
  }

  kit::Point p[n];
  for (int i = 0; i < n; ++i) p[i] = PyramidProjection(x0, y0, x[i]);
  for (int i = 1; i < n; ++i) scr::Line(p[0].x, p[0].y, p[i].x, p[i].y, scr::kWhite);
  for (int i = 1; i < n; ++i) {
    // Cycles through the corners 1 to 4 without touching the apex in slot 0: 4 % 4 + 1 = 1.
    const int j = i % (n - 1) + 1;
    scr::Line(p[i].x, p[i].y, p[j].x, p[j].y, scr::kLightGrey);
  }
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) run.end[i][k] = x[i][k];
  return run;
}

}  // namespace pictures
