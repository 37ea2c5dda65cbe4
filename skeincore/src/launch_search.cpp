/*
 * Finds the tangential and ascensional launch speeds that make the pilot cross the equatorial
 * plane at the required angles and at radius 1. The search starts from a table estimate and treats
 * the odd crossings in rising order, each one refining the speeds left by the one before. Every
 * iteration makes a trial run, estimates four derivatives from two more runs and applies a damped
 * Newton correction. Trial runs come through a callback and progress goes to a display object, so
 * the numerical loop depends on neither the integrator nor the screen.
 */
#include "skeincore/launch_search.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "kit/bigtext.h"
#include "kit/geometry.h"
#include "screen/screen.h"

namespace skeincore {

namespace {

// Single-precision constants of the search, widened to double.
constexpr double kStartIncrement = double(0.01f);
// Applied to the angle error in radians and to the radius error alike; both must be under it.
constexpr double kTolerance = double(0.002f);
constexpr double kDampingNumerator = double(0.1f);
constexpr double kAbandonBound = 2;
constexpr int kLastIteration = 40;

// With m the rounded increment, vt is slope * (m - 1) + base, and va falls from top by drop for
// each unit between m and centre.
struct StartRow {
  int n;
  float slope, base, top, drop;
  int centre;
};
constexpr StartRow kStartTable[] = {
    {4, 0.5f, 0.34f, 0.86f, 0.16f, 1},  {6, 0.23f, 0.30f, 0.86f, 0.04f, 2}, {8, 0.16f, 0.27f, 0.87f, 0.02f, 2},
    {10, 0.14f, 0.26f, 0.88f, 0.02f, 2}, {12, 0.1f, 0.22f, 0.88f, 0.02f, 3}, {14, 0.1f, 0.22f, 0.88f, 0.02f, 4},
    {16, 0.1f, 0.22f, 0.88f, 0.02f, 3},
};

// a / b, refusing what the program's arithmetic would trap or what would leave
// the damping loop without end: a zero divisor or a non-finite quotient.
double Divide(double a, double b, const char* what) {
  if (b == 0) throw SkeinRunTimeError(std::string("Division by zero: ") + what);
  const double q = a / b;
  if (!std::isfinite(q)) throw SkeinRunTimeError(std::string("Overflow: ") + what);
  return q;
}

// Halves a correction at least once, then until it is below `limit` in size.
double Damp(double c, double limit) {
  // The limit must be positive for the halving to end. With c = 0.08 and a limit of 0.025 the
  // result is 0.02, after two halvings; the sign is kept.
  c = c / 2;
  while (std::fabs(c) >= limit) c = c / 2;
  return c;
}

}  // namespace

// Two crossings share one table row, so each row adds 16 pixels; 2 crossings give 210.
int SearchTableBottom(int crossings) { return 153 + 25 + (Int16Product(8, crossings) + 16); }

// Maps odd crossings 1, 3, 5 to text rows 13, 14, 15.
int SearchTableRow(int k) { return 13 + (k - 1) / 2; }

LaunchingParameters StartEstimate(int n, PolarIncrement increment) {
  if (increment.dd == 0) throw SkeinRunTimeError("Division by zero");
  // A tie goes to the even number in the default rounding mode, so 5/2 gives 2. For 8 bodies and
  // 3/1, m is 3, vt 0.16 * 2 + 0.27 = 0.59 and va 0.87 - 0.02 = 0.85.
  const int m = RoundToInt16(static_cast<double>(increment.nd) / increment.dd);
  for (const StartRow& r : kStartTable)
    if (r.n == n) {
      LaunchingParameters p;
      p.vt = double(r.slope) * (m - 1) + double(r.base);
      p.va = double(r.top) - double(r.drop) * std::abs(m - r.centre);
      return p;
    }
  throw std::out_of_range("no start estimate for " + std::to_string(n) + " bodies");
}

// The angle between successive crossings: one turn less nd/dd polygon steps. For 4 bodies and 1/1
// it is three quarters of a turn, about 4.712.
double CrossingAngle(int n, PolarIncrement increment) {
  return kit::kTwoPi - Divide(kit::kTwoPi * increment.nd, Int16Product(n, increment.dd), "crossing angle");
}

void SearchLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                               const CrossingEvaluation& evaluate, LaunchSearchDisplay& display) {
  const double t = CrossingAngle(n, increment);
  display.Introduce(crossings);
  params = StartEstimate(n, increment);
  display.DrawTable(crossings);
  // References into params, so the caller's values change with every correction and carry over to
  // the next crossing.
  double& vt = params.vt;
  double& va = params.va;
  for (int k = 1; k <= crossings - 1; k += 2) {
    double dt = kStartIncrement / k;
    double da = kStartIncrement / k;
    // Not reduced to one turn; the evaluation must therefore return an angle that counts whole
    // turns.
    const double target = k * t;
    // Tightens with the body count and the crossing rank: 0.025 for n = 4 and k = 1, about 0.0083
    // for k = 3.
    const double damping_limit = kDampingNumerator / Int16Product(n, k);
    int it = 0;
    for (;;) {
      display.IterationStart(k, it, vt, va, target);
      double a, rad;
      evaluate(k, vt, va, a, rad);
      display.Observed(k, it, a, rad);
      const double e1 = a - target;
      const double e2 = rad - 1;
      if (std::fabs(e1) < kTolerance && std::fabs(e2) < kTolerance) {
        display.CrossingDone(k, it, CrossingEnd::kConverged);
        break;
      }
      // An error of exactly 0 in the last iteration left a zero increment: its
      // finite difference would divide by zero.
      if (dt == 0) throw SkeinRunTimeError("Division by zero: zero increment of the tangential speed");
      if (da == 0) throw SkeinRunTimeError("Division by zero: zero increment of the ascensional speed");
      double a1, rad1;
      // One speed is shifted at a time while the other stays at its base value, so the differences
      // from a and rad give partial derivatives.
      evaluate(k, vt + dt, va, a1, rad1);
      const double at = Divide(a1 - a, dt, "angle derivative");
      const double rt = Divide(rad1 - rad, dt, "radius derivative");
      double a2, rad2;
      evaluate(k, vt, va + da, a2, rad2);
      const double aa = Divide(a2 - a, da, "angle derivative");
      const double ra = Divide(rad2 - rad, da, "radius derivative");
      // Cramer's rule for at ct + aa ca = e1, rt ct + ra ca = e2.
      double ct = Divide(e1 * ra - e2 * aa, at * ra - rt * aa, "singular system");
      // Numerator and divisor both have the opposite sign to the usual form, which leaves the
      // quotient unchanged.
      double ca = Divide(e1 * rt - e2 * at, aa * rt - ra * at, "singular system");
      ct = Damp(ct, damping_limit);
      ca = Damp(ca, damping_limit);
      // The errors are observed minus wanted, so the corrections are subtracted.
      vt = vt - ct;
      va = va - ca;
      // Leaves only the inner loop; the next odd crossing goes on from the speeds reached here.
      if (std::fabs(vt) > kAbandonBound || std::fabs(va) > kAbandonBound) {
        display.CrossingDone(k, it, CrossingEnd::kAbandoned);
        break;
      }
      const double s1 = e1 != 0 ? 1 : 0;
      const double s2 = e2 != 0 ? 1 : 0;
      // The next finite difference uses half of the correction just applied, so its increments
      // shrink as the search converges.
      dt = s1 * ct / 2;
      da = s2 * ca / 2;
      it = it + 1;
      // Iterations run from 0 to 40, so up to 41 corrections are made for one crossing.
      if (it > kLastIteration) {
        display.CrossingDone(k, kLastIteration, CrossingEnd::kIterationLimit);
        break;
      }
    }
  }
  display.Finish();
}

void FindLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                             SkeinState& state, LaunchSearchDisplay& display) {
  // The state is working storage for the trial runs and ends up holding the last of them.
  SearchLaunchingParameters(
      n, increment, crossings, params,
      [n, &state](int k, double vt, double va, double& angle, double& radius) {
        VirtualDrawingToCrossing(n, k, vt, va, state, angle, radius);
      },
      display);
}

void FindLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                             SkeinState& state) {
  LaunchSearchTable table;
  FindLaunchingParameters(n, increment, crossings, params, state, table);
}

// ---------------------------------------------------------------------------
// The screen table

void LaunchSearchTable::Introduce(int crossings) {
  kit::DrawBigText("F1: Aide", 1, 1, 0, 463, scr::kLightGreen, kit::kNoFill);
  scr::Locate(6, 1);
  scr::SetTextColour(scr::kYellow);
  scr::Print("Laounching parameters");
  scr::SetTextColour(scr::kLightGrey);
  if (crossings == 2) {
    scr::Print(scr::Cp437("Parameters will be obtained through optimisation of equatorial crossing n°1"));
  } else {
    // Names the last crossing that the search optimises.
    scr::Print("Optimisation will be performed on odd equatorial crossings ( from 1 to", false);
    scr::PrintNumber(crossings - 1, false);
    scr::Print(")");
  }
  scr::Print("by using 4 partial derivatives of polar angle and polar radius versus");
  scr::Print("tangential speed and ascensional speed.");
}

void LaunchSearchTable::DrawTable(int crossings) {
  struct Heading {
    const char* text;
    int x, y;
  };
  static constexpr Heading kHeadings[] = {
      {"rank of", 16, 156},     {"crossing", 12, 171}, {"virtual", 100, 156}, {"drawing", 100, 171},
      {"tangential", 184, 156}, {"speed", 204, 171},   {"ascensional", 298, 156}, {"speed", 318, 171},
      {"observed", 412, 156},   {"angle", 426, 171},   {"target", 502, 156},  {"angle", 506, 171},
      {"observed", 572, 156},   {"radius", 580, 171},
  };
  for (const Heading& h : kHeadings) kit::DrawBigText(h.text, 1, 1, h.x, h.y, scr::kLightGrey, kit::kNoFill);
  // DrawTable must use the same crossing count as the search, or the rows would not fit the frame.
  const int y2 = SearchTableBottom(crossings);
  scr::BoxOutline(0, 153, 639, y2, scr::kLightGrey);
  scr::Line(0, 188, 639, 188, scr::kLightGrey);
  for (int x : {86, 166, 279, 403, 482, 564}) scr::Line(x, 153, x, y2, scr::kLightGrey);
  scr::SetTextColour(scr::kLightGrey);
}

namespace {

// Suppresses the line end, so that a field can be rewritten in place without moving the rest of
// the table.
void PrintField(int row, int column, const char* templ, double value) {
  scr::Locate(row, column);
  scr::Print(scr::Using(templ, {value}), false);
}

}  // namespace

// Shows the trial speeds before the run starts; Observed fills in the same row once it ends.
void LaunchSearchTable::IterationStart(int k, int iteration, double vt, double va, double target_angle) {
  const int r = SearchTableRow(k);
  PrintField(r, 5, "##", k);
  PrintField(r, 16, "##", iteration);
  PrintField(r, 25, "##.####", vt);
  PrintField(r, 40, "##.####", va);
  PrintField(r, 62, "###.###", target_angle);
}

void LaunchSearchTable::Observed(int k, int, double angle, double radius) {
  const int r = SearchTableRow(k);
  PrintField(r, 52, "###.###", angle);
  PrintField(r, 74, "#.###", radius);
}

void LaunchSearchTable::Finish() {
  scr::Locate(26, 1);
  scr::SetTextColour(scr::kYellow);
  scr::Print("Memorisation under parametric form");
  scr::SetTextColour(scr::kLightGrey);
  scr::Print("Wait a while during memorisation of a virtual drawing under the parametric form");
  scr::Print("{ x(t), y(t), z(t) } for a faster presentation with rotation.");
}

}  // namespace skeincore
