// Kolmar's pyramids, its oblique drawing and scripted headless runs of its main
// flow in the test process, capturing the screen and the program's state at the
// script's snapshots. F4, which Kolmar leaves unused, is trapped by the test to
// paint over the menu frames.
#include "kolmar/kolmar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demos/menu_testing.h"
#include "screen/program_fixture.h"

namespace {

using kolmar::ObliqueProjection;

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  demos::BodyState state;
  int selection;
  int delay;
  int colours[7];
  scr::TrapState f3, f6, f7;
  bool f6_pending, f7_pending;
  // Pixels of `colour` in the 3 x 3 block about (x, y).
  int Near(double x, double y, int colour) const {
    const int cx = static_cast<int>(std::nearbyint(x)), cy = static_cast<int>(std::nearbyint(y));
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n += At(cx + dx, cy + dy) == colour;
    return n;
  }
};

// The menu's frames: five choices, three nested boxes each.
constexpr demos::ChoiceFrames kFrames{5, 90, -48, 22, 3};

bool SameState(const demos::BodyState& a, const demos::BodyState& b) {
  for (int i = 0; i < demos::kBodySlots; ++i)
    for (int k = 0; k < 3; ++k)
      if (a.position[i][k] != b.position[i][k] || a.velocity[i][k] != b.velocity[i][k]) return false;
  return true;
}

bool AtStart(const demos::BodyState& s) {
  for (int i = 0; i < demos::kBodySlots; ++i)
    for (int k = 0; k < 3; ++k)
      if (s.position[i][k] != s.initial_position[i][k] || s.velocity[i][k] != s.initial_velocity[i][k])
        return false;
  return true;
}

class Kolmar : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    RunMain(script, [this] {
      scr::AttachHandler(4, &Kolmar::Scribble, this);
      scr::Arm(4);
      program->PyramidsMain();
    });
  }
  Shot Capture() override {
    Shot s{scr::testing::CurrentScreen(),
           program->state,
           program->selection,
           program->delay.value,
           {},
           scr::KeyState(3),
           scr::KeyState(6),
           scr::KeyState(7),
           scr::KeyPending(6),
           scr::KeyPending(7)};
    for (int i = 0; i < 7; ++i) s.colours[i] = program->colours[i];
    return s;
  }
  static void Scribble(void*) { demos::testing::ScribbleOverFrames(kFrames, 4); }
  // The frames as they stand in a shot: the selected one yellow, the others grey.
  static void ExpectFrames(const Shot& s, int selected, const std::string& what) {
    demos::testing::ExpectFrames(s, kFrames, selected, what);
  }

  std::unique_ptr<kolmar::Kolmar> program = std::make_unique<kolmar::Kolmar>();
};

// Holds until the program blocks waiting for a key, like idle, but also ends, to
// fail the test rather than hang it, if the program goes on drawing (about 20000
// animation steps; a menu page takes some 400000 pumps to draw).
const std::string kUntilBlocked = "ticks 2000000\n";

// From the title page through the menu to the start figure of a choice.
using demos::testing::ToStartFigure;

// ---------------------------------------------------------------------------
// The pyramids and the projection, without a screen.

TEST(KolmarPyramids, StartStateOfEachPyramid) {
  struct Body {
    double x, y, vx, vy;
  };
  struct Case {
    int choice;
    int n;
    double asteroid_z, asteroid_vz;
    float asteroid_mass;
    double turn;  // sign of the polygon's angular momentum about z
    std::vector<Body> polygon;  // bodies 2..n
  };
  const double c2 = 0.6007029, c3 = 0.7734286, c4 = 0.6363961;
  const std::vector<Body> triangle = {
      {0, 160, c2, 0}, {138.5641, -80, -0.3003514, -0.5202239}, {-138.5641, -80, -0.3003514, 0.5202239}};
  const Case cases[] = {
      {1, 3, 223.99999618530273, 0, 0, -1, {{0, 160, 0.3952847, 0}, {0, -160, -0.3952847, 0}}},
      {2, 4, 223.99999618530273, 0, 0, -1, triangle},
      {3, 5, 223.99999618530273, 0, 0, 1, {{160, 0, 0, c3}, {0, 160, -c3, 0}, {-160, 0, 0, -c3}, {0, -160, c3, 0}}},
      {4, 7, 200, 0, 0, 1,
       {{200, 0, 0, c4},
        {100, 173.2051, -0.5511352, 0.3181980},
        {-100, 173.2051, -0.5511352, -0.3181980},
        {-200, 0, 0, -c4},
        {-100, -173.2051, 0.5511352, -0.3181980},
        {100, -173.2051, 0.5511352, 0.3181980}}},
      {5, 4, 0, 0.4000000059604645, 20, -1, triangle},
  };
  for (const Case& c : cases) {
    demos::BodyState s;
    s.pi = 4 * std::atan(1.0);
    kolmar::SetUpPyramid(c.choice, s);
    ASSERT_EQ(s.n, c.n) << c.choice;
    EXPECT_EQ(s.mass[0], c.asteroid_mass) << c.choice;
    EXPECT_EQ(s.initial_position[0][0], 0) << c.choice;
    EXPECT_EQ(s.initial_position[0][1], 0) << c.choice;
    EXPECT_EQ(s.initial_position[0][2], c.asteroid_z) << c.choice;
    EXPECT_EQ(s.initial_velocity[0][0], 0) << c.choice;
    EXPECT_EQ(s.initial_velocity[0][1], 0) << c.choice;
    EXPECT_EQ(s.initial_velocity[0][2], c.asteroid_vz) << c.choice;
    double turn = 0;
    for (int i = 1; i < c.n; ++i) {
      const Body& b = c.polygon[i - 1];
      const double* x = s.initial_position[i];
      const double* v = s.initial_velocity[i];
      EXPECT_EQ(s.mass[i], 100.0f) << c.choice << " body " << i + 1;
      EXPECT_NEAR(x[0], b.x, 1e-4) << c.choice << " body " << i + 1;
      EXPECT_NEAR(x[1], b.y, 1e-4) << c.choice << " body " << i + 1;
      EXPECT_NEAR(v[0], b.vx, 6e-8) << c.choice << " body " << i + 1;
      EXPECT_NEAR(v[1], b.vy, 6e-8) << c.choice << " body " << i + 1;
      EXPECT_EQ(x[2], 0) << c.choice << " body " << i + 1;
      EXPECT_EQ(v[2], 0) << c.choice << " body " << i + 1;
      turn += x[0] * v[1] - x[1] * v[0];
    }
    EXPECT_GT(turn * c.turn, 0) << c.choice << ": clockwise is negative";
    for (int i = c.n; i < demos::kBodySlots; ++i) {
      EXPECT_EQ(s.mass[i], 0.0f) << c.choice;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(s.initial_position[i][k], 0) << c.choice;
    }
  }
}

TEST(KolmarPyramids, ObliqueProjectionAndNearSide) {
  // The start points of the square pyramid.
  struct Case {
    double p[3];
    int x, y;
    bool near;
  } cases[] = {
      {{0, 0, 223.99999618530273}, 320, 15, true},
      {{160, 0, 0}, 192, 335, true},
      {{0, 160, 0}, 480, 239, true},
      {{-160, 0, 0}, 448, 143, false},
      {{0, -160, 0}, 160, 239, true},
      {{double(-0.001f), 5, double(-0.001f)}, 325, 239, true},  // the limits count as near
      {{-0.0011, 5, 0}, 325, 239, false},
      {{0, 5, -0.0011}, 325, 239, false},
      {{10, 0, -20}, 312, 265, false},
  };
  for (const Case& c : cases) {
    const kit::Point q = ObliqueProjection(c.p);
    EXPECT_EQ(scr::RoundToInt(q.x), c.x) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    EXPECT_EQ(scr::RoundToInt(q.y), c.y) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    EXPECT_EQ(q.x, static_cast<float>(q.x));  // a single-precision point
    EXPECT_EQ(kolmar::NearSide(c.p), c.near) << c.p[0] << " " << c.p[1] << " " << c.p[2];
  }
}

TEST(KolmarPyramids, TheAsteroidStaysOnTheScreenAxisWhileItOscillates) {
  for (int choice = 1; choice <= 4; ++choice) {
    demos::BodyState s;
    s.pi = 4 * std::atan(1.0);
    kolmar::SetUpPyramid(choice, s);
    demos::LoadInitialState(s);
    double lowest = s.position[0][2];
    for (int step = 0; step < 12000; ++step) {
      demos::IntegrateStep(s);
      demos::AcceptStep(s);
      ASSERT_EQ(scr::RoundToInt(ObliqueProjection(s.position[0]).x), 320) << choice << " step " << step;
      lowest = std::min(lowest, s.position[0][2]);
    }
    EXPECT_LT(lowest, -100) << choice << ": it falls through the polygon";
  }
  // The massive asteroid starts at the projection centre, moving up the axis.
  demos::BodyState s;
  s.pi = 4 * std::atan(1.0);
  kolmar::SetUpPyramid(5, s);
  demos::LoadInitialState(s);
  double last_y = 239;
  EXPECT_EQ(ObliqueProjection(s.position[0]).y, 239);
  for (int step = 0; step < 10; ++step) {
    demos::IntegrateStep(s);
    demos::AcceptStep(s);
    const kit::Point p = ObliqueProjection(s.position[0]);
    EXPECT_EQ(scr::RoundToInt(p.x), 320);
    EXPECT_LT(p.y, last_y);
    last_y = p.y;
  }
}

// ---------------------------------------------------------------------------
// Drawing on the headless screen.

TEST(KolmarDrawing, TrailMarksAndWhiteHeadsWithLargerCirclesOnTheNearSide) {
  scr::testing::StartHeadless();
  scr::SetMode();
  kolmar::Kolmar k;
  for (int i = 0; i < 7; ++i) k.colours[i] = kolmar::kBodyColours[i];
  demos::BodyState& s = k.state;
  s.n = 3;
  auto set = [](double(&p)[3], double x, double y, double z) {
    p[0] = x;
    p[1] = y;
    p[2] = z;
  };
  set(s.position[0], 0, 0, 100);  // near: (320, 139)
  set(s.new_position[0], 0, 0, -100);  // below the plane: (320, 339)
  set(s.position[1], -10, 50, 0);  // behind: (378, 233)
  set(s.new_position[1], double(-0.001f), 50, 0);  // on the limit: (370, 239)
  set(s.position[2], 0, 100, 150);  // moves less than a pixel: (420, 89)
  set(s.new_position[2], 0, 100.3, 150.2);
  k.DrawBodiesOblique();
  const scr::testing::Snapshot shot = scr::testing::CurrentScreen();
  struct Mark {
    int x, y, colour, radius;
  } marks[] = {{320, 139, 6, 2}, {320, 339, 15, 1}, {378, 233, 9, 1}, {370, 239, 15, 2}, {420, 89, 15, 2}};
  for (const Mark& m : marks) {
    EXPECT_EQ(shot.At(m.x, m.y), m.colour) << m.x << "," << m.y;
    for (int r = 1; r <= m.radius; ++r) {
      EXPECT_EQ(shot.At(m.x + r, m.y), m.colour) << m.x << "," << m.y << " r" << r;
      EXPECT_EQ(shot.At(m.x, m.y - r), m.colour) << m.x << "," << m.y << " r" << r;
    }
    EXPECT_EQ(shot.At(m.x + m.radius + 1, m.y), 0) << m.x << "," << m.y;
    EXPECT_EQ(shot.At(m.x - m.radius - 1, m.y), 0) << m.x << "," << m.y;
  }
  // The slow body's trail mark lies wholly under its white head.
  const int trail = shot.Count(10, 416, 85, 424, 93);
  EXPECT_EQ(trail, 0);
}

// ---------------------------------------------------------------------------
// Scripted runs of the main flow.

TEST_F(Kolmar, StartFigureOfTheSquarePyramid) {
  Run(ToStartFigure(3) + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& s = shots[0];
  EXPECT_EQ(s.selection, 3);
  EXPECT_TRUE(AtStart(s.state));
  // Markers of radius 1 to 4 (their rightmost and top pixels) in the body
  // colours, set again after the title picture had used its own.
  struct Marker {
    int x, y, colour;
  } markers[] = {{320, 15, 6}, {192, 335, 9}, {480, 239, 10}, {448, 143, 12}, {160, 239, 13}};
  for (const Marker& m : markers) {
    EXPECT_EQ(s.At(m.x, m.y), m.colour) << m.x << "," << m.y;
    EXPECT_EQ(s.At(m.x + 4, m.y), m.colour) << m.x << "," << m.y;
    EXPECT_EQ(s.At(m.x, m.y - 4), m.colour) << m.x << "," << m.y;
    EXPECT_EQ(s.At(m.x + 3, m.y - 3), m.colour) << m.x << "," << m.y;  // on the circle of radius 4
  }
  // Negative half-axes dark grey, positive ones light grey, all through (320, 239).
  struct Pixel {
    int x, y, colour;
  } axes[] = {{40, 239, 8},  {100, 239, 8}, {320, 479, 8}, {320, 400, 8}, {620, 14, 8},  {420, 164, 8},
              {639, 239, 7}, {600, 239, 7}, {320, 0, 7},   {320, 100, 7}, {60, 434, 7},  {240, 299, 7},
              {320, 239, 7}, {39, 239, 0},  {321, 100, 0}, {241, 299, 0}};
  for (const Pixel& p : axes) EXPECT_EQ(s.At(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_GT(s.Count(7, 616, 216, 631, 231), 12);  // "Y"
  EXPECT_GT(s.Count(7, 296, 8, 311, 23), 12);     // "Z"
  EXPECT_GT(s.Count(7, 32, 432, 47, 447), 12);    // "X"
  EXPECT_GT(s.Count(10, 0, 463, 63, 478), 20);    // "F1: Help"
  EXPECT_EQ(s.Count(15, 0, 0, 639, 479), 0);      // no head before the animation
}

TEST_F(Kolmar, TheMenuClampsTheSelectionAndRedrawsAfterEveryKey) {
  Run("idle\nkey Space\nidle\nsnap capture.png\n"
      "key F4\nkey Up\nidle\nsnap capture.png\n"                                  // Up on choice 1
      "key F4\nkey Down Down Down Down Down Down\nidle\nsnap capture.png\n"       // Down past choice 5
      "key F4\nkey Space\nkey x\nkey Left\nkey F2\nidle\nsnap capture.png\n"      // keys that only redraw
      "key Up Up\nidle\nsnap capture.png\n"
      "key Enter\nidle\nkey F10\n");
  ASSERT_EQ(shots.size(), 5u);
  ExpectFrames(shots[0], 1, "first visit");
  ExpectFrames(shots[1], 1, "Up on choice 1");
  ExpectFrames(shots[2], 5, "Down on choice 5");
  ExpectFrames(shots[3], 5, "space bar, letter, Left, F2");
  ExpectFrames(shots[4], 3, "Up twice");
  for (const Shot& s : shots) EXPECT_EQ(s.state.n, 0);  // still in the menu
  const int heading = shots[0].Count(14, 90, 10, 537, 25);
  EXPECT_GT(heading, 300);  // "- PYRAMIDAL CONFIGURATIONS -"
  EXPECT_EQ(program->selection, 3);
  EXPECT_EQ(program->state.n, 5);  // Enter chose the square
}

TEST_F(Kolmar, F6BeginsTheSamePyramidAgainAndASecondF6WaitsForTheNextAnimation) {
  Run(ToStartFigure(3) + "snap capture.png\n" +                                 // 0: the first start figure
      "key Space\nticks 3000\nkey F11 F11\nticks 500\nsnap capture.png\n" +      // 1: animating, faster
      "key F6\n" + kUntilBlocked + "snap capture.png\n" +                        // 2: the start figure again
      "key F6\n" + kUntilBlocked + "snap capture.png\n" +                        // 3: F6 remembered, no jump yet
      "key Space\n" + kUntilBlocked + "snap capture.png\n" +                     // 4: it jumps as it is armed
      "key Space\nticks 3000\nsnap capture.png\nkey F10\n");                     // 5: animating again
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_TRUE(AtStart(shots[0].state));
  EXPECT_FALSE(AtStart(shots[1].state));
  EXPECT_EQ(shots[1].delay, 4096);
  EXPECT_EQ(shots[1].f6, scr::TrapState::kArmed);

  for (int i : {2, 3, 4}) {
    const Shot& s = shots[i];
    EXPECT_EQ(s.selection, 3) << i;
    EXPECT_TRUE(AtStart(s.state)) << i;
    EXPECT_EQ(s.f6, scr::TrapState::kHeld) << i;
    EXPECT_EQ(s.px, shots[0].px) << i << ": the screen cleared and the start figure drawn anew";
  }
  EXPECT_FALSE(shots[2].f6_pending);
  EXPECT_TRUE(shots[3].f6_pending);
  EXPECT_FALSE(shots[4].f6_pending);
  EXPECT_EQ(shots[4].delay, 16384);

  EXPECT_FALSE(AtStart(shots[5].state));
  EXPECT_EQ(shots[5].f6, scr::TrapState::kArmed);
  EXPECT_EQ(shots[5].delay, 16384);
}

TEST_F(Kolmar, BeginningAgainFiftyTimesLeavesNothingBehind) {
  std::string script = ToStartFigure(2) + "snap capture.png\n";
  for (int i = 0; i < 50; ++i) script += "key Space\nticks 400\nkey F6\nidle\n";
  Run(script + "snap capture.png\nkey Space\nticks 2000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[1].px, shots[0].px);
  EXPECT_TRUE(AtStart(shots[1].state));
  EXPECT_EQ(shots[1].f6, scr::TrapState::kHeld);
  EXPECT_FALSE(AtStart(shots[2].state));  // and it animates as the first time
  EXPECT_EQ(shots[2].f6, scr::TrapState::kArmed);
}

TEST_F(Kolmar, F7GoesBackToTheMenuAndASecondF7WaitsForTheNextAnimation) {
  Run(ToStartFigure(4) + "key Space\nticks 3000\nkey F7\n" + kUntilBlocked + "snap capture.png\n" +  // 0: the menu
      "key F6\n" + kUntilBlocked + "snap capture.png\n" +                 // 1: F6 has no pyramid to begin
      "key F7\n" + kUntilBlocked + "snap capture.png\n" +                 // 2: F7 remembered
      "key Down\nkey Enter\n" + kUntilBlocked + "snap capture.png\n" +    // 3: the start figure of choice 2
      "key Space\n" + kUntilBlocked + "snap capture.png\nkey F10\n");     // 4: the menu again, no animation
  ASSERT_EQ(shots.size(), 5u);
  for (int i : {0, 1, 2, 4}) {
    const Shot& s = shots[i];
    EXPECT_EQ(s.selection, 1) << i;
    EXPECT_EQ(s.state.n, 0) << i;  // the model was reset
    EXPECT_EQ(s.f7, scr::TrapState::kHeld) << i;
    ExpectFrames(s, 1, "menu " + std::to_string(i));
  }
  EXPECT_EQ(shots[1].f6, scr::TrapState::kArmed);
  EXPECT_FALSE(shots[0].f7_pending);
  EXPECT_TRUE(shots[2].f7_pending);
  EXPECT_EQ(shots[3].selection, 2);
  EXPECT_EQ(shots[3].state.n, 4);
  EXPECT_TRUE(AtStart(shots[3].state));
  EXPECT_EQ(shots[3].At(320, 15 + 4), 6);  // the asteroid's marker at 1.4 R
  EXPECT_FALSE(shots[4].f7_pending);
}

TEST_F(Kolmar, F3ShowsThePolygonThenTheEdgesFromTheAsteroidAndTheAnimationGoesOn) {
  // At each wait of the figure: a capture, then a key that ends the wait.
  Run(ToStartFigure(3) + "key Space\nticks 4000\nsnap capture.png\nticks 50\nkey F3\n" +  // 0: just before
      kUntilBlocked + "snap capture.png\nkey x\n" +                                      // 1: the polygon
      kUntilBlocked + "snap capture.png\nkey x\n" +                                      // 2: and the edges
      kUntilBlocked + "snap capture.png\nkey x\n" +                                      // 3: the edges erased
      "ticks 3000\nsnap capture.png\nkey F10\n");                                         // 4: later
  ASSERT_EQ(shots.size(), 5u);
  const Shot &before = shots[0], &polygon = shots[1], &edges = shots[2], &erased = shots[3], &later = shots[4];
  ASSERT_EQ(polygon.state.n, 5);
  EXPECT_TRUE(SameState(polygon.state, edges.state));
  EXPECT_TRUE(SameState(polygon.state, erased.state));
  EXPECT_EQ(polygon.f3, scr::TrapState::kHeld);
  EXPECT_EQ(later.f3, scr::TrapState::kArmed);

  // The figure stands at the new positions of the step in progress.
  kit::Point q[5];
  for (int i = 0; i < 5; ++i) q[i] = ObliqueProjection(polygon.state.new_position[i]);
  auto distance = [](int x, int y, kit::Point a, kit::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
  };
  auto near_polygon = [&](int x, int y) {
    for (int i = 1; i < 5; ++i)
      if (distance(x, y, q[i], q[i < 4 ? i + 1 : 1]) < 1.5) return true;
    return false;
  };
  auto near_edge = [&](int x, int y) {
    for (int i = 1; i < 5; ++i)
      if (distance(x, y, q[0], q[i]) < 1.5) return true;
    return false;
  };

  // Stage 1: the square in light grey, nothing white yet.
  std::vector<int> square, edge;
  for (int p = 0; p < scr::kWidth * scr::kHeight; ++p) {
    const int x = p % scr::kWidth, y = p / scr::kWidth;
    if (polygon.px[p] == 7 && before.px[p] != 7) {
      square.push_back(p);
      EXPECT_TRUE(near_polygon(x, y)) << x << "," << y;
    }
    if (edges.px[p] != polygon.px[p]) {
      edge.push_back(p);
      EXPECT_EQ(edges.px[p], 15) << x << "," << y;
      EXPECT_TRUE(near_edge(x, y)) << x << "," << y;
    }
  }
  EXPECT_GT(square.size(), 300u);
  EXPECT_GT(edge.size(), 300u);  // stage 2: four white edges from the asteroid
  for (int i = 1; i < 5; ++i) {
    const kit::Point m{(q[0].x + q[i].x) / 2, (q[0].y + q[i].y) / 2};
    EXPECT_EQ(polygon.Near(m.x, m.y, 15), 0) << "edge " << i + 1;
    EXPECT_GT(edges.Near(m.x, m.y, 15), 0) << "edge " << i + 1;
  }

  // Stage 3: the edges erased, the square still there.
  for (const int p : edge) EXPECT_EQ(erased.px[p], 0) << p % scr::kWidth << "," << p / scr::kWidth;
  int kept = 0;
  for (const int p : square) kept += erased.px[p] == 7;
  EXPECT_GT(kept, static_cast<int>(square.size()) - 12);

  // Then the square erased and the animation going on from the same step.
  for (const int p : square) EXPECT_NE(later.px[p], 7) << p % scr::kWidth << "," << p / scr::kWidth;
  demos::BodyState ref = later.state;
  demos::LoadInitialState(ref);
  int frozen_step = -1, later_step = -1;
  for (int step = 0; step < 20000 && later_step < 0; ++step) {
    if (SameState(ref, polygon.state)) frozen_step = step;
    if (SameState(ref, later.state)) later_step = step;
    demos::IntegrateStep(ref);
    demos::AcceptStep(ref);
  }
  ASSERT_GE(frozen_step, 10);
  EXPECT_GE(later_step, frozen_step + 10);
}

TEST_F(Kolmar, F3DoesNothingOnTheStartFigureOrInTheMenu) {
  // F3 is armed from the first animation on; before a step is drawn there is no
  // configuration to show, so it returns at once instead of waiting for keys.
  Run(ToStartFigure(3) + "key Space\nticks 3000\nkey F6\n" + kUntilBlocked + "snap capture.png\n" +  // 0
      "key F3\n" + kUntilBlocked + "snap capture.png\n" +                                            // 1
      "key Space\nticks 3000\nkey F7\n" + kUntilBlocked + "key F3\n" + kUntilBlocked + "snap capture.png\n" +  // 2
      "key F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[1].f3, scr::TrapState::kArmed);
  EXPECT_EQ(shots[1].px, shots[0].px);
  EXPECT_TRUE(AtStart(shots[1].state));
  EXPECT_EQ(shots[2].f3, scr::TrapState::kArmed);
  EXPECT_EQ(shots[2].state.n, 0);
  ExpectFrames(shots[2], 1, "menu after F3");
}

TEST_F(Kolmar, KeysLeftFromTheAnimationDoNotEndTheStartFigure) {
  // Spaces typed during the animation (more than the five a space-bar wait drops)
  // stay unread; after F6 the start figure still waits for a fresh one.
  Run(ToStartFigure(1) + "key Space\nticks 2000\nkey x x x x Space Space Space Space\nticks 500\nkey F6\n" +
      kUntilBlocked + "snap capture.png\nkey Space\nticks 3000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_TRUE(AtStart(shots[0].state));
  EXPECT_EQ(shots[0].state.n, 3);
  EXPECT_FALSE(AtStart(shots[1].state));
}

TEST_F(Kolmar, HelpWindowOfTheAnimationShowsAllThirteenLines) {
  Run(ToStartFigure(5) + "key Space\nticks 2000\nkey F1\n" + kUntilBlocked + "snap capture.png\nkey Space\nticks 200\n" +
      "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& s = shots[0];
  // 13 lines, the longest of 39 characters: rows 8 to 20 from column 21.
  EXPECT_EQ(s.At(150, 106), 14);
  EXPECT_EQ(s.At(482, 326), 14);
  EXPECT_EQ(s.At(151, 107), 14);
  EXPECT_EQ(program->help_lines[12], "F10...END.");
  EXPECT_EQ(program->help_lines[13], "");
  const int text = s.Count(14, 160, 304, 239, 319);  // line 13, "F10...END.", on row 20
  EXPECT_GT(text, 30);
  EXPECT_NE(shots[1].At(150, 106), 14);  // removed by the space bar
}

}  // namespace
