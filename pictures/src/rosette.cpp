/*
 * Follows a massless asteroid in the field of two heavy bodies that circle each other, and plots
 * all three. ComputeNew fills the new arrays from the current ones, Accept makes them current, and
 * DrawRosette plots between the two calls.
 */
#include "pictures/rosette.h"

#include <cmath>

#include "screen/screen.h"

namespace pictures {

RosetteModel::RosetteModel(double asteroid_x, double asteroid_vy) {
  // Circular orbits of the pair about their centre of mass at the origin.
  x[1][0] = 100;
  // The pair is farther apart than body 1's own radius of 100, by the factor (M1 + M2) / M1. The
  // weaker pull lowers the circular speed by M1 / (M1 + M2).
  v[1][1] = std::sqrt(kG * kM1 / x[1][0]) / (kM1 + kM2) * kM1;
  x[0][0] = -(kM2 * x[1][0]) / kM1;
  v[0][1] = -(kM2 * v[1][1]) / kM1;
  x[2][0] = asteroid_x;
  v[2][1] = asteroid_vy;
}

void RosetteModel::ComputeNew() {
  const auto cubed = [this](int i, int j) {
    const double dx = x[i][0] - x[j][0], dy = x[i][1] - x[j][1];
    const double q = dx * dx + dy * dy;
    return q * std::sqrt(q);
  };
  const double d12 = cubed(0, 1), d23 = cubed(1, 2), d31 = cubed(2, 0);
  for (int k = 0; k < 2; ++k) {
    double a[3];
    a[0] = -kG * kM2 * (x[0][k] - x[1][k]) / d12;
    a[1] = -kG * kM1 * (x[1][k] - x[0][k]) / d12;
    // The asteroid pulls on nothing.
    a[2] = -kG * kM1 * (x[2][k] - x[0][k]) / d31 - kG * kM2 * (x[2][k] - x[1][k]) / d23;
    for (int i = 0; i < 3; ++i) {
      vn[i][k] = v[i][k] + a[i] * kDt;
      xn[i][k] = x[i][k] + vn[i][k] * kDt;
    }
  }
}

// Belongs after each ComputeNew; without it the next call would compute the same step again.
void RosetteModel::Accept() {
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) x[i][k] = xn[i][k], v[i][k] = vn[i][k];
}

int DrawRosette(int x0, int y0, const RosetteForm& form) {
  RosetteModel m(form.asteroid_x, form.asteroid_vy);
  for (int step = 0; step < kRosetteSteps; ++step) {
    m.ComputeNew();
    // The step-start positions, so the first step draws the start.
    for (int i = 0; i < 3; ++i)
      scr::SetPixel(x0 + m.x[i][0] / form.divisor, y0 + m.x[i][1] / form.divisor, kRosetteColours[i]);
    m.Accept();
  }
  return kRosetteSteps;
}

}  // namespace pictures
