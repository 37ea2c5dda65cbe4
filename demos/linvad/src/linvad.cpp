#include "linvad/linvad.h"

#include <string>
#include <string_view>

#include "demos/skeleton.h"
#include "kit/bigtext.h"
#include "pictures/planar.h"
#include "screen/screen.h"

namespace linvad {

namespace {

using demos::PageText;

constexpr PageText kTitleTexts[] = {
    {"LINEAR CONFIGURATIONS ", 2, 2, 270, 30, scr::kYellow},
    {"FROM LEONHARD EULER", 2, 2, 302, 80, scr::kYellow},
    {"WITH 3 BODIES", 2, 2, 400, 130, scr::kYellow},
    {"Linear configuration is conservative:", 2, 1, 24, 200, scr::kLightCyan},
    {"homothetic elliptic orbits,", 2, 1, 24, 222, scr::kLightCyan},
    {"linear configuration is pulsating in", 2, 1, 24, 244, scr::kLightCyan},
    {"size while rotating around the centre", 2, 1, 24, 266, scr::kLightCyan},
    {"of mass.", 2, 1, 24, 288, scr::kLightCyan},
    {"Algebraic approach by solving a", 2, 1, 24, 324, scr::kLightGreen},
    {"5-degree equation using the iteration", 2, 1, 24, 346, scr::kLightGreen},
    {"method from Newton.", 2, 1, 24, 368, scr::kLightGreen},
    {"Computation with Euler steps with", 2, 1, 24, 404, scr::kLightRed},
    {"circular permutation.", 2, 1, 24, 426, scr::kLightRed},
    {"F1: HELP", 1, 1, 24, 450, scr::kLightGreen},
};

constexpr int kEntryColumn = 53;  // where every number is typed
constexpr int kTextColour = scr::kLightGrey;

// Prints a UTF-8 text on a row from column 1 in the page's text colour.
void PrintRow(int row, std::string_view text) {
  scr::SetTextColour(kTextColour);
  scr::Locate(row, 1);
  scr::Print(scr::Cp437(text));
}

// Asks for a number on `row` until one in [low, high] is typed: the row is
// blanked, the prompt printed from column 1 and the number typed at column 53.
// A refused number is not reported. The whole row is blanked, so that no digit
// of a long refused entry stays behind.
double AskNumber(int row, const std::string& prompt_utf8, double low, double high) {
  for (;;) {
    scr::SetTextColour(kTextColour);
    scr::Locate(row, 1);
    scr::Print(std::string(scr::kColumns, ' '), false);
    scr::Locate(row, 1);
    scr::Print(scr::Cp437(prompt_utf8), false);
    scr::Locate(row, kEntryColumn);
    const double value = scr::InputNumber();
    if (low <= value && value <= high) return value;
  }
}

}  // namespace

void Linvad::LinearConfigurationsMain() {
  kit::AttachHelpKey(help_key);
  kit::AttachJumpKey<NewEntry>(7);
  kit::AttachNavigationKeys();
  demos::ArmKeys({1, 8, 9, 10});
  SetTitleHelpText();
  DrawTitlePage();
  kit::WaitSpaceBar();

  for (;;) {
    try {
      // NewEntry (F7 jumps here from every screen after the title page).
      demos::ClearBodyState({&x, &xn, &v, &vn});
      scr::Clear();
      scr::Disarm(1);  // the typed entry would be disturbed by the help window
      demos::ArmKeys({7});
      // The entry reads only keys typed on its page, not one left from an earlier
      // screen (the key that let the start picture go on, above all).
      demos::DropWaitingKeys();
      EnterInitialParameters();
      demos::ArmKeys({1});
      demos::CopyBodyState(x0, v0, x, v);

      RunScale();
      FitToScreen();
      DrawColinearStart();
      scr::Wait();
      DrawTurn();

      kit::WaitSpaceBar();
      kit::ChainRun("Ferrolin.exe");
    } catch (const scr::JumpTo<NewEntry>&) {
    }
  }
}

void Linvad::SetTitleHelpText() {
  kit::SetHelpLines(help_lines, {"Bar...to remove the help window", "Bar...to proceed to next step",
                                 "F8....for APPROACHES", "F9....for general SYNOPTIC", "F10...END"});
}

void Linvad::DrawTitlePage() {
  demos::DrawTitleFrames();
  pictures::PictureForm form;
  form.colours = &body_colours;
  pictures::DrawColinearEuler(240, 120, 48, form);
  demos::DrawPageTexts(kTitleTexts);
}

void Linvad::EnterInitialParameters() {
  demos::DrawPageTexts({{"INITIAL PARAMETERS", 2, 1, 140, 0, scr::kYellow}});
  PrintRow(3, "N.B. F1 is suspended");
  demos::DrawPageTexts({{"Entry of masses", 2, 1, 0, 64, scr::kYellow}});
  m[0] = 1;
  PrintRow(6, "Mass of body n°1 is taken as unit:                  1");
  m[1] = AskNumber(7, "Enter mass for body n°2 (from 1.5 to 3.5):", kLowMass2, kHighMass2);
  const double low3 = LowMass3(m[1]), high3 = HighMass3(m[1]);
  m[2] = AskNumber(8, scr::Using("Enter mass for body n°3 (from #.# to ##.#):", {low3, high3}), low3, high3);

  demos::DrawPageTexts({{"Computation of initial positions", 2, 1, 0, 144, scr::kYellow}});
  PrintRow(11, "Euler's colinear configuration implies a relation between initial abcisses on");
  PrintRow(12, "X axis.");
  PrintRow(13, "");
  PrintRow(14, "This 5-degree relation will be solved by Newton iterative method.");
  root = SolveEulerEquation(m[0], m[1], m[2]);
  ColinearPositions(m, root.s, x0);
  PrintRow(15, scr::Using("     Body n°1: M1 = #.##, X1 = +##.###", {m[0], x0[0][0]}));
  PrintRow(16, scr::Using("     Body n°2: M2 = #.##, X2 = +##.###", {m[1], x0[1][0]}));
  PrintRow(17, scr::Using("     Body n°3: M3 = #.##, X3 = +##.###", {m[2], x0[2][0]}));

  demos::DrawPageTexts({{"Entry of initial speeds", 2, 1, 0, 304, scr::kYellow}});
  const double speed = AskNumber(21, "Enter one value for speed (from 2 to 3)", kLowSpeed, kHighSpeed);
  const double low_t = LowTangent(m[2]), high_t = HighTangent(m[2]);
  const double tangent =
      AskNumber(22, scr::Using("Enter tangent of speed vector (from #.# to #.#)", {low_t, high_t}), low_t, high_t);
  scr::SetTextColour(scr::kLightGreen);
  scr::Locate(24, 1);
  scr::Print(scr::Cp437("Wait for a while during computation of the convenient scale."));
  ColinearVelocities(x0, speed, tangent, v0);
}

void Linvad::RunScale() { scale_run = ScaleRun(m, x, v, d, xn, vn, box, [] { scr::Pump(); }); }

void Linvad::FitToScreen() {
  scr::Beep();
  fit = FitDrawing(box);
  scr::Clear();
  delay.value = 512;
  body_colours = {9, 10, 12};
  demos::CopyBodyState(x0, v0, x, v);
}

void Linvad::DrawColinearStart() {
  kit::DrawBodyMark(fit.origin_x, fit.origin_y, scr::kYellow, 2);  // the centre of mass
  scr::Line(30, fit.origin_y, 610, fit.origin_y, scr::kLightGrey);
  for (int i = 0; i < kBodies; ++i) {
    const ScreenPoint p = ToScreen(fit.origin_x, fit.origin_y, fit.scale, x0[i]);
    kit::DrawBodyMark(p.x, p.y, body_colours[i], 2);
  }
}

void Linvad::DrawColinearStep() {
  for (int i = 0; i < kBodies; ++i) {
    const ScreenPoint old_point = ToScreen(fit.origin_x, fit.origin_y, fit.scale, x[i]);
    kit::DrawBodyMark(old_point.x, old_point.y, body_colours[i], 1);
    const ScreenPoint new_point = ToScreen(fit.origin_x, fit.origin_y, fit.scale, xn[i]);
    kit::DrawBodyMark(new_point.x, new_point.y, kit::kHeadColour, 1);
  }
}

void Linvad::DrawTurn() {
  drawn_steps = 0;
  for (;;) {
    kit::ComputeDistances(kBodies, x, d);
    ColinearEulerStep(m, x, v, d, xn, vn);
    DrawColinearStep();
    delay_work = 1;
    kit::BusyDelay(delay.value, delay_work);
    ++drawn_steps;
    if (CrossedAxisDownwards(x, xn)) return;
    // The same steps as the scale run: when that one ended on a body's escape,
    // there is no turn to complete, and the drawing stops where it stopped.
    if (scale_run.escaped && drawn_steps >= scale_run.steps) return;
    demos::CopyBodyState(xn, vn, x, v);
  }
}

}  // namespace linvad

void RunLinvad() {
  linvad::Linvad program;
  program.LinearConfigurationsMain();
}
