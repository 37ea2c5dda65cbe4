/*
 * Integrates four unit masses under their mutual attraction, detects when body 1 comes back to its
 * start, and supplies the table of systems and the tetrahedron figure. A run fills positions and
 * velocities once, then repeats AdvanceFourBodies, whose freshly copied step-start state feeds the
 * distances and then the Euler step. After a step, ClosureWatch takes the new position of body 1
 * and decides whether to go on. Table values are the launch factors that the initial conditions
 * multiply by the circular speed.
 */
#include "tessil/four_body.h"

#include <cmath>

#include "kit/geometry.h"
#include "kit/help.h"
#include "screen/screen.h"
#include "skeincore/three_view.h"

namespace tessil {

namespace {

// The value is 0.01 rounded to float and then widened, so it differs slightly from the double
// 0.01; changing it shifts every computed trajectory.
constexpr double kTimeStep = double(0.01f);
constexpr double kClosureRadius2 = double(0.01f);  // compared with the squared distance
constexpr int kWarmUpSteps = 100;                  // no closure before this many steps
constexpr int kStepsAfterClosure = 30;

// 1-based views of the state for the kit's 0-based distance table.
struct PositionRows {
  // Row 0 points at the x of body 1, so entries 0..2 of a row are x, y, z. Only references are
  // held, so the viewed arrays must outlive the view.
  const skeincore::BodyPositions& p;
  const double* operator[](int i) const { return &p[i + 1][1]; }
};
struct DistanceRows {
  PairDistanceTable& d;
  double* operator[](int i) { return &d[i + 1][1]; }
};

}  // namespace

void SetFourBodyInitialConditions(skeincore::SkeinKind kind, double tangential, double ascensional,
                                  skeincore::BodyPositions& positions, skeincore::BodyPositions& velocities) {
  for (int i = 1; i <= kBodies; ++i) {
    positions[i][1] = std::cos((i - 1) * kit::kPi / 2);
    positions[i][2] = std::sin((i - 1) * kit::kPi / 2);
    positions[i][3] = 0;
  }
  // The inward pull on a corner at radius 1 is 2 * (1/2) * (1/√2) from its neighbours at distance
  // √2, plus 1/4 from the opposite body at distance 2. That makes (2√2 + 1) / 4 = 0.9571, and v² =
  // acceleration * radius gives vc = 0.9783.
  const double vc = std::sqrt((2 * std::sqrt(2.0) + 1) / 4);
  for (int i = 1; i <= kBodies; ++i) {
    // The diagonals go opposite ways: bodies 1 and 3 up, 2 and 4 down.
    velocities[i][3] = i % 2 == 1 ? ascensional * vc : -ascensional * vc;
    // Adding a quarter turn to the position angle makes the velocity perpendicular to the radius.
    // Body 2 at (0, 1) thus gets (-tangential * vc, 0), up to rounding.
    velocities[i][1] = std::cos((i - 1) * kit::kPi / 2 + kit::kHalfPi) * tangential * vc;
    velocities[i][2] = std::sin((i - 1) * kit::kPi / 2 + kit::kHalfPi) * tangential * vc;
    // Only x and y are reversed; the vertical speed set above stays the same for both kinds.
    if (kind == skeincore::SkeinKind::kPara && i % 2 == 0) {
      velocities[i][1] = -velocities[i][1];
      velocities[i][2] = -velocities[i][2];
    }
  }
}

void ComputePairDistances(const skeincore::BodyPositions& positions, PairDistanceTable& distances) {
  DistanceRows rows{distances};
  kit::ComputeDistances(kBodies, PositionRows{positions}, rows);
}

void FourBodyEulerStep(FourBodyState& s) {
  const auto& x0 = s.step_start_positions;
  const auto& v0 = s.step_start_velocities;
  const auto& d = s.pair_distances;
  // Reading only the step-start arrays keeps a body already moved in this loop from affecting the
  // pull on the next one.
  for (int i = 1; i <= kBodies; ++i)
    for (int k = 1; k <= 3; ++k) {
      // The sum is the coordinate difference over the cubed distance, one term per other body. The
      // body itself must be skipped, since its term would divide zero by its distance to itself.
      double acc = 0;
      for (int j = 1; j <= kBodies; ++j)
        if (j != i) acc = acc + (x0[j][k] - x0[i][k]) / (d[i][j] * d[i][j] * d[i][j]);
      s.velocities[i][k] = acc * kTimeStep + v0[i][k];
      // The position uses the velocity just updated, so the two lines cannot be swapped. For the
      // circular launch, body 1 gets vx = -0.00957 on the first step and x = 1 - 0.0000957.
      s.positions[i][k] = s.velocities[i][k] * kTimeStep + x0[i][k];
    }
}

void AdvanceFourBodies(FourBodyState& s) {
  for (int i = 1; i <= kBodies; ++i)
    for (int k = 1; k <= 3; ++k) {
      s.step_start_positions[i][k] = s.positions[i][k];
      s.step_start_velocities[i][k] = s.velocities[i][k];
    }
  // The copies must be complete before this call, because the Euler step combines these distances
  // with the same step-start positions.
  ComputePairDistances(s.step_start_positions, s.pair_distances);
  FourBodyEulerStep(s);
}

// Call it once per step on a fresh object for each run, since the counters and extremes carry over
// between calls.
bool ClosureWatch::Update(const skeincore::BodyPosition& body1) {
  steps_done = steps_done + 1;
  const double x = body1[1], y = body1[2], z = body1[3];
  const double r2 = x * x + y * y + z * z;
  // The extremes can start from 1 because the bodies are launched at radius 1; squares are kept so
  // that the root is needed only for display.
  if (r2 < radius_min2) radius_min2 = r2;
  if (r2 > radius_max2) radius_max2 = r2;
  // The body is still near its start in the first steps, so closure can first be seen on step 101.
  // The !closed test keeps closing_step at the first return while the body lingers in range.
  if (steps_done > kWarmUpSteps && (x - 1) * (x - 1) + y * y + z * z < kClosureRadius2 && !closed) {
    closed = true;
    closing_step = steps_done;
  }
  // The closing step counts as the first extra one, so the result turns true at 31: a closure on
  // step 640 ends the run on step 670.
  if (closed) extra_steps = extra_steps + 1;
  return extra_steps > kStepsAfterClosure;
}

// ---------------------------------------------------------------------------
// The table

namespace {

constexpr int kLabelColour = scr::kYellow, kRadiusColour = scr::kLightBlue, kTextColour = scr::kLightGrey;

skeincore::SystemCell Cell(skeincore::SkeinKind kind, double t, double a, int orbits, int steps,
                           std::initializer_list<std::string_view> text) {
  skeincore::SystemCell cell{{kind, t, a, orbits, steps}, {}, true};
  for (const std::string_view line : text) cell.lines.push_back({line, kTextColour});
  return cell;
}

std::vector<skeincore::TableLine> RowLabel(std::string_view increment, std::string_view value,
                                           std::string_view radius) {
  return {{"  POLAR", kLabelColour}, {increment, kLabelColour}, {value, kLabelColour}, {radius, kRadiusColour}};
}

skeincore::SystemTable MakeTable() {
  using skeincore::SkeinKind;
  constexpr SkeinKind O = SkeinKind::kOrtho, P = SkeinKind::kPara;
  // Going through float keeps the single-precision value of the launch factors; the one factor
  // written without f is used in full double precision.
  auto f = [](float v) { return double(v); };
  skeincore::SystemTable t;
  t.title = "4 BODIES";
  t.para_header = "PARA SYSTEMS ";
  t.row_labels = {
      RowLabel("INCREMT=1", " (Pi/2)", "radius=1"),  RowLabel("INCREMT=2", "  (PI)", "radius=1"),
      RowLabel("INCREMT=3", "(3*Pi/2)", "radius=1"), RowLabel("INCREMENT", "  = 2", "radius<1"),
      RowLabel("INCREMENT", "  = 2", "radius<<1"),
  };
  // The named lists keep their strings' arrays alive until the function returns, which covers the
  // Cell calls below that share them.
  const std::initializer_list<std::string_view> compact = {"For a given equatorial crossing",
                                                           "radius, there is one system",
                                                           "of 4 quasi-ellipses (3D) on", "a compact torus."};
  const std::initializer_list<std::string_view> torus = {"For a given equatorial crossing",
                                                         "radius, there is one system",
                                                         "of 4 quasi-ellipses (3D) on", "a torus."};
  // The order carries meaning: five ortho cells, then five para cells, against five row labels.
  // The orbit count also sets how many bodies, from body 1 on, the rotation presentation records.
  t.cells = {
      Cell(O, 1, 0, 1, 500, {"Trivial case:", "One equatorial circular", "orbit for the 4 bodies", ""}),
      Cell(O, f(0.7417f), f(0.694f), 4, 800,
           {"4 orbits with 2 crossings:", "quasi planar,", "quasi circular,", "on a quasi sphere."}),
      Cell(O, f(0.341f), f(0.86f), 1, 1310,
           {"One common orbit with", "4 equatorial crossings", "From above: 4-lobe rosace",
            "From side (45°): a pear"}),
      Cell(O, f(0.56f), f(0.557f), 4, 400, compact),
      Cell(O, f(0.42f), f(0.449f), 4, 300, torus),
      Cell(P, f(0.6962f), f(0.6453f), 2, 700,
           {"TWO 3D CRESCENTS", "from above: soft square", "from front: 8 shaped", "2 half circles after rot 45°"}),
      Cell(P, f(0.4586f), f(0.888f), 4, 680,
           {"4 orbits with 2 crossings:", "not so planar,", "not so circular,", "on a torus not so spheric."}),
      Cell(P, f(0.217181f), f(0.88f), 2, 1255,
           {"Two separate orbites, each with", "4 equatorial crossings", "From above: 4-lobe rosace", ""}),
      Cell(P, f(0.39f), f(0.8096f), 4, 500, compact),
      Cell(P, f(0.35f), 0.763405, 4, 500, torus),
  };
  return t;
}

}  // namespace

const skeincore::SystemTable& TessilSystemTable() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const skeincore::SystemTable table = MakeTable();
  return table;
}

// ---------------------------------------------------------------------------
// The tetrahedron

void DrawTetrahedronLines(const skeincore::BodyPositions& p, int inclination, int colour) {
  using skeincore::SkeinView;
  using skeincore::ThreeViewLayout;
  // The loops issue 48 lines, 16 ordered pairs in each of 3 views; a true side is drawn twice and
  // i = j gives a single point.
  for (int i = 1; i <= kBodies; ++i)
    for (int j = 1; j <= kBodies; ++j)
      for (const SkeinView view : {SkeinView::kAbove, SkeinView::kFront, SkeinView::kPerspective}) {
        const skeincore::ViewPoint a = ThreeViewLayout::Project(view, p[i], inclination);
        const skeincore::ViewPoint b = ThreeViewLayout::Project(view, p[j], inclination);
        scr::Line(a.ix, a.iy, b.ix, b.iy, colour);
      }
}

void DrawTetrahedron(const skeincore::BodyPositions& positions, int inclination) {
  DrawTetrahedronLines(positions, inclination, scr::kLightGrey);
  kit::WaitSpaceBar();
  // Erasing works by repeating the same lines, so positions and inclination must match the grey
  // pass. Black also cuts through whatever lies under them, which is why the caller draws the
  // bodies again afterwards.
  DrawTetrahedronLines(positions, inclination, scr::kBlack);
}

}  // namespace tessil
