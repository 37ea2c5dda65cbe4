/*
 * Supplies the steps that the inherited Run strings together for either build: opening pages,
 * system table, menu and set-up. The presentations share one state with them, which
 * PresentationSetUp must reset first; their loops then call SystemStep until it raises stop_flag.
 */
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
  // With its leading blank, 3 becomes " 3 " and covers an older " 10" completely; 10 already fills
  // the three cells.
  if (text.size() < 3) text.append(3 - text.size(), ' ');
  kit::DrawBigText(text, 1, 1, 616, 464, scr::kLightGrey, kit::kNoFill);
}

// Members are initialised in the order of their declaration, so build must stay declared ahead of
// colours, which reads it.
Program::Program(int bodies)
    : SystemProgram(BuildFor(bodies).menu, kHelpEntries, true),
      build(BuildFor(bodies)),
      N(bodies),
      colours(build.BodyColours()) {}

void Program::ShowFigure() {
  skeincore::ShowCurrentConfiguration(N, state.positions, inclination, colours, skeincore::EdgeStyle::kPlain);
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
  colours = build.BodyColours();  // the title picture took the table for its own
  // Clearing has to come before the initial conditions, or it would wipe the starting positions
  // and velocity.
  skeincore::ClearSystemState(N, state);
  skeincore::SetSystemInitialConditions(N, system.tangential_factor, system.ascensional_factor, state.positions,
                                        state.pilot_velocity);
  stop_flag = false;
  run_steps = 0;
}

void Program::SystemStep() {
  scr::Pump();
  skeincore::AdvanceSystem(N, system.kind, state, stop_flag);
  ++run_steps;
}

void Program::DrawHelpLabel() {
  if (build.help_label) kit::DrawBigText("F1: HELP", 1, 1, 0, 463, scr::kLightGreen, kit::kNoFill);
}

void Program::DrawCrossingLabel(std::string_view label, int x) {
  kit::DrawBigTextUtf8(label, 1, 1, x, 464, scr::kLightGrey);
  // Drawn after the label because the French one reaches 619, four pixels into the count's first
  // cell.
  DrawCrossingCount(crossing_count);
}

}  // namespace hexmar
