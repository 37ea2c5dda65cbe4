// Scripted headless runs of Norvath through the runner, in a folder of its own with
// the program files beside it; the snapshots are compared with texts and pictures
// drawn in-process by the same screen layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "kit/bigtext.h"
#include "kit/help.h"
#include "norvath/pages.h"
#include "norvath/program.h"
#include "screen/program_run_test.h"
#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"
#include "skeincore/three_view.h"

namespace fs = std::filesystem;

namespace {

using scr::testing::RunResult;
using scr::testing::Snapshot;
using scr::testing::TextAt;

// The box of an enlarged text.
bool BigTextAt(const Snapshot& shot, int rows, const std::string& text, int xs, int ys, int x, int y, int colour) {
  const std::string t = scr::Cp437(text);
  const Snapshot r = scr::testing::RenderOnBlank(rows, [&] { kit::DrawBigText(t, xs, ys, x, y, colour, 0); });
  return SameRect(shot, r, x, y, std::min(639, x + xs * 8 * static_cast<int>(t.size()) - 1),
                  std::min(479, y + ys * (480 / rows) - 1));
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The title page and the six pages of principles, to the catalogue.
const std::string kToCatalogue = Repeat("idle\nkey Space\n", 7);
// The catalogue's first cell (4 bodies, 1/1), its search and memorisation, to the
// presentation menu.
const std::string kToMenu = kToCatalogue + "idle\nkey Enter\nidle\nkey Space\n";

class Norvath : public scr::testing::ProgramRunTest {
 protected:
  Norvath() : ProgramRunTest(ORBITS_PATH, "Norvath") {}
  void SetUp() override {
    // The programs Norvath starts: stand-ins that record their start.
    for (const std::string name : {"Talmec", "Quisar"})
      folder.AddScript(name, "#!/bin/sh\necho " + name + " > started.txt\n");
  }

};

bool IsCatalogue(const Snapshot& s) { return BigTextAt(s, 60, "CATALOGUE OF ORTHO SKEINS", 2, 2, 114, 0, 14); }
bool IsMenu(const Snapshot& s, int n) {
  return BigTextAt(s, 30, "METHODS OF PRESENTATION", 2, 1, 116, 236, 14) &&
         TextAt(s, 30, 18, 15, "Simultaneous drawing for the " + std::to_string(n) + " bodies", 7);
}
bool IsDrawingScreen(const Snapshot& s, int n) {
  return TextAt(s, 60, 1, 1, "Configuration with " + std::to_string(n) + " bodies", 7);
}
// The four frames of the title page.
bool IsTitlePage(const Snapshot& s) {
  for (int i : {0, 2, 4, 6})
    if (s.At(i, i) != 14 || s.At(i, 240) != 14 || s.At(320, i) != 14 || s.At(639 - i, 479 - i) != 14) return false;
  return true;
}

TEST_F(Norvath, FromTheTitleThroughTheSearchToTheSimultaneousDrawingAndBack) {
  const RunResult r = Start(kToCatalogue +
                            "idle\nkey Enter\nidle\nsnap memo.png\nkey Space\n"
                            "idle\nsnap menu.png\nkey F1\nidle\nsnap help.png\nkey Space\nkey Enter\n"
                            "idle\nsnap bodies.png\nkey Space\n"
                            "idle\nsnap figure.png\nkey Space\n"
                            "idle\nsnap erased.png\nkey Space\n"
                            "idle\nsnap drawn.png\nkey Space\n"
                            "idle\nsnap menu2.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.log.substr(r.log.size() - 4), "end\n");

  // 1736 steps of 6 bytes for its one orbit: 10.4 KB, within the 601 KB free.
  const Snapshot memo = Snap("memo.png");
  EXPECT_TRUE(TextAt(memo, 30, 27, 1,
                     "Memorisation of this skein under parametric form ( 10 Ko) is done inside       ", 12));
  EXPECT_TRUE(TextAt(memo, 30, 28, 1,
                     "remining conventional memory (601 Ko).                                         ", 12));

  const Snapshot menu = Snap("menu.png");
  EXPECT_TRUE(IsMenu(menu, 4));
  EXPECT_TRUE(TextAt(menu, 30, 20, 15, "Drawing of the common orbit", 7));
  EXPECT_TRUE(TextAt(menu, 30, 22, 15, "Presentation with rotation in space", 7));
  EXPECT_TRUE(TextAt(menu, 30, 27, 1, "     on the left: front view (above) and view from above (below),", 7));
  EXPECT_TRUE(BigTextAt(menu, 30, "F1: Help", 1, 1, 0, 463, 10));
  EXPECT_EQ(menu.At(80, 268), 14);  // the frame of the choice
  EXPECT_EQ(menu.At(520, 292), 14);
  EXPECT_EQ(menu.At(80, 300), 7);
  EXPECT_EQ(menu.At(80, 332), 7);

  // The menu's help: nine lines, 15 columns right of the centre.
  const Snapshot help = Snap("help.png");
  kit::HelpLines lines(norvath::kHelpEntries);
  norvath::SetPresentationMenuHelp(lines);
  const kit::HelpBox box = kit::LayoutHelpWindow(lines, 320, 240, 30, norvath::kHelpForm);
  EXPECT_EQ(box.lines, 9);
  EXPECT_EQ(help.At(box.x1, box.y1), 14);
  EXPECT_EQ(help.At(box.x2, box.y2), 14);
  EXPECT_EQ(help.At(box.x1 - 1, box.y1 + 20), menu.At(box.x1 - 1, box.y1 + 20));
  EXPECT_GT(help.Count(14, box.x1 + 2, box.y1 + 2 + 8 * 16, box.x2 - 2, box.y1 + 2 + 9 * 16), 40);

  const Snapshot bodies = Snap("bodies.png");
  EXPECT_TRUE(IsDrawingScreen(bodies, 4));
  EXPECT_TRUE(TextAt(bodies, 60, 2, 1, "Polar increment =  1 / 1 ", 7));
  EXPECT_TRUE(TextAt(bodies, 60, 1, 40, "Frontwards inclination of OZ: 20", 7));
  EXPECT_TRUE(BigTextAt(bodies, 60, "F1: Help", 1, 1, 0, 471, 10));
  EXPECT_EQ(bodies.At(440, 305), 10);  // body 1 at (1, 0, 0) in the perspective tilted by 20 degrees

  // The F3 figure joins the bodies of each polygon, then is erased exactly, with
  // what lay under its lines.
  const Snapshot figure = Snap("figure.png");
  EXPECT_EQ(figure.At(120, 300), 10);  // bodies 1 and 3 seen from above
  const Snapshot erased = Snap("erased.png");
  int figure_pixels = 0, left = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (figure.At(x, y) != bodies.At(x, y)) {
        ++figure_pixels;
        left += erased.At(x, y) != 0;
      }
  EXPECT_GT(figure_pixels, 1000);
  EXPECT_EQ(left, 0);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (erased.At(x, y) != bodies.At(x, y)) {
        ASSERT_EQ(erased.At(x, y), 0) << x << ", " << y;
      }

  const Snapshot drawn = Snap("drawn.png");
  EXPECT_TRUE(BigTextAt(drawn, 60, "Number of equatorial crossings 4", 1, 1, 270, 472, 7));
  EXPECT_GT(drawn.Count(10, 0, 240, 233, 479), 100);  // trails seen from above
  EXPECT_TRUE(IsMenu(Snap("menu2.png"), 4));
}

TEST_F(Norvath, SuccessiveDrawingsWaitAfterEachBodyAndLeaveTheKeysToTheMenu) {
  // 4 bodies 2/1: each body on an orbit of its own with 2 crossings. The keys that
  // end the waits move the menu's choice to the rotation.
  const RunResult r = Start(kToCatalogue +
                            "idle\nkey Right\nidle\nkey Enter\nidle\nkey Space\n"
                            "idle\nsnap menu.png\nkey Down Enter\n"
                            "idle\nsnap s1.png\nkey Down\n"
                            "idle\nsnap s2.png\nkey Down\n"
                            "idle\nsnap s3.png\nkey x\n"
                            "idle\nsnap s4.png\nkey Enter\n"
                            "idle\nsnap viewer.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  const Snapshot menu = Snap("menu.png");
  EXPECT_TRUE(TextAt(menu, 30, 20, 15, "Successive drawings for the 4 orbits", 7));

  // Body b is drawn in entry b MOD 7 of the colours; the trails add up (counted in
  // the perspective, where no orbit covers another).
  const int colour[] = {0, 10, 13, 14, 15};
  int first_trail = 0;
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE(b);
    const Snapshot s = Snap("s" + std::to_string(b) + ".png");
    EXPECT_TRUE(IsDrawingScreen(s, 4));
    EXPECT_TRUE(BigTextAt(s, 60, "Number of equatorial crossings 2", 1, 1, 270, 472, 7));
    for (int c = 1; c <= 4; ++c) {
      const int trail = s.Count(colour[c], 234, 16, 639, 465);
      if (c <= b) {
        EXPECT_GT(trail, 100) << c;
      } else {
        EXPECT_LT(trail, 30) << c;  // only the body markers
      }
      if (b == 1 && c == 1) first_trail = trail;
      if (b == 4 && c == 1) {
        EXPECT_GT(trail, first_trail / 2);
      }
    }
  }
  // Down, Down, x, Enter: the third item, the viewer, with both angles at 0.
  const Snapshot viewer = Snap("viewer.png");
  EXPECT_TRUE(IsDrawingScreen(viewer, 4));
  EXPECT_EQ(viewer.Count(0, 312, 0, 639, 31), 328 * 32);  // inclination text and labels gone
  EXPECT_GT(viewer.Count(10, 234, 32, 639, 470), 100);
}

TEST_F(Norvath, TheViewerTurnsTheRecordingAndLabelsItsAngles) {
  const RunResult r = Start(kToMenu +
                            "idle\nkey Down Down Enter\n"
                            "idle\nsnap v0.png\nkey Up\n"
                            "idle\nsnap v1.png\nkey Down Down\n"
                            "idle\nsnap v2.png\nkey Left\n"
                            "idle\nsnap v3.png\nkey F1\n"
                            "idle\nsnap help.png\nkey Space\n"
                            "idle\nsnap v3b.png\nkey F3\n"
                            "idle\nsnap f3.png\nkey x\n"
                            "idle\nsnap v4.png\nkey F6\n"
                            "idle\nsnap menu.png\nkey Down Down Enter\n"
                            "idle\nsnap again.png\nkey F7\n"
                            "idle\nsnap cat.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  const Snapshot v[] = {Snap("v0.png"), Snap("v1.png"), Snap("v2.png"), Snap("v3.png")};
  const Snapshot oy5 = scr::testing::RenderOnBlank(60, [] { skeincore::PrintDoubleSize(scr::Cp437("Rot OY=5°"), 1, 60, 7); });
  const Snapshot oz5 = scr::testing::RenderOnBlank(60, [] { skeincore::PrintDoubleSize(scr::Cp437("Rot OZ=5°"), 3, 60, 7); });

  EXPECT_EQ(v[0].Count(0, 472, 0, 639, 31), 168 * 32);  // no label at 0 degrees
  EXPECT_TRUE(SameRect(v[1], oy5, 472, 0, 639, 15));    // one Up: 5 degrees
  EXPECT_EQ(v[1].Count(0, 472, 16, 639, 31), 168 * 16);
  EXPECT_TRUE(SameRect(v[2], oy5, 472, 0, 639, 15));  // two Downs: -5 shows as 5
  EXPECT_FALSE(SameRect(v[2], v[1], 234, 32, 639, 470));
  EXPECT_TRUE(SameRect(v[3], oy5, 472, 0, 639, 15));
  EXPECT_TRUE(SameRect(v[3], oz5, 472, 16, 639, 31));
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(SameRect(v[i], v[0], 0, 0, 233, 479)) << i;  // the left views stay

  // F1: all 13 lines of the rotation help, inside the viewport, removed without a
  // trace.
  kit::HelpLines lines(norvath::kHelpEntries);
  norvath::SetRotationHelp(lines);
  const kit::HelpBox box = kit::LayoutHelpWindow(lines, 320, 240, 60, norvath::kHelpForm);
  EXPECT_EQ(box.lines, 13);
  EXPECT_GE(box.x1, 234);
  const Snapshot help = Snap("help.png");
  EXPECT_EQ(help.At(box.x1, box.y1), 14);
  EXPECT_EQ(help.At(box.x2, box.y2), 14);
  EXPECT_GT(help.Count(14, box.x1 + 2, box.y2 - 13, box.x2 - 2, box.y2 - 6), 20);  // line 13
  EXPECT_TRUE(SameRect(Snap("v3b.png"), v[3], 0, 0, 639, 479));

  // F3: the configuration in the viewport only, then erased; the key that ended
  // its wait redraws the view unchanged.
  const Snapshot f3 = Snap("f3.png");
  EXPECT_TRUE(SameRect(f3, v[3], 0, 0, 233, 479));
  EXPECT_FALSE(SameRect(f3, v[3], 234, 0, 639, 470));
  EXPECT_TRUE(SameRect(Snap("v4.png"), v[3], 0, 0, 639, 479));

  // F6: the menu on the whole screen, nothing left of the views.
  const Snapshot menu = Snap("menu.png");
  EXPECT_TRUE(IsMenu(menu, 4));
  EXPECT_EQ(menu.Count(0, 0, 70, 639, 230), 640 * 161);

  // A second rotation records again and starts at 0 degrees; F7 from its viewer
  // gives the catalogue on the whole screen, as a fresh one.
  EXPECT_TRUE(SameRect(Snap("again.png"), v[0], 0, 0, 639, 479));
  const Snapshot cat = Snap("cat.png");
  ASSERT_EQ(Start("idle\nkey F7\nidle\nsnap fresh.png\nkey F10\n").status, 0);
  EXPECT_TRUE(IsCatalogue(cat));
  EXPECT_TRUE(SameRect(cat, Snap("fresh.png"), 0, 0, 639, 479));
}

// The geometry page and the search table are printed line by line; the help window
// opened anywhere in them leaves the finished page as it is without it.
TEST_F(Norvath, F1DuringTheGeometryAndTheSearchLeavesTheirPageAsWithoutIt) {
  Start(kToCatalogue + "idle\nkey Enter\nidle\nsnap page.png\nkey F10\n");
  const Snapshot page = Snap("page.png");
  ASSERT_TRUE(page.ok());
  kit::HelpLines lines(norvath::kHelpEntries);
  norvath::SetPreparationHelp(lines);
  const kit::HelpBox box = kit::LayoutHelpWindow(lines, 320, 240, 30, norvath::kHelpForm);
  // F1 in a geometry line, in the enlarged heading of the search, in the header
  // of its table and in a row of it.
  for (const int step : {50, 3000, 8000, 60000}) {
    const std::string k = std::to_string(step);
    Start(kToCatalogue + "idle\nkey Enter\nticks " + k + "\nkey F1\nidle\nsnap help" + k +
          ".png\nkey Space\nidle\nsnap page" + k + ".png\nkey F10\n");
    const Snapshot help = Snap("help" + k + ".png"), after = Snap("page" + k + ".png");
    EXPECT_EQ(help.At(box.x1, box.y1), 14) << step;  // the window was open
    EXPECT_EQ(help.At(box.x2, box.y2), 14) << step;
    ASSERT_TRUE(after.ok()) << step;
    EXPECT_EQ(std::mismatch(after.px.begin(), after.px.end(), page.px.begin()).first - after.px.begin(),
              640 * 480)
        << step;  // no pixel differs
  }
}

TEST_F(Norvath, F7FromTheTitleOrAPrinciplePageGoesToTheCatalogue) {
  const struct {
    const char* where;
    std::string keys;
  } cases[] = {
      {"title page", ""},
      {"principle page 3", Repeat("idle\nkey Space\n", 3)},
  };
  for (const auto& c : cases) {
    folder.Remove("cat.png");
    const RunResult r = Start(c.keys + "idle\nkey F7\nidle\nsnap cat.png\nkey F10\n");
    EXPECT_EQ(r.status, 0) << c.where;
    const Snapshot cat = Snap("cat.png");
    EXPECT_TRUE(IsCatalogue(cat)) << c.where;
    EXPECT_EQ(cat.At(29, 117), 15) << c.where;  // the cursor on 4 bodies, column 1
  }
}

TEST_F(Norvath, F6IsHeldAfterItsJumpAndActsAgainRightAfterEnter) {
  const RunResult r = Start(kToCatalogue +
                            "idle\nkey F6\nidle\nsnap cat.png\n"  // not armed yet: nothing happens
                            "key Enter\nidle\nkey Space\n"
                            "idle\nkey Enter\nidle\nkey F6\n"    // from the drawing to the menu
                            "idle\nsnap m1.png\nkey F6\nkey Enter\n"  // remembered while held
                            "idle\nsnap m2.png\nkey Enter\n"
                            "idle\nsnap drawing.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(IsCatalogue(Snap("cat.png")));
  EXPECT_TRUE(IsMenu(Snap("m1.png"), 4));
  EXPECT_TRUE(IsMenu(Snap("m2.png"), 4));  // the Enter armed F6, which jumped at once
  const Snapshot drawing = Snap("drawing.png");
  EXPECT_TRUE(IsDrawingScreen(drawing, 4));  // F6 held again, nothing pending
  EXPECT_EQ(drawing.At(440, 305), 10);
}

TEST_F(Norvath, F7LeavesTheSearchF6KeepsTheSkeinAsItStandsAndAnOverlongRecordingIsTrapped) {
  // 4 bodies 7/3 (column 12): a long search, left in its third crossing.
  const RunResult r = Start(kToCatalogue + Repeat("idle\nkey Right\n", 11) +
                            "idle\nkey Enter\nticks 200000\nsnap search.png\nkey F7\n"
                            "idle\nsnap cat.png\n"
                            "key Enter\nidle\nkey Space\nidle\nkey Enter\n"  // a first drawing arms F6
                            "idle\nkey F7\nidle\nkey Down\nidle\nkey F6\n"
                            "idle\nsnap menu.png\nkey Down Down Enter\n"
                            "idle\nsnap title.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  const Snapshot search = Snap("search.png");
  EXPECT_TRUE(TextAt(search, 30, 6, 1, "Laounching parameters", 14));
  EXPECT_TRUE(TextAt(search, 30, 13, 5, " 1", 7));
  EXPECT_FALSE(TextAt(search, 30, 26, 1, "Memorisation under parametric form", 14));
  EXPECT_TRUE(IsCatalogue(Snap("cat.png")));
  // The cursor's body count with the geometry of the skein last computed.
  const Snapshot menu = Snap("menu.png");
  EXPECT_TRUE(IsMenu(menu, 6));
  EXPECT_TRUE(TextAt(menu, 30, 2, 1, " 6 bodies; polar increment:  1/ 1", 7));
  EXPECT_TRUE(TextAt(menu, 30, 20, 15, "Drawing of the common orbit", 7));
  // The rotation records 6 bodies launched as the 4-body skein for 1736 steps: the
  // orbit runs past its last record, a trapped error, back to the title page.
  EXPECT_TRUE(IsTitlePage(Snap("title.png")));
  EXPECT_EQ(r.log.find("error"), std::string::npos);
}

TEST_F(Norvath, AProgramFileThatCannotBeStartedLeadsBackToTheTitlePage) {
  const struct {
    const char* file;
    const char* key;
    std::string before;
    int rows;  // the text grid in force when the key is pressed
  } cases[] = {
      {"Quisar", "F9", kToCatalogue, 60},
      {"Talmec", "F8", Repeat("idle\nkey Space\n", 2), 30},
      {"Quisar", "F9", kToMenu + "idle\nkey Down Down Enter\n", 60},  // in the viewer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    folder.Remove("events.log");
    folder.Remove("title.png");
    const std::string file = std::string(c.file) + ".exe";
    fs::rename(folder.dir() / c.file, folder.dir() / "aside");
    const RunResult r = Start(c.before + "idle\nkey " + c.key + "\nidle\nsnap title.png\nkey " + c.key +
                              "\nidle\nkey F10\n");
    fs::rename(folder.dir() / "aside", folder.dir() / c.file);
    EXPECT_EQ(r.status, 0);
    // Twice: the trap left the key armed.
    const std::string failed = "chain " + file + "\nchain-failed " + file + " no such program file\n";
    const auto first = r.log.find(failed);
    ASSERT_NE(first, std::string::npos) << r.log;
    EXPECT_NE(r.log.find(failed, first + failed.size()), std::string::npos) << r.log;
    EXPECT_EQ(r.log.substr(r.log.size() - 4), "end\n");
    const Snapshot title = Snap("title.png");
    EXPECT_TRUE(IsTitlePage(title));  // over the whole screen: the viewport was lifted
    EXPECT_TRUE(BigTextAt(title, c.rows, "   ORTHO SKEINS", 2, 1, 268, 40, 14));
  }
  // With the stand-in in place it runs in place of the process; with a link to
  // the package's executable the synoptic panel starts in the same process and
  // ends on F10.
  folder.Remove("events.log");
  RunResult r = Start(kToCatalogue + "idle\nkey F9\nidle\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.log.ends_with("chain Quisar.exe\nend\n")) << r.log;
  EXPECT_EQ(folder.Read("started.txt"), "Quisar\n");
  folder.Remove("Quisar");
  fs::create_symlink("orbits", folder.dir() / "Quisar");
  folder.Remove("events.log");
  r = Start(kToCatalogue + "idle\nkey F9\nidle\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.log.ends_with("chain Quisar.exe\nstart Quisar\nend\n")) << r.log;
  EXPECT_EQ(r.log.find("chain-failed"), std::string::npos) << r.log;
}

// F9 pressed inside the help window: the failed start abandons both handlers, and
// both keys act again on the title page.
TEST_F(Norvath, KeysAbandonedByTheTrapActAgain) {
  folder.Remove("Quisar");
  const RunResult r = Start(kToCatalogue +
                            "idle\nkey F1\nidle\nkey F9\n"
                            "idle\nsnap title.png\nkey F1\n"
                            "idle\nsnap help.png\nkey Space\n"
                            "idle\nkey F9\nidle\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  const std::string failed = "chain-failed Quisar.exe no such program file\n";
  const auto first = r.log.find(failed);
  ASSERT_NE(first, std::string::npos) << r.log;
  EXPECT_NE(r.log.find(failed, first + 1), std::string::npos) << r.log;
  const Snapshot title = Snap("title.png");
  EXPECT_TRUE(IsTitlePage(title));
  kit::HelpLines lines(norvath::kHelpEntries);
  norvath::SetGeneralHelp(lines);
  const kit::HelpBox box = kit::LayoutHelpWindow(lines, 320, 240, 60, norvath::kHelpForm);
  const Snapshot help = Snap("help.png");
  EXPECT_EQ(help.At(box.x1, box.y1), 14);
  EXPECT_EQ(help.At(box.x2, box.y2), 14);
  EXPECT_GT(help.Count(1, box.x1 + 2, box.y1 + 2, box.x2 - 2, box.y2 - 2), 500);  // the dotted ground
}

TEST_F(Norvath, SixteenBodiesEightFifthsIsShownWithoutRotation) {
  std::string to_cell = Repeat("idle\nkey Down\n", 6) + Repeat("idle\nkey Right\n", 23);
  const RunResult r = Start(kToCatalogue + to_cell +
                            "idle\nkey Enter\nidle\nsnap memo.png\nkey Space\n"
                            "idle\nsnap menu.png\nkey Down Down Enter\n"
                            "idle\nsnap back.png\nkey F10\n");
  EXPECT_EQ(r.status, 0);
  const Snapshot memo = Snap("memo.png");
  EXPECT_TRUE(TextAt(memo, 30, 27, 1,
                     "Static presentation only will be proposed as there is not enough conventional  ", 12));
  // 16 orbits of 6 bytes a step for about 6200 steps.
  EXPECT_TRUE(TextAt(memo, 30, 28, 1,
                     "memory (601 Ko) to show this skein with rotation in space (597 Ko).            ", 12));

  const Snapshot menu = Snap("menu.png");
  EXPECT_TRUE(IsMenu(menu, 16));
  EXPECT_TRUE(TextAt(menu, 30, 20, 15, "Successive drawings for the 16 orbits", 7));
  EXPECT_TRUE(TextAt(menu, 30, 22, 15, "Rotation in space is not available for this skein.", 7));
  EXPECT_TRUE(IsCatalogue(Snap("back.png")));
}

}  // namespace
