// Polar angle of a plane vector and the distance table of N bodies.
#pragma once

namespace kit {

// The package's pi, its half and its double, used as they stand.
constexpr double kPi = 3.14159265359;
constexpr double kHalfPi = 1.570796326795;
constexpr double kTwoPi = 6.28318530718;

// Sets `angle` to the polar angle of (x, y), in [0, 2 pi); the null vector gets
// pi / 2. Note the order: the ordinate comes first.
void PolarAngle(double y, double x, double& angle);

// distances[i][j] for bodies i, j = 0..n-1 from positions[i][0..2].
template <class Positions, class Distances>
void ComputeDistances(int n, const Positions& positions, Distances& distances);

}  // namespace kit

#include <cmath>

namespace kit {

template <class Positions, class Distances>
void ComputeDistances(int n, const Positions& positions, Distances& distances) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) {
        const double d = positions[j][k] - positions[i][k];
        sum = sum + d * d;
      }
      distances[i][j] = std::sqrt(sum);
    }
}

}  // namespace kit
