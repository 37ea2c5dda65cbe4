// Scripted headless runs of the Talmec program file, in a folder of its own with
// the methods comparison and the synoptic panel beside it.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::RunResult;
using scr::testing::Snapshot;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Pixels of any colour but 0 in the rectangle between two corners.
int Lit(const Snapshot& s, int x1, int y1, int x2, int y2) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - s.Count(0, x1, y1, x2, y2);
}

// The review page and the ten chapter screens, each ended by the space bar.
constexpr int kScreens = 11;

class TalmecRun : public scr::testing::ProgramRunTest {
 protected:
  TalmecRun() : ProgramRunTest(ORBITS_PATH, "Talmec", {"Talmec", "Durvel", "Quisar"}) {}
  // The synoptic panel starts in the same process and the F10 that ends the
  // script ends it.
  void ExpectPanel(const std::string& script, const std::string& where) {
    const RunResult r = Start(script + "idle\nkey F10\n");
    EXPECT_EQ(r.status, 0) << where;
    EXPECT_EQ(r.log, "start Talmec\nchain Quisar.exe\nstart Quisar\nend\n") << where;
  }
};

TEST_F(TalmecRun, FromTheReviewPageThroughTheChaptersToTheMethodsComparison) {
  const RunResult r = Start("idle\nsnap review.png\nkey Space\n" +
                            Repeat("idle\nkey Space\n", 2) + "idle\nsnap skeins.png\nkey Space\n" +
                            "idle\nsnap braid.png\nkey Space\n" + Repeat("idle\nkey Space\n", 4) +
                            "idle\nsnap para.png\nkey Space\nidle\nsnap stability.png\nkey Space\n"
                            "idle\nsnap methods.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log,
            "start Talmec\nsnap review.png\nsnap skeins.png\nsnap braid.png\nsnap para.png\nsnap stability.png\n"
            "chain Durvel.exe\nstart Durvel\nsnap methods.png\nend\n");

  const Snapshot review = folder.Snap("review.png");
  ASSERT_TRUE(review.ok());
  EXPECT_GT(review.Count(14, 20, 16, 627, 31), 500);   // the title, 2 x 1 from (20, 16)
  EXPECT_EQ(review.Count(14, 0, 0, 639, 15), 0);
  EXPECT_GT(review.Count(14, 0, 112, 191, 127), 100);  // "Mathematical approaches:" on row 8
  EXPECT_GT(review.Count(7, 0, 448, 487, 479), 600);   // the two bottom lines
  EXPECT_EQ(review.Count(7, 488, 448, 639, 479), 0);

  // The ortho skein right of the text of chapter 2.
  const Snapshot skeins = folder.Snap("skeins.png");
  EXPECT_GT(Lit(skeins, 384, 144, 639, 367), 3000);
  EXPECT_GT(skeins.Count(7, 0, 448, 215, 462), 50);  // "     -to make the drawings."

  const Snapshot braid = folder.Snap("braid.png");
  EXPECT_EQ(braid.At(510, 360), 15);  // the origin
  EXPECT_GT(Lit(braid, 410, 256, 639, 470), 1000);

  // Both para skeins of chapter 4 and its bottom lines.
  const Snapshot para = folder.Snap("para.png");
  EXPECT_GT(Lit(para, 368, 64, 600, 200), 500);
  EXPECT_GT(Lit(para, 368, 256, 600, 446), 1500);
  EXPECT_GT(para.Count(7, 0, 448, 303, 462), 100);

  // Chapter 6 as enlarged text at (0, 334) on the page of chapter 5.
  const Snapshot stability = folder.Snap("stability.png");
  EXPECT_GT(stability.Count(14, 0, 334, 479, 349), 300);
  EXPECT_EQ(stability.Count(14, 0, 350, 639, 479), 0);

  const Snapshot methods = folder.Snap("methods.png");
  EXPECT_GT(methods.Count(14, 0, 0, 399, 15), 300);  // Durvel's title
}

TEST_F(TalmecRun, F8OnAChapterReturnsToTheReviewPageAndOnItShowsItAnew) {
  const RunResult r = Start("idle\nsnap review.png\nkey Space\nidle\nkey Space\nticks 70000\nkey F8\n"
                            "idle\nsnap again.png\nkey F8\nidle\nsnap anew.png\nkey Space\nidle\n"
                            "snap chapter.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Talmec\nsnap review.png\nsnap again.png\nsnap anew.png\nsnap chapter.png\nend\n");
  const Snapshot review = folder.Snap("review.png");
  ASSERT_TRUE(review.ok());
  EXPECT_EQ(folder.Snap("again.png").px, review.px);
  EXPECT_EQ(folder.Snap("anew.png").px, review.px);
  // Chapter 1 from its first screen, its two pictures drawn to their ends.
  const Snapshot chapter = folder.Snap("chapter.png");
  EXPECT_GT(chapter.Count(14, 0, 0, 623, 15), 300);
  EXPECT_GT(Lit(chapter, 364, 128, 634, 239), 700);
  EXPECT_GT(Lit(chapter, 411, 283, 591, 445), 1000);
}

TEST_F(TalmecRun, NavigationKeysLeaveFromPagesAndPictures) {
  ExpectPanel("idle\nkey F9\n", "F9 on the review page");
  ExpectPanel(Repeat("idle\nkey Space\n", 3) + "ticks 35000\nkey F9\n", "F9 in the ortho skein");
  ExpectPanel("idle\nkey F1\nidle\nkey F9\n", "F9 in the help window");
  const RunResult end = Start(Repeat("idle\nkey Space\n", 5) + "ticks 25000\nkey F10\n");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(end.log, "start Talmec\nend\n");
}

TEST_F(TalmecRun, TheMethodsComparisonGoesBackToTheReviewPageWithF8) {
  const RunResult r = Start(Repeat("idle\nkey Space\n", kScreens) + "idle\nkey F8\nidle\nsnap review.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Talmec\nchain Durvel.exe\nstart Durvel\nchain Talmec.exe\nstart Talmec\nsnap review.png\nend\n");
  EXPECT_GT(folder.Snap("review.png").Count(14, 20, 16, 627, 31), 500);
}

TEST_F(TalmecRun, AMissingMethodsComparisonEndsTheProgramWithTheFailure) {
  folder.Remove("Durvel");
  const RunResult r = Start(Repeat("idle\nkey Space\n", kScreens));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.log, "start Talmec\nchain Durvel.exe\nchain-failed Durvel.exe no such program file\nend\n");
  EXPECT_EQ(r.err, "cannot start Durvel.exe: no such program file\n");
}

TEST_F(TalmecRun, TheScriptRunningOutEndsTheProgram) {
  const RunResult r = Start("idle\nkey Space\nidle\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Talmec\nscript-end\nend\n");
}

}  // namespace
