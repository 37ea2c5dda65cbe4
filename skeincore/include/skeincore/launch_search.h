// The search of the launching parameters of an ortho skein: from a table of
// estimates by body count, a damped two-dimensional Newton method with
// finite-difference derivatives corrects the tangential and ascensional speed
// factors until the pilot crosses the equatorial plane at the target polar angle
// and at radius 1, at crossing 1, then 3, and so on up to the last odd crossing.
// Every evaluation is a virtual drawing from the start of the orbit.
#pragma once

#include <functional>

#include "skeincore/geometry.h"
#include "skeincore/integration.h"

namespace skeincore {

// How the search of one crossing ended.
enum class CrossingEnd {
  kConverged,       // angle and radius within the tolerance
  kIterationLimit,  // iteration 40 done without reaching it
  kAbandoned,       // a factor beyond 2 in size
};

// What the search shows as it goes. The screen table is one implementation; the
// defaults show nothing.
class LaunchSearchDisplay {
 public:
  virtual ~LaunchSearchDisplay() = default;
  // Before the start values are set: the heading and the message on the crossings
  // that will be optimised.
  virtual void Introduce(int crossings) { (void)crossings; }
  // The table's headings and frame.
  virtual void DrawTable(int crossings) { (void)crossings; }
  // Iteration `iteration` of crossing k begins from these factors.
  virtual void IterationStart(int k, int iteration, double vt, double va, double target_angle) {
    (void)k, (void)iteration, (void)vt, (void)va, (void)target_angle;
  }
  // What the virtual drawing of the iteration observed.
  virtual void Observed(int k, int iteration, double angle, double radius) {
    (void)k, (void)iteration, (void)angle, (void)radius;
  }
  virtual void CrossingDone(int k, int last_iteration, CrossingEnd how) { (void)k, (void)last_iteration, (void)how; }
  // After the last crossing: the heading of the memorisation that follows.
  virtual void Finish() {}
};

// The table on the 30-row text grid below the geometry page: heading and message
// on rows 6 to 9, the table framed from y = 153 with one row per odd crossing from
// text row 13, and the memorisation heading and waiting lines on rows 26 to 28.
class LaunchSearchTable : public LaunchSearchDisplay {
 public:
  void Introduce(int crossings) override;
  void DrawTable(int crossings) override;
  void IterationStart(int k, int iteration, double vt, double va, double target_angle) override;
  void Observed(int k, int iteration, double angle, double radius) override;
  void Finish() override;
};

// The bottom pixel row of the table frame for a skein of `crossings` crossings.
int SearchTableBottom(int crossings);
// The text row of crossing k (odd) in the table.
int SearchTableRow(int k);

// The start estimate of the search for n bodies (4 to 16, even; std::out_of_range
// otherwise) and increment nd/dd.
LaunchingParameters StartEstimate(int n, PolarIncrement increment);

// The polar angle the pilot turns between two successive crossings:
// 2 pi - 2 pi ND / (N DD).
double CrossingAngle(int n, PolarIncrement increment);

// One evaluation of the search: where the pilot launched with (vt, va) crosses the
// equatorial plane for the k-th time (the unwrapped polar angle and the radius).
using CrossingEvaluation = std::function<void(int k, double vt, double va, double& angle, double& radius)>;

// The search with any evaluation (the program's is the virtual drawing).
void SearchLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                               const CrossingEvaluation& evaluate, LaunchSearchDisplay& display);

// Runs the search for n bodies, increment nd/dd and `crossings` (even) crossings
// per orbit. `params` is overwritten with the start estimate and then corrected in
// place, so it always holds the factors as they stand; the state is work space.
// Throws SkeinRunTimeError where the arithmetic would divide by zero (a zero
// increment, a singular system) or produce a non-finite correction.
void FindLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                             SkeinState& state, LaunchSearchDisplay& display);
// The same shown in the screen table.
void FindLaunchingParameters(int n, PolarIncrement increment, int crossings, LaunchingParameters& params,
                             SkeinState& state);

}  // namespace skeincore
