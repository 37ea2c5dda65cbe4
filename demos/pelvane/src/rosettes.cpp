/*
 * Moves three bodies in a plane under mutual gravity, from a table of starting values, and works
 * out the selection grid's cells. After SetUpRosette, each round is RosetteStep, which writes the
 * new state beside the old, RevolutionPassed, which compares the two, and AcceptRosetteStep, which
 * makes the new state current. FirstClosure repeats this until the table's turns are done.
 */
#include "pelvane/rosettes.h"

#include <cmath>
#include <cstdlib>

#include "screen/screen.h"

namespace pelvane {

namespace {

// The asteroid's values are single-precision numbers.
constexpr RosetteParameters kTable[kRosettes] = {
    {1, 5, double(196.0f), double(2725.0f)},
    {1, 5, double(131.5f), double(4849.0f)},
    {1, 10, double(129.0009f), double(2841.495f)},
    {1, 5, double(117.9f), double(4061.3f)},
    {1, 5, double(109.4f), double(2167.0f)},
    {2, 5, double(142.0f), double(4921.5f)},
    {3, 5, double(148.04f), double(4838.85f)},
    {3, 10, double(150.0f), double(3640.0f)},
    {12, 5, double(168.73f), double(4206.35f)},
    {3, 20, double(140.0f), double(14462.9f)},
    {9, 50, double(160.0f), double(15001.0f)},
    {1, 100, double(148.0f), double(20298.0f)},
};

}  // namespace

const RosetteParameters& RosetteTable(int n) { return kTable[n - 1]; }

bool LoadRosetteParameters(int n, int& turns, RosetteBodies& b) {
  if (n < 1 || n > kRosettes) return false;
  const RosetteParameters& p = kTable[n - 1];
  turns = p.turns;
  b.m[1] = p.mass2;
  b.x[2][0] = p.asteroid_x;
  b.x[2][1] = 0;
  b.v[2][0] = 0;
  b.v[2][1] = p.asteroid_vy;
  return true;
}

// Puts the centre of mass of bodies 0 and 1 at the origin with no net momentum, ignoring body 2.
// The masses and x[1][0] must be set before: masses 100 and 10 with x[1][0] = 100 put body 0 at
// -10.
void SetCircularOrbits(RosetteBodies& b) {
  const int* m = b.m;
  b.v[1][1] = std::sqrt(m[0] / b.x[1][0] * kG) * m[0] / (m[0] + m[1]);
  b.x[0][0] = -(m[1] * b.x[1][0]) / m[0];
  b.v[0][1] = -(m[1] * b.v[1][1]) / m[0];
}

bool SetUpRosette(int n, double reach, int& turns, RosetteBodies& b, double& scale) {
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) b.x[i][k] = b.v[i][k] = b.xn[i][k] = b.vn[i][k] = 0;
  b.x[1][0] = 100;
  // Only a rosette of the table has an asteroid away from the centre to scale by.
  if (!LoadRosetteParameters(n, turns, b)) return false;
  scale = reach / b.x[2][0];
  SetCircularOrbits(b);
  return true;
}

void RosetteStep(RosetteBodies& b) {
  double r3[3][3];  // distances cubed of every pair
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sq = 0;
      for (int k = 0; k < 2; ++k) {
        const double d = b.x[j][k] - b.x[i][k];
        sq = sq + d * d;
      }
      r3[i][j] = sq * std::sqrt(sq);
    }
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 2; ++c) {
      double acc = 0;
      for (int k = 0; k < 3; ++k)
        if (k != i) acc = acc + b.m[k] * (b.x[k][c] - b.x[i][c]) / r3[i][k] * kG;
      b.vn[i][c] = acc * kDt + b.v[i][c];
      // The new velocity moves the body, not the old one; plain Euler would make the orbits spiral
      // outwards.
      b.xn[i][c] = b.vn[i][c] * kDt + b.x[i][c];
    }
}

// True on the step where body 1, moving towards positive y, turns from rising to falling x. The
// start has zero x velocity, so it does not count.
bool RevolutionPassed(const RosetteBodies& b) { return b.v[1][1] > 0 && b.v[1][0] > 0 && b.vn[1][0] < 0; }

void AcceptRosetteStep(RosetteBodies& b) {
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      b.x[i][k] = b.xn[i][k];
      b.v[i][k] = b.vn[i][k];
    }
}

Closure FirstClosure(int n, long max_steps) {
  Closure c;
  int turns = 0;
  double scale = 0;
  if (!SetUpRosette(n, kBigReach, turns, c.bodies, scale)) return c;
  int revolutions = 0;
  while (c.steps < max_steps) {
    RosetteStep(c.bodies);
    ++c.steps;
    // Returning before the accept leaves the positions before the closing step in x and those
    // after it in xn.
    if (RevolutionPassed(c.bodies) && ++revolutions == turns) return c;
    AcceptRosetteStep(c.bodies);
  }
  // Zero steps means no closure within max_steps.
  c.steps = 0;
  return c;
}

Cell GridCell(int n) { return {160 * ((n - 1) % 4), 160 * ((n - 1) / 4)}; }

std::array<int, kRosettes> GridOrder(int selection) {
  std::array<int, kRosettes> order{};
  const int first = selection >= 1 && selection <= kRosettes ? selection : 1;
  for (int i = 0; i < kRosettes; ++i) {
    const int k = first + i;
    // From 5 the ninth entry is 13, which wraps to 1; 12 is kept, since its remainder would be 0.
    order[i] = k > kRosettes ? k % kRosettes : k;
  }
  return order;
}

int MoveSelection(int selection, const std::string& key) {
  if (key == scr::key::kDown) selection += 4;
  if (key == scr::key::kUp) selection -= 4;
  if (key == scr::key::kRight) selection += 1;
  if (key == scr::key::kLeft) selection -= 1;
  // The result stays in 0 to 12, where 0 selects no rosette: up from 1 gives -3, hence 3, and
  // right from 12 gives 0.
  return std::abs(selection) % (kRosettes + 1);
}

}  // namespace pelvane
