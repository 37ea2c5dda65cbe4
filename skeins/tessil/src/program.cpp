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

Program::Program() : SystemProgram(kMenuForm) {}

void Program::Run() {
  AttachHelpKey(help_key);
  scr::AttachHandler(
      3,
      [](void* self) {
        auto& p = *static_cast<Program*>(self);
        DrawTetrahedron(p.state.positions, p.inclination);
      },
      this);
  skeincore::AttachJumpKeys();
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  for (int f : {1, 8, 9, 10}) scr::Arm(f);

  StartUp();
  RunTableAndMenu();
}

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
  for (int f : {11, 12, 3, 6, 7}) scr::Arm(f);
  Restart();
  inclination = -20;
  rot_oz = 0;
  crossing_count = 0;
  delay.value = 16384;
  colours = FourBodyColours();  // the title picture took the table for its own
}

void Program::Restart() {
  SetFourBodyInitialConditions(system.kind, system.tangential_factor, system.ascensional_factor, state.positions,
                               state.velocities);
  run_steps = 0;
}

void Program::FourBodyStep() {
  scr::Pump();
  AdvanceFourBodies(state);
  ++run_steps;
}

void Program::CountCrossing() {
  skeincore::CountEquatorialCrossings(state.step_start_positions, state.positions, crossing_count);
}

void Program::Delay() { kit::BusyDelay(delay.value, delay_work); }

}  // namespace tessil
