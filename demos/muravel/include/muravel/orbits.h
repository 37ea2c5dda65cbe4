// The speculative orbits of Muravel: a catalogue of 23 planar periodic orbits
// of 3, 4 or 5 equal masses (G = 1), the state kept while one of them is drawn,
// the second-order predictor step that integrates it, the closure test that ends
// its drawing and the drawing of one orbit around a point of the screen.
//
// Bodies are numbered from 1 in the interface (orbit numbers, closure body) and
// stored from 0 in the tables.
#pragma once

#include <cstdint>

#include "pictures/speculative.h"

namespace muravel {

inline constexpr int kMaxBodies = pictures::kSpeculativeMaxBodies;  // 5
inline constexpr int kCoordinates = 2;
inline constexpr int kOrbitCount = 23;

// The closure box around the start of the closure body, and the step count that
// must be passed first.
inline constexpr double kClosureLimitX = double(0.01f);
inline constexpr double kClosureLimitY = double(0.002f);
inline constexpr std::int32_t kClosureMinSteps = 1000;

// Body i (from 1) is drawn in colour i, its head in kit::kHeadColour.

struct OrbitState {
  // The body count of the orbit loaded last: 5 before the first one.
  std::int16_t n = kMaxBodies;

  double x0[kMaxBodies][kCoordinates] = {};  // initial positions
  double v0[kMaxBodies][kCoordinates] = {};  // initial velocities
  // VP, X, V, VM (step.ve), XM, XN, VN and the cubed distances R3 (step.d3).
  pictures::SpeculativeState step;

  // Orbit parameters from the catalogue.
  std::int16_t scale = 0;         // pixels per length unit at full size
  std::int16_t offset = 0;        // pixels added to every screen x
  double dt = 0;                  // a single-precision value
  std::int16_t closure_body = 1;  // K, 1..n

  // The run.
  std::int32_t steps = 0;
  double deviation_x = 0, deviation_y = 0;  // |XN(1) - X0(K)| at the last test
  std::int16_t reduced_scale = 0;           // s' = s / divisor, to the nearest
  std::int16_t reduced_offset = 0;          // o' = o / divisor, to the nearest
};

// Zeroes X0, V0 and the step tables for bodies 1..n (the count of the orbit
// before), then fills R3 from the (zero) positions.
void ClearOrbitState(OrbitState& s);

// Sets n, the scale, the offset, dt, the closure body and the entries of X0 and V0
// that the catalogue gives for orbit 1..23; the others keep what they hold.
// Returns false and writes nothing for any other orbit number.
bool LoadOrbitParameters(int orbit, OrbitState& s);

// X = X0 and V = V0 for bodies 1..n; VP stays as it is (0 after a clear).
void CopyInitialState(OrbitState& s);

// One predictor step with the distances taken between the mid positions:
// writes VM, XM, R3, VN and XN from X, V and VP.
void PredictorStep(OrbitState& s);

// VP = V, X = XN, V = VN for bodies 1..n.
void ShiftState(OrbitState& s);

// After the step counted last: true when more than 1000 steps have passed and the
// new position of body 1 lies within the closure box around the start of body K.
// Records both deviations.
bool ClosureTest(OrbitState& s);

// The pixel of a body at (x, y) for an orbit drawn around (cx, cy) with the
// reduced scale and offset: (cx + o' + s' x, cy + s' y), y downwards.
struct ScreenPoint {
  double x, y;
};
ScreenPoint ToScreen(const OrbitState& s, int cx, int cy, const double (&p)[kCoordinates]);

// A point and circles of radius 1 to 3 at each body's start, in its colour.
void DrawStartMarkers(const OrbitState& s, int cx, int cy);
// For each body in turn: a point and a circle of radius 1 at X in its colour,
// then the same at XN in colour 15.
void DrawOrbitStep(const OrbitState& s, int cx, int cy);

// Draws orbit `orbit` around (cx, cy), its scale and offset divided by `divisor`:
// start markers, a wait of a second that a key ends early (the key stays
// pending), then steps drawn one after the other without delay until the
// closure test passes; the picture stays. Throws std::out_of_range for an orbit
// number outside 1..23 and std::invalid_argument for a divisor below 1, before
// anything is drawn.
void RunSpeculativeOrbit(OrbitState& s, int orbit, int cx, int cy, int divisor);

}  // namespace muravel
