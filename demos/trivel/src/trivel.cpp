/*
 * Shows a title page, a menu of three experiences, a start figure and then an animation without
 * end, all drawn directly in 640 by 480 screen pixels. The main flow is two nested endless loops;
 * F7 and F6 leave the animation as exceptions caught at the end of the outer and inner loop, so
 * the next pass starts at the menu or at the start figure. The chosen experience is kept in x0 and
 * v0, which a run only reads, while `model` holds the moving state. The title picture computes in
 * `model` too, so it must be reset before an experience is set up.
 */
#include "trivel/trivel.h"

#include <cmath>
#include <string>

#include "kit/text.h"
#include "screen/screen.h"

namespace trivel {

namespace {

using demos::PageText;

// Each entry is text, width factor, height factor, x, y and colour. A character is 8 pixels wide
// at factor 1, so the 14 characters of "CONFIGURATIONS" at factor 2 take 224 pixels from x = 294;
// the 13 of " EQUILATERAL " take 208 from 302, and both are centred on 406.
constexpr PageText kTitleTexts[] = {
    {" EQUILATERAL ", 2, 2, 302, 40, scr::kYellow},
    {"CONFIGURATIONS", 2, 2, 294, 82, scr::kYellow},
    {"FROM  LAGRANGE", 2, 2, 294, 124, scr::kYellow},
    {"Equilateral triangle is pulsating in", 2, 1, 24, 234, scr::kLightCyan},
    {"size while rotating around the center", 2, 1, 24, 258, scr::kLightCyan},
    {"of mass.", 2, 1, 24, 282, scr::kLightCyan},
    {"Orbits are ellipses.", 2, 1, 24, 306, scr::kLightCyan},
    {"General method of computation:", 2, 1, 24, 350, scr::kBrown},
    {"Euler step and circular permutation", 2, 1, 24, 374, scr::kBrown},
    {"among the 3 bodies.", 2, 1, 24, 396, scr::kBrown},
};

// The three choice blocks start at y = 160, 260 and 360 to sit inside the menu frames, which run
// from 151 to 242, 251 to 342 and 351 to 442. Moving a block means changing kMenuFrames as well.
constexpr PageText kMenuTexts[] = {
    {"- CONFIGURATIONS FROM LAGRANGE-EULER -", 2, 2, 0, 0, scr::kYellow},
    {"The 3 bodies are located at the apices", 2, 1, 0, 40, scr::kLightGrey},
    {"of an equilateral triangle; ", 2, 1, 0, 60, scr::kLightGrey},
    {"accelerations are oriented towards the", 2, 1, 0, 80, scr::kLightGrey},
    {"center of mass and proportionnal to", 2, 1, 0, 100, scr::kLightGrey},
    {"the radius.", 2, 1, 0, 120, scr::kLightGrey},
    {"3 equal-mass bodies,", 2, 1, 20, 160, scr::kLightGrey},
    {"speed for circularisation,", 2, 1, 20, 180, scr::kLightGrey},
    {"center of mass at origin,", 2, 1, 20, 200, scr::kLightGrey},
    {"parade on the same circle.", 2, 1, 20, 220, scr::kLightGrey},
    {"3 equal-mass bodies,", 2, 1, 20, 260, scr::kLightGrey},
    {"speed less than circularisation,", 2, 1, 20, 280, scr::kLightGrey},
    {"center of mass at origin,", 2, 1, 20, 300, scr::kLightGrey},
    {"3 identical confocal ellipses.", 2, 1, 20, 320, scr::kLightGrey},
    {"3 bodies with different masses,", 2, 1, 20, 360, scr::kLightGrey},
    {"center of mass not at origin,", 2, 1, 20, 380, scr::kLightGrey},
    {"3 confocal ellipses with the same", 2, 1, 20, 400, scr::kLightGrey},
    {"excentricity but different sizes.", 2, 1, 20, 420, scr::kLightGrey},
    {"F1: Help", 1, 1, 0, 463, scr::kLightGreen},
};

}  // namespace

// The third coordinate is ignored. Body 1 starts at (0, 200), which lands on pixel (320, 39).
kit::Point ScreenPoint(const double (&p)[3]) {
  return {static_cast<float>(320 + p[0]), static_cast<float>(239 - p[1])};
}

void Trivel::EquilateralConfigurationsMain() {
  // Every key is installed now; F1 and the navigation keys work at once, the
  // drawing keys from the first animation on.
  kit::AttachHelpKey(help_key);
  kit::AttachSpeedKeys(delay);
  scr::AttachHandler(3, [](void* self) { static_cast<Trivel*>(self)->ShowTriangle(); }, this);
  kit::AttachJumpKey<demos::RunEntry>(6);
  kit::AttachJumpKey<demos::MenuEntry>(7);
  kit::AttachNavigationKeys();
  demos::ArmKeys({1, 8, 9, 10});
  SetTitleHelpText();
  DrawTitlePage();
  kit::WaitSpaceBar();
  // Must follow the title picture, which leaves its own marker colours in `model`, and precede the
  // menu, because SetUpExperience needs pi and G.
  SetDrawingConstants();

  for (;;) {
    try {
      // MenuEntry (F7 jumps here; F7 stays held until the next animation). F6 is
      // disarmed before anything can deliver a key: a press of it waiting from the
      // animation must not jump to a run with no experience loaded.
      scr::Disarm(6);
      demos::ArmKeys({1});
      ResetModel();
      SetMenuHelpText();
      ChooseExperience();

      // A JumpTo<RunEntry> ends only this inner pass, so x0, v0 and the masses survive and the
      // same experience starts again. A JumpTo<MenuEntry> is not caught here and goes on to the
      // outer loop.
      for (;;) {
        try {
          // RunEntry (F6 jumps here; F6 stays held until the next animation).
          demos::ArmKeys({1});
          // Only keys pressed on the start figure end its waits, not those left
          // unread while the animation ran.
          demos::DropWaitingKeys();
          ClearPositions();
          scr::Clear();
          SetDrawingConstants();
          SetTitleHelpText();
          CopyInitialState();
          DrawAxesAndLabels();
          MarkCentreOfMass();
          demos::DrawPageTexts({{"F1: Help", 1, 1, 0, 463, scr::kLightGreen}});
          kit::WaitSpaceBar();
          DrawTriangle(scr::kLightGrey);
          scr::Wait();

          // Animation, without end.
          demos::ArmKeys({11, 12, 3, 6, 7});
          // Set on each pass, so a speed chosen with F11 or F12 does not outlast F6 or F7.
          delay.value = 16384;
          SetAnimationHelpText();
          for (;;) {
            EquilateralEulerStep();
            DrawEquilateralStep();
            // The copy comes after the drawing, which needs both the old position in x and the new
            // one in xn.
            for (int i = 0; i < model.n; ++i)
              for (int k = 0; k < 3; ++k) model.x[i][k] = model.xn[i][k];
            delay_work = 1;
            kit::BusyDelay(delay.value, delay_work);
          }
        } catch (const scr::JumpTo<demos::RunEntry>&) {
        }
      }
    } catch (const scr::JumpTo<demos::MenuEntry>&) {
    }
  }
}

// help_key points to help_lines, so rewriting the lines is enough to change what F1 shows.
void Trivel::SetTitleHelpText() {
  kit::SetHelpLines(help_lines, {"Bar...to first withdraw this help window", "Bar...to proceed to next step",
                                 "F8....return to APPROACHES", "F9....return to SYNOPTIC", "F10...END"});
}

void Trivel::SetMenuHelpText() {
  kit::SetHelpLines(help_lines,
                    {"Select one among the 3 experiences by moving the", "yellow frame with Key UP or DOWN of the cursor",
                     "Press ENTER to validate", " ", "Bar...to first withdraw the help window",
                     "F8....return to APPROACHES", "F9....return to SYNOPTIC", "F10...END"});
}

void Trivel::SetAnimationHelpText() {
  kit::SetHelpLines(help_lines, {"F3: to see the configuration, then...bar", "F11: to speed up the drawing",
                                 "F12: to slow down the drawing", " ", "Bar: to first withdraw this window", " ",
                                 "F7: to choose another Lagrange's configuration", "F8: return to APPROACHES",
                                 "F9: return to SYNOPTIC", "F10: END"});
}

void Trivel::DrawTitlePage() {
  demos::DrawTitleFrames();
  DrawEquilateralPicture(120, 120);
  demos::DrawPageTexts(kTitleTexts);
  demos::PrintF1Label("F1: HELP");
}

void Trivel::DrawEquilateralPicture(int x0, int y0) { pictures::DrawEquilateralPicture(x0, y0, model); }

void Trivel::SetDrawingConstants() {
  const int markers[3] = {9, 10, 12}, trails[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    model.marker_colour[i] = markers[i];
    trail_colour[i] = trails[i];
  }
  model.g = 1;
  // Keeps the single-precision value, about 0.200000003, in double arithmetic; a plain 0.2 would
  // shift the computed paths slightly.
  dt = double(0.2f);
  model.pi = 4 * std::atan(1.0);
}

// SetUpExperience writes only the components that are not zero, so it relies on this. Without it,
// experience 1 chosen after experience 3 would keep body 1's old vertical speed of about -0.135.
// The constants pi, G and dt are left alone.
void Trivel::ResetModel() {
  model.n = 0;
  for (int i = 0; i < kSlots; ++i) {
    model.mass[i] = 0;
    for (int k = 0; k < 3; ++k) x0[i][k] = v0[i][k] = model.x[i][k] = model.xn[i][k] = model.v[i][k] = 0;
  }
}

void Trivel::ChooseExperience() {
  demos::RunFramedChoiceMenu(
      kMenuFrames, selection, [] { demos::DrawPageTexts(kMenuTexts); },
      [](const std::string& key) {
        // The comparison is case-sensitive: an upper-case Q does nothing.
        if (key == "q") kit::ChainRun("Ferrolin.exe");
      });
  scr::SetTextColour(scr::kLightGrey);
  SetUpExperience();
  scr::Clear();
}

void Trivel::SetUpExperience() {
  const double pi = model.pi, g = model.g;
  const double r = 200;
  model.n = 3;
  // The corners of the triangle about the origin, body 1 at the top.
  x0[0][1] = r;
  // With r = 200 bodies 2 and 3 stand at (173.2, -100) and (-173.2, -100), which makes each side
  // about 346.4 pixels.
  x0[1][0] = r * std::cos(pi / 6);
  x0[1][1] = -r * std::sin(pi / 6);
  x0[2][0] = -r * std::cos(pi / 6);
  x0[2][1] = -r * std::sin(pi / 6);

  if (selection < 3) {
    for (int i = 0; i < 3; ++i) model.mass[i] = 100;
    // 0.76 is about 3 to the power -1/4, the circular speed of the equal-mass
    // triangle relative to sqrt(G m / R); 0.4 gives ellipses.
    const double factor = selection == 1 ? double(0.76f) : 0.4;
    // sqrt(100 / 200) is 0.707, so the speed is about 0.537 for experience 1 and 0.283 for
    // experience 2.
    const double v = std::sqrt(model.mass[0] * g / r) * factor;
    // Clockwise, each body perpendicular to its radius.
    v0[0][0] = v;
    // The three velocities add up to zero (v - v/2 - v/2 across, and the vertical parts cancel),
    // so with equal masses the centre of mass stays at the origin.
    v0[1][0] = -v * std::cos(pi / 3);
    v0[1][1] = -v * std::sin(pi / 3);
    v0[2][0] = -v * std::cos(pi / 3);
    v0[2][1] = v * std::sin(pi / 3);
  } else {
    const int masses[3] = {100, 60, 200};
    for (int i = 0; i < 3; ++i) model.mass[i] = masses[i];
    // A rigid clockwise rotation about the centre of mass, slower than the
    // circular rate (about 0.00294).
    const double omega = 0.002;
    int total = 0;
    double sx = 0, sy = 0;
    for (int i = 0; i < 3; ++i) {
      total += model.mass[i];
      sx = sx + model.mass[i] * x0[i][0];
      sy = sy + model.mass[i] * x0[i][1];
    }
    // The masses 100, 60 and 200 give a centre of about (-67.4, -16.7).
    const double gx = sx / total, gy = sy / total;
    for (int i = 0; i < 3; ++i) {
      // A clockwise turn takes an offset (x, y) to the velocity (y, -x) times omega. Body 1 is
      // offset by (67.4, 216.7) and gets about (0.433, -0.135). Measuring from the centre of mass
      // makes the total momentum zero, so that centre does not drift.
      v0[i][0] = (x0[i][1] - gy) * omega;
      v0[i][1] = -(x0[i][0] - gx) * omega;
    }
  }
}

void Trivel::ClearPositions() {
  for (int i = 0; i < kSlots; ++i)
    for (int k = 0; k < 3; ++k) model.x[i][k] = model.xn[i][k] = 0;
}

// The Euler step changes velocities in place, so a restart has to restore v as well as x.
void Trivel::CopyInitialState() {
  for (int i = 0; i < kSlots; ++i)
    for (int k = 0; k < 3; ++k) {
      model.x[i][k] = x0[i][k];
      model.v[i][k] = v0[i][k];
    }
}

kit::Point Trivel::CentreOfMass() const {
  int total = 0;
  // Slot 4 is unused and has mass 0, so running over all the slots adds nothing to the sums.
  for (int i = 0; i < kSlots; ++i) total += model.mass[i];
  kit::Point c{0, 0};
  if (total == 0) return c;  // no experience loaded
  for (int i = 0; i < kSlots; ++i) {
    // The cast keeps the fraction: 100 / 360 in whole numbers would be 0.
    const double w = static_cast<double>(model.mass[i]) / total;
    c.x = c.x + w * x0[i][0];
    c.y = c.y + w * x0[i][1];
  }
  return c;
}

void Trivel::DrawAxesAndLabels() {
  // The negative half-axes in dark grey, the positive ones in light grey.
  scr::Line(0, 239, 320, 239, scr::kDarkGrey);
  scr::Line(320, 479, 320, 239, scr::kDarkGrey);
  scr::Line(320, 239, 639, 239, scr::kLightGrey);
  scr::Line(320, 239, 320, 0, scr::kLightGrey);
  for (int i = 0; i < model.n; ++i) {
    const kit::Point p = ScreenPoint(x0[i]);
    kit::DrawBodyMark(p.x, p.y, model.marker_colour[i], 3);
  }
  const int* c = model.marker_colour;
  // The label places are fixed and fit r = 200: "M3=200" fills x = 48 to 143, just left of body
  // 3's marker at about 147. A different radius would move the markers but not the labels.
  demos::DrawPageTexts({{"M1=" + kit::NumberWithoutBlank(model.mass[0]), 2, 2, 328, 16, c[0]},
                        {"M2=" + kit::NumberWithoutBlank(model.mass[1]), 2, 2, 504, 344, c[1]},
                        {"M3=" + kit::NumberWithoutBlank(model.mass[2]), 2, 2, 48, 344, c[2]}});
}

// Uses the initial positions, so the mark is drawn once on the start figure and is not redrawn
// during the animation. In experience 3 it falls near pixel (253, 256).
void Trivel::MarkCentreOfMass() {
  const kit::Point g = CentreOfMass();
  const double p[3] = {g.x, g.y, 0};
  const kit::Point s = ScreenPoint(p);
  kit::DrawBodyMark(s.x, s.y, scr::kWhite, 2);
}

void Trivel::EquilateralEulerStep() {
  // The shared step takes its time step from `model`, so the animation's own value is put there
  // before each step.
  model.step_dt = dt;
  pictures::EquilateralEulerStep(model);
}

// The position in x is where the last step drew its white head, so the trail mark of the same size
// covers that head before the new one is drawn. In experience 1 a body moves only about 0.1 pixel
// per step, so successive marks overlap.
void Trivel::DrawEquilateralStep() {
  for (int i = 0; i < model.n; ++i) {
    const kit::Point a = ScreenPoint(model.x[i]);
    kit::DrawBodyMark(a.x, a.y, trail_colour[i], 1);
    const kit::Point b = ScreenPoint(model.xn[i]);
    kit::DrawBodyMark(b.x, b.y, kit::kHeadColour, 1);
  }
}

void Trivel::DrawTriangle(int colour) {
  for (int i = 0; i < model.n; ++i) {
    // The last body joins back to the first: for three bodies the lines are 1-2, 2-3 and 3-1.
    const int j = i + 1 < model.n ? i + 1 : 0;
    const kit::Point a = ScreenPoint(model.x[i]), b = ScreenPoint(model.x[j]);
    scr::Line(a.x, a.y, b.x, b.y, colour);
  }
}

void Trivel::ShowTriangle() {
  // In the menu after F7 the model is reset: there is no triangle to show.
  if (model.n < 1) return;
  DrawTriangle(scr::kLightGrey);
  scr::Wait();
  // Erasing redraws the same lines in black, so model.x must not change between the two calls.
  DrawTriangle(scr::kBlack);
  // The erased lines crossed the marks; only the last body's circle comes back.
  const kit::Point p = ScreenPoint(model.x[model.n - 1]);
  scr::Circle(p.x, p.y, 1, trail_colour[model.n - 1]);
}

}  // namespace trivel

void RunTrivel() {
  // The attached key handlers hold pointers into this object, so it has to live for as long as the
  // main flow runs.
  trivel::Trivel program;
  program.EquilateralConfigurationsMain();
}
