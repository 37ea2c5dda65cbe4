// Scripted headless runs of Talmec's main flow in the test process, capturing the
// screen and the program's state at the script's snapshots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/bigtext.h"
#include "screen/program_fixture.h"
#include "talmec/talmec.h"

namespace {

using scr::testing::CurrentScreen;
using scr::testing::RenderOnBlank;
using scr::testing::SameRect;
using scr::testing::Snapshot;
using scr::testing::TextAt;

// The screen with the chapter and screen shown, the state of F8 and the help lines.
struct Shot : Snapshot {
  int chapter = -1;
  int screen = -1;
  scr::TrapState f8 = scr::TrapState::kDisarmed;
  kit::HelpLines help;
  int Lit(int x1, int y1, int x2, int y2) const {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - Count(0, x1, y1, x2, y2);
  }
};

bool BigTextAt(const Snapshot& shot, const std::string& text, int xs, int ys, int x, int y, int colour) {
  const std::string t = scr::Cp437(text);
  const Snapshot r = RenderOnBlank([&] { kit::DrawBigText(t, xs, ys, x, y, colour, 0); });
  return SameRect(shot, r, x, y, x + xs * 8 * static_cast<int>(t.size()) - 1, y + ys * 16 - 1);
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Every screen in order, as (chapter, screen).
std::vector<std::pair<int, int>> AllScreens() {
  std::vector<std::pair<int, int>> all;
  for (int c = 1; c <= talmec::kChapters; ++c)
    for (int s = 1; s <= static_cast<int>(talmec::ChapterScreens(c).size()); ++s) all.emplace_back(c, s);
  return all;
}

// From the review page to the wait after screen k (1 = chapter 1, screen 1).
std::string ToScreen(int k) { return "idle\n" + Repeat("key Space\nidle\n", k); }
// At a wait: capture, then the space bar.
const std::string kShotAndOn = "snap capture.png\nkey Space\nidle\n";

class Talmec : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    program = std::make_unique<talmec::Talmec>();
    shots.clear();
    RunMain(script, [this] { program->ApproachesMain(); });
  }
  Shot Capture() override {
    return {CurrentScreen(), program->chapter, program->screen, scr::KeyState(8), program->help_lines};
  }
  void AfterCapture() override {
    // A mark in a corner that no page draws on: a page drawn anew has none.
    if (mark_after_capture) scr::SetPixel(639, 479, 15);
  }

  std::unique_ptr<talmec::Talmec> program;
  bool mark_after_capture = false;
};

kit::HelpLines ExpectedHelp() {
  kit::HelpLines h(18);
  kit::SetHelpLines(h, {" -Bar....to remove the help window", " -Bar....to proceed to the next step",
                        " -F8.....to read again APPROACHES", " -F9.....short cut towards the synoptic",
                        "         panel of demonstrations", " -F10....END"});
  return h;
}

bool IsReviewPage(const Shot& s) {
  return s.chapter == 0 && BigTextAt(s, "Different approaches for orbit studies", 2, 1, 20, 16, 14) &&
         TextAt(s, 5, 1, "The royal route of equations of motions being often unworkable, studies of", 7) &&
         s.At(639, 479) == 0;
}

TEST_F(Talmec, ReviewPageWithItsHelpWindow) {
  Run("idle\nsnap capture.png\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_TRUE(ended);
  const Shot& page = shots[0];
  const Shot& help = shots[1];
  EXPECT_EQ(page.chapter, 0);
  EXPECT_EQ(page.help, ExpectedHelp());
  EXPECT_EQ(page.f8, scr::TrapState::kArmed);

  EXPECT_TRUE(BigTextAt(page, "Different approaches for orbit studies", 2, 1, 20, 16, 14));
  const struct {
    int row;
    const char* text;
    int colour;
  } lines[] = {
      {5, "The royal route of equations of motions being often unworkable, studies of", 7},
      {6, "orbits were undertaken along very different approaches.", 7},
      {8, "Mathematical approaches:", 14},
      {10, "     1-equations by integration of differential laws from Newton,", 7},
      {12, "     2-demonstration of geometrical properties,", 7},
      {14, "     3-global algebraic reasoning on energy functions.", 7},
      {16, "Experimental approaches with computers:", 14},
      {18, "     4-empirical acquisition of initial paramaters (positions, speed vectors),", 7},
      {20, "     5-obtention of initial parameters through geometric algorithms,", 7},
      {22, "     6-stability evaluation by Lyapunov exponent,", 7},
      {24, "     7-computation methods in this study.", 7},
      {26, "Each one of these approaches will be presented hereafter.", 7},
  };
  for (const auto& l : lines) EXPECT_TRUE(TextAt(page, l.row, 1, l.text, l.colour)) << l.row;
  for (const int row : {3, 4, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27})
    EXPECT_TRUE(TextAt(page, row, 1, std::string(80, ' '), 7)) << row;
  EXPECT_TRUE(BigTextAt(page, "F1...HELP    F8...to come back to this review of Approaches.", 1, 1, 0, 447, 7));
  EXPECT_TRUE(BigTextAt(page, "F9...shortcut towards the synoptic of demonstrations.", 1, 1, 0, 463, 7));

  // Six lines, the longest of 39 characters: the centred box (150, 170)-(482, 278)
  // with its two outlines, the text on rows 12 to 17 from column 21.
  const kit::HelpBox box = kit::LayoutHelpWindow(ExpectedHelp(), 320, 240, 30, talmec::kHelpForm);
  EXPECT_EQ(box.x1, 150);
  EXPECT_EQ(box.y1, 170);
  EXPECT_EQ(box.x2, 482);
  EXPECT_EQ(box.y2, 278);
  EXPECT_EQ(box.first_row, 12);
  EXPECT_EQ(box.column, 21);
  for (const auto& [x, y] : {std::pair{150, 170}, {482, 278}, {151, 171}, {481, 277}, {300, 170}, {300, 277}})
    EXPECT_EQ(help.At(x, y), 14) << x << "," << y;
  for (int y = 172; y < 277; ++y)
    for (int x = 152; x < 481; ++x) {
      const int c = help.At(x, y);
      ASSERT_TRUE(c == 14 || c == ((x + y) % 2 == 0 ? 1 : 0)) << x << "," << y << ": " << c;
    }
  // Glyphs from row 12, column 21 (x 160, y 176) down to row 17 (y 271).
  EXPECT_GT(help.Count(14, 160, 176, 479, 191), 100);
  EXPECT_GT(help.Count(14, 160, 256, 479, 271), 30);
  EXPECT_EQ(help.Count(14, 160, 272, 479, 275), 0);
  EXPECT_EQ(shots[2].px, page.px);  // removed without a trace
}

TEST_F(Talmec, EveryChapterScreenKeepsItsTextLeftOfItsPicturesAndTheBottomRowsFree) {
  const auto all = AllScreens();
  ASSERT_EQ(all.size(), 10u);
  Run("idle\nkey Space\nidle\n" + Repeat(kShotAndOn, static_cast<int>(all.size())));
  ASSERT_EQ(shots.size(), all.size());
  EXPECT_EQ(failed_start, "Durvel.exe");  // after the last chapter

  for (std::size_t k = 0; k < all.size(); ++k) {
    const auto [chapter, screen] = all[k];
    SCOPED_TRACE(testing::Message() << "chapter " << chapter << " screen " << screen);
    const Shot& s = shots[k];
    EXPECT_EQ(s.chapter, chapter);
    EXPECT_EQ(s.screen, screen);
    EXPECT_EQ(s.f8, scr::TrapState::kArmed);
    EXPECT_EQ(s.help, ExpectedHelp());
    const talmec::ChapterScreen& page = talmec::ChapterScreens(chapter)[screen - 1];
    EXPECT_TRUE(BigTextAt(s, std::string(page.title), 2, 1, 0, 0, 14));
    // Every line stands whole once the pictures are drawn: they stay right of it.
    for (const talmec::PageLine& line : page.lines) {
      if (line.big_y >= 0)
        EXPECT_TRUE(BigTextAt(s, std::string(line.text), 2, 1, 0, line.big_y, line.colour)) << line.text;
      else
        EXPECT_TRUE(TextAt(s, line.row, 1, std::string(line.text), line.colour)) << line.row;
    }
    if (page.draw_pictures) {
      EXPECT_GT(s.Lit(480, 32, 639, 479), 300);
    } else {
      EXPECT_EQ(s.Lit(600, 32, 639, 479), 0);
    }
  }

  // Where no picture reaches them, the two bottom rows hold the bottom lines
  // drawn as enlarged text, or nothing.
  const struct {
    std::size_t k;
    const char* at_447;
    const char* at_463;
  } bottoms[] = {{0, "", ""},
                 {2, "     -to make the drawings.", ""},
                 {4, "", ""},
                 {5, "", ""},
                 {7, "", ""},
                 {9, "", ""}};
  for (const auto& b : bottoms) {
    const Snapshot r = RenderOnBlank([&] {
      if (*b.at_447) kit::DrawBigText(b.at_447, 1, 1, 0, 447, 7, 0);
      if (*b.at_463) kit::DrawBigText(b.at_463, 1, 1, 0, 463, 7, 0);
    });
    EXPECT_TRUE(SameRect(shots[b.k], r, 0, 447, 639, 479)) << b.k;
  }
  // Where a picture reaches them, the bottom lines still stand.
  EXPECT_TRUE(BigTextAt(shots[1], "configurations is the basis of ortho", 1, 1, 0, 447, 7));
  EXPECT_TRUE(BigTextAt(shots[1], "and para skeins as explained below.", 1, 1, 0, 463, 7));
  EXPECT_TRUE(BigTextAt(shots[8], "rounding errors  make some PARA orbits", 1, 1, 0, 447, 7));
  EXPECT_TRUE(BigTextAt(shots[8], "unstable.", 1, 1, 0, 463, 7));
}

TEST_F(Talmec, TheLinesOfEveryScreenFitAboveTheBottomRows) {
  for (const auto& [chapter, screen] : AllScreens()) {
    const talmec::ChapterScreen& page = talmec::ChapterScreens(chapter)[screen - 1];
    int last_row = 2;
    for (const talmec::PageLine& line : page.lines) {
      const std::string text = scr::Cp437(line.text);
      if (line.big_y >= 0) {
        EXPECT_LE(line.big_y + 16, 447) << text;
        EXPECT_LE(text.size(), 40u) << text;
        continue;
      }
      EXPECT_GT(line.row, last_row) << text;  // from row 3, each row once
      EXPECT_LE(line.row, 28) << text;
      EXPECT_LE(text.size(), 80u) << text;
      last_row = line.row;
    }
  }
}

TEST_F(Talmec, F8DuringTheBraidAbandonsItAndTheChaptersRunAgainFromChapterOne) {
  Run("idle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey Space\n" + Repeat("idle\nkey Space\n", 2) +
      "idle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot review = shots[0];
  const Shot first_screen = shots[1];
  const Shot braid = shots[2];
  ASSERT_EQ(braid.chapter, 3);
  ASSERT_EQ(braid.screen, 1);

  // The braid is drawn some way into its picture when F8 is pressed.
  Run(ToScreen(3) + "key Space\nticks 26000\nsnap capture.png\nkey F8\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 3u);
  const Shot& during = shots[0];
  EXPECT_EQ(during.chapter, 3);
  EXPECT_EQ(during.screen, 1);
  const int drawn = during.Lit(400, 256, 639, 479), whole = braid.Lit(400, 256, 639, 479);
  EXPECT_GT(drawn, 50);
  EXPECT_LT(drawn, whole - 200);

  // The review page anew, F8 armed again at once; then chapter 1 from its start.
  EXPECT_TRUE(IsReviewPage(shots[1]));
  EXPECT_EQ(shots[1].px, review.px);
  EXPECT_EQ(shots[1].f8, scr::TrapState::kArmed);
  EXPECT_EQ(shots[2].chapter, 1);
  EXPECT_EQ(shots[2].screen, 1);
  EXPECT_EQ(shots[2].px, first_screen.px);
  EXPECT_TRUE(ended);
}

TEST_F(Talmec, F8OnEveryChapterScreenReturnsToTheReviewPageAndAgainShowsItAnew) {
  Run("idle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot review = shots[0];
  mark_after_capture = true;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    Run(ToScreen(k) + "snap capture.png\nkey F8\nidle\nsnap capture.png\nkey F8\nidle\nsnap capture.png\nkey F10\n");
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].chapter, AllScreens()[k - 1].first);
    for (const int i : {1, 2}) {
      EXPECT_TRUE(IsReviewPage(shots[i])) << i;  // the mark left by the capture before is gone
      EXPECT_EQ(shots[i].px, review.px) << i;
      EXPECT_EQ(shots[i].f8, scr::TrapState::kArmed) << i;
      EXPECT_EQ(shots[i].help, ExpectedHelp()) << i;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(failed_start, "");
  }
}

TEST_F(Talmec, AHundredReturnsToTheReviewPageBehaveAsTheFirst) {
  Run("idle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot review = shots[0];
  const Shot first_screen = shots[1];
  // Each time into the colinear picture, then back.
  Run(Repeat("idle\nkey Space\nticks 33000\nkey F8\n", 100) + "idle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].px, review.px);
  EXPECT_EQ(shots[0].f8, scr::TrapState::kArmed);
  EXPECT_EQ(shots[1].px, first_screen.px);
  EXPECT_EQ(shots[1].chapter, 1);
}

TEST_F(Talmec, HelpWindowDuringAPictureAndThePictureGoesOn) {
  Run(ToScreen(1) + "snap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 1u);
  const Shot plain = shots[0];

  // Into the colinear picture, before the equilateral one begins.
  Run("idle\nkey Space\nticks 33000\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nsnap capture.png\nkey F10\n");
  ASSERT_EQ(shots.size(), 2u);
  const Shot& help = shots[0];
  EXPECT_EQ(help.chapter, 1);
  EXPECT_EQ(help.screen, 1);
  // Right of the window: part of the colinear trails, no triangle yet.
  const int trails = help.Lit(483, 120, 639, 240);
  EXPECT_GT(trails, 20);
  EXPECT_LT(trails, plain.Lit(483, 120, 639, 240) - 50);
  EXPECT_EQ(help.Lit(400, 280, 639, 446), 0);
  for (const auto& [x, y] : {std::pair{150, 170}, {482, 278}, {151, 171}, {481, 277}})
    EXPECT_EQ(help.At(x, y), 14) << x << "," << y;
  EXPECT_EQ(help.At(152, 172), 1);
  EXPECT_EQ(shots[1].px, plain.px);  // the picture went on to its end, as without help
}

TEST_F(Talmec, NavigationKeysLeaveFromThePagesAndThePictures) {
  // The capture is where the key is pressed, the picture still unfinished.
  const struct {
    const char* where;
    std::string script;
    int chapter, screen;
    const char* started;  // null: the program ends
  } cases[] = {
      {"F9 on the review page", "idle\nsnap capture.png\nkey F9\n", 0, 0, "Quisar.exe"},
      {"F9 in the pictures of the second screen", ToScreen(1) + "key Space\nticks 80000\nsnap capture.png\nkey F9\n", 1, 2,
       "Quisar.exe"},
      {"F9 on the last chapter", ToScreen(10) + "snap capture.png\nkey F9\n", 5, 1, "Quisar.exe"},
      {"F10 in the rosette picture", ToScreen(7) + "key Space\nticks 20000\nsnap capture.png\nkey F10\n", 4, 1, nullptr},
      {"F10 in the help window", ToScreen(2) + "key F1\nidle\nsnap capture.png\nkey F10\n", 1, 2, nullptr},
  };
  for (const auto& c : cases) {
    Run(c.script);
    ASSERT_EQ(shots.size(), 1u) << c.where;
    EXPECT_EQ(shots[0].chapter, c.chapter) << c.where;
    EXPECT_EQ(shots[0].screen, c.screen) << c.where;
    EXPECT_EQ(failed_start, c.started ? c.started : "") << c.where;
    EXPECT_EQ(ended, c.started == nullptr) << c.where;
  }
}

}  // namespace
