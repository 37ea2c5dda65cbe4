/*
 * Sets up and advances three mutually attracting unit masses in caller-owned arrays, each step
 * reading one state and writing another, and maps positions to screen points.
 */
#include "tresvan/braid.h"

#include <cmath>

namespace tresvan {

void SetBraidInitialConditions(double& exponent, double& scale, BodyVectors& x0, BodyVectors& v0) {
  exponent = -1;
  scale = 200;
  for (auto& p : x0) p = {0.0, 0.0, 0.0};
  for (auto& p : v0) p = {0.0, 0.0, 0.0};
  x0[0][0] = 1;
  x0[1][0] = double(0.065f);
  x0[2][0] = -x0[0][0] - x0[1][0];
  v0[0][1] = double(1.037f);
  v0[1][1] = v0[0][1] * double(-1.1936f);
  v0[2][1] = -v0[0][1] - v0[1][1];
}

void PowerLawEulerStep(double exponent, const BodyVectors& x, const BodyVectors& v, const DistanceTable& d,
                       BodyVectors& xn, BodyVectors& vn) {
  const double magnitude = std::abs(exponent);
  for (int i = 0; i < kBodies; ++i)
    for (int k = 0; k < 3; ++k) {
      double a = 0;
      for (int j = 0; j < kBodies; ++j)
        if (j != i) {
          // The difference multiplied in below carries one factor of the distance, hence exponent
          // - 2: with exponent -1 and bodies 2 apart on an axis, 2 * 2^-3 gives 1/4, the inverse
          // square.
          const double p = std::pow(d[i][j], exponent - 2);
          a = magnitude * (x[j][k] - x[i][k]) * p + a;
        }
      // Results go to separate arrays, so bodies handled later in the loop still see the positions
      // at the start of the step.
      vn[i][k] = a * kTimeStep + v[i][k];
      xn[i][k] = vn[i][k] * kTimeStep + x[i][k];
    }
}

ScreenPoint ToScreen(double scale, const std::array<double, 3>& p) {
  const float s = static_cast<float>(scale);
  return {320.0f + s * static_cast<float>(p[0]), 240.0f + s * static_cast<float>(p[1])};
}

}  // namespace tresvan
