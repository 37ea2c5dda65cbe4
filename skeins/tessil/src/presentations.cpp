// The three presentations of the chosen system, after the set-up of the menu: the
// four bodies together up to the closure of the orbit, one body after the other on
// the same picture, and the orbits recorded and then turned in space.
#include <cmath>
#include <string>

#include "kit/bigtext.h"
#include "screen/screen.h"
#include "tessil/program.h"

namespace tessil {

namespace {

void DrawCrossingLabel(int x, int y, int count) {
  kit::DrawBigText(std::string(kCrossingLabel), 1, 1, x, y, scr::kLightGrey, kit::kNoFill);
  kit::DrawBigText(scr::NumberText(count), 1, 1, 616, 464, scr::kLightGrey, kit::kNoFill);
}

}  // namespace

void Program::SimultaneousPresentation() {
  scr::Clear();
  skeincore::DrawBodiesThreeViews(kBodies, state.positions, inclination, colours);
  kit::WaitSpaceBar();
  DrawTetrahedron(state.positions, inclination);
  kit::WaitSpaceBar();
  skeincore::DrawBodiesThreeViews(kBodies, state.positions, inclination, colours);

  watch = ClosureWatch();
  SetDrawingKeysHelp(help_lines, help_point);
  crossing_count = 0;
  DrawCrossingLabel(340, 464, crossing_count);
  bool over;
  do {
    FourBodyStep();
    CountCrossing();
    skeincore::DrawTrailThreeViews(kBodies, state.positions, inclination, colours);
    Delay();
    over = watch.Update(state.positions[1]);
  } while (!over);

  // The radii in grey, whatever colour was printed last.
  scr::SetTextColour(scr::kLightGrey);
  scr::Locate(1, 50);
  scr::Print(scr::Using("Radius mini =#.####", {std::sqrt(watch.radius_min2)}));
  scr::Locate(2, 50);
  scr::Print(scr::Using("Radius maxi =#.####", {std::sqrt(watch.radius_max2)}));
  kit::WaitSpaceBar();
}

void Program::SuccessivePresentation() {
  scr::Clear();
  // Every body in turn on the same picture: the trails add up.
  for (int b = 1; b <= kBodies; ++b) {
    Restart();
    skeincore::DrawBodiesThreeViews(kBodies, state.positions, inclination, colours);
    SetDrawingKeysHelp(help_lines, help_point);
    crossing_count = 0;
    DrawCrossingLabel(350, 463, crossing_count);
    for (int s = 1; s <= system.step_count; ++s) {
      FourBodyStep();
      CountCrossing();
      skeincore::DrawBodyTrailThreeViews(b, state.positions, inclination, colours);
      Delay();
    }
    // Any key goes on; it stays pending for the next key read.
    scr::Wait(-1);
  }
}

void Program::RotationPresentation() {
  scr::SetMode();
  scr::SetTextRows(60);
  SetRotationKeysHelp(help_lines, help_point);
  orbit_record = skeincore::StoredPath(system.orbit_count, system.step_count);
  scr::Clear();

  // The recording, at full speed and without the perspective: one body per orbit,
  // records 1..step_count.
  for (int s = 1; s <= system.step_count; ++s) {
    FourBodyStep();
    skeincore::DrawTrailTwoViews(system.orbit_count, state.positions, colours);
    for (int j = 1; j <= system.orbit_count; ++j) orbit_record.Record(j, s, state.positions[j]);
  }

  // The viewer: the right part redrawn after every key, the two left views kept;
  // back to the menu, which lifts the viewport.
  skeincore::RunRotationViewer(system.orbit_count, system.step_count, orbit_record, colours, 5, inclination, rot_oz);
}

}  // namespace tessil
