#include "hexmar/program.h"

#include <cmath>

#include "kit/bigtext.h"
#include "kit/text.h"
#include "screen/screen.h"

void RunHexmar() {
  hexmar::Program program(6);
  program.Run();
}

void RunOktrin() {
  hexmar::Program program(8);
  program.Run();
}

namespace hexmar {

void DrawCrossingCount(int count) {
  // 616..639 holds three characters: blanks paint their cells black.
  std::string text = scr::NumberText(count);
  if (text.size() < 3) text.append(3 - text.size(), ' ');
  kit::DrawBigText(text, 1, 1, 616, 464, 7, 0);
}

Program::Program(int bodies)
    : SystemProgram(BuildFor(bodies).menu), build(BuildFor(bodies)), N(bodies), colours(build.BodyColours()) {}

void Program::Run() {
  AttachHelpKey(help_key);
  scr::AttachHandler(
      3,
      [](void* self) {
        auto& p = *static_cast<Program*>(self);
        skeincore::ShowCurrentConfiguration(p.N, p.state.positions, p.inclination, p.colours,
                                            skeincore::EdgeStyle::kPlain);
      },
      this);
  skeincore::AttachJumpKeys();
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  for (int f : {1, 8, 9, 10, 11, 12}) scr::Arm(f);

  StartUp();
  RunTableAndMenu();
}

void Program::StartUp() {
  SetIntroKeysHelp(help_lines, help_point);
  scr::SetMode();
  scr::SetTextRows(30);
  ShowTwoPolygonTitlePage(build, colours);
  kit::WaitSpaceBar();
  ShowCommonElementsPage(build);
  kit::WaitSpaceBar();
}

void Program::SystemTableStep() {
  // Always on the whole screen, also when F7 was pressed in the rotation viewer.
  scr::LiftViewport();
  scr::SetMode();
  scr::SetTextRows(30);
  scr::Clear();
  SetSelectionKeysHelp(help_lines, help_point);
  skeincore::SelectSkeinSystem(*build.table, system);
}

void Program::MenuScreen() {
  scr::LiftViewport();
  scr::Clear();
  scr::SetMode();
  scr::SetTextRows(30);
}

void Program::PresentationSetUp() {
  SetIntroKeysHelp(help_lines, help_point);
  for (int f : {11, 12, 3, 6, 7}) scr::Arm(f);
  colours = build.BodyColours();  // the title picture took the table for its own
  skeincore::ClearSystemState(N, state);
  skeincore::SetSystemInitialConditions(N, system.tangential_factor, system.ascensional_factor, state.positions,
                                     state.pilot_velocity);
  inclination = -20;
  rot_oz = 0;
  crossing_count = 0;
  stop_flag = false;
  run_steps = 0;
  delay.value = 16384;
}

void Program::SystemStep() {
  scr::Pump();
  skeincore::AdvanceSystem(N, system.kind, state, stop_flag);
  ++run_steps;
}

void Program::Delay() { kit::BusyDelay(delay.value, delay_work); }

void Program::DrawHelpLabel() {
  if (build.help_label) kit::DrawBigText("F1: HELP", 1, 1, 0, 463, 10, 0);
}

void Program::DrawCrossingLabel(std::string_view label, int x) {
  kit::BigText(label, 1, 1, x, 464, 7);
  DrawCrossingCount(crossing_count);
}

}  // namespace hexmar
