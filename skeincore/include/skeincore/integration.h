// Symmetric integration of ortho skeins: N equal masses (G = 1) start on the unit
// circle of the equatorial plane at the vertices of a regular N-gon, odd bodies
// launched upwards and even bodies downwards. Only the pilot (body 1) is integrated;
// every other body is placed from it by the symmetry of the configuration after
// each step, so rounding cannot break the symmetry.
//
// Arrays are indexed from 1 as the bodies and components are numbered: body i has
// (x, y, z) in components 1, 2, 3; index 0 of every dimension exists and is unused.
#pragma once

#include <array>

namespace skeincore {

constexpr int kMaxBodies = 30;

using BodyPosition = std::array<double, 4>;                      // (unused, x, y, z)
using BodyPositions = std::array<BodyPosition, kMaxBodies + 1>;  // bodies 0..30
using PilotDistanceTable = std::array<double, kMaxBodies + 1>;   // entry i: |body i - body 1|
using PilotVector = std::array<double, 4>;                       // (unused, vx, vy, vz)

// The state of a skein run, owned by the program and passed by reference. A
// virtual drawing uses the same arrays as its work space.
struct SkeinState {
  BodyPositions step_start_positions{};  // positions at the start of the current step
  BodyPositions positions{};             // positions after the step (the drawn ones)
  PilotDistanceTable pilot_distances{};
  PilotVector step_start_velocity{};  // the pilot's velocity at the start of the step
  PilotVector pilot_velocity{};       // the pilot's velocity after the step
};

// The tangential and ascensional launch factors, multiples of the circular speed.
struct LaunchingParameters {
  double vt = 0;
  double va = 0;
};

// Throws std::out_of_range unless 1 <= n <= kMaxBodies.
void CheckBodyCount(int n);

// The vertices of a regular polygon on the unit circle of the equatorial plane:
// body i (1..n) at (cos((i - 1) step + offset), sin((i - 1) step + offset), 0).
void SetPolygonPositions(int n, double step, double offset, BodyPositions& positions);
// Body i (1..n) at (cos((i - 1) s), sin((i - 1) s), 0) with s = 2 pi / n.
void SetSkeinStartPositions(int n, BodyPositions& positions);
// distances[i] = |body i - body 1| for i = 2..n; entry 1 is not written.
void ComputeDistancesFromPilot(int n, const BodyPositions& positions, PilotDistanceTable& distances);
// With the pilot at (1, 0, 0): v = the circular speed under the pull of the other
// bodies; velocity = (0, vt v, va v).
void SetPilotLaunchSpeed(int n, double vt, double va, const BodyPositions& positions,
                         const PilotDistanceTable& distances, PilotVector& velocity);
// The circular launch speed of the n-gon (0.97832 for 4 bodies).
double CircularSpeed(int n);

// Places bodies 2..n from the pilot: same distance r from the axis OZ, polar angle
// theta of the pilot plus (m - 1) 2 pi / n, height -z1 for even m and +z1 for odd m.
// Even bodies first, then odd ones.
void OrthoSymmetry(int n, BodyPositions& positions);
// The same with the polygon angle of body m taken as (m - 1) x angle_step.
void OrthoSymmetry(int n, double angle_step, BodyPositions& positions);

// The closure of an orbit: the pilot back within 0.1 of (1, 0, 0), rising (vz of 0
// or more), and having crossed the equatorial plane strictly during the step.
bool SkeinClosureTest(const BodyPositions& start, const BodyPositions& positions, const PilotVector& velocity);

// The semi-implicit Euler step of the pilot alone, time step dt: each acceleration
// component from the step-start positions and distances, then velocity, then
// position. Writes body 1 of positions and components 1..3 of pilot_velocity.
void PilotEulerStep(int n, double dt, SkeinState& state);

// One step of dt = 0.03 / n from step_start_positions, pilot_distances (taken on the
// step-start positions) and step_start_velocity: writes bodies 1..n of positions and
// pilot_velocity; sets stop_flag at closure and never clears it.
void SymmetricSkeinStep(int n, SkeinState& state, bool& stop_flag);

// The launch set-up of a run: start positions, distances, launch speed; the stop
// flag cleared.
void LaunchSkein(int n, double vt, double va, SkeinState& state, bool& stop_flag);
// One step of a run: copies positions and pilot_velocity into their step-start
// copies, takes the distances on them and runs SymmetricSkeinStep.
void AdvanceSkein(int n, SkeinState& state, bool& stop_flag);

// Integrates from the launch up to the k-th crossing of the equatorial plane
// without drawing, using the state as work space. angle: the pilot's polar angle
// after the crossing step, unwrapped over its completed turns; radius: the distance
// from OZ of the midpoint of the crossing step. Calls the pump every step. A k of
// 0 or less returns after the first step.
void VirtualDrawingToCrossing(int n, int k, double vt, double va, SkeinState& state, double& angle,
                              double& radius);

}  // namespace skeincore
