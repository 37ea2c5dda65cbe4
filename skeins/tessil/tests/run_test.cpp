// Scripted headless runs of the Tessil program file, in a folder of its own where
// no other program of the package stands: its pages, a tour of its presentations,
// and the keys that leave it from every screen.
#include <gtest/gtest.h>

#include <string>

#include "screen/program_run_test.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

class TessilRun : public scr::testing::ProgramRunTest {
 protected:
  TessilRun() : ProgramRunTest(ORBITS_PATH, "Tessil") {}
};

const std::string kToTable = "idle\nkey Space\nidle\nkey Space\nidle\n";
const std::string kFastest = "key F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11 F11\n";

TEST_F(TessilRun, PagesTableMenuAndTheThreePresentations) {
  const RunResult r = Start(
      "idle\nsnap title.png\nkey Space\nidle\nsnap configuration.png\nkey Space\n"
      "idle\nkey Down Down Down Right\nidle\nsnap table.png\nkey Enter\nidle\nsnap menu.png\n"
      // Simultaneous: the bodies, the tetrahedron, the bodies, the run to its end.
      "key Enter\nidle\n" + kFastest + "key Space\nidle\nsnap tetrahedron.png\nkey Space\nidle\nkey Space\n"
      "idle\nsnap simultaneous.png\nkey Space\n"
      // Successive: four bodies, a key after each.
      "idle\nkey Down\nkey Enter\nticks 100\n" + kFastest +
      "idle\nkey Space\nidle\nkey Space\nidle\nkey Space\nidle\nsnap successive.png\nkey Space\n"
      // Rotation: recorded, then turned.
      "idle\nkey Down Down\nkey Enter\nidle\nsnap viewer.png\nkey Up Up Up Right Right\nidle\nsnap turned.png\n"
      "key Space\nidle\nkey Down Down Down\nkey Enter\nidle\nsnap table2.png\nkey F10\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.log,
            "start Tessil\nsnap title.png\nsnap configuration.png\nsnap table.png\nsnap menu.png\n"
            "snap tetrahedron.png\nsnap simultaneous.png\nsnap successive.png\nsnap viewer.png\nsnap turned.png\n"
            "snap table2.png\nend\n");

  const Snapshot title = Snap("title.png");
  ASSERT_TRUE(title.ok());
  scr::testing::ExpectTitleFrames(title);  // four nested yellow frames
  // The para-skein picture about (132, 100): its two tracks in 12 and 10.
  EXPECT_GT(title.Count(12, 20, 0, 250, 200), 300);
  EXPECT_GT(title.Count(10, 20, 0, 250, 200), 300);
  EXPECT_EQ(title.Count(12, 250, 0, 639, 479) + title.Count(10, 0, 200, 639, 430), 0);
  EXPECT_GT(title.Count(14, 262, 40, 600, 119), 1000);  // the three enlarged lines
  EXPECT_GT(title.Count(14, 280, 144, 575, 159), 200);  // the plain line of row 10
  EXPECT_GT(title.Count(11, 24, 204, 632, 315), 2000);
  EXPECT_GT(title.Count(6, 24, 340, 632, 403), 1000);
  EXPECT_GT(title.Count(10, 24, 432, 87, 447), 20);  // "F1: HELP" at row 28, column 4

  const Snapshot configuration = Snap("configuration.png");
  EXPECT_EQ(configuration.Count(14, 0, 0, 639, 0), 0);  // no frames: the page is cleared
  EXPECT_GT(configuration.Count(14, 0, 0, 200, 15), 50);  // "Initial Configuration:"
  EXPECT_GT(configuration.Count(7, 0, 16, 639, 31), 100);
  EXPECT_GT(configuration.Count(10, 0, 463, 63, 478), 20);

  // Cell 8 highlighted: row 3 of the para column.
  const Snapshot table = Snap("table.png");
  EXPECT_EQ(table.At(372, 218), 14);
  EXPECT_EQ(table.At(639, 290), 14);
  EXPECT_EQ(table.At(95, 218), 7);
  EXPECT_EQ(table.At(372, 298), 7);

  const Snapshot menu = Snap("menu.png");
  EXPECT_EQ(menu.At(124, 108), 14);
  EXPECT_GT(menu.Count(14, 136, 86, 456, 101), 300);  // "VISUALISATION METHOD"
  EXPECT_EQ(menu.Count(10, 0, 0, 639, 479), 0);       // no "F1: HELP"

  const Snapshot tetrahedron = Snap("tetrahedron.png");
  EXPECT_EQ(tetrahedron.At(175, 415), 7);  // edge 1-2 from above
  EXPECT_EQ(tetrahedron.At(120, 300), 7);  // diagonal 1-3 from above
  EXPECT_EQ(tetrahedron.At(345, 272), 7);  // edge 1-4 in the perspective

  // Cell 8 closes on step 1241 and runs 30 steps more: the count stands at 4 and
  // the radii above.
  const Snapshot simultaneous = Snap("simultaneous.png");
  EXPECT_GT(simultaneous.Count(7, 392, 0, 543, 31), 150);
  EXPECT_GT(simultaneous.Count(7, 616, 464, 631, 479), 10);
  EXPECT_EQ(simultaneous.Count(7, 0, 32, 639, 455), 0);  // the tetrahedron was erased
  for (const int colour : {9, 10, 12, 14}) EXPECT_GT(simultaneous.Count(colour, 0, 0, 639, 479), 500) << colour;

  const Snapshot successive = Snap("successive.png");
  // Two orbits of two bodies each: bodies 3 and 4 draw over the trails of 1 and 2.
  for (const int colour : {12, 14}) EXPECT_GT(successive.Count(colour, 0, 240, 239, 479), 200) << colour;
  for (const int colour : {9, 10}) EXPECT_GT(successive.Count(colour, 0, 0, 639, 479), 20) << colour;
  EXPECT_GT(successive.Count(7, 350, 463, 597, 478), 200);

  const Snapshot viewer = Snap("viewer.png");
  const Snapshot turned = Snap("turned.png");
  EXPECT_GT(turned.Count(7, 336, 0, 415, 7), 20);  // RotOY=15°
  EXPECT_GT(turned.Count(7, 496, 0, 583, 7), 20);  // RotOZ=10°
  int differ = 0, left_differ = 0;
  for (int y = 8; y <= 470; ++y)
    for (int x = 0; x < 640; ++x) (x < 234 ? left_differ : differ) += viewer.At(x, y) != turned.At(x, y);
  EXPECT_GT(differ, 500);
  EXPECT_EQ(left_differ, 0);

  // Item 4 of the menu: the table anew, no cell highlighted.
  const Snapshot table2 = Snap("table2.png");
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(table2.At(95, 80 * r - 22), 7) << r;
    EXPECT_EQ(table2.At(372, 80 * r - 22), 7) << r;
  }
}

TEST_F(TessilRun, NavigationKeysLeaveFromEveryScreen) {
  const std::string talmec = "start Tessil\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n";
  const std::string quisar = "start Tessil\nchain Quisar.exe\nchain-failed Quisar.exe no such program file\nend\n";
  const std::string run = kToTable + "key Right\nkey Enter\nidle\nkey Enter\nidle\nkey Space\nidle\nkey Space\nidle\nkey Space\n";
  struct Case {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F8 on the title page", "key F8\n", 1, talmec},
      {"F9 on the configuration page", "idle\nkey Space\nidle\nkey F9\n", 1, quisar},
      {"F10 in the table", kToTable + "key F10\n", 0, "start Tessil\nend\n"},
      {"F8 in the menu", kToTable + "key Right\nkey Enter\nidle\nkey F8\n", 1, talmec},
      {"F9 in a simultaneous run", run + "ticks 3000\nkey F9\n", 1, quisar},
      {"F10 in the help window of a run", run + "ticks 3000\nkey F1\nidle\nkey F10\n", 0, "start Tessil\nend\n"},
      {"F8 between two successive bodies",
       kToTable + "key Right\nkey Enter\nidle\nkey Down\nkey Enter\nticks 100\n" + kFastest + "idle\nkey F8\n", 1,
       talmec},
      {"F9 in the rotation viewer", kToTable + "key Right\nkey Enter\nidle\nkey Down Down\nkey Enter\nidle\nkey F9\n", 1,
       quisar},
  };
  for (const Case& c : cases) {
    const RunResult r = Start(c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
}

// With the panel and the review beside it, F9 and F8 start them in its place.
TEST(TessilHandOver, F9StartsThePanelAndF8TheReview) {
  ProgramFolder folder{ORBITS_PATH, {"Tessil", "Quisar", "Talmec"}};
  const RunResult panel = folder.Run("Tessil", "idle\nkey Space\nidle\nkey F9\nidle\nkey F10\n");
  EXPECT_EQ(panel.status, 0) << panel.err;
  EXPECT_EQ(panel.log, "start Tessil\nchain Quisar.exe\nstart Quisar\nend\n");
  const RunResult review = folder.Run("Tessil", kToTable + "key Right\nkey Enter\nidle\nkey F8\nidle\nkey F10\n");
  EXPECT_EQ(review.status, 0) << review.err;
  EXPECT_EQ(review.log, "start Tessil\nchain Talmec.exe\nstart Talmec\nend\n");
}

}  // namespace
