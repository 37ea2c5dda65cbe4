// The three presentations of the chosen system, after the set-up of the menu: all
// bodies at once, one body after the other on the same picture, and the orbits
// recorded and then turned in space with the cursor keys.
#include <cmath>
#include <string>

#include "hexmar/program.h"
#include "kit/text.h"
#include "screen/screen.h"

namespace hexmar {

void Program::SimultaneousPresentation() {
  scr::Clear();
  DrawHelpLabel();
  skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);
  kit::WaitSpaceBar();
  skeincore::ShowCurrentConfiguration(N, state.positions, inclination, colours, skeincore::EdgeStyle::kPlain);
  kit::WaitSpaceBar();
  skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);

  radius_min2 = radius_max2 = 1;  // the pilot starts on the unit circle
  SetDrawingKeysHelp(build, help_lines, help_point);
  DrawCrossingLabel(build.simultaneous_label, build.simultaneous_label_x);
  do {
    SystemStep();
    skeincore::CountEquatorialCrossings(state.step_start_positions, state.positions, crossing_count);
    skeincore::DrawTrailThreeViews(N, state.positions, inclination, colours);
    Delay();
    const auto& p = state.positions[1];
    const double r2 = p[1] * p[1] + p[2] * p[2] + p[3] * p[3];
    if (r2 < radius_min2) radius_min2 = r2;
    if (r2 > radius_max2) radius_max2 = r2;
  } while (!stop_flag);

  // The radii in grey, whatever colour was printed last.
  scr::SetTextColour(scr::kLightGrey);
  scr::Locate(1, 50);
  scr::Print(scr::Using(build.radius_min, {std::sqrt(radius_min2)}));
  scr::Locate(2, 50);
  scr::Print(scr::Using(build.radius_max, {std::sqrt(radius_max2)}));
  kit::WaitSpaceBar();
}

void Program::SuccessivePresentation() {
  scr::Clear();
  DrawHelpLabel();
  // Every body in turn, also where bodies share an orbit; the trails add up.
  for (int b = 1; b <= N; ++b) {
    if (build.blank_count_before_body)
      kit::DrawBigTextUtf8(std::string(kFrenchCrossingLabel) + "    ", 1, 1, 300, 464, scr::kLightGrey);
    skeincore::ClearSystemState(N, state);
    skeincore::SetSystemInitialConditions(N, system.tangential_factor, system.ascensional_factor, state.positions,
                                          state.pilot_velocity);
    run_steps = 0;
    skeincore::DrawBodiesThreeViews(N, state.positions, inclination, colours);
    SetDrawingKeysHelp(build, help_lines, help_point);
    crossing_count = 0;
    stop_flag = false;
    DrawCrossingLabel(kFrenchCrossingLabel, 300);
    do {
      SystemStep();
      skeincore::CountEquatorialCrossings(state.step_start_positions, state.positions, crossing_count);
      skeincore::DrawBodyTrailThreeViews(b, state.positions, inclination, colours);
      Delay();
    } while (!stop_flag);
    kit::WaitSpaceBar();
  }
}

void Program::RotationPresentation() {
  scr::SetMode();
  scr::SetTextRows(60);
  SetRotationKeysHelp(build, help_lines, help_point);
  orbit_record = skeincore::StoredPath(system.orbit_count, kRecordedStepsMax);
  recorded_steps = 0;
  stop_flag = false;
  scr::Clear();
  DrawHelpLabel();

  // The recording, at full speed and without the perspective: one body per orbit,
  // from record 1. The parade never closes: its recording ends with the record.
  do {
    recorded_steps = recorded_steps + 1;
    SystemStep();
    skeincore::DrawTrailTwoViews(system.orbit_count, state.positions, colours);
    for (int j = 1; j <= system.orbit_count; ++j) orbit_record.Record(j, recorded_steps, state.positions[j]);
  } while (!stop_flag && recorded_steps < kRecordedStepsMax);

  // The viewer: the right part redrawn after every key, the two left views kept;
  // back to the menu, which lifts the viewport.
  skeincore::RunRotationViewer(system.orbit_count, recorded_steps, orbit_record, colours, build.rot_oz_step, inclination,
                               rot_oz);
}

}  // namespace hexmar
