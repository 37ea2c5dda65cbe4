/*
 * Integrates the motion of n bodies of which only body 1, the pilot, is computed from forces; the
 * others are placed from it by symmetry. LaunchSkein sets up a run, then each AdvanceSkein copies
 * the state to the step-start fields, measures the pilot's distances and moves all bodies one
 * step. VirtualDrawingToCrossing repeats this without drawing and reports where the pilot crosses
 * the equatorial plane. Bodies and coordinates are indexed from 1, so element 0 is not used.
 */
#include "skeincore/integration.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "kit/geometry.h"
#include "screen/screen.h"

namespace skeincore {

namespace {

// Divided by n to give the time step: 0.0075 for 4 bodies.
constexpr double kTimeStepNumerator = double(0.03f);
// A squared distance under 0.01 means the pilot is within about 0.1 of its start.
constexpr double kClosureRadius = double(0.01f);  // compared with the squared distance

}  // namespace

void CheckBodyCount(int n) {
  if (n < 1 || n > kMaxBodies) throw std::out_of_range("skein body count " + std::to_string(n) + " out of 1.." + std::to_string(kMaxBodies));
}

void SetPolygonPositions(int n, double step, double offset, BodyPositions& positions) {
  CheckBodyCount(n);
  for (int i = 1; i <= n; ++i) {
    // An offset of 0 leaves the angle as (i - 1) step, to the last bit.
    const double angle = (i - 1) * step + offset;
    positions[i][1] = std::cos(angle);
    positions[i][2] = std::sin(angle);
    positions[i][3] = 0;
  }
}

void SetSkeinStartPositions(int n, BodyPositions& positions) {
  CheckBodyCount(n);
  SetPolygonPositions(n, kit::kTwoPi / n, 0, positions);
}

void ComputeDistancesFromPilot(int n, const BodyPositions& positions, PilotDistanceTable& distances) {
  CheckBodyCount(n);
  const BodyPosition& p1 = positions[1];
  for (int i = 2; i <= n; ++i) {
    const double dx = positions[i][1] - p1[1], dy = positions[i][2] - p1[2], dz = positions[i][3] - p1[3];
    distances[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

// On a circle of radius 1 the speed squared equals the inward pull, hence the square root of the
// sum. This holds only with the pilot at (1, 0, 0). For n = 4 the pull is 0.707 + 0.25 = 0.957 and
// the speed about 0.978; vt and va are fractions of it.
void SetPilotLaunchSpeed(int n, double vt, double va, const BodyPositions& positions,
                         const PilotDistanceTable& distances, PilotVector& velocity) {
  CheckBodyCount(n);
  double a = 0;
  for (int i = 2; i <= n; ++i) {
    const double d = distances[i];
    a = a + (positions[1][1] - positions[i][1]) / (d * d * d);
  }
  const double v = std::sqrt(a);
  velocity[1] = 0;
  velocity[2] = vt * v;
  velocity[3] = va * v;
}

double CircularSpeed(int n) {
  BodyPositions p{};
  PilotDistanceTable d{};
  PilotVector v{};
  SetSkeinStartPositions(n, p);
  ComputeDistancesFromPilot(n, p, d);
  SetPilotLaunchSpeed(n, 1, 0, p, d, v);
  return v[2];
}

namespace {

// Body m from the pilot's r, theta and height, its polygon angle given by angle_of.
template <class AngleOf>
inline void PlaceBody(int m, double r, double theta, double z1, BodyPosition& body, AngleOf angle_of) {
  const double angle = angle_of(m) + theta;
  body[1] = r * std::cos(angle);
  body[2] = r * std::sin(angle);
  body[3] = m % 2 == 0 ? -z1 : z1;
}

template <class AngleOf>
inline void OrthoSymmetryWith(int n, BodyPositions& positions, AngleOf angle_of) {
  // Even bodies get the pilot's height negated, odd ones keep it. With n = 4 the first loop places
  // bodies 2 and 4, the second body 3.
  const double x1 = positions[1][1], y1 = positions[1][2], z1 = positions[1][3];
  const double r = std::sqrt(x1 * x1 + y1 * y1);
  double theta;
  kit::PolarAngle(y1, x1, theta);
  for (int m = 2; m <= n; m += 2) PlaceBody(m, r, theta, z1, positions[m], angle_of);
  for (int m = 3; m <= n - 1; m += 2) PlaceBody(m, r, theta, z1, positions[m], angle_of);
}

}  // namespace

void OrthoSymmetry(int n, BodyPositions& positions) {
  CheckBodyCount(n);
  OrthoSymmetryWith(n, positions, [n](int m) { return (m - 1) * kit::kTwoPi / n; });
}

void OrthoSymmetry(int n, double angle_step, BodyPositions& positions) {
  CheckBodyCount(n);
  OrthoSymmetryWith(n, positions, [angle_step](int m) { return (m - 1) * angle_step; });
}

// The height must change sign strictly, so the first step after launch, which begins at z = 0,
// cannot close the orbit.
bool SkeinClosureTest(const BodyPositions& start, const BodyPositions& positions, const PilotVector& velocity) {
  const double dx = positions[1][1] - 1, y = positions[1][2], z = positions[1][3];
  return dx * dx + y * y + z * z < kClosureRadius && velocity[3] >= 0 && z * start[1][3] < 0;
}

// The pull comes from the step-start positions, so pilot_distances must have been measured on
// those same positions. The position then moves with the new velocity, not the old one.
void PilotEulerStep(int n, double dt, SkeinState& state) {
  CheckBodyCount(n);
  const BodyPositions& p0 = state.step_start_positions;
  const PilotDistanceTable& d = state.pilot_distances;
  double cube[kMaxBodies + 1];  // d x d x d, formed once for the three components
  for (int i = 2; i <= n; ++i) cube[i] = d[i] * d[i] * d[i];
  for (int k = 1; k <= 3; ++k) {
    double a = 0;
    for (int i = 2; i <= n; ++i) a = a + (p0[i][k] - p0[1][k]) / cube[i];
    state.pilot_velocity[k] = state.step_start_velocity[k] + a * dt;
    state.positions[1][k] = p0[1][k] + state.pilot_velocity[k] * dt;
  }
}

// Raises stop_flag but does not clear it; LaunchSkein does that.
void SymmetricSkeinStep(int n, SkeinState& state, bool& stop_flag) {
  PilotEulerStep(n, kTimeStepNumerator / n, state);
  OrthoSymmetry(n, state.positions);
  if (SkeinClosureTest(state.step_start_positions, state.positions, state.pilot_velocity)) stop_flag = true;
}

void LaunchSkein(int n, double vt, double va, SkeinState& state, bool& stop_flag) {
  SetSkeinStartPositions(n, state.positions);
  ComputeDistancesFromPilot(n, state.positions, state.pilot_distances);
  SetPilotLaunchSpeed(n, vt, va, state.positions, state.pilot_distances, state.pilot_velocity);
  stop_flag = false;
}

void AdvanceSkein(int n, SkeinState& state, bool& stop_flag) {
  CheckBodyCount(n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) state.step_start_positions[i][k] = state.positions[i][k];
  for (int k = 1; k <= 3; ++k) state.step_start_velocity[k] = state.pilot_velocity[k];
  ComputeDistancesFromPilot(n, state.step_start_positions, state.pilot_distances);
  SymmetricSkeinStep(n, state, stop_flag);
}

void VirtualDrawingToCrossing(int n, int k, double vt, double va, SkeinState& state, double& angle,
                              double& radius) {
  bool stop = false;
  LaunchSkein(n, vt, va, state, stop);
  int turns = 0, crossings = 0;
  // These references follow state, so after each step they show the pilot before and after it.
  const BodyPosition& p0 = state.step_start_positions[1];
  const BodyPosition& p1 = state.positions[1];
  do {
    scr::Pump();
    AdvanceSkein(n, state, stop);
    // Going from negative to positive y completes a turn. One turn and a polar angle of 0.5 give
    // 6.783, so the angle keeps growing instead of wrapping.
    if (p0[2] < 0 && p1[2] > 0) ++turns;
    if (p1[3] * p0[3] < 0) ++crossings;
  } while (crossings < k);  // crossings grow by one at a time: k <= 0 ends after one step
  double theta;
  kit::PolarAngle(p1[2], p1[1], theta);
  angle = turns * kit::kTwoPi + theta;
  // The crossing lies between the two ends of the last step, so the radius is taken at their
  // midpoint.
  const double mx = (p0[1] + p1[1]) / 2, my = (p0[2] + p1[2]) / 2;
  radius = std::sqrt(mx * mx + my * my);
}

}  // namespace skeincore
