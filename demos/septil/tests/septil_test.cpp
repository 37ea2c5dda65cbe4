// Scripted headless runs of Septil's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots. F6, which Septil
// leaves unused, is trapped by the test to paint over the menu frames.
#include "septil/septil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demos/menu_testing.h"
#include "screen/program_fixture.h"

namespace {

// The screen and the program's state at a capture.
struct Shot : scr::testing::Snapshot {
  demos::BodyState state;
  int selection;
  int delay;
  scr::TrapState f7;
  bool f7_pending;
};

// The menu's frames: three choices, four nested boxes each.
constexpr demos::ChoiceFrames kFrames{3, 140, -70, 30, 4};

class Septil : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    RunMain(script, [this] {
      scr::AttachHandler(6, &Septil::Scribble, this);
      scr::Arm(6);
      program->StationaryPointsMain();
    });
  }
  Shot Capture() override {
    return {scr::testing::CurrentScreen(), program->state, program->selection, program->delay.value,
            scr::KeyState(7), scr::KeyPending(7)};
  }
  static void Scribble(void*) { demos::testing::ScribbleOverFrames(kFrames, 4); }
  // The frames as they stand in a shot: the selected one yellow, the others grey.
  static void ExpectFrames(const Shot& s, int selected, const std::string& what) {
    demos::testing::ExpectFrames(s, kFrames, selected, what);
  }

  std::unique_ptr<septil::Septil> program = std::make_unique<septil::Septil>();
};

// Holds until the program blocks waiting for a key, like idle, but also ends, to
// fail the test rather than hang it, if the program goes on drawing (about 30000
// animation steps; a menu page takes some 300000 pumps to draw).
const std::string kUntilBlocked = "ticks 2000000\n";

// From the title page through the menu to the start figure of a choice.
using demos::testing::ToStartFigure;

TEST_F(Septil, StartStateOfEachExperiment) {
  struct Body {
    int number;
    double x, y, vx, vy;
  };
  struct Case {
    int choice;
    int n;
    float mass2;
    std::vector<Body> bodies;
  } cases[] = {
      {1, 5, 10,
       {{1, -16, 0, 0, -0.0718699}, {2, 160, 0, 0, 0.7186995}, {3, -182.658976, 0, 0, -0.8204807},
        {4, 221.070592, 0, 0, 0.9930207}, {5, 110.2822153472, 0, 0, 0.4953736}}},
      {2, 4, 20,
       {{1, -40, 0, 0, -0.1178511}, {2, 200, 0, 0, 0.5892557}, {3, 80, 207.8461, -0.6148112, 0.2292657},
        {4, 80, -207.8461, 0.6148112, 0.2292657}}},
      {3, 7, 10,
       {{3, -182.658976, 0, 0, -0.8204807}, {5, 110.2822153472, 0, 0, 0.4953736},
        {6, 72, 152.4205, -0.6874145, 0.3175033}, {7, 72, -152.4205, 0.6874145, 0.3175033}}},
  };
  for (const Case& c : cases) {
    program = std::make_unique<septil::Septil>();
    Run(ToStartFigure(c.choice) + "key F10\n");
    const demos::BodyState& s = program->state;
    EXPECT_EQ(program->selection, c.choice);
    EXPECT_EQ(s.n, c.n) << c.choice;
    EXPECT_EQ(s.mass[0], 100.0f) << c.choice;
    EXPECT_EQ(s.mass[1], c.mass2) << c.choice;
    for (int i = 2; i < demos::kBodySlots; ++i) EXPECT_EQ(s.mass[i], 0.0f) << c.choice;
    for (const Body& b : c.bodies) {
      const int i = b.number - 1;
      EXPECT_NEAR(s.position[i][0], b.x, 1e-4) << c.choice << " body " << b.number;
      EXPECT_NEAR(s.position[i][1], b.y, 1e-4) << c.choice << " body " << b.number;
      EXPECT_NEAR(s.velocity[i][0], b.vx, 6e-8) << c.choice << " body " << b.number;
      EXPECT_NEAR(s.velocity[i][1], b.vy, 6e-8) << c.choice << " body " << b.number;
      EXPECT_EQ(s.position[i][2], 0.0);
      EXPECT_EQ(s.velocity[i][2], 0.0);
    }
  }
}

TEST_F(Septil, InTheEquilateralExperimentL5StandsAtTheBottomAndL4AtTheTop) {
  Run(ToStartFigure(2) + "snap capture.png\nticks 10\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot& s = shots[0];
  const int c3 = 6, c4 = 12;  // colours of bodies 3 (positive y) and 4
  EXPECT_GT(s.Count(c3, 416, 448, 447, 463), 20);  // "L5"
  EXPECT_GT(s.Count(c4, 416, 6, 447, 21), 20);     // "L4"
  EXPECT_EQ(s.Count(c3, 416, 6, 447, 21), 0);
}

TEST_F(Septil, TheMenuClampsTheSelectionAndRedrawsAfterEveryKey) {
  Run("idle\nkey Space\nidle\n"
      "key F6\nkey Up\nidle\nsnap capture.png\n"                         // Up on choice 1
      "key F6\nkey Down Down Down Down\nidle\nsnap capture.png\n"        // Down past choice 3
      "key F6\nkey Space\nkey x\nkey Left\nkey F2\nidle\nsnap capture.png\n"  // keys that only redraw
      "key Up\nidle\nsnap capture.png\n"
      "key Enter\nidle\nkey F10\n");
  ASSERT_EQ(shots.size(), 4u);
  ExpectFrames(shots[0], 1, "Up on choice 1");
  ExpectFrames(shots[1], 3, "Down on choice 3");
  ExpectFrames(shots[2], 3, "space bar, letter, Left, F2");
  ExpectFrames(shots[3], 2, "Up");
  for (const Shot& s : shots) EXPECT_EQ(s.state.n, 0);  // still in the menu
  EXPECT_EQ(program->selection, 2);
  EXPECT_EQ(program->state.n, 4);  // Enter chose the equilateral points
}

TEST_F(Septil, KeysLeftFromTheStartFigureOrTheAnimationDoNotChooseInTheMenu) {
  // The Enter that ends the start figure's wait stays pending, and so do keys
  // typed during the animation; after F7 the menu waits all the same.
  Run(ToStartFigure(2) + "key Enter\nticks 700\nkey Down Enter x\nticks 700\nkey F7\n" + kUntilBlocked +
      "snap capture.png\nkey Down\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].state.n, 0);
  ExpectFrames(shots[0], 1, "menu after F7");
  ExpectFrames(shots[1], 2, "a fresh Down");
}

TEST_F(Septil, F7GoesBackToTheMenuWithChoiceOneAndTheSpeedStartsAgain) {
  Run(ToStartFigure(3) +
      "key Space\nticks 700\nkey F11 F11 F11\nticks 700\nsnap capture.png\n"  // animation, faster
      "key F7\nidle\nsnap capture.png\n"                                      // the menu
      "key Enter\nidle\nkey Space\nticks 700\nsnap capture.png\nkey F10\n");  // choice 1 animates
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].selection, 3);
  EXPECT_EQ(shots[0].delay, 2048);
  EXPECT_EQ(shots[1].selection, 1);
  EXPECT_EQ(shots[1].state.n, 0);  // the model was reset
  EXPECT_EQ(shots[1].f7, scr::TrapState::kHeld);
  ExpectFrames(shots[1], 1, "menu after F7");
  EXPECT_EQ(shots[2].selection, 1);
  EXPECT_EQ(shots[2].state.n, 5);
  EXPECT_EQ(shots[2].delay, 16384);
  EXPECT_EQ(shots[2].f7, scr::TrapState::kArmed);
}

TEST_F(Septil, ASecondF7IsRememberedUntilTheNextAnimationArmsIt) {
  Run(ToStartFigure(2) + "key Space\nticks 700\nkey F7\nidle\n" +
      "key F7\n" + kUntilBlocked + "snap capture.png\n" +     // pressed in the menu: nothing happens yet
      "key Enter\n" + kUntilBlocked + "snap capture.png\nkey x\n" +  // the start figure; x ends its wait
      kUntilBlocked + "snap capture.png\nkey F10\n");        // back in the menu, without animating
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].state.n, 0);
  EXPECT_EQ(shots[0].f7, scr::TrapState::kHeld);
  EXPECT_TRUE(shots[0].f7_pending);
  ExpectFrames(shots[0], 1, "menu with F7 remembered");

  EXPECT_EQ(shots[1].state.n, 5);  // the start figure of choice 1
  EXPECT_EQ(shots[1].At(480, 239 - 3), 10);  // body 2's marker

  EXPECT_EQ(shots[2].state.n, 0);
  EXPECT_EQ(shots[2].f7, scr::TrapState::kHeld);
  EXPECT_FALSE(shots[2].f7_pending);
  ExpectFrames(shots[2], 1, "menu after the remembered F7");
}

TEST_F(Septil, F3FreezesThePictureAndTheTrailsGoOnWithoutAGap) {
  Run(ToStartFigure(2) +
      "key Space\nticks 3000\nkey F3\n" +
      kUntilBlocked + "snap capture.png\nkey x\n" +  // frozen: the program waits for a key; x ends the wait
      "ticks 3000\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& frozen = shots[0];
  const Shot& later = shots[1];
  ASSERT_EQ(frozen.state.n, 4);

  // The triangles of the frozen configuration, in grey.
  auto at = [](const demos::BodyState& s, int body) {
    return std::pair<double, double>{static_cast<float>(s.position[body - 1][0] + 320),
                                     static_cast<float>(s.position[body - 1][1] + 239)};
  };
  // Grey pixels near the middle of a side: in the frozen picture, not after it.
  auto grey_near = [](const Shot& s, double x, double y) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) n += s.At(static_cast<int>(std::nearbyint(x)) + dx, static_cast<int>(std::nearbyint(y)) + dy) == 7;
    return n;
  };
  for (const auto& [a, b] : std::initializer_list<std::pair<int, int>>{{2, 3}, {3, 1}, {2, 4}, {4, 1}}) {
    const auto [ax, ay] = at(frozen.state, a);
    const auto [bx, by] = at(frozen.state, b);
    EXPECT_GT(grey_near(frozen, (ax + bx) / 2, (ay + by) / 2), 0) << a << "-" << b;
    EXPECT_EQ(grey_near(later, (ax + bx) / 2, (ay + by) / 2), 0) << a << "-" << b;
  }

  // Integrate the experiment again: the frozen and the later states are states of
  // the same run, step for step.
  demos::BodyState ref = program->state;
  demos::LoadInitialState(ref);
  std::vector<std::array<double, 2>> path[2];  // pixels of bodies 3 and 4, per step
  auto same = [](const demos::BodyState& a, const demos::BodyState& b) {
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k)
        if (a.position[i][k] != b.position[i][k] || a.velocity[i][k] != b.velocity[i][k]) return false;
    return true;
  };
  int frozen_step = -1, later_step = -1;
  for (int step = 0; step < 20000 && later_step < 0; ++step) {
    if (same(ref, frozen.state)) frozen_step = step;
    if (same(ref, later.state)) later_step = step;
    for (int b = 0; b < 2; ++b) path[b].push_back({ref.position[2 + b][0], ref.position[2 + b][1]});
    demos::IntegrateStep(ref);
    demos::AcceptStep(ref);
  }
  ASSERT_GE(frozen_step, 20);
  ASSERT_GE(later_step, frozen_step + 20);

  // Every step's point of the asteroids is in the trail; before the freeze only
  // the points that the erased triangle lines crossed may be missing.
  const int colour[2] = {6, 12};
  int erased = 0;
  for (int b = 0; b < 2; ++b)
    for (int step = 0; step < later_step; ++step) {
      const int x = static_cast<int>(std::nearbyint(320 + path[b][step][0]));
      const int y = static_cast<int>(std::nearbyint(239 + path[b][step][1]));
      if (later.At(x, y) == colour[b]) continue;
      EXPECT_LE(step, frozen_step) << "body " << 3 + b << " step " << step;
      EXPECT_EQ(frozen.At(x, y), 7) << "body " << 3 + b << " step " << step;
      ++erased;
    }
  EXPECT_LE(erased, 8);
}

TEST_F(Septil, F3InTheMenuReturnsAtOnce) {
  // Two shots in the menu after F3; a figure shown there would be caught by the
  // first shot, in its wait, and by the axes that follow it in the second.
  Run(ToStartFigure(1) + "key Space\nticks 700\nkey F7\nidle\n" + "key F3\n" + kUntilBlocked + "snap capture.png\n" +
      kUntilBlocked + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  for (const Shot& s : shots) {
    EXPECT_EQ(s.state.n, 0);
    ExpectFrames(s, 1, "menu after F3");
    for (const int y : {0, 239, 465, 479}) EXPECT_EQ(s.At(320, y), 0) << y;  // no figure, no axis
  }
  EXPECT_EQ(scr::KeyState(3), scr::TrapState::kArmed);
}

}  // namespace
