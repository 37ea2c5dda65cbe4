/*
 * Advances the bodies by one step of pairwise attraction and moves states between the initial,
 * current and new arrays. A run loads the initial state, then alternates IntegrateStep and
 * AcceptStep; without the accept, the next step would start from the same state again.
 */
#include "demos/body_state.h"

#include <cmath>

namespace demos {

void IntegrateStep(BodyState& s) {
  // Cubed distances of all ordered pairs (the diagonal is 0 and never used).
  double cube[kBodySlots][kBodySlots];
  for (int p = 0; p < s.n; ++p)
    for (int q = 0; q < s.n; ++q) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) {
        const double d = s.position[q][k] - s.position[p][k];
        sum = sum + d * d;
      }
      // sum is the squared distance, so this is the distance cubed: 25 gives 25 x 5 = 125.
      cube[p][q] = sum * std::sqrt(sum);
    }
  for (int p = 0; p < s.n; ++p)
    for (int k = 0; k < 3; ++k) {
      double a = 0;
      for (int q = 0; q < s.n; ++q)
        if (q != p) a = a + s.mass[q] * (s.position[q][k] - s.position[p][k]) / cube[p][q] * s.g;
      s.new_velocity[p][k] = s.velocity[p][k] + a * s.dt;
      // Uses the velocity just computed, which makes the step semi-implicit.
      s.new_position[p][k] = s.position[p][k] + s.new_velocity[p][k] * s.dt;
    }
}

void ResetModel(BodyState& s) {
  // g, dt and pi keep their values.
  s.n = 0;
  for (int i = 0; i < kBodySlots; ++i) {
    s.mass[i] = 0;
    for (int k = 0; k < 3; ++k) {
      s.initial_position[i][k] = s.initial_velocity[i][k] = 0;
      s.position[i][k] = s.velocity[i][k] = 0;
      s.new_position[i][k] = s.new_velocity[i][k] = 0;
    }
  }
}

void LoadInitialState(BodyState& s) {
  for (int i = 0; i < kBodySlots; ++i)
    for (int k = 0; k < 3; ++k) s.position[i][k] = s.new_position[i][k] = 0;
  // All slots are loaded whatever n is; new_velocity stays as it was until the next step.
  for (int i = 0; i < kBodySlots; ++i)
    for (int k = 0; k < 3; ++k) {
      s.position[i][k] = s.initial_position[i][k];
      s.velocity[i][k] = s.initial_velocity[i][k];
    }
}

void AcceptStep(BodyState& s) {
  for (int i = 0; i < s.n; ++i)
    for (int k = 0; k < 3; ++k) {
      s.position[i][k] = s.new_position[i][k];
      s.velocity[i][k] = s.new_velocity[i][k];
    }
}

}  // namespace demos
