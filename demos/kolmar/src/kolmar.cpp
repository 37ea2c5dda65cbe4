/*
 * Simulates and draws an asteroid on the axis of a turning polygon of two, three, four or six
 * bodies. Control runs from title page to menu, start figure and endless animation, and F6 and F7
 * leave the animation by throwing a jump that the loops in PyramidsMain catch. The chosen pyramid
 * goes into the initial arrays of the shared state and is loaded into the current ones at each
 * start; a step is then integrated, drawn and accepted, in that order. Key handlers can interrupt
 * this and consult the flags loaded and animating.
 */
#include "kolmar/kolmar.h"

#include <cmath>

#include "screen/screen.h"

namespace kolmar {

namespace {

using demos::PageText;

// The two numbers after the text multiply the character width and height: "F1: Help" at 1, 1
// covers 8 x 8 = 64 pixels across, from x = 24 to 87. Leading blanks centre the heading lines.
constexpr PageText kTitleTexts[] = {
    {"       PYRAMIDS", 2, 2, 248, 40, scr::kYellow},
    {"  ONE ASTEROID ON THE", 2, 1, 240, 80, scr::kYellow},
    {"  ROTATION AXIS OF A", 2, 1, 248, 110, scr::kYellow},
    {"POLYGONAL CONFIGURATION", 2, 1, 240, 140, scr::kYellow},
    {"Polygonal configuration behaves as a", 2, 1, 24, 230, scr::kLightCyan},
    {"transparent attractor as regards the", 2, 1, 24, 254, scr::kLightCyan},
    {"asteroid which remains on the axis.", 2, 1, 24, 278, scr::kLightCyan},
    {"The motion of the asteroid can be", 2, 1, 24, 302, scr::kLightCyan},
    {"periodic or aperiodic.", 2, 1, 24, 326, scr::kLightCyan},
    {"COMPUTATION METHOD:", 2, 1, 24, 362, scr::kBrown},
    {"Euler step with circular permutation", 2, 1, 24, 386, scr::kBrown},
    {"among all the bodies.", 2, 1, 24, 410, scr::kBrown},
    {"F1: Help", 1, 1, 24, 447, scr::kLightGreen},
};

// The lines of choice k start at y = 90k - 40 (50, 140, 230, 320, 410), 8 pixels below the top of
// its frame at 90k - 48, so texts and frames must move together.
constexpr PageText kMenuTexts[] = {
    {"- PYRAMIDAL CONFIGURATIONS -", 2, 1, 90, 10, scr::kYellow},
    {"Two equal-mass bodies on a common", 2, 1, 30, 50, scr::kLightGrey},
    {"circular orbit and one asteroid", 2, 1, 30, 70, scr::kLightGrey},
    {"with its own period.", 2, 1, 30, 90, scr::kLightGrey},
    {"Three equal-mass bodies on a common", 2, 1, 30, 140, scr::kLightGrey},
    {"circular orbit and one asteroid", 2, 1, 30, 160, scr::kLightGrey},
    {"with its own period.", 2, 1, 30, 180, scr::kLightGrey},
    {"Four equal-mass bodies on a common", 2, 1, 30, 230, scr::kLightGrey},
    {"circular orbit and one asteroid", 2, 1, 30, 250, scr::kLightGrey},
    {"with its own period.", 2, 1, 30, 270, scr::kLightGrey},
    {"Six equal-mass bodies on individual", 2, 1, 30, 320, scr::kLightGrey},
    {"elliptic orbits and one asteroid", 2, 1, 30, 340, scr::kLightGrey},
    {"with aperiodic motion on OZ.", 2, 1, 30, 360, scr::kLightGrey},
    {"Three equal-mass bodies on helicoidal", 2, 1, 30, 410, scr::kLightGrey},
    {"orbits in case of an asteroid with a", 2, 1, 30, 430, scr::kLightGrey},
    {"mass not neglectable.", 2, 1, 30, 450, scr::kLightGrey},
    {"F1: Help", 1, 1, 540, 450, scr::kLightGreen},
};

// Rounds to single precision.
double Single(double v) { return static_cast<float>(v); }

// The polygon body that follows body i (2..n) round the polygon: 2 follows n.
int NextVertex(int i, int n) { return i < n ? i + 1 : 2; }

}  // namespace

// Y runs right, Z up and X obliquely towards the lower left; z is negated because screen rows
// count downwards. The point (160, 0, 0) lands at 320 - 128 = 192 and 239 + 96 = 335.
kit::Point ObliqueProjection(const double (&p)[3]) {
  const double x = p[1] - double(0.8f) * p[0] + 320;
  const double y = -p[2] + double(0.6f) * p[0] + 239;
  return {Single(x), Single(y)};
}

// The small tolerance keeps bodies that lie in the plane z = 0 on the near side when rounding puts
// them slightly below it: -0.001 still counts as near, -0.0011 does not.
bool NearSide(const double (&p)[3]) { return p[0] >= double(-0.001f) && p[2] >= double(-0.001f); }

// Needs g and pi set beforehand, since the start speeds and angles come from them.
void SetUpPyramid(int choice, demos::BodyState& s) {
  const double g = s.g, pi = s.pi;
  double(&x)[demos::kBodySlots][3] = s.initial_position;
  double(&v)[demos::kBodySlots][3] = s.initial_velocity;
  // Polygon body i (from 2) in the plane z = 0.
  auto place = [&](int i, double px, double py, double vx, double vy) {
    x[i - 1][0] = px;
    x[i - 1][1] = py;
    v[i - 1][0] = vx;
    v[i - 1][1] = vy;
  };
  // Equal masses on a circle of radius r attract each other with m * g / (sqrt(3) * r * r) towards
  // the centre, which gives the circular speed sqrt(100 / 160) / 3^(1/4) = 0.6007 for g = 1. The
  // velocities turn the triangle clockwise seen from above.
  auto triangle = [&] {
    const double r = 160;
    s.n = 4;
    for (int i = 1; i < s.n; ++i) s.mass[i] = 100;
    const double speed = std::sqrt(s.mass[1] * g / r) / std::sqrt(std::sqrt(3.0));
    place(2, 0, r, speed, 0);
    place(3, r * std::cos(pi / 6), -r * std::sin(pi / 6), -speed * std::cos(pi / 3), -speed * std::sin(pi / 3));
    place(4, -r * std::cos(pi / 6), -r * std::sin(pi / 6), -speed * std::cos(pi / 3), speed * std::sin(pi / 3));
    return r;
  };

  s.mass[0] = 0;
  switch (choice) {
    case 1: {
      const double r = 160;
      s.n = 3;
      s.mass[1] = s.mass[2] = 100;
      // Circular orbits of the pair about their centre of mass.
      const double u2 = std::sqrt(s.mass[2] * g / r) * s.mass[2] / (s.mass[1] + s.mass[2]);
      // Each body is 2r from the other, so the circular speed is half of sqrt(100 / 160), about
      // 0.3953.
      const double u3 = std::sqrt(s.mass[1] * g / r) * s.mass[1] / (s.mass[1] + s.mass[2]);
      place(2, 0, r, u2, 0);
      place(3, 0, -r, -u3, 0);
      x[0][2] = double(1.4f) * r;
      break;
    }
    case 2: {
      const double r = triangle();
      x[0][2] = double(1.4f) * r;
      break;
    }
    case 3: {
      const double r = 160;
      s.n = 5;
      for (int i = 1; i < s.n; ++i) s.mass[i] = 100;
      // Two neighbours at r * sqrt(2) and the opposite body at 2r add up to the factor (2 *
      // sqrt(2) + 1) / 4 = 0.957 under the root, so the circular speed is 0.7734.
      const double speed = std::sqrt(s.mass[1] * g / r) * std::sqrt((std::sqrt(2.0) * 2 + 1) / 4);
      place(2, r, 0, 0, speed);
      place(3, 0, r, -speed, 0);
      place(4, -r, 0, 0, -speed);
      place(5, 0, -r, speed, 0);
      x[0][2] = double(1.4f) * r;
      break;
    }
    case 4: {
      const double r = 200;
      s.n = 7;
      for (int i = 1; i < s.n; ++i) s.mass[i] = 100;
      // A circular hexagon would need a factor of about 1.35 here; with 0.9 the bodies start too
      // slowly for a circle and fall inwards on separate ellipses.
      const double speed = std::sqrt(s.mass[1] * g / r) * double(0.9f);
      const double c = std::cos(pi / 3), sn = std::sin(pi / 3);
      place(2, r, 0, 0, speed);
      place(3, r * c, r * sn, -speed * sn, speed * c);
      place(4, -r * c, r * sn, -speed * sn, -speed * c);
      place(5, -r, 0, 0, -speed);
      place(6, -r * c, -r * sn, speed * sn, -speed * c);
      place(7, r * c, -r * sn, speed * sn, speed * c);
      x[0][2] = r;
      break;
    }
    // The height x[0][2] is not written in this case, so the start at the centre relies on the
    // model having been reset.
    default:
      // The triangle of choice 2 about an asteroid of mass 20 that starts at the
      // centre, moving up the axis.
      triangle();
      s.mass[0] = 20;
      v[0][2] = double(0.4f);
      break;
  }
}

// Has no return of its own. RunEntry is caught by the inner loop and repeats the start figure;
// MenuEntry does not match that catch, passes through it and restarts the outer loop at the menu.
void Kolmar::PyramidsMain() {
  // Every key is installed now; F1 and the navigation keys work at once, the
  // drawing keys from the first animation on.
  kit::AttachHelpKey(help_key);
  scr::AttachHandler(3, [](void* self) { static_cast<Kolmar*>(self)->ShowPyramidEdges(); }, this);
  // F6 begins the loaded pyramid again; in the menu there is none to begin.
  scr::AttachHandler(
      6,
      [](void* self) {
        // In the menu the inner try block is not active, so a RunEntry thrown there would find no
        // catch.
        if (static_cast<Kolmar*>(self)->loaded) throw scr::JumpTo<demos::RunEntry>{};
      },
      this);
  kit::AttachJumpKey<demos::MenuEntry>(7);
  kit::AttachNavigationKeys();
  kit::AttachSpeedKeys(delay);
  // F6 and F7 are left out because the title page stands outside both try blocks and a jump from
  // it would not be caught.
  demos::ArmKeys({1, 8, 9, 10});
  SetTitleHelpText();
  DrawTitlePage();
  kit::WaitSpaceBar();

  for (;;) {
    try {
      // MenuEntry (F7 jumps here; F7 stays held until the next animation).
      loaded = animating = false;
      scr::SetMode();
      scr::SetTextRows(30);
      demos::ArmKeys({1});
      SetMenuHelpText();
      // The title picture has used this same state with dt = 2 and its own colours, so the
      // constants and the palette are set again on each entry to the menu.
      state.g = 1;
      state.dt = double(0.2f);
      state.pi = 4 * std::atan(1.0);
      for (int i = 0; i < 7; ++i) colours[i] = kBodyColours[i];
      // SetUpPyramid leaves the polygon's z components and the slots past n alone; without the
      // reset, a triangle chosen after the hexagon would keep bodies 5 to 7 in the initial arrays.
      demos::ResetModel(state);
      SelectPyramid();

      for (;;) {
        try {
          // RunEntry (F6 jumps here; F6 stays held until the next animation).
          loaded = true;
          animating = false;
          demos::ArmKeys({1});
          // Only a space bar pressed on the start figure starts the animation, not
          // one of the keys left unread while the animation ran.
          demos::DropWaitingKeys();
          scr::Clear();
          // Restores the start from the initial arrays, which the animation leaves unchanged, so
          // F6 needs no new SetUpPyramid.
          demos::LoadInitialState(state);
          SetTitleHelpText();
          DrawObliqueAxes();
          demos::DrawPageTexts({{"F1: Help", 1, 1, 0, 463, scr::kLightGreen}});
          kit::WaitSpaceBar();

          // Animation, without end.
          SetAnimationHelpText();
          // Undoes what F11 and F12 did in the last run; two presses of F11 bring 16384 down to
          // 4096.
          delay.value = 16384;
          // An F6 or F7 pressed while it was held is delivered as it is armed, so the jump can
          // leave from this line before a step is drawn.
          demos::ArmKeys({11, 12, 3, 6, 7});
          animating = true;
          for (;;) {
            // Leaves position as it was and puts the result in new_position; the drawing needs
            // both, so AcceptStep must come after it.
            demos::IntegrateStep(state);
            DrawBodiesOblique();
            demos::AcceptStep(state);
            kit::BusyDelay(delay.value, delay_work);
          }
        } catch (const scr::JumpTo<demos::RunEntry>&) {
        }
      }
    } catch (const scr::JumpTo<demos::MenuEntry>&) {
    }
  }
}

void Kolmar::DrawTitlePage() {
  demos::DrawTitleFrames();
  DrawPyramidPicture(120, 120);
  demos::DrawPageTexts(kTitleTexts);
}

// Runs the square of choice 3 directly in position and velocity, bypassing the initial arrays.
void Kolmar::DrawPyramidPicture(int x0, int y0) {
  demos::BodyState& s = state;
  s.g = 1;
  s.dt = 2;
  s.pi = 4 * std::atan(1.0);
  const int picture_colours[5] = {6, 9, 10, 14, 13};
  for (int i = 0; i < 5; ++i) colours[i] = picture_colours[i];
  s.n = 5;
  const double r = 160;
  s.mass[0] = 0;
  for (int i = 1; i < 5; ++i) s.mass[i] = 100;
  for (int i = 0; i < demos::kBodySlots; ++i)
    for (int k = 0; k < 3; ++k) s.position[i][k] = s.velocity[i][k] = 0;
  const double v = std::sqrt(s.mass[1] * s.g / r) * std::sqrt((2 * std::sqrt(2.0) + 1) / 4);
  s.position[1][0] = r;
  s.velocity[1][1] = v;
  s.position[2][1] = r;
  s.velocity[2][0] = -v;
  s.position[3][0] = -r;
  s.velocity[3][1] = -v;
  s.position[4][1] = -r;
  s.velocity[4][0] = v;
  s.position[0][2] = double(1.36f) * r;

  scr::Line(x0 - 100, y0, x0, y0, scr::kDarkGrey);
  scr::Line(x0 + 60, y0 - 60, x0, y0, scr::kDarkGrey);
  scr::Line(x0, y0, x0 + 100, y0, scr::kLightGrey);
  scr::Line(x0, y0, x0 - 60, y0 + 60, scr::kLightGrey);

  // The view of ObliqueProjection shrunk by 2.1 and centred on (x0, y0): the radius 160 becomes
  // about 76 pixels.
  auto projected = [x0, y0](const double(&p)[3]) {
    return kit::Point{x0 + (p[1] - double(0.8f) * p[0]) / double(2.1f),
                        y0 + (-p[2] + double(0.6f) * p[0]) / double(2.1f)};
  };
  for (int i = 0; i < s.n; ++i) {
    const kit::Point p = projected(s.position[i]);
    kit::DrawBodyMark(p.x, p.y, colours[i], 3);
  }
  // 540 steps of 2 make 1080 time units, about five sixths of the square's period of 2 * pi * 160
  // / 0.7734, near 1300.
  for (int step = 0; step < 540; ++step) {
    demos::IntegrateStep(s);
    for (int i = 0; i < s.n; ++i) {
      const kit::Point p = projected(s.position[i]), q = projected(s.new_position[i]);
      kit::DrawBodyMark(p.x, p.y, colours[i], NearSide(s.position[i]) ? 1 : 0);
      kit::DrawBodyMark(q.x, q.y, kit::kHeadColour, NearSide(s.new_position[i]) ? 1 : 0);
    }
    demos::AcceptStep(s);
  }

  kit::Point p[5];
  for (int i = 0; i < 5; ++i) p[i] = projected(s.position[i]);
  for (int i = 1; i < 5; ++i) scr::Line(p[0].x, p[0].y, p[i].x, p[i].y, scr::kWhite);
  for (int i = 1; i < 5; ++i) {
    // Indices count from 0 with the asteroid at 0, so the last vertex, 4, closes the square to 1.
    const int j = i < 4 ? i + 1 : 1;
    scr::Line(p[i].x, p[i].y, p[j].x, p[j].y, scr::kLightGrey);
  }
}

void Kolmar::SelectPyramid() {
  // Each visit starts at choice 1 and ends with ENTER, leaving selection between 1 and 5; the
  // callback redraws the texts after each key.
  demos::RunFramedChoiceMenu(kMenuFrames, selection, [] { demos::DrawPageTexts(kMenuTexts); });
  scr::SetTextColour(scr::kLightGrey);
  SetUpPyramid(selection, state);
}

void Kolmar::DrawObliqueAxes() {
  // The negative half-axes in dark grey, the positive ones in light grey.
  scr::Line(40, 239, 320, 239, scr::kDarkGrey);
  scr::Line(320, 479, 320, 239, scr::kDarkGrey);
  scr::Line(620, 14, 320, 239, scr::kDarkGrey);
  demos::DrawPageTexts({{"Y", 2, 1, 616, 216, scr::kLightGrey}});
  scr::Line(320, 239, 639, 239, scr::kLightGrey);
  demos::DrawPageTexts({{"Z", 2, 1, 296, 8, scr::kLightGrey}});
  scr::Line(320, 239, 320, 0, scr::kLightGrey);
  demos::DrawPageTexts({{"X", 2, 1, 32, 432, scr::kLightGrey}});
  // Follows the projection of the X axis: 260 left and 195 down is the ratio 0.6 / 0.8. The light
  // half-axes come after the dark ones, so the centre pixel ends light grey.
  scr::Line(320, 239, 60, 434, scr::kLightGrey);
  for (int i = 0; i < state.n; ++i) {
    const kit::Point p = ObliqueProjection(state.initial_position[i]);
    kit::DrawBodyMark(p.x, p.y, colours[i], 4);
  }
}

void Kolmar::DrawBodiesOblique() {
  for (int i = 0; i < state.n; ++i) {
    const kit::Point p = ObliqueProjection(state.position[i]);
    const kit::Point q = ObliqueProjection(state.new_position[i]);
    // The old position is where the last step drew its white head, with the same NearSide result,
    // so this mark covers that head exactly and leaves the trail. The new head comes second and
    // stays visible when a body moves less than a pixel.
    kit::DrawBodyMark(p.x, p.y, colours[i], NearSide(state.position[i]) ? 2 : 1);
    kit::DrawBodyMark(q.x, q.y, kit::kHeadColour, NearSide(state.new_position[i]) ? 2 : 1);
  }
}

void Kolmar::ShowPyramidEdges() {
  // Only a step in progress has a configuration to show; in the menu and on the
  // start figure the key does nothing.
  if (!animating) return;
  const int n = state.n;
  kit::Point q[demos::kBodySlots];
  // Projected once, so that the black lines later retrace exactly the pixels of the drawn ones.
  for (int i = 0; i < n; ++i) q[i] = ObliqueProjection(state.new_position[i]);
  auto polygon = [&](int colour) {
    for (int i = 2; i <= n; ++i) {
      // Body numbers count from 1 and q from 0. With n = 5 the sides are 2-3, 3-4, 4-5 and 5-2.
      const kit::Point &a = q[i - 1], &b = q[NextVertex(i, n) - 1];
      scr::Line(a.x, a.y, b.x, b.y, colour);
    }
  };
  auto edges = [&](int colour) {
    for (int i = 2; i <= n; ++i) scr::Line(q[0].x, q[0].y, q[i - 1].x, q[i - 1].y, colour);
  };
  polygon(scr::kLightGrey);
  scr::Wait();
  edges(scr::kWhite);
  scr::Wait();
  // Erasing paints black and does not bring back trail pixels under the lines; the polygon stays
  // up for one more wait.
  edges(scr::kBlack);
  scr::Wait();
  polygon(scr::kBlack);
}

// Serves the title page and the start figure, which both wait for the space bar.
void Kolmar::SetTitleHelpText() {
  kit::SetHelpLines(help_lines, {"Bar...to withdraw the help window", "Bar...to proceed to next step",
                                 "F8....return to APPROACHES", "F9....return to SYNOPTIC", "F10...END."});
}

void Kolmar::SetMenuHelpText() {
  kit::SetHelpLines(help_lines, {"Select one section by moving the yellow frame", "with key UP or DOWN of the cursor",
                                 "ENTER to validate the selection.", " ", "Bar....to first withdraw the help window",
                                 "F8.....return to APPROACHES", "F9.....return to SYNOPTIC", "F10....END."});
}

void Kolmar::SetAnimationHelpText() {
  // F9 starts the synoptic panel, as on the other screens.
  kit::SetHelpLines(help_lines, {"F3....to visualise the configuration,", "      then...bar, bar....",
                                 "F11...to speed up the drawing", "F12...to slow down the drawing", " ",
                                 "Bar...to first withdraw the help window", "Bar...to proceed to next step", " ",
                                 "F6...to begin again", "F7...to choose another pyramid.",
                                 "F8...return to APPROACHES", "F9...return to SYNOPTIC", "F10...END."});
}

}  // namespace kolmar

void RunKolmar() {
  // The key handlers hold a pointer to this object, so it must outlive their use.
  kolmar::Kolmar program;
  program.PyramidsMain();
}
