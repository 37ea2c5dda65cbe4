// The three presentations of the chosen skein, started on the drawing screen that
// the menu prepared: all bodies at once, one body after the other, and the
// recorded orbits turned in space.
#include <stdexcept>

#include "kit/bigtext.h"
#include "norvath/program.h"
#include "screen/screen.h"

namespace norvath {

void Program::CountCrossing() {
  // A strict change of sign of the pilot's height: leaving the plane at the start
  // is no crossing.
  if (state.positions[1][3] * state.step_start_positions[1][3] < 0) {
    if (crossing_count == 32767) throw std::overflow_error("Overflow");
    crossing_count = crossing_count + 1;
    crossing_label.Draw(crossing_count);
  }
}

void Program::Delay() {
  double work = 1;
  kit::BusyDelay(delay.value, work);
}

void Program::SimultaneousPresentation() {
  scr::Arm(1);
  SetGeneralHelp(help_lines);
  kit::DrawBigText("F1: Help", 1, 1, 0, 471, scr::kLightGreen, kit::kNoFill);
  skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);
  kit::WaitSpaceBar();
  skeincore::ShowCurrentConfiguration(N, state.positions, inclination, colours);
  kit::WaitSpaceBar();
  skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);
  SetDrawingHelp(help_lines);
  do {
    SkeinStep();
    CountCrossing();
    skeincore::DrawTrailThreeViews(N, state.positions, inclination, colours);
    Delay();
  } while (!stop_flag);
  kit::WaitSpaceBar();
}

void Program::SuccessivePresentation() {
  scr::Arm(1);
  // Every body in turn, also where bodies share an orbit; the trails add up.
  for (int body = 1; body <= N; ++body) {
    stop_flag = false;
    crossing_count = 0;
    delay.value = 16384;
    LaunchSetUp();
    skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);
    SetDrawingHelp(help_lines);
    do {
      SkeinStep();
      CountCrossing();
      skeincore::DrawBodyTrailThreeViews(body, state.positions, inclination, colours);
      Delay();
    } while (!stop_flag);
    // The key that ends the wait stays pending: the menu reads it.
    scr::Wait(-1);
  }
}

void Program::RotationPresentation() {
  scr::Arm(1);
  SetRotationHelp(help_lines);

  // The record of bodies 1..orbits, records 0..ClosureStepCount, replacing any
  // earlier one, taken from the memory budget.
  orbit_record = skeincore::StoredPath();
  budget.Give(record_bytes);
  record_bytes = 0;
  const long bytes = 3L * 2 * geometry.orbits * (static_cast<long>(closure_step_count) + 1);
  budget.Take(bytes);
  record_bytes = bytes;
  orbit_record = skeincore::StoredPath(geometry.orbits, closure_step_count);
  stop_flag = false;
  int t = 0;
  LaunchSetUp();

  // The recording repeats the memorisation run at full speed: two views, no
  // perspective, no delay. Writing past the last record is a trapped error.
  do {
    SkeinStep();
    skeincore::DrawTrailTwoViews(geometry.orbits, state.positions, colours);
    for (int o = 1; o <= geometry.orbits; ++o) orbit_record.Record(o, t, state.positions[o]);
    t = t + 1;
  } while (!stop_flag);

  // The viewer: the right part of the screen redrawn after every key; the two
  // left views and the texts left of x = 234 stay.
  SetViewerViewport();
  inclination = 0;
  rot_oz = 0;
  for (;;) {
    scr::Clear();
    scr::SetTextColour(scr::kLightGrey);
    if (inclination != 0) skeincore::PrintDoubleSize(RotationLabel("OY", inclination), 1, 60, 7);
    if (rot_oz != 0) skeincore::PrintDoubleSize(RotationLabel("OZ", rot_oz), 3, 60, 7);
    // Records 0..t - 1, those written: the memorisation run's 0..ClosureStepCount - 1
    // unless the skein changed since (F6 from the catalogue) and closed earlier.
    skeincore::DrawRotatedOrbits(geometry.orbits, 0, t - 1, inclination, rot_oz, orbit_record, colours);
    TurnViewer(scr::WaitKey(), inclination, rot_oz);
  }
}

}  // namespace norvath
