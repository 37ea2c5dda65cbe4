/*
 * Runs the demonstration from title page to hand-over. BraidsMain attaches and arms the keys,
 * shows the two pages, loads the start state and then leaves the animation to DrawBraid, which
 * repeats distances, Euler step, drawing and delay. The methods pass data through the members of
 * one Tresvan object: x and v hold the current state, xn and vn the next. The scale and colours
 * must be set before DrawBraidStep, because with a scale of 0 every mark would fall on (320, 240).
 */
#include "tresvan/tresvan.h"

#include <string_view>

#include "demos/skeleton.h"
#include "kit/geometry.h"
#include "pictures/planar.h"
#include "screen/screen.h"

namespace tresvan {

namespace {

using demos::PageText;

constexpr PageText kTitleTexts[] = {
    {"The Braids", 3, 3, 280, 80, scr::kYellow},
    {"2D systems of 3 equal-mass bodies:", 2, 1, 24, 240, scr::kLightCyan},
    {"Orbits have been identified by", 2, 1, 24, 264, scr::kLightCyan},
    {"study of the minimum of the", 2, 1, 24, 288, scr::kLightCyan},
    {"Lagrangian.", 2, 1, 24, 312, scr::kLightCyan},
    {"Computation by Euler steps with", 2, 1, 24, 350, scr::kBrown},
    {"circular permutation among all", 2, 1, 24, 374, scr::kBrown},
    {"the bodies.", 2, 1, 24, 398, scr::kBrown},
};

// The text page from row 4, one row each; "" leaves a row empty.
constexpr std::string_view kBraidsText[] = {
    "The title comes from a 1993 article and is not related to the aspect",
    "of the orbits but to the aspect of the graphics of coordinates vs time utilized",
    "to study the orbits' topology.",
    "",
    "The approach is the search of the minimum of the integral of action which",
    "is the integral of the Lagrangian (difference between kinetic energy and",
    "potential energy) as a function of time.",
    "",
    "Its study was not limited to gravitation with a potential = m * (d^-1) but",
    "was more generaly considering any potential like  m * (d^a). ",
    "",
    "In case of gravitation, this precursor discovered 8-shaped orbits and also",
    "the very strange system reported hereafter.",
};
constexpr int kTextFirstRow = 4;

constexpr int kCentreColour = scr::kYellow;  // the centre of mass

}  // namespace

void Tresvan::BraidsMain() {
  kit::AttachHelpKey(help_key);
  kit::AttachSpeedKeys(delay);
  kit::AttachNavigationKeys();
  demos::ArmKeys({1, 8, 9, 10});
  SetTitleHelpText();
  DrawTitlePage();
  kit::WaitSpaceBar();
  scr::Clear();
  ShowBraidsText();
  kit::WaitSpaceBar();

  demos::ClearBodyState({&x0, &v0, &x, &v, &xn, &vn});
  scr::Clear();
  // The speed keys were attached to the delay earlier but are armed only now, after both pages.
  demos::ArmKeys({11, 12});
  delay.value = 4096;
  body_colours = {9, 10, 12};
  SetBraidInitialConditions(exponent, scale, x0, v0);
  // The start picture: x is still all zero, so the heads and the centre of mass
  // fall on the screen centre while the start positions show in their colours.
  DrawBraidStep(x0, x);
  kit::WaitSpaceBar();

  DrawBraid();
  kit::WaitSpaceBar();
  kit::ChainRun("Ferrolin.exe");
}

void Tresvan::SetTitleHelpText() {
  help_point = {320, 400};
  kit::SetHelpLines(help_lines, {"Bar...to remove the help window", "Bar...to proceed for next step",
                                 "F8....to return to APPROACHES", "F9....to general synoptic", "F10...END."});
}

// The picture borrows the object's colours and distance table. BraidsMain assigns all three
// colours again before the start picture.
void Tresvan::DrawTitlePage() {
  demos::DrawTitleFrames();
  pictures::PictureForm form;
  form.body_circles = false;
  form.colours = &body_colours;
  form.distances = &d;
  pictures::DrawBraid(120, 120, 90, form);
  demos::DrawPageTexts(kTitleTexts);
  demos::PrintF1Label("F1: HELP");
}

// The thirteen strings take rows 4 to 16, as an empty one still advances the row.
void Tresvan::ShowBraidsText() {
  demos::DrawPageTexts({{"The Braids", 2, 2, 200, 0, scr::kYellow}});
  scr::SetTextColour(scr::kLightGrey);
  int row = kTextFirstRow;
  for (const std::string_view line : kBraidsText) {
    scr::Locate(row++, 1);
    scr::Print(scr::Cp437(line));
  }
}

// In the animation xa is the xb of the step before, so each white head is painted over by its
// trail colour one step later. At scale 200 a body at x = 0.065 is marked at pixel 333.
void Tresvan::DrawBraidStep(const BodyVectors& xa, const BodyVectors& xb) {
  scr::SetPixel(320, 240, scr::kWhite);
  for (int i = 0; i < kBodies; ++i) {
    const ScreenPoint trail = ToScreen(scale, xa[i]);
    kit::DrawBodyMark(trail.x, trail.y, body_colours[i], 1);
    const ScreenPoint head = ToScreen(scale, xb[i]);
    kit::DrawBodyMark(head.x, head.y, kit::kHeadColour, 1);
  }
  // The centre of mass goes through the same mapping as the bodies, so that the
  // mark stands where their mean position is drawn.
  const double gx = (xb[0][0] + xb[1][0] + xb[2][0]) / 3, gy = (xb[0][1] + xb[1][1] + xb[2][1]) / 3;
  const ScreenPoint centre = ToScreen(scale, {gx, gy, 0.0});
  kit::DrawBodyMark(centre.x, centre.y, kCentreColour, 1);
}

void Tresvan::DrawBraid() {
  demos::CopyBodyState(x0, v0, x, v);
  scr::Clear();
  step_count = 0;
  do {
    kit::ComputeDistances(kBodies, x, d);
    PowerLawEulerStep(exponent, x, v, d, xn, vn);
    DrawBraidStep(x, xn);
    delay_work = 1;
    kit::BusyDelay(delay.value, delay_work);
    ++step_count;
    // The new state replaces the old one only after drawing, which needs both; copied earlier,
    // trail and head would coincide.
    demos::CopyBodyState(xn, vn, x, v);
  } while (step_count < kDrawnSteps);
}

}  // namespace tresvan

void RunTresvan() {
  tresvan::Tresvan program;
  program.BraidsMain();
}
