// Scripted headless runs of Ovrin's main flow in the test process, capturing the
// screen and the help lines at the script's snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/bigtext.h"
#include "ovrin/ovrin.h"
#include "screen/program_fixture.h"

namespace {

using scr::testing::CurrentScreen;
using scr::testing::RenderOnBlank;
using scr::testing::RowIs;
using scr::testing::SameRect;
using scr::testing::Snapshot;

// The screen with the help lines at the capture.
struct Shot : Snapshot {
  kit::HelpLines help;
  int Lit(int x1, int y1, int x2, int y2) const {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - Count(0, x1, y1, x2, y2);
  }
};

struct Box {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Box BigTextBox(const std::string& text, int xs, int ys, int x, int y) {
  return {x, y, x + xs * 8 * static_cast<int>(text.size()) - 1, y + ys * 16 - 1};
}

// The enlarged text exactly as DrawBigText puts it on a blank screen, over its box.
bool BigTextAt(const Snapshot& shot, const std::string& text, int xs, int ys, int x, int y, int colour) {
  const Snapshot r = RenderOnBlank([&] { kit::DrawBigText(text, xs, ys, x, y, colour, 0); });
  const Box b = BigTextBox(text, xs, ys, x, y);
  return SameRect(shot, r, b.x1, b.y1, b.x2, b.y2);
}

// Pixels lit outside the given boxes.
int LitOutside(const Shot& shot, const std::vector<Box>& boxes) {
  int n = 0;
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x)
      if (shot.At(x, y) != 0 &&
          std::none_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Holds(x, y); }))
        ++n;
  return n;
}

// The help window of the 13 help lines, centred.
constexpr Box kHelpBox{86, 106, 554, 326};

bool HelpWindowShown(const Shot& s) {
  return s.At(kHelpBox.x1, kHelpBox.y1) == 14 && s.At(kHelpBox.x2, kHelpBox.y2) == 14 &&
         s.At(kHelpBox.x1 + 1, kHelpBox.y1 + 1) == 14 && s.At(kHelpBox.x2 - 1, kHelpBox.y2 - 1) == 14 &&
         s.Count(1, kHelpBox.x1 + 2, kHelpBox.y1 + 2, kHelpBox.x2 - 2, kHelpBox.y2 - 2) > 20000;
}

bool SameOutsideHelpBox(const Shot& a, const Shot& b) {
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x)
      if (!kHelpBox.Holds(x, y) && a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// At a timed or space-bar wait: capture; a timed wait then runs out.
const std::string kShot = "idle\nsnap capture.png\nticks 1\n";
// A timed wait that runs out.
const std::string kWaitRunsOut = "idle\nticks 1\n";

class Ovrin : public scr::testing::ProgramTest<Shot> {
 protected:
  void Run(const std::string& script) {
    program = std::make_unique<ovrin::Ovrin>();
    shots.clear();
    RunMain(script, [this] { program->TitleMain(); });
    if (!failed_start.empty()) last = {CurrentScreen(), {}};
  }
  Shot Capture() override { return {CurrentScreen(), program->help_lines}; }

  std::unique_ptr<ovrin::Ovrin> program;
  Shot last;  // the screen when a start failed
};

TEST_F(Ovrin, FromTheTitleThroughTheMontageAndTheAcknowledgementsToTheReview) {
  Run(kShot + kShot + kShot + kShot + kShot +  // title and the four montage waits
      kShot + "key Space\n" +                 // the help window
      kShot + "key Space\n" +                 // the space-bar wait after it
      kShot + "key Space\n");                 // the acknowledgements
  ASSERT_EQ(shots.size(), 8u);
  const Shot &title = shots[0], &ellipses = shots[1], &rosettes = shots[2], &skeins = shots[3],
             &montage = shots[4], &help = shots[5], &after_help = shots[6], &thanks = shots[7];

  // The help lines, set before anything is drawn, for the whole run.
  ASSERT_EQ(title.help.size(), 20u);
  EXPECT_EQ(title.help[0], "In order to keep the whole area of the screen for the");
  EXPECT_EQ(title.help[11], "   -F9: to the synoptic panel of orbit demonstrations,");
  EXPECT_EQ(title.help[12], "   -F10: End.");
  for (int i = 13; i < 20; ++i) EXPECT_EQ(title.help[i], "") << i;
  EXPECT_EQ(thanks.help, title.help);

  // Title page: four nested frames, three enlarged lines and the F1 label, nothing else.
  for (const int i : {0, 2, 4, 6}) {
    EXPECT_EQ(title.At(i, 240), 14) << i;
    EXPECT_EQ(title.At(639 - i, 100), 14) << i;
    EXPECT_EQ(title.At(320, i), 14) << i;
    EXPECT_EQ(title.At(320, 479 - i), 14) << i;
    EXPECT_EQ(title.At(i + 1, 240), 0) << i;
  }
  EXPECT_TRUE(BigTextAt(title, "ALONG THE DISCOVERY", 3, 3, 100, 100, 14));
  EXPECT_TRUE(BigTextAt(title, "        OF", 3, 3, 100, 180, 14));
  EXPECT_TRUE(BigTextAt(title, "VELTRANE ORBITS", 3, 3, 110, 260, 14));
  EXPECT_TRUE(BigTextAt(title, "F1: Help", 1, 1, 40, 436, 10));
  EXPECT_EQ(LitOutside(title, {{0, 0, 639, 6}, {0, 473, 639, 479}, {0, 0, 6, 479}, {633, 0, 639, 479},
                               BigTextBox("ALONG THE DISCOVERY", 3, 3, 100, 100),
                               BigTextBox("        OF", 3, 3, 100, 180),
                               BigTextBox("VELTRANE ORBITS", 3, 3, 110, 260),
                               BigTextBox("F1: Help", 1, 1, 40, 436)}),
            0);

  // The colinear picture about (140, 68) on a cleared screen: its centre, its axis
  // from 140 - 4.4 x 30 to 140 + 2.3 x 30, the three bodies' colours; nothing below.
  EXPECT_TRUE(BigTextAt(ellipses, "FROM ELLIPSES...", 3, 2, 234, 30, 14));
  EXPECT_GT(ellipses.Count(14, 137, 65, 143, 71), 6);  // the circles about the centre
  EXPECT_EQ(ellipses.At(8, 68), 7);
  EXPECT_EQ(ellipses.At(7, 68), 0);
  for (const int c : {9, 10, 12}) EXPECT_GT(ellipses.Count(c, 0, 0, 233, 160), 100) << c;
  EXPECT_EQ(ellipses.Lit(0, 161, 639, 479), 0);
  EXPECT_EQ(ellipses.Lit(618, 0, 639, 160), 0);

  // The rosette about (540, 164): the asteroid (colour 13) within 84 pixels of it.
  EXPECT_TRUE(BigTextAt(rosettes, "...TO ROSETTES", 3, 2, 110, 140, 14));
  EXPECT_TRUE(SameRect(rosettes, ellipses, 0, 0, 455, 139));
  EXPECT_GT(rosettes.Count(13, 456, 80, 624, 248), 500);
  EXPECT_EQ(rosettes.Count(13, 0, 0, 639, 479), rosettes.Count(13, 456, 80, 624, 248));
  EXPECT_EQ(rosettes.At(540 - 6, 164), 14);  // the pair's circles of radii 10 / 1.8 and 100 / 1.8
  EXPECT_EQ(rosettes.At(540 + 56, 164), 10);
  EXPECT_EQ(rosettes.Lit(0, 250, 639, 479), 0);

  // The skein about (320, 280), the size of the montage's fixed scale 190 / 2.2.
  EXPECT_TRUE(BigTextAt(skeins, "TO SKEINS", 3, 2, 0, 270, 14));
  EXPECT_TRUE(SameRect(skeins, rosettes, 0, 0, 639, 190));
  EXPECT_GT(skeins.Lit(225, 190, 415, 380), 10000);
  EXPECT_EQ(skeins.Lit(0, 381, 639, 479), 0);
  EXPECT_EQ(skeins.Lit(416, 250, 639, 479), 0);

  // The speculative picture about (500, 425); colour 11 (its third body) is its own.
  EXPECT_TRUE(BigTextAt(montage, "... AND", 3, 2, 450, 270, 14));
  EXPECT_TRUE(BigTextAt(montage, "TO SPECULATIVES", 3, 2, 30, 410, 14));
  EXPECT_TRUE(SameRect(montage, skeins, 0, 0, 639, 269));
  EXPECT_GT(montage.Count(11, 390, 370, 639, 479), 100);
  EXPECT_EQ(montage.Count(11, 0, 0, 639, 479), montage.Count(11, 390, 370, 639, 479));
  EXPECT_GT(montage.Count(9, 626, 422, 632, 428), 4);  // body 1's start marker at x = 1.174 x 110

  // The help window over the montage, then the montage exactly as it was.
  EXPECT_TRUE(HelpWindowShown(help));
  EXPECT_GT(help.Count(14, 96, 112, 543, 127), 200);  // line 1 on row 8 from column 13
  EXPECT_GT(help.Count(14, 96, 304, 199, 319), 30);   // line 13 on row 20
  EXPECT_TRUE(SameOutsideHelpBox(help, montage));
  EXPECT_TRUE(SameRect(after_help, montage, 0, 0, 639, 479));

  // Acknowledgements on a cleared screen: rows 5 to 28 in colour 7, the label below.
  EXPECT_TRUE(BigTextAt(thanks, "Acknowlegments", 3, 2, 130, 16, 14));
  for (int row = 5; row <= 28; ++row)
    EXPECT_TRUE(RowIs(thanks, row, ovrin::kAcknowledgements[row - 5], 7)) << row;
  EXPECT_TRUE(BigTextAt(thanks, "F1: Help", 1, 1, 0, 463, 10));
  EXPECT_EQ(LitOutside(thanks, {BigTextBox("Acknowlegments", 3, 2, 130, 16), {0, 64, 639, 447},
                                BigTextBox("F1: Help", 1, 1, 0, 463)}),
            0);

  // The hand-over to the review, on a cleared screen.
  EXPECT_EQ(failed_start, "Talmec.exe");
  EXPECT_EQ(last.Lit(0, 0, 639, 479), 0);
}

TEST_F(Ovrin, TheAcknowledgementsFitTheirRows) {
  for (std::size_t i = 0; i < ovrin::kAcknowledgements.size(); ++i) {
    const std::string_view row = ovrin::kAcknowledgements[i];
    EXPECT_LE(scr::Cp437(row).size(), 80u) << "row " << i + 5;
    EXPECT_EQ(row.empty(), i + 5 == 7 || i + 5 == 12 || i + 5 == 21 || i + 5 == 25) << "row " << i + 5;
  }
  EXPECT_EQ(ovrin::kAcknowledgements.back(), "highly mathematical, works reported in this document.");
}

// Keys pressed during the title's wait end it and stay pending: the space-bar wait
// of the help window drops the first five of them, a sixth closes the window.
TEST_F(Ovrin, KeysPressedDuringTheTitleWaitAndTheHelpWindow) {
  struct Case {
    const char* keys;
    bool window_stays;
  } cases[] = {
      {"Space", true},
      {"Space Space Space Space Space", true},
      {"x Right Space Space Space", true},
      {"Space Space Space Space Space Space", false},
  };
  for (const Case& c : cases) {
    Run("idle\nkey " + std::string(c.keys) + "\n" + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut +
        kWaitRunsOut + kShot + "key F10\n");
    ASSERT_EQ(shots.size(), 1u) << c.keys;
    EXPECT_EQ(HelpWindowShown(shots[0]), c.window_stays) << c.keys;
    EXPECT_GT(shots[0].Count(11, 390, 370, 639, 479), 100) << c.keys;  // the whole montage ran
    EXPECT_TRUE(ended);
  }
}

TEST_F(Ovrin, F1DuringTheTitleWaitShowsTheHelpThenTheMontageBegins) {
  Run("idle\nkey F1\n" + kShot + "key Space\n" + kShot + "key F10\n");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_TRUE(HelpWindowShown(shots[0]));
  EXPECT_TRUE(BigTextAt(shots[0], "F1: Help", 1, 1, 40, 436, 10));
  EXPECT_EQ(shots[0].At(0, 0), 14);
  EXPECT_TRUE(BigTextAt(shots[1], "FROM ELLIPSES...", 3, 2, 234, 30, 14));
  EXPECT_EQ(shots[1].At(0, 0), 0);
}

// F1 in the middle of each picture: the window covers the unfinished picture, takes
// itself away without a trace, and the picture goes on to the same end as without it.
TEST_F(Ovrin, F1DuringAPictureRestoresItAndThePictureGoesOn) {
  struct Case {
    const char* picture;
    int waits_before;  // timed waits that run out before the picture starts
    int ticks;         // into the picture
  } cases[] = {
      {"colinear", 1, 12000},
      {"rosette", 2, 20000},
      {"ortho skein", 3, 18000},
      {"speculative", 4, 30000},
  };
  for (const Case& c : cases) {
    std::string before;
    for (int i = 0; i < c.waits_before; ++i) before += kWaitRunsOut;
    Run(before + kShot + "key F10\n");
    ASSERT_EQ(shots.size(), 1u) << c.picture;
    const Shot finished = shots[0];

    Run(before + "ticks " + std::to_string(c.ticks) + "\nkey F1\n" + kShot + "key Space\n" + kShot + "key F10\n");
    ASSERT_EQ(shots.size(), 2u) << c.picture;
    EXPECT_TRUE(HelpWindowShown(shots[0])) << c.picture;
    EXPECT_FALSE(SameOutsideHelpBox(shots[0], finished)) << c.picture << ": F1 came after the picture's end";
    EXPECT_TRUE(SameRect(shots[1], finished, 0, 0, 639, 479)) << c.picture;
  }
}

// F1 on the acknowledgements page, and keys that do nothing there (F8 is not used).
TEST_F(Ovrin, OnTheAcknowledgementsF1HelpsAndOtherKeysDoNothing) {
  const std::string to_thanks = kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut +
                                "idle\nkey Space\nidle\nkey Space\n";
  Run(to_thanks + kShot + "key F8 F2 x Enter\n" + kShot + "key F1\n" + kShot + "key Space\n" + kShot +
      "key Space\n");
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_TRUE(BigTextAt(shots[0], "Acknowlegments", 3, 2, 130, 16, 14));
  EXPECT_TRUE(SameRect(shots[1], shots[0], 0, 0, 639, 479));
  EXPECT_TRUE(HelpWindowShown(shots[2]));
  EXPECT_TRUE(SameOutsideHelpBox(shots[2], shots[0]));
  EXPECT_TRUE(SameRect(shots[3], shots[0], 0, 0, 639, 479));
  EXPECT_EQ(failed_start, "Talmec.exe");
}

TEST_F(Ovrin, F9AndF10LeaveAtAnyMoment) {
  struct Case {
    const char* where;
    std::string script;
    const char* failed;  // the program file asked for, or "" for the end
  } cases[] = {
      {"title wait, F10", "idle\nkey F10\n", ""},
      {"title wait, F9", "idle\nkey F9\n", "Quisar.exe"},
      {"colinear picture, F9", kWaitRunsOut + "ticks 5000\nkey F9\n", "Quisar.exe"},
      {"ortho skein, F10", kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + "ticks 15000\nkey F10\n", ""},
      {"help window, F9", kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut +
                              "idle\nkey F9\n", "Quisar.exe"},
      {"help window over the help window, F10",
       kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + kWaitRunsOut + "idle\nkey F1\nidle\nkey F10\n", ""},
  };
  for (const Case& c : cases) {
    Run(c.script + "idle\nsnap capture.png\n");
    EXPECT_TRUE(shots.empty()) << c.where;
    EXPECT_EQ(failed_start, c.failed) << c.where;
    EXPECT_EQ(ended, std::string(c.failed).empty()) << c.where;
  }
}

}  // namespace
