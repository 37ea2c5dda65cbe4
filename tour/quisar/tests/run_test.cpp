// Scripted runs of the Quisar program file, headless, in a folder of its own with
// the programs it should find there: a cell whose program is missing fails to
// start, one whose program is in the package starts in the same process.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "screen/program_run.h"
#include "screen/screen.h"
#include "screen/test_screen.h"

namespace {

using scr::testing::ProgramFolder;
using scr::testing::RunResult;
using scr::testing::Snapshot;

const char* const kPrograms[] = {"Linvad", "Trivel", "Septil",  "Ravesk", "Kolmar", "Pelvane",
                                 "Norvath", "Tresvan", "Muravel", "Tessil", "Hexmar", "Oktrin"};

// The programs of this build.
std::set<std::string> BuiltPrograms() {
  std::ifstream in(ORBITS_PROGRAM_LIST);
  std::set<std::string> names;
  std::string name;
  while (in >> name) names.insert(name);
  return names;
}

// From the first window to cell n, and Enter.
std::string EnterOn(int n) {
  std::string keys = "idle\nkey";
  for (int i = 0; i < n; ++i) keys += " Right";
  return keys + " Enter\n";
}

TEST(QuisarRun, ThePanelAndItsWindows) {
  ProgramFolder folder(ORBITS_PATH, {"Quisar"});
  const RunResult r = folder.Run("Quisar", "idle\nsnap panel.png\nkey Right Right Right Down Down\nidle\n"
                                           "snap cell11.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log, "start Quisar\nsnap panel.png\nsnap cell11.png\nend\n");
  EXPECT_EQ(r.err, "");

  const Snapshot panel = folder.Snap("panel.png"), cell11 = folder.Snap("cell11.png");
  ASSERT_TRUE(panel.ok());
  ASSERT_TRUE(cell11.ok());
  EXPECT_EQ(panel.Count(1, 0, 0, 639, 479), 0);
  EXPECT_EQ(panel.At(0, 0), 8);
  EXPECT_EQ(panel.At(159, 40), 8);
  EXPECT_EQ(panel.At(160, 40), 8);
  EXPECT_GT(panel.Count(7, 8, 8, 15, 15), 5);  // "1"
  // The operating procedure over cells 5 to 8.
  EXPECT_EQ(panel.At(102, 178), 14);
  EXPECT_EQ(panel.At(538, 302), 14);
  EXPECT_GT(panel.Count(7, 112, 184, 528, 296), 2000);
  // Cell 11 framed in yellow, its window at the left edge.
  EXPECT_EQ(cell11.At(320, 400), 14);
  EXPECT_EQ(cell11.At(479, 479), 14);
  EXPECT_EQ(cell11.At(6, 178), 14);
  EXPECT_EQ(cell11.At(354, 294), 14);
  EXPECT_EQ(cell11.At(540, 240), panel.At(540, 240));
}

TEST(QuisarRun, EnterOnACellWhoseProgramIsMissingFailsToStartIt) {
  ProgramFolder folder(ORBITS_PATH, {"Quisar"});
  for (int n = 1; n <= 12; ++n) {
    const std::string file = std::string(kPrograms[n - 1]) + ".exe";
    const RunResult r = folder.Run("Quisar", EnterOn(n));
    EXPECT_EQ(r.status, 1) << n;
    EXPECT_EQ(r.log, "start Quisar\nchain " + file + "\nchain-failed " + file + " no such program file\nend\n") << n;
    EXPECT_EQ(r.err, "cannot start " + file + ": no such program file\n") << n;
  }
}

TEST(QuisarRun, EnterStartsTheDemonstrationsOfThePackageInTheSameProcess) {
  const std::set<std::string> built = BuiltPrograms();
  ASSERT_TRUE(built.count("Quisar"));
  for (int n = 1; n <= 12; ++n) {
    const std::string name = kPrograms[n - 1];
    if (!built.count(name)) continue;
    SCOPED_TRACE(name);
    ProgramFolder folder(ORBITS_PATH, {"Quisar", name});
    const RunResult r = folder.Run("Quisar", EnterOn(n));
    const std::string head = "start Quisar\nchain " + name + ".exe\nstart " + name + "\n";
    EXPECT_EQ(r.log.substr(0, head.size()), head) << r.log;
    EXPECT_EQ(r.log.find("chain-failed"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("error"), std::string::npos) << r.log;
    EXPECT_TRUE(r.log.ends_with("script-end\nend\n")) << r.log;
    EXPECT_EQ(r.status, 0);
  }
}

TEST(QuisarRun, BackFromADemonstrationThePanelStartsFromNothing) {
  if (!BuiltPrograms().count("Septil")) GTEST_SKIP() << "no Septil in this build";
  ProgramFolder folder(ORBITS_PATH, {"Quisar", "Septil"});
  const RunResult r = folder.Run("Quisar", "idle\nsnap first.png\n" + EnterOn(3).substr(5) +
                                               "idle\nkey F9\nidle\nsnap again.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log,
            "start Quisar\nsnap first.png\nchain Septil.exe\nstart Septil\nchain Quisar.exe\nstart Quisar\n"
            "snap again.png\nend\n");
  const Snapshot first = folder.Snap("first.png"), again = folder.Snap("again.png");
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(again.px, first.px);  // selection 0 and its window once more
}

TEST(QuisarRun, NavigationKeysAndTheClosingScreen) {
  const struct {
    const char* where;
    std::string script;
    int status;
    std::string log;
  } cases[] = {
      {"F10 in the thumbnails", "ticks 3000\nkey F10\n", 0, "start Quisar\nend\n"},
      {"F10 in a window", "idle\nkey Down\nidle\nkey F10\n", 0, "start Quisar\nend\n"},
      {"F9 and F1 in a window, then F10", "idle\nkey F9 F1\nidle\nkey F10\n", 0, "start Quisar\nend\n"},
      {"F10 on the closing screen", "idle\nkey Enter\nidle\nkey F10\n", 0, "start Quisar\nend\n"},
      {"the closing screen and the space bar", "idle\nkey Enter\nidle\nsnap closing.png\nkey Space\n", 0,
       "start Quisar\nsnap closing.png\nend\n"},
      {"F8 in the thumbnails without Talmec", "ticks 3000\nkey F8\n", 1,
       "start Quisar\nchain Talmec.exe\nchain-failed Talmec.exe no such program file\nend\n"},
      {"the script runs out in a window", "idle\nkey Right\n", 0, "start Quisar\nscript-end\nend\n"},
  };
  ProgramFolder folder(ORBITS_PATH, {"Quisar"});
  for (const auto& c : cases) {
    const RunResult r = folder.Run("Quisar", c.script);
    EXPECT_EQ(r.status, c.status) << c.where;
    EXPECT_EQ(r.log, c.log) << c.where;
  }
  const Snapshot closing = folder.Snap("closing.png");
  ASSERT_TRUE(closing.ok());
  for (const int i : {0, 2, 4, 6}) EXPECT_EQ(closing.At(320, 479 - i), 14) << i;
  EXPECT_GT(closing.Count(14, 248, 140, 367, 155), 300);  // "MERCI"
  EXPECT_GT(closing.Count(14, 80, 240, 559, 255), 1000);  // "POUR VOTRE ATTENTION"
  EXPECT_GT(closing.Count(14, 580, 452, 611, 459), 20);   // the year
  EXPECT_EQ(closing.Count(14, 8, 8, 631, 139), 0);
}

// Whether `text` (UTF-8) stands with its top-left pixel at (x, y) as the layer
// paints it in a grid of `rows` rows: glyph pixels in `colour`, the others 0. A
// text printed in the grid and an enlarged text of 1 x 1 both look so.
bool GlyphsAt(const Snapshot& shot, int rows, int x, int y, const std::string& text, int colour) {
  const std::string t = scr::Cp437(text);
  const Snapshot r = scr::testing::RenderOnBlank([&] {
    scr::SetTextRows(rows);
    scr::SetTextColour(colour);
    scr::Locate(1, 1);
    scr::Print(t, false);
  });
  for (int j = 0; j < 480 / rows; ++j)
    for (int i = 0; i < 8 * static_cast<int>(t.size()); ++i)
      if (shot.At(x + i, y + j) != r.At(i, j)) return false;
  return true;
}

// The texts of the panel and of the approaches that quote a name, shown as they
// are written: the information windows of cells 7 and 10 to 12, the closing
// screen, then F8 from it to Talmec and its chapter 2.
TEST(QuisarRun, TheQuotedTextsShowAsWritten) {
  if (!BuiltPrograms().count("Talmec")) GTEST_SKIP() << "no Talmec in this build";
  ProgramFolder folder(ORBITS_PATH, {"Quisar", "Talmec"});
  const RunResult r = folder.Run("Quisar",
                                 "idle\nkey Right Right Right Right Right Right Right\nidle\nsnap s7.png\n"
                                 "key Right Right Right\nidle\nsnap s10.png\nkey Right\nidle\nsnap s11.png\n"
                                 "key Right\nidle\nsnap s12.png\nkey Up Up Up\nidle\nkey Enter\nidle\n"
                                 "snap closing.png\nkey F8\nidle\nkey Space\nidle\nkey Space\nidle\n"
                                 "key Space\nidle\nsnap chapter2.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log,
            "start Quisar\nsnap s7.png\nsnap s10.png\nsnap s11.png\nsnap s12.png\nsnap closing.png\n"
            "chain Talmec.exe\nstart Talmec\nsnap chapter2.png\nend\n");
  const struct {
    const char* snap;
    int rows, x, y;  // the grid in force and the top-left pixel of the text
    const char* text;
    int colour;
  } cases[] = {
      {"s7.png", 60, 16, 264, "O.Vardelle (1998): geometric", 7},  // entry 19: row 34, column 3
      {"s10.png", 60, 288, 280, "O.Vardelle 1998 (ortho), 2000 (para)", 7},  // entry 13: row 36, column 37
      {"s11.png", 60, 16, 280, "O.Vardelle 1998 (ortho), 2000 (para)", 7},   // row 36, column 3
      {"s12.png", 60, 16, 280, "O.Vardelle 1998 (ortho), 2000 (para)", 7},
      {"closing.png", 60, 540, 452, "O.V. 2000", 14},
      {"chapter2.png", 30, 0, 224, "     -lobes of each orbit (O.Vardelle 1998).", 7},  // row 15
  };
  for (const auto& c : cases) {
    const Snapshot shot = folder.Snap(c.snap);
    ASSERT_TRUE(shot.ok()) << c.snap;
    EXPECT_TRUE(GlyphsAt(shot, c.rows, c.x, c.y, c.text, c.colour)) << c.snap << ": " << c.text;
  }
}

// F8 hands over to the file "Talmec": a stand-in, or the package's own program
// once the build has one.
TEST(QuisarRun, F8StartsTheReviewOfTheApproaches) {
  const std::string wheres[] = {"ticks 3000\nkey F8\n", "idle\nkey Left\nidle\nkey F8\n",
                                "idle\nkey Enter\nidle\nkey F8\n"};
  for (const std::string& script : wheres) {
    ProgramFolder folder(ORBITS_PATH, {"Quisar"});
    folder.AddScript("Talmec", "#!/bin/sh\necho Talmec > ran.txt\n");
    const RunResult r = folder.Run("Quisar", script + "idle\nkey F10\n");
    const std::string head = "start Quisar\nchain Talmec.exe\n";
    ASSERT_EQ(r.log.substr(0, head.size()), head) << script << r.log;
    if (r.log.substr(head.size()).starts_with("start Talmec\n")) continue;
    EXPECT_EQ(r.log, head + "end\n") << script;
    EXPECT_EQ(r.status, 0) << script;
    EXPECT_EQ(folder.Read("ran.txt"), "Talmec\n") << script;
  }
}

}  // namespace
