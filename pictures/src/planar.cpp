/*
 * Simulates three bodies in the plane and draws each step as it is computed, for a colinear and a
 * braided orbit. Both pictures set start values with the centre of mass at rest on the origin,
 * then loop over stepping, drawing and asking the stop rule about one watched body. Screen y grows
 * with the model's y, without a flip.
 */
#include "pictures/planar.h"

#include <cmath>

#include "screen/screen.h"

namespace pictures {

bool ReturnStop::AfterStep(double x, double y) {
  ++steps_;
  const double dx = x - px_, dy = y - py_;
  // The bound is on the squared distance, so a return means within about 0.032. The first 100
  // steps are skipped because the body is still near its start.
  if (steps_ > 100 && dx * dx + dy * dy < double(0.001f) && !returned_) {
    returned_ = true;
    return_step_ = steps_;
  }
  // The return step itself counts as 1, so with extra = 16 a return at step 500 ends the picture
  // after step 516.
  if (returned_) ++after_;
  return after_ > extra_;
}

namespace {

// One semi-implicit Euler step of three bodies in the plane.
struct ThreeBodies {
  double x[3][2], v[3][2], x0[3][2], v0[3][2];
  double gm[3];  // G times the mass of each body
  double d[3][3];

  // Pulls come from the saved x0, which the drawing also uses for trail points. A host table must
  // already be 3 x 3, as the callers ensure before the loop.
  void Step(double dt, std::vector<std::vector<double>>* host_distances) {
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 2; ++k) x0[i][k] = x[i][k], v0[i][k] = v[i][k];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const double a = x0[j][0] - x0[i][0], b = x0[j][1] - x0[i][1];
        d[i][j] = std::sqrt(a * a + b * b);
      }
    if (host_distances)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) (*host_distances)[i][j] = d[i][j];
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 2; ++k) {
        double acc = 0;
        for (int j = 0; j < 3; ++j)
          if (j != i) acc = acc + gm[j] * (x0[j][k] - x0[i][k]) / (d[i][j] * d[i][j] * d[i][j]);
        v[i][k] = acc * dt + v0[i][k];
        x[i][k] = v[i][k] * dt + x0[i][k];
      }
  }
};

struct Colours {
  int local[3] = {9, 10, 12};
  std::vector<int>* host;
  explicit Colours(std::vector<int>* h) : host(h) {
    if (host) *host = {9, 10, 12};
  }
  // Reads go through the host's vector when there is one, so it must outlive the picture and keep
  // three entries.
  int operator[](int i) const { return host ? (*host)[i] : local[i]; }
};

}  // namespace

PictureRun DrawColinearEuler(int x0, int y0, double s, const PictureForm& form) {
  if (form.set_mode) scr::SetMode();
  const Colours c(form.colours);
  if (form.distances) form.distances->assign(3, std::vector<double>(3, 0.0));
  const double dt = double(0.002f);
  ThreeBodies b{};
  const int masses[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) b.gm[i] = 10 * masses[i];
  // Weighted by 1, 2 and 3 these positions sum to zero, and each body is pulled towards the origin
  // by about 1.86 times its distance. Velocities in the same proportion therefore keep the three
  // on one turning line; changing a mass or a position alone breaks this.
  const double start[3] = {-3.110562682, -1, 1.703520894};
  for (int i = 0; i < 3; ++i) {
    b.x[i][0] = start[i], b.x[i][1] = 0;
    b.v[i][0] = start[i], b.v[i][1] = start[i] / 2;
  }
  // The axis through the bodies, from -4.4 to 2.3 length units.
  double left, right;
  if (form.real_scale) {
    // With x0 = 320 and s = 50 the axis runs from 100 to 435; the float branch rounds differently
    // and can move an end by a pixel.
    left = x0 - s * double(4.4f), right = x0 + s * double(2.3f);
  } else {
    left = static_cast<float>(x0 - static_cast<float>(s) * 4.4f);
    right = static_cast<float>(x0 + static_cast<float>(s) * 2.3f);
  }
  ReturnStop stop(-1, 0, 16);
  for (;;) {
    b.Step(dt, form.distances);
    // Origin and axis are repainted before the bodies, so they cover older trail points on that
    // row but not the current ones.
    scr::SetPixel(x0, y0, scr::kYellow);
    scr::Circle(x0, y0, 1, scr::kYellow);
    scr::Circle(x0, y0, 2, scr::kYellow);
    scr::Line(left, y0, right, y0, scr::kLightGrey);
    for (int i = 0; i < 3; ++i) {
      const double ox = x0 + s * b.x0[i][0], oy = y0 + s * b.x0[i][1];
      scr::SetPixel(ox, oy, c[i]);
      if (form.body_circles) scr::Circle(ox, oy, 1, c[i]);
      const double nx = x0 + s * b.x[i][0], ny = y0 + s * b.x[i][1];
      scr::SetPixel(nx, ny, scr::kWhite);
      if (form.body_circles) scr::Circle(nx, ny, 1, scr::kWhite);
    }
    if (stop.AfterStep(b.x[1][0], b.x[1][1])) break;
  }
  return {stop.return_step(), stop.steps()};
}

PictureRun DrawBraid(int x0, int y0, double s, const PictureForm& form) {
  if (form.set_mode) scr::SetMode();
  const Colours c(form.colours);
  if (form.distances) form.distances->assign(3, std::vector<double>(3, 0.0));
  const double dt = double(0.002f);
  ThreeBodies b{};
  for (double& g : b.gm) g = 1;
  const double x1 = 1, x2 = double(0.065f);
  const double vy1 = double(1.037f), vy2 = vy1 * double(-1.1936f);
  // The third body balances the other two: position -1.065 and velocity about 0.201 make both sums
  // zero, so the braid stays centred.
  const double px[3] = {x1, x2, -x1 - x2}, vy[3] = {vy1, vy2, -vy1 - vy2};
  for (int i = 0; i < 3; ++i) {
    b.x[i][0] = px[i], b.x[i][1] = 0;
    b.v[i][0] = 0, b.v[i][1] = vy[i];
  }
  ReturnStop stop(1, 0, 30);
  for (;;) {
    b.Step(dt, form.distances);
    scr::SetPixel(x0, y0, scr::kWhite);
    // Only new positions are drawn, in the body colour and without a white head, so the start
    // points get no mark at first.
    for (int i = 0; i < 3; ++i) {
      const double nx = x0 + s * b.x[i][0], ny = y0 + s * b.x[i][1];
      scr::SetPixel(nx, ny, c[i]);
      if (form.body_circles) scr::Circle(nx, ny, 1, c[i]);
    }
    if (stop.AfterStep(b.x[0][0], b.x[0][1])) break;
  }
  return {stop.return_step(), stop.steps()};
}

}  // namespace pictures
