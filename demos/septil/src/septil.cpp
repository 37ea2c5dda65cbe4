/*
 * Draws and integrates two heavy bodies with massless asteroids at their stationary points, first
 * as a title picture, then as an endless animation of a chosen experiment. The menu's set-up
 * writes masses and initial values into the shared body state; once these are loaded, markers,
 * triangles and trails read the current positions from it. The title picture borrows that state
 * but runs its own integration loop, so the model is reset before the menu fills it. The chosen
 * experiment also decides which triangles F3 shows, and F7 leads from the animation back to the
 * menu.
 */
#include "septil/septil.h"

#include <cmath>
#include <string>
#include <vector>

#include "demos/skeleton.h"
#include "kit/text.h"
#include "screen/screen.h"

namespace septil {

namespace {

using demos::PageText;
using kit::Segment;

constexpr PageText kTitleTexts[] = {
    {"THE 5 STATIONARY", 2, 2, 296, 48, scr::kYellow},
    {"  POINTS FROM", 2, 2, 304, 84, scr::kYellow},
    {" EULER-LAGRANGE", 2, 2, 296, 120, scr::kYellow},
    {"For 2 massive bodies on circular", 2, 1, 24, 248, scr::kLightCyan},
    {"orbits around their centre of mass,", 2, 1, 24, 272, scr::kLightCyan},
    {"it exists 5 points of stationary", 2, 1, 24, 296, scr::kLightCyan},
    {"position for asteroids.", 2, 1, 24, 320, scr::kLightCyan},
    {"General method of computation with", 2, 1, 24, 358, scr::kBrown},
    {"Euler steps and circular permutation", 2, 1, 24, 382, scr::kBrown},
    {"among all the bodies.", 2, 1, 24, 406, scr::kBrown},
};

constexpr PageText kMenuTexts[] = {
    {"- Lagrange's positions -", 2, 1, 70, 20, scr::kYellow},
    {"The 3 Lagrange points L1, L2, L3 are", 2, 1, 20, 80, scr::kLightGrey},
    {"colinear with the 2 massive bodies.", 2, 1, 20, 100, scr::kLightGrey},
    {"These positions are also called", 2, 1, 20, 120, scr::kLightGrey},
    {"Euler positions.", 2, 1, 20, 140, scr::kLightGrey},
    {"The 2 points L4 and L5 are making", 2, 1, 20, 220, scr::kLightGrey},
    {"equilateral triangles with the 2", 2, 1, 20, 240, scr::kLightGrey},
    {"massive bodies. These positions", 2, 1, 20, 260, scr::kLightGrey},
    {"are also called Troyan positions.", 2, 1, 20, 280, scr::kLightGrey},
    {"A block of 7 bodies", 2, 1, 20, 360, scr::kLightGrey},
    {"Simultaneous presentation of the", 2, 1, 20, 380, scr::kLightGrey},
    {"3 colinear positions and the 2", 2, 1, 20, 400, scr::kLightGrey},
    {"equilateral positions.", 2, 1, 20, 420, scr::kLightGrey},
    {"F1: Help", 1, 1, 0, 463, scr::kLightGreen},
};

// The abscissas of L3, L2 and L1 for the pair at -16 and 160 with masses 100 and 10.
constexpr double kColinearPoints[3] = {-182.658976, 221.070592, 110.2822153472};

// Triangles of the pair with bodies 3 and 4, and in the block also with 6 and 7.
constexpr Segment kTriangles[] = {{1, 2}, {2, 3}, {3, 1}, {1, 2}, {2, 4}, {4, 1}};
// Body numbers count from 1. In the block the colinear points occupy 3 to 5, which puts the
// equilateral ones at 6 and 7; the triangles over 3 and 4 start out flat on the axis there.
constexpr Segment kBlockTriangles[] = {{1, 2}, {2, 6}, {6, 1}, {1, 2}, {2, 7}, {7, 1}};

}  // namespace

void Septil::StationaryPointsMain() {
  // Every key is installed now; F1 and the navigation keys work at once, the
  // drawing keys from the first animation on.
  kit::AttachHelpKey(help_key);
  // The lambda captures nothing, so the object reaches it through the void pointer and must stay
  // alive and in place while F3 can fire.
  scr::AttachHandler(3, [](void* self) { static_cast<Septil*>(self)->ShowLagrangeTriangles(); }, this);
  kit::AttachJumpKey<demos::MenuEntry>(7);
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  demos::ArmKeys({1, 8, 9, 10});
  const int body_colours[7] = {14, 10, 6, 12, 13, 9, 11};
  for (int i = 0; i < 7; ++i) colours[i] = body_colours[i];
  SetTitleHelpText();
  scr::Clear();
  DrawTitlePage();
  kit::WaitSpaceBar();

  // F7 arrives as an exception; the empty catch ends the animation, which has no exit of its own,
  // and the next pass opens the menu.
  for (;;) {
    try {
      // MenuEntry (F7 jumps here; F7 stays held until the next animation).
      demos::ArmKeys({1});
      state.g = 1;
      // The float literal widened to double is about 0.200000003, not 0.2; writing 0.2 would shift
      // every computed orbit slightly.
      state.dt = double(0.2f);
      state.pi = 4 * std::atan(1.0);
      // The set-up writes only the components it needs, leaving out for example the y of the
      // massive bodies and the asteroids' masses, so it relies on this reset.
      demos::ResetModel(state);
      SetMenuHelpText();
      ChooseLagrangeConfiguration();
      // Has to precede the drawing: the menu fills the initial values, while the markers and
      // triangles read the current positions.
      demos::LoadInitialState(state);

      // Start figure.
      DrawAxes();
      demos::DrawPageTexts({{"F1: Help", 1, 1, 0, 463, scr::kLightGreen}});
      DrawStartMarkers();
      // The triangles wait for a key as the title page did, so the same help lines fit until the
      // animation starts.
      SetTitleHelpText();
      ShowLagrangeTriangles();
      DrawStartMarkers();  // the erased triangle lines crossed the markers

      // Animation, without end.
      demos::ArmKeys({11, 12, 7, 3});
      SetAnimationHelpText();
      delay.value = 16384;
      for (;;) {
        demos::IntegrateStep(state);
        PlotBodyTrails();
        demos::AcceptStep(state);
        kit::BusyDelay(delay.value, delay_work);
      }
    } catch (const scr::JumpTo<demos::MenuEntry>&) {
    }
  }
}

void Septil::DrawTitlePage() {
  demos::DrawTitleFrames();
  DrawLagrangeBlockPicture(122, 124);
  demos::DrawPageTexts(kTitleTexts);
  demos::PrintF1Label("F1: HELP");
}

void Septil::DrawLagrangeBlockPicture(int x0, int y0) {
  demos::BodyState& s = state;
  double v[demos::kBodySlots][2] = {};  // velocities, a table of the picture's own
  scr::SetMode();
  s.dt = double(0.4f);
  s.pi = 4 * std::atan(1.0);
  s.n = 7;
  s.mass[0] = 100;
  s.mass[1] = 10;
  for (int i = 2; i < 7; ++i) s.mass[i] = 0;

  double(&x)[demos::kBodySlots][3] = s.position;
  // x refers to the shared positions, and below only the nonzero coordinates are written.
  for (auto& p : x) p[0] = p[1] = p[2] = 0;
  x[1][0] = 70;
  x[0][0] = -7;
  const double x1 = x[0][0], x2 = x[1][0];
  // L3, L2, L1: the abscissas of the menu's experiment times 0.4375.
  x[2][0] = -79.913302;
  x[3][0] = 96.718384;
  x[4][0] = 48.2484692144;
  // With x1 = -7 and x2 = 70 the side is 77, which puts this point at about (31.5, 66.7).
  x[5][0] = (x2 - x1) * std::cos(s.pi / 3) + x1;
  x[5][1] = (x2 - x1) * std::sin(s.pi / 3);
  x[6][0] = x[5][0];
  x[6][1] = -x[5][1];

  // x1 is negative, so the radicand is positive. The speed balances the pull at G = 1: u1 * u1 / 7
  // and 10 / (77 * 77) are both about 0.00169. The factor in u2 then makes the total momentum
  // zero.
  const double u1 = -std::sqrt(-s.mass[1] / ((x2 - x1) * (x2 - x1)) * x1);
  const double u2 = -u1 * s.mass[0] / s.mass[1];
  v[0][1] = u1;
  v[1][1] = u2;
  // Velocity proportional to the abscissa gives the pair's angular speed; L3, on the negative
  // side, moves the opposite way to body 2.
  for (int i = 2; i < 5; ++i) v[i][1] = u2 * x[i][0] / x2;
  const double r = std::sqrt(x[5][0] * x[5][0] + x[5][1] * x[5][1]);
  const double a = s.pi / 3 + s.mass[1] / (s.mass[0] + s.mass[1]);
  // u2 * r / x2 is the pair's angular speed times the distance r, and (-sin a, cos a) is direction
  // a turned by a quarter turn.
  v[5][0] = -u2 * std::sin(a) * r / x2;
  v[5][1] = std::cos(a) * u2 * r / x2;
  v[6][1] = std::cos(a) * u2 * r / x2;
  // Equals sin(a) * u2 * r / x2, the opposite of body 6's x velocity, since the cosine in the y
  // velocity cancels.
  v[6][0] = std::tan(a) * v[6][1];

  scr::Line(x0 - 100, y0, x0 + 100, y0, scr::kLightGrey);
  scr::Line(x0, y0 - 103, x0, y0 + 103, scr::kLightGrey);
  auto colour = [](int i) { return i == 0 ? 14 : i == 1 ? 10 : i + 1; };
  for (int i = 0; i < s.n; ++i) kit::DrawBodyMark(x0 + x[i][0], y0 - x[i][1], colour(i), i < 2 ? 3 : 2);

  // 650 steps of 0.4 cover 260 time units, about 0.64 of a revolution at the angular speed u2 /
  // x2.
  for (int step = 0; step < 650; ++step) {
    double cube[demos::kBodySlots][demos::kBodySlots];
    for (int i = 0; i < s.n; ++i)
      for (int j = 0; j < s.n; ++j) {
        double q = 0;
        for (int k = 0; k < 2; ++k) {
          const double d = x[j][k] - x[i][k];
          q = q + d * d;
        }
        // The cubed distance turns the coordinate difference in the force sum into an inverse
        // square pull. The diagonal is zero, hence the test j != i below, which avoids 0 / 0.
        cube[i][j] = std::sqrt(q) * q;
      }
    for (int i = 0; i < s.n; ++i)
      for (int k = 0; k < 2; ++k) {
        double acc = 0;
        for (int j = 0; j < s.n; ++j)
          if (j != i) acc = acc + s.mass[j] * (x[j][k] - x[i][k]) / cube[i][j];
        // The velocity is advanced first and the new value moves the position; swapping the two
        // lines changes the integration method.
        v[i][k] = v[i][k] + acc * s.dt;
        s.new_position[i][k] = x[i][k] + v[i][k] * s.dt;
      }
    for (int i = 0; i < s.n; ++i) {
      scr::SetPixel(x0 + x[i][0], y0 - x[i][1], colour(i));
      if (i < 2) scr::Circle(x0 + x[i][0], y0 - x[i][1], 1, colour(i));
    }
    // Positions are replaced only after all bodies are computed and plotted; doing it earlier
    // would mix old and new positions in the force sums.
    for (int i = 0; i < s.n; ++i)
      for (int k = 0; k < 2; ++k) x[i][k] = s.new_position[i][k];
  }
}

void Septil::ChooseLagrangeConfiguration() {
  demos::RunFramedChoiceMenu(kMenuFrames, selection, [] { demos::DrawPageTexts(kMenuTexts); });

  demos::BodyState& s = state;
  const double g = s.g;
  s.mass[0] = 100;
  s.mass[1] = selection == 2 ? 20 : 10;
  const double x2 = selection == 2 ? 200 : 160;
  // Puts the centre of mass at the origin: -200 * 20 / 100 = -40, so d = 240. The fixed -16
  // follows the same rule, -160 * 10 / 100, and must match the pair for which the colinear
  // abscissas hold.
  const double x1 = selection == 2 ? -x2 * s.mass[1] / s.mass[0] : -16;
  const double d = x2 - x1;
  s.initial_position[0][0] = x1;
  s.initial_position[1][0] = x2;
  // Circular orbits of the pair about its centre of mass at the origin.
  const double u1 = -std::sqrt((-g * s.mass[1]) / (d * d) * x1);
  const double u2 = std::sqrt(s.mass[0] / (d * d) * g * x2);
  s.initial_velocity[0][1] = u1;
  s.initial_velocity[1][1] = u2;
  // Angular speed of the pair, about 0.0045 for x2 = 160; the colinear points need it to keep
  // their place in the line.
  const double w = u2 / x2;

  // The colinear points as bodies 3, 4, 5, turning with the pair.
  auto colinear = [&] {
    for (int i = 0; i < 3; ++i) {
      s.initial_position[2 + i][0] = kColinearPoints[i];
      s.initial_velocity[2 + i][1] = w * kColinearPoints[i];
    }
  };
  // The equilateral point with positive y as body `first`, its mirror as the next
  // one; the direction of their velocity is pi / 3 + mass2 / (mass1 + mass2).
  auto equilateral = [&](int first) {
    // Body numbers start at 1 and rows at 0, so body 3 is row 2 and its mirror, body 4, is row 3.
    double* p = s.initial_position[first - 1];
    double* m = s.initial_position[first];
    p[0] = x1 + d * std::cos(s.pi / 3);
    p[1] = d * std::sin(s.pi / 3);
    m[0] = p[0];
    m[1] = -p[1];
    const double r = std::sqrt(p[0] * p[0] + p[1] * p[1]);
    const double a = s.pi / 3 + s.mass[1] / (s.mass[0] + s.mass[1]);
    s.initial_velocity[first - 1][0] = -std::sin(a) * u2 * r / x2;
    s.initial_velocity[first - 1][1] = std::cos(a) * u2 * r / x2;
    s.initial_velocity[first][0] = std::sin(a) * u2 * r / x2;
    s.initial_velocity[first][1] = std::cos(a) * u2 * r / x2;
  };

  const int c1 = colours[0], c2 = colours[1];
  demos::DrawPageTexts({{"M1", 2, 1, 272, 219, c1},
                        {"M1=" + kit::NumberWithoutBlank(s.mass[0]), 2, 1, 24, 72, c1},
                        {"M2", 2, 1, 443, 219, c2},
                        {"M2=" + kit::NumberWithoutBlank(s.mass[1]), 2, 1, 24, 104, c2}});
  const auto colinear_labels = [&] {
    demos::DrawPageTexts({{"L3", 2, 1, 104, 219, colours[2]},
                          {"L2", 2, 1, 506, 219, colours[3]},
                          {"L1", 2, 1, 394, 219, colours[4]}});
  };
  switch (selection) {
    case 1:
      s.n = 5;
      colinear();
      colinear_labels();
      break;
    case 2:
      s.n = 4;
      equilateral(3);
      // Screen y grows downwards: body 3, with positive y, appears at the bottom near 239 + 208 =
      // 447 and carries the L5 label.
      demos::DrawPageTexts({{"L4", 2, 1, 416, 6, colours[3]}, {"L5", 2, 1, 416, 448, colours[2]}});
      break;
    default:
      s.n = 7;
      colinear();
      equilateral(6);
      colinear_labels();
      demos::DrawPageTexts({{"L4", 2, 1, 400, 56, colours[6]}, {"L5", 2, 1, 404, 406, colours[5]}});
      break;
  }
}

void Septil::DrawAxes() {
  scr::Line(80, 239, 560, 239, scr::kLightGrey);
  scr::Line(320, 0, 320, 479, scr::kLightGrey);
}

void Septil::DrawStartMarkers() {
  for (int i = 0; i < state.n; ++i)
    kit::DrawBodyMark(320 + state.position[i][0], 239 + state.position[i][1], colours[i], i < 2 ? 3 : 2);
}

void Septil::PlotBodyTrails() {
  // No head: the asteroids leave thin trails, the massive bodies thick ones.
  for (int i = 0; i < state.n; ++i)
    kit::DrawBodyMark(320 + state.position[i][0], 239 + state.position[i][1], colours[i], i < 2 ? 1 : 0);
}

void Septil::ShowLagrangeTriangles() {
  // With no experiment loaded (in the menu) there is nothing to show.
  if (state.n == 0) return;
  kit::Point p[demos::kBodySlots];
  // Takes the current positions, so F3 during the animation shows the triangles as they have
  // turned by then.
  for (int i = 0; i < demos::kBodySlots; ++i)
    p[i] = {static_cast<float>(state.position[i][0] + 320), static_cast<float>(state.position[i][1] + 239)};
  std::vector<Segment> lines(std::begin(kTriangles), std::end(kTriangles));
  if (selection == 3) lines.insert(lines.end(), std::begin(kBlockTriangles), std::end(kBlockTriangles));
  demos::ShowFigureUntilKey(lines, p, scr::kLightGrey);
  // The triangle lines cross the axes, and in the colinear experiment initially lie on one, so the
  // axes are drawn again.
  DrawAxes();
}

void Septil::SetTitleHelpText() {
  kit::SetHelpLines(help_lines, {"Bar...to remove the help window", "Bar...to proceed to next step",
                                 "F8....return to APPROACHES", "F9....return to SYNOPTIC", "F10...END."});
}

void Septil::SetMenuHelpText() {
  kit::SetHelpLines(help_lines,
                    {"Select one among the 3 experiences by moving the", "yellow frame with Key UP or DOWN of the cursor",
                     "Press ENTER to validate", " ", "Bar...to remove first the help window",
                     "F8....return to APPROACHES", "F9....return to SYNOPTIC", "F10...END"});
}

void Septil::SetAnimationHelpText() {
  kit::SetHelpLines(help_lines, {"F3: to see the configuration, then...bar", "F11: to speed up the drawing",
                                 "F12: to slow down the drawing", " ", "Bar: to remove first this window", " ",
                                 "F7: to choose another Lagrange's configuration", "F8: return to APPROACHES",
                                 "F9: return to SYNOPTIC", "F10: END"});
}

}  // namespace septil

void RunSeptil() {
  // The installed key handlers point into this local object, so it has to outlive the whole main
  // flow.
  septil::Septil program;
  program.StationaryPointsMain();
}
