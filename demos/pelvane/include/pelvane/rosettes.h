// The rosettes of the restricted three-body problem: two massive bodies on
// circular orbits about their centre of mass (G = 1E8) and a massless asteroid
// started at its farthest point on the x axis, which traces a rosette that closes
// after a whole number of the pair's revolutions. Pure numerics: no screen.
//
// Body i is element i - 1 of each array; coordinate 0 is x, 1 is y.
#pragma once

#include <array>
#include <string>

namespace pelvane {

constexpr double kG = 1E8;
constexpr double kDt = 0.0001;
constexpr int kRosettes = 12;
// Pixels from the centre to the asteroid's start point: in a grid cell and in
// the big view.
constexpr double kCellReach = 76.0;
constexpr double kBigReach = 230.0;

struct RosetteBodies {
  int m[3] = {100, 0, 0};  // masses; body 3, the asteroid, has none
  double x[3][2] = {};     // positions at the start of the step
  double v[3][2] = {};
  double xn[3][2] = {};    // at its end
  double vn[3][2] = {};
};

// One row of the rosette table: revolutions of the pair per closure, the mass of
// body 2 and the asteroid's start x and start speed along y.
struct RosetteParameters {
  int turns;
  int mass2;
  double asteroid_x;
  double asteroid_vy;
};
// Rosette n, 1..12.
const RosetteParameters& RosetteTable(int n);

// Writes turns, the mass of body 2 and the asteroid's start of rosette n. Any
// other n writes nothing and returns false.
bool LoadRosetteParameters(int n, int& turns, RosetteBodies& b);
// Body 1's position and the velocities of bodies 1 and 2 for circular orbits
// about the centre of mass at the origin, body 2 standing at x[1][0].
void SetCircularOrbits(RosetteBodies& b);
// Rosette set-up: every position and velocity 0, body 2 at x = 100, the table's
// row, the circular orbits, and the scale in pixels per length unit that puts
// the asteroid's start `reach` pixels right of the centre. False, with nothing
// set up beyond the cleared state, when the table has no rosette n.
bool SetUpRosette(int n, double reach, int& turns, RosetteBodies& b, double& scale);

// One semi-implicit Euler step from x and v into xn and vn.
void RosetteStep(RosetteBodies& b);
// After a step: body 2 crosses the positive x axis, where it started, its x
// velocity turning from positive to negative while it moves towards positive y.
bool RevolutionPassed(const RosetteBodies& b);
// The new positions and velocities become the current ones.
void AcceptRosetteStep(RosetteBodies& b);

// Steps from the set-up of rosette n until its first closure (turns revolutions
// of the pair), and the state at that step, not yet accepted; 0 steps when there
// is no rosette n or it has not closed within max_steps.
struct Closure {
  long steps = 0;
  RosetteBodies bodies;
};
Closure FirstClosure(int n, long max_steps = 1000000);

// The grid: the cell of rosette n (column (n - 1) mod 4, row (n - 1) div 4,
// 160 pixels apart) and the order in which the rosettes are drawn, the selected
// one first and the others in cyclic order (1 to 12 when none is selected).
struct Cell {
  int x0, y0;
};
Cell GridCell(int n);
std::array<int, kRosettes> GridOrder(int selection);

// The selection loop's move on a key: Down + 4, Up - 4, Right + 1, Left - 1,
// then |selection| mod 13 (0 selects no cell). Other keys change nothing.
int MoveSelection(int selection, const std::string& key);

}  // namespace pelvane
