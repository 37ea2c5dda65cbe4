// The two ways of computing the same regular polygon of equal masses: the general
// method (every body from all pairs) and the symmetric one (the pilot body only,
// the others placed by rotation). Pure numerics, no screen.
#pragma once

#include <array>
#include <cstdint>

namespace durvel {

constexpr int kMaxBodies = 13;

// Body i (from 1) is element i - 1; coordinate j (from 1) is element j - 1.
using PlanePositions = std::array<std::array<double, 2>, kMaxBodies>;
using PlaneVector = std::array<double, 2>;
using Masses = std::array<std::int16_t, kMaxBodies>;

constexpr Masses UnitMasses() {
  Masses m{};
  for (auto& x : m) x = 1;
  return m;
}

// The comparison's values and the state of both computations.
struct Comparison {
  std::int16_t n = 13;       // bodies
  std::int16_t k = 2;        // coordinates: the comparison is planar
  double R = 150.0;          // radius of the polygon, pixels
  double f = double(0.3f);   // launching speed / circular speed
  double dt = 1.0;           // time step; G = 1
  Masses masses = UnitMasses();

  PlanePositions general_positions{};
  PlanePositions general_velocities{};
  PlanePositions symmetric_positions{};
  PlaneVector pilot_velocity{};
};

// Body i at angle (i - 1) 2 pi / n on the circle of radius R, the same in both sets.
void InitPolygonPositions(int n, double R, PlanePositions& general, PlanePositions& symmetric);

// Tangential launching velocities of f times the circular speed of body 1, from
// the general positions: the pilot's (0, f v), and every general body's along the
// tangent of its angle.
void InitPolygonVelocities(int n, double R, double f, const PlanePositions& general, PlaneVector& pilot_velocity,
                           PlanePositions& general_velocities);

// One semi-implicit Euler step of every body, attracted by all the others.
void GeneralMethodStep(int n, int k, const Masses& masses, double dt, PlanePositions& positions,
                       PlanePositions& velocities);

// One semi-implicit Euler step of the pilot (body 1); bodies 2..n then take its
// radius at the pilot's polar angle plus (p - 1) 2 pi / n.
void SymmetricMethodStep(int n, int k, const Masses& masses, double dt, PlanePositions& positions,
                         PlaneVector& pilot_velocity);

// Set-up of both computations from the comparison's values.
void SetUpComparison(Comparison& c);

}  // namespace durvel
