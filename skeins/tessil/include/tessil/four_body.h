// The four-body skeins: four equal masses (G = 1) start on the unit square of the
// equatorial plane, body 1 at (1, 0, 0); the bodies of one diagonal rise and those
// of the other sink, and the diagonals turn the same way (ortho) or opposite ways
// (para). Every body is integrated over all pairs, without symmetry.
//
// Arrays are indexed from 1 as the bodies and coordinates are numbered; index 0 is
// unused.
#pragma once

#include <array>

#include "skeincore/integration.h"
#include "skeincore/system.h"

namespace tessil {

constexpr int kBodies = 4;

// distances[i][j] between bodies i and j, 1..4.
using PairDistanceTable = std::array<std::array<double, kBodies + 1>, kBodies + 1>;

// The state of the four bodies. Velocities use the position layout: body i has
// (vx, vy, vz) in entries 1..3.
struct FourBodyState {
  skeincore::BodyPositions positions{};
  skeincore::BodyPositions velocities{};
  skeincore::BodyPositions step_start_positions{};
  skeincore::BodyPositions step_start_velocities{};
  PairDistanceTable pair_distances{};
};

// The square, and its launch: tangential x vc counter-clockwise seen from above
// (bodies 2 and 4 clockwise in a para system), ascensional x vc upwards for bodies
// 1 and 3 and downwards for 2 and 4, vc being the circular speed of the square.
// Sets every component of bodies 1..4.
void SetFourBodyInitialConditions(skeincore::SkeinKind kind, double tangential, double ascensional,
                                  skeincore::BodyPositions& positions, skeincore::BodyPositions& velocities);

// The table of the pairwise distances of bodies 1..4.
void ComputePairDistances(const skeincore::BodyPositions& positions, PairDistanceTable& distances);

// One semi-implicit Euler step of dt = 0.01 of every body from the step-start
// positions, velocities and distances; the order of the bodies does not matter.
void FourBodyEulerStep(FourBodyState& state);

// The step sequence of every presentation: the step-start copies, their
// distances, the Euler step.
void AdvanceFourBodies(FourBodyState& state);

// The end of a simultaneous run: body 1 back within 0.1 of its start after the
// first 100 steps closes the orbit; the closing step and 30 more are drawn. Also
// keeps the smallest and largest squared distance of body 1 from the centre.
struct ClosureWatch {
  double radius_min2 = 1, radius_max2 = 1;
  int steps_done = 0;
  bool closed = false;
  int extra_steps = 0;
  int closing_step = 0;  // the step on which the orbit closed (0 before)

  // Takes body 1 after a step; true once the run is over.
  bool Update(const skeincore::BodyPosition& body1);
};

// The ten systems of the table: ortho cells 1..5, para cells 6..10, each with its
// recorded orbits and the step count of the successive and rotation presentations.
const skeincore::SystemTable& TessilSystemTable();

// The F3 figure: every ordered pair of bodies joined in the three views, in grey;
// after the space bar the same lines again in black.
void DrawTetrahedron(const skeincore::BodyPositions& positions, int inclination);
// One pass of it in a colour.
void DrawTetrahedronLines(const skeincore::BodyPositions& positions, int inclination, int colour);

}  // namespace tessil
