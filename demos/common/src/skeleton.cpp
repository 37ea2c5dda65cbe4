#include "demos/skeleton.h"

#include <vector>

#include "kit/text.h"


namespace demos {

void DrawPageTexts(std::span<const PageText> texts) {
  for (const PageText& t : texts) kit::DrawBigTextUtf8(t.text, t.xs, t.ys, t.x, t.y, t.colour);
}

void DrawPageTexts(std::initializer_list<PageText> texts) {
  DrawPageTexts(std::span<const PageText>(texts.begin(), texts.size()));
}

void DrawTitleFrames() {
  scr::SetMode();
  for (int a = 0; a <= 6; a += 2) scr::BoxOutline(a, a, 639 - a, 479 - a, scr::kYellow);
}

void PrintF1Label(std::string_view text) {
  scr::Locate(28, 4);
  scr::SetTextColour(scr::kLightGreen);
  scr::Print(scr::Cp437(text));
}

void DrawChoiceFrames(const ChoiceFrames& frames, int selection) {
  // One colour per choice, for the time of the drawing.
  std::vector<int> colour(frames.choices + 1, scr::kLightGrey);
  colour[selection] = scr::kYellow;
  for (int k = 1; k <= frames.choices; ++k) {
    const int top = frames.step * k + frames.top, bottom = frames.step * k + frames.bottom;
    for (int i = 0; i < frames.insets; ++i) scr::BoxOutline(i, top + i, 639 - i, bottom - i, colour[k]);
  }
}

void RunFramedChoiceMenu(const ChoiceFrames& frames, int& selection, const std::function<void()>& draw_page,
                         const std::function<void(const std::string& key)>& other_key) {
  selection = 1;
  // Only keys pressed in the menu count: a key left from an earlier wait or typed
  // during an animation (an Enter above all) would choose before the menu is seen.
  DropWaitingKeys();
  scr::Clear();
  draw_page();
  for (;;) {
    DrawChoiceFrames(frames, selection);
    const std::string key = scr::WaitKey();  // trapped keys act meanwhile
    if (key == scr::key::kEnter) break;
    if (key == scr::key::kDown) {
      selection = selection + 1;
    } else if (key == scr::key::kUp) {
      selection = selection - 1;
    } else if (other_key) {
      other_key(key);
    }
    if (selection < 1) selection = 1;
    if (selection > frames.choices) selection = frames.choices;
  }
  scr::Clear();
}

void DrawSegments(std::span<const kit::Segment> segments, std::span<const kit::Point> points, int colour) {
  for (const kit::Segment& s : segments) {
    const kit::Point& a = points[s.from - 1];
    const kit::Point& b = points[s.to - 1];
    scr::Line(a.x, a.y, b.x, b.y, colour);
  }
}

void ShowFigureUntilKey(std::span<const kit::Segment> segments, std::span<const kit::Point> points, int colour) {
  DrawSegments(segments, points, colour);
  scr::Wait();
  DrawSegments(segments, points, scr::kBlack);
}

void DropWaitingKeys() {
  while (!scr::Inkey().empty()) {
  }
}

void ArmKeys(std::initializer_list<int> fkeys) {
  for (const int f : fkeys) {
    scr::Arm(f);
    scr::Pump();  // the statement boundary right after the arming
  }
}

}  // namespace demos
