#include "tessil/program.h"

#include <cstdlib>

#include "kit/bigtext.h"
#include "screen/screen.h"

void RunTessil() {
  tessil::Program program;
  program.Run();
}

namespace tessil {

namespace {

// The presentation menu: four bodies, the title at (136, 86), no help label.
constexpr skeincore::VisualisationMenuForm kMenuForm{4, 136, 86, false};

}  // namespace

skeincore::BodyColours FourBodyColours() { return skeincore::BodyColours::PerBody({9, 10, 12, 14}); }

Program::Program() : SystemProgram(kMenuForm, kHelpEntries, false) {}

void Program::ShowFigure() { DrawTetrahedron(state.positions, inclination); }

void Program::StartUp() {
  SetIntroKeysHelp(help_lines, help_point);
  scr::SetMode();
  scr::SetTextRows(30);
  ShowFourBodyTitlePage(colours);
  kit::WaitSpaceBar();
  ShowInitialConfigurationPage();
  kit::WaitSpaceBar();
}

void Program::SystemTableStep() {
  // Always on the whole screen, also when F7 was pressed in the rotation viewer.
  scr::SetMode();
  scr::SetTextRows(30);
  scr::LiftViewport();
  SetSelectionKeysHelp(help_lines, help_point);
  scr::Clear();
  skeincore::SelectSkeinSystem(TessilSystemTable(), system);
}

void Program::MenuScreen() {
  SetSelectionKeysHelp(help_lines, help_point);
  scr::Clear();
  scr::LiftViewport();
  scr::SetMode();
  scr::SetTextRows(30);
}

void Program::PresentationSetUp() {
  SetIntroKeysHelp(help_lines, help_point);
  Restart();
  colours = FourBodyColours();  // the title picture took the table for its own
}

// Leaves crossing_count as it is; PresentationSetUp clears that separately.
void Program::Restart() {
  SetFourBodyInitialConditions(system.kind, system.tangential_factor, system.ascensional_factor, state.positions,
                               state.velocities);
  run_steps = 0;
}

// Pumping comes first, so a jump thrown there leaves before the state advances and run_steps still
// matches the positions.
void Program::FourBodyStep() {
  scr::Pump();
  AdvanceFourBodies(state);
  ++run_steps;
}

void Program::CountCrossing() {
  skeincore::CountEquatorialCrossings(state.step_start_positions, state.positions, crossing_count);
}

}  // namespace tessil
