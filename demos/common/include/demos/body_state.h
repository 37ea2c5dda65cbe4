// Up to eight bodies of different masses, some of them massless asteroids, moved
// under Newton's attraction in three dimensions by a fixed semi-implicit Euler step.
//
// Slot i holds body i + 1; coordinate 0 is x, 1 is y, 2 is z. Only bodies 1..n
// are integrated and accepted; the other slots are neither read nor written.
#pragma once

namespace demos {

constexpr int kBodySlots = 8;

struct BodyState {
  int n = 0;                 // body count: 0 after a reset, 3 to 7 in the menus
  double g = 1;              // gravitational constant
  double dt = double(0.2f);  // time step
  double pi = 0;             // 4 x atan(1), set when the menu is entered
  float mass[kBodySlots] = {};  // 0 for an asteroid: it feels the others, pulls nothing
  double initial_position[kBodySlots][3] = {};
  double initial_velocity[kBodySlots][3] = {};
  double position[kBodySlots][3] = {};  // the state at the start of the step in progress
  double velocity[kBodySlots][3] = {};
  double new_position[kBodySlots][3] = {};  // the state at its end
  double new_velocity[kBodySlots][3] = {};
};

// Writes the new positions and velocities of bodies 1..n from the current ones,
// which stay as they are so that a drawing can use both.
void IntegrateStep(BodyState& s);
// n = 0, every mass 0 and every element of the six state arrays 0.
void ResetModel(BodyState& s);
// Current and new positions of all slots to 0, then current positions and
// velocities of all slots from the initial ones.
void LoadInitialState(BodyState& s);
// The new positions and velocities of bodies 1..n become the current ones.
void AcceptStep(BodyState& s);

}  // namespace demos
