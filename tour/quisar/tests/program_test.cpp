// Scripted headless runs of Quisar's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots. In the test process no
// other program file stands beside the panel, so every start fails with its file
// name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/bigtext.h"
#include "panel_testing.h"
#include "screen/program_fixture.h"

namespace {

using namespace quisar;
using namespace quisar::testing;

struct State {
  Shot shot;
  int selection = 0;
  InfoLines lines;
  std::string key;
  scr::TrapState f1 = scr::TrapState::kDisarmed;
  bool f1_pending = false;
  scr::TrapState f8 = scr::TrapState::kDisarmed;
  scr::TrapState f10 = scr::TrapState::kDisarmed;
  int rows = 0;
};

class QuisarFlow : public scr::testing::ProgramTest<State> {
 protected:
  void Run(const std::string& script) {
    program = std::make_unique<Quisar>();
    shots.clear();
    RunMain(script, [this] { program->SynopticMain(); });
    last = CurrentScreen();
    last_colour = scr::TextColour();
  }
  State Capture() override {
    return {CurrentScreen(),   program->panel_selection, program->info_lines, program->panel_key,
            scr::KeyState(1),  scr::KeyPending(1),       scr::KeyState(8),    scr::KeyState(10),
            scr::TextRows()};
  }

  std::unique_ptr<Quisar> program;
  Shot last;
  int last_colour = 0;
};

// The information window of `selection` over the panel framed for it.
void ExpectWindowOf(const State& s, int selection) {
  SCOPED_TRACE("window of " + std::to_string(selection));
  EXPECT_EQ(s.selection, selection);
  const InfoWindowLayout w = LayoutOf(selection);
  const InfoLines text = TextOf(selection);
  for (int i = 0; i <= w.lines; ++i) EXPECT_EQ(s.lines[i], text[i]) << "entry " << i + 1;
  for (const auto& [x, y] : {std::pair{w.x1, w.y1}, {w.x2, w.y2}, {w.x1 + 1, w.y1 + 1}, {w.x2 - 1, w.y2 - 1}})
    EXPECT_EQ(s.shot.At(x, y), 14) << x << "," << y;
  EXPECT_EQ(s.shot.At(w.x1 + 2, w.y1 + 2), 0);
  EXPECT_TRUE(SameOutside(s.shot, Panel(selection), w.x1, w.y1, w.x2, w.y2));
  EXPECT_EQ(s.rows, 60);
}

TEST_F(QuisarFlow, TheFirstWindowIsTheOperatingProcedureWithNoCellYellow) {
  Run("idle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  ExpectWindowOf(shots[0], 0);
  const InfoWindowLayout w = LayoutOf(0);
  for (int n = 1; n <= kCells; ++n) EXPECT_EQ(shots[0].shot.At(CellCornerOf(n).x, CellCornerOf(n).y), 8) << n;
  for (int k = 1; k <= w.lines; ++k)
    EXPECT_TRUE(PanelTextAt(shots[0].shot, w.row + k - 1, w.print_column, shots[0].lines[k - 1], 7)) << k;
  EXPECT_EQ(shots[0].f1, scr::TrapState::kArmed);
  EXPECT_EQ(shots[0].f8, scr::TrapState::kArmed);
  EXPECT_EQ(shots[0].f10, scr::TrapState::kArmed);
  EXPECT_TRUE(ended);
}

TEST_F(QuisarFlow, EveryKeyShowsTheWindowOfTheSelectionOverItsFrame) {
  const struct {
    const char* key;
    int selection;
  } moves[] = {
      {"Up", 0},    {"Left", 0},  {"Down", 4},  {"Up", 0},    {"Right", 1}, {"Left", 0},  {"Right", 1},
      {"Right", 2}, {"Up", 0},    {"Down", 4},  {"Right", 5}, {"Left", 4},  {"Right", 5}, {"Down", 9},
      {"Right", 10}, {"Up", 6},   {"Right", 7}, {"Right", 8}, {"Right", 9}, {"Left", 8},  {"Down", 12},
      {"Right", 12}, {"Left", 11}, {"Down", 12}, {"Up", 8},   {"Up", 4},    {"Left", 3},  {"Up", 0},
      // Keys that change nothing close the window; the same one comes back.
      {"Right", 1}, {"a", 1},     {"Esc", 1},   {"Space", 1}, {"F2", 1},    {"F3", 1},    {"F4", 1},
      {"F6", 1},    {"F7", 1},    {"F9", 1},    {"F11", 1},   {"F12", 1},   {"Tab", 1},   {"Down", 5},
  };
  std::string script = "idle\nsnap capture.png\n";
  for (const auto& m : moves) script += std::string("key ") + m.key + "\nidle\nsnap capture.png\n";
  Run(script + "key Enter\n");
  ASSERT_EQ(shots.size(), std::size(moves) + 1);
  ExpectWindowOf(shots[0], 0);
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(std::string("after ") + moves[i].key + " (move " + std::to_string(i + 1) + ")");
    ExpectWindowOf(shots[i + 1], moves[i].selection);
    const std::string name = moves[i].key;
    const bool extended = name == "Up" || name == "Down" || name == "Left" || name == "Right" ||
                          (name.size() > 1 && name[0] == 'F');
    EXPECT_EQ(shots[i + 1].key.size(), extended ? 2u : 1u);  // the key that closed the window before
  }
  // Enter removed the last window: the panel of cell 5 exactly, then the start.
  EXPECT_EQ(failed_start, "Kolmar.exe");
  EXPECT_EQ(last.px, Panel(5).px);
}

TEST_F(QuisarFlow, EnterOnEachCellStartsItsProgram) {
  const char* programs[] = {"Linvad.exe",  "Trivel.exe",  "Septil.exe",  "Ravesk.exe",
                            "Kolmar.exe",  "Pelvane.exe", "Norvath.exe", "Tresvan.exe",
                            "Muravel.exe", "Tessil.exe",  "Hexmar.exe",  "Oktrin.exe"};
  for (int n = 1; n <= kCells; ++n) {
    SCOPED_TRACE(n);
    std::string keys;
    for (int i = 0; i < n; ++i) keys += " Right";
    Run("idle\nkey" + keys + " Enter\n");
    EXPECT_EQ(failed_start, programs[n - 1]);
    EXPECT_FALSE(ended);
    EXPECT_EQ(last.px, Panel(n).px);  // the window removed before the start
  }
}

TEST_F(QuisarFlow, F1IsSwallowedInTheWindows) {
  Run("idle\nkey Right\nidle\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey F1 F1 F1\nidle\nsnap capture.png\nkey Down\nidle\nsnap capture.png\n"
      "key F10\n");
  ASSERT_EQ(shots.size(), 4u);
  ExpectWindowOf(shots[0], 1);
  for (int i = 1; i <= 2; ++i) {
    // Still the window that Right opened: F1 closed nothing.
    EXPECT_EQ(shots[i].key, scr::key::kRight) << i;
    EXPECT_EQ(shots[i].shot.px, shots[0].shot.px) << i;
    EXPECT_EQ(shots[i].f1, scr::TrapState::kArmed) << i;
    EXPECT_FALSE(shots[i].f1_pending) << i;
  }
  ExpectWindowOf(shots[3], 5);
  EXPECT_TRUE(ended);
}

TEST_F(QuisarFlow, TenKeysPressedDuringTheThumbnailsAreDropped) {
  // F1 is not armed yet: it reaches the key read and counts as one of the ten.
  Run("ticks 2000\nkey F1 Right Right Right Right Right Right Right Right Right\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  ExpectWindowOf(shots[0], 0);
  EXPECT_EQ(shots[0].key, "");
  // An eleventh closes the first window at once.
  Run("ticks 2000\nkey F1 Right Right Right Right Right Right Right Right Right Down\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  ExpectWindowOf(shots[0], 4);
}

TEST_F(QuisarFlow, NavigationKeysActInTheThumbnailsAndInTheWindows) {
  const struct {
    const char* where;
    std::string script;
    const char* started;  // null: the program ended
    int drawn;            // cells whose thumbnail is on the screen at the end, from 1
  } cases[] = {
      {"F10 in the first thumbnail", "ticks 500\nkey F10\n", nullptr, 0},
      {"F8 in the first thumbnail", "ticks 500\nkey F8\n", "Talmec.exe", 0},
      {"F10 in the first window", "idle\nkey F10\n", nullptr, 12},
      {"F8 in a later window", "idle\nkey Right Right\nidle\nkey F8\n", "Talmec.exe", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Run(c.script);
    EXPECT_EQ(ended, c.started == nullptr);
    EXPECT_EQ(failed_start, c.started ? c.started : "");
    // Cell 12 holds its number only until its thumbnail is drawn (x and y
    // c + 157 are the screen's outer box).
    const CellCorner k = CellCornerOf(12);
    const int lit = 155 * 155 - last.Count(0, k.x + 2, k.y + 2, k.x + 156, k.y + 156);
    if (c.drawn < 12) {
      EXPECT_EQ(lit, last.Count(7, k.x + 8, k.y + 8, k.x + 23, k.y + 15));
    } else {
      EXPECT_GT(lit, 1000);
    }
  }
}

TEST_F(QuisarFlow, EnterWithNoCellFramedShowsTheClosingScreen) {
  Run("idle\nkey Enter\nidle\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey Space\n");
  ASSERT_EQ(shots.size(), 2u);
  const State& s = shots[0];
  EXPECT_EQ(s.f1, scr::TrapState::kDisarmed);
  EXPECT_EQ(s.f8, scr::TrapState::kArmed);
  EXPECT_EQ(s.f10, scr::TrapState::kArmed);
  for (const int i : {0, 2, 4, 6}) {
    EXPECT_EQ(s.shot.At(i, i), 14) << i;
    EXPECT_EQ(s.shot.At(639 - i, 479 - i), 14) << i;
    EXPECT_EQ(s.shot.At(320, i), 14) << i;
    EXPECT_EQ(s.shot.At(i, 240), 14) << i;
  }
  for (const int i : {1, 3, 5, 7}) EXPECT_EQ(s.shot.At(i, 240), 0) << i;
  // The big lines in the 60-row grid: 24 x 16 characters, and the signature 8 x 8.
  const Shot expected = Render([] {
    kit::DrawBigText("       MERCI", 3, 2, 80, 140, 14, 0);
    kit::DrawBigText("POUR VOTRE ATTENTION", 3, 2, 80, 240, 14, 0);
    kit::DrawBigText("O.V. 2000", 1, 1, 540, 452, 14, 0);
  });
  EXPECT_TRUE(SameRect(s.shot, expected, 8, 8, 631, 471));
  EXPECT_GT(s.shot.Count(14, 248, 140, 367, 155), 300);  // "MERCI"
  EXPECT_GT(s.shot.Count(14, 80, 240, 559, 255), 1000);
  // F1 now reaches the key read and is dropped by the space-bar wait.
  EXPECT_EQ(shots[1].shot.px, s.shot.px);
  // The space bar ends the program on a clear screen, the text colour at 7.
  EXPECT_TRUE(ended);
  EXPECT_EQ(last.Count(0, 0, 0, 639, 479), 640 * 480);
  EXPECT_EQ(last_colour, 7);
}

TEST_F(QuisarFlow, NavigationKeysActOnTheClosingScreen) {
  Run("idle\nkey Enter\nidle\nkey F8\n");
  EXPECT_EQ(failed_start, "Talmec.exe");
  Run("idle\nkey Enter\nidle\nkey F10\n");
  EXPECT_TRUE(ended);
  EXPECT_EQ(last.At(0, 0), 14);  // ended at once, on the closing screen
}

}  // namespace
