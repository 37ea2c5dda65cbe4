#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/help.h"
#include "kit/keys.h"
#include "screen/program_fixture.h"

namespace {

using kit::HelpBox;
using kit::HelpLines;

HelpLines Lines(std::initializer_list<std::string_view> text, std::size_t entries = 18) {
  HelpLines l(entries);
  kit::SetHelpLines(l, text);
  return l;
}

const std::string k39(39, 'x');

// Forms that programs use besides the two shared ones: 18 entries scanned; the
// same without the inner outline and with dots in colour 6; 22 entries scanned,
// integer coordinates and 15 columns right of the centre.
constexpr kit::HelpForm kEighteenEntries{18, false, false, 1, true, 1};
constexpr kit::HelpForm kEighteenPlain{18, false, false, 1, false, 6};
constexpr kit::HelpForm kOffCentre{22, false, true, 16, true, 1};

TEST(HelpLayout, Table) {
  struct Case {
    const char* what;
    HelpLines lines;
    int cx, cy, rows;
    kit::HelpForm form;
    HelpBox box;  // lines, width, first row, column, x1, y1, x2, y2
  } cases[] = {
      {"six lines, the longest 39", Lines({"a", k39, "b", "c", "d", "e"}), 320, 240, 30, kEighteenEntries,
       {6, 39, 12, 21, 150, 170, 482, 278}},
      {"empty first entry", Lines({}), 320, 240, 30, kit::kCentredHelp, {0, 0, 15, 41, 310, 218, 330, 230}},
      {"positioned at (450, 250)", Lines({"a", k39, "b", "c", "d", "e"}), 450, 250, 30, kit::kPositionedHelp,
       {6, 39, 13, 37, 280, 186, 612, 294}},
      {"Norvath: 15 columns right", Lines({"a", k39, "b", "c", "d", "e"}, 20), 320, 240, 30, kOffCentre,
       {6, 39, 12, 36, 270, 170, 602, 278}},
      {"60-row grid", Lines({"a", k39, "b", "c", "d", "e"}), 320, 240, 60, kit::kCentredHelp,
       {6, 39, 27, 21, 150, 202, 482, 262}},
  };
  for (const auto& c : cases) {
    const HelpBox b = kit::LayoutHelpWindow(c.lines, c.cx, c.cy, c.rows, c.form);
    EXPECT_EQ(b.lines, c.box.lines) << c.what;
    EXPECT_EQ(b.width, c.box.width) << c.what;
    EXPECT_EQ(b.first_row, c.box.first_row) << c.what;
    EXPECT_EQ(b.column, c.box.column) << c.what;
    EXPECT_EQ(b.x1, c.box.x1) << c.what;
    EXPECT_EQ(b.y1, c.box.y1) << c.what;
    EXPECT_EQ(b.x2, c.box.x2) << c.what;
    EXPECT_EQ(b.y2, c.box.y2) << c.what;
  }
}

TEST(HelpLayout, AFourteenthEntryWidensTheBoxButNeverShows) {
  std::vector<std::string_view> text(13, "thirteen");
  const std::string longest(50, 'y');
  text.push_back(longest);
  HelpLines l(18);
  for (std::size_t i = 0; i < text.size(); ++i) l[i] = std::string(text[i]);
  const HelpBox b = kit::LayoutHelpWindow(l, 320, 240, 30, kit::kCentredHelp);
  EXPECT_EQ(b.lines, 13);
  EXPECT_EQ(b.width, 50);
  // The same entries in a 17-line form show all fourteen.
  EXPECT_EQ(kit::LayoutHelpWindow(l, 320, 240, 30, kEighteenEntries).lines, 14);
  // A table shorter than the scan counts its end as the first empty entry.
  HelpLines full(20, "z");
  EXPECT_EQ(kit::LayoutHelpWindow(full, 320, 240, 60, kOffCentre).lines, 20);
}

// Captures the screen while the window is open: the script takes a snapshot
// during the wait, and the capture copies the framebuffer.
struct Capture {
  std::vector<std::vector<std::uint8_t>> frames;
  void Take() {
    const std::uint8_t* fb = scr::Framebuffer();
    frames.emplace_back(fb, fb + scr::kWidth * scr::kHeight);
  }
  int At(std::size_t frame, int x, int y) const { return frames.at(frame)[y * scr::kWidth + x]; }
};

class HelpWindow : public ::testing::Test {
 protected:
  void Start(const std::string& script) {
    scr::testing::StartHeadless(script);
    scr::SetMode();
  }
  void Picture() {
    for (int y = 0; y < 480; ++y) scr::Line(0, y, 639, y, (y / 3) % 16);
    before.assign(scr::Framebuffer(), scr::Framebuffer() + scr::kWidth * scr::kHeight);
  }
  bool Unchanged() const {
    return std::equal(before.begin(), before.end(), scr::Framebuffer());
  }
  Capture capture;
  const scr::testing::ScopedCapture capturing{[this] { capture.Take(); }};
  std::vector<std::uint8_t> before;
};

TEST_F(HelpWindow, DrawsFrameTextAndDotsAndLeavesNoTrace) {
  Start("idle\nsnap capture.png\nkey Space\n");
  Picture();
  scr::Locate(5, 33);
  scr::SetTextColour(3);
  const HelpLines lines = Lines({"a", k39, "b", "c", "d", "e"});
  kit::ShowHelpWindow(lines, 320, 240, kEighteenEntries);
  ASSERT_EQ(capture.frames.size(), 1u);
  EXPECT_EQ(capture.At(0, 150, 170), 14);  // outer frame
  EXPECT_EQ(capture.At(0, 482, 278), 14);
  EXPECT_EQ(capture.At(0, 151, 200), 14);  // inner frame
  EXPECT_EQ(capture.At(0, 152, 200), 1);   // dots where x + y is even
  EXPECT_EQ(capture.At(0, 153, 200), 0);
  EXPECT_EQ(capture.At(0, 149, 170), (170 / 3) % 16);  // the picture around it
  // Line 2 (39 x) on row 13 from column 21: glyph pixels in 14.
  int lit = 0;
  for (int x = 160; x < 160 + 39 * 8; ++x) lit += capture.At(0, x, 12 * 16 + 7) == 14;
  EXPECT_GT(lit, 39);
  EXPECT_TRUE(Unchanged());
  // The cursor and the colour are given back too.
  EXPECT_EQ(scr::TextColour(), 3);
  EXPECT_EQ(scr::CursorRow(), 5);
  EXPECT_EQ(scr::CursorColumn(), 33);
}

TEST_F(HelpWindow, DurvelHasBrownDotsAndNoInnerFrame) {
  Start("idle\nsnap capture.png\nkey Space\n");
  const HelpLines lines = Lines({"a", k39, "b", "c", "d", "e"});
  kit::ShowHelpWindow(lines, 320, 240, kEighteenPlain);
  EXPECT_EQ(capture.At(0, 150, 170), 14);
  EXPECT_EQ(capture.At(0, 151, 201), 6);
  EXPECT_EQ(capture.At(0, 152, 200), 6);
}

TEST_F(HelpWindow, AnEmptyFirstEntryStillWaitsForTheSpaceBar) {
  Start("idle\nsnap capture.png\nkey Space\n");
  Picture();
  kit::ShowHelpWindow(Lines({}), 320, 240, kit::kCentredHelp);
  ASSERT_EQ(capture.frames.size(), 1u);
  EXPECT_EQ(capture.At(0, 310, 218), 14);
  EXPECT_EQ(capture.At(0, 330, 230), 14);
  EXPECT_TRUE(Unchanged());
}

// A page printed line by line, as the programs print theirs: headings in 14, text
// in 7, a line that fills all 80 columns without a line end (its wrap held back
// until the next character), lines running on from a print without a line end.
void PrintPage() {
  scr::SetTextColour(14);
  scr::Locate(3, 1);
  scr::Print("A heading");
  scr::SetTextColour(7);
  for (int i = 0; i < 6; ++i) scr::Print("text of the page, line by line, row after row " + std::to_string(i));
  scr::Print(std::string(80, '='), false);
  scr::Print("goes on at column 1");
  scr::SetTextColour(14);
  scr::Print("Another heading ", false);
  scr::SetTextColour(7);
  scr::Print("and its text");
  for (int i = 0; i < 8; ++i) scr::Print("more text " + std::to_string(i) + ", ", i % 3 == 2);
}

TEST_F(HelpWindow, APageWithTheWindowOpenedAnywhereInItEndsAsWithoutIt) {
  Start("");
  PrintPage();
  const std::vector<std::uint8_t> without(scr::Framebuffer(), scr::Framebuffer() + scr::kWidth * scr::kHeight);
  const scr::TextState end = scr::CurrentTextState();
  // The page takes one step of the work per character; F1 lands at a step of its
  // own in each run, some inside a line, one right after the 80-column line.
  for (const int step : {1, 5, 9, 60, 150, 290, 330, 377, 378, 379, 380, 420, 455, 500, 530}) {
    capture.frames.clear();
    Start("ticks " + std::to_string(step) + "\nkey F1\nidle\nsnap capture.png\nkey Space\n");
    HelpLines lines = Lines({"the help", "of the page", "over its text"});
    kit::HelpKey help{&lines, kit::kCentredHelp};
    kit::AttachHelpKey(help);
    scr::Arm(1);
    PrintPage();
    EXPECT_EQ(capture.frames.size(), 1u) << step;  // the window was open
    EXPECT_TRUE(std::equal(without.begin(), without.end(), scr::Framebuffer())) << step;
    const scr::TextState t = scr::CurrentTextState();
    EXPECT_EQ(t.row, end.row) << step;
    EXPECT_EQ(t.column, end.column) << step;
    EXPECT_EQ(t.colour, end.colour) << step;
  }
}

TEST_F(HelpWindow, KeysPressedBeforeTheWaitNeverCloseIt) {
  Start("key Space Space x Space Space\nidle\nsnap capture.png\nkey Space\n");
  kit::ShowHelpWindow(Lines({"one line"}), 320, 240, kit::kCentredHelp);
  EXPECT_EQ(capture.frames.size(), 1u);  // still open after the five early keys
}

TEST_F(HelpWindow, F1PressedInsideTheF1WindowOpensItOnceMore) {
  Start("idle\nkey F1\nidle\nkey F1\nkey Space\nidle\nsnap capture.png\nkey Space\nidle\nkey z\n");
  HelpLines lines = Lines({"help"});
  kit::HelpKey help{&lines, kit::kCentredHelp};
  kit::AttachHelpKey(help);
  scr::Arm(1);
  EXPECT_EQ(scr::WaitKey(), "z");
  EXPECT_EQ(capture.frames.size(), 1u);  // the second window was open at the capture
  EXPECT_EQ(scr::KeyState(1), scr::TrapState::kArmed);
}

struct MenuLabel {};

TEST_F(HelpWindow, AJumpOutOfTheWindowLeavesF1Working) {
  Start("idle\nkey F1\nidle\nkey F7\nidle\nkey F1\nidle\nsnap capture.png\nkey Space\nidle\nkey z\n");
  Picture();
  HelpLines lines = Lines({"help"});
  kit::HelpKey help{&lines, kit::kCentredHelp};
  kit::AttachHelpKey(help);
  scr::AttachHandler(7, [](void*) { throw scr::JumpTo<MenuLabel>{}; });
  scr::Arm(1);
  scr::Arm(7);
  int jumps = 0;
  for (;;) {
    try {
      EXPECT_EQ(scr::WaitKey(), "z");
      break;
    } catch (const scr::JumpTo<MenuLabel>&) {
      ++jumps;
      EXPECT_EQ(scr::KeyState(7), scr::TrapState::kHeld);
      EXPECT_EQ(scr::KeyState(1), scr::TrapState::kArmed);
      scr::Arm(7);
    }
  }
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(capture.frames.size(), 1u);
}

TEST_F(HelpWindow, ADisarmedKeyInASpaceBarWaitHasNoEffect) {
  Start("idle\nkey F6\nidle\nkey Space\n");
  bool ran = false;
  scr::AttachHandler(6, [](void* r) { *static_cast<bool*>(r) = true; }, &ran);
  kit::WaitSpaceBar();
  EXPECT_FALSE(ran);
  EXPECT_EQ(scr::Inkey(), "");
}

}  // namespace
