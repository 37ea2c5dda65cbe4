// Checks of the framed-choice menu for the demonstrations' tests: where each
// choice's frame stands, the keys that choose, paint over the frames, and the
// frames as a screen shows them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "demos/skeleton.h"
#include "screen/program_run.h"
#include "screen/screen.h"

namespace demos::testing {

// Top and bottom of the frame of choice k (the outer box).
inline int FrameTop(const ChoiceFrames& frames, int k) { return frames.step * k + frames.top; }
inline int FrameBottom(const ChoiceFrames& frames, int k) { return frames.step * k + frames.bottom; }

// The key script from the title page (the space bar) through the menu (Down to
// choice `choice`, Enter) until the start figure waits for a key.
inline std::string ToStartFigure(int choice) {
  std::string s = "idle\nkey Space\nidle\n";
  for (int i = 1; i < choice; ++i) s += "key Down\n";
  return s + "key Enter\nidle\n";
}

// Paints over every frame in `colour`: the outer box's top-left and bottom-right
// corners and the innermost box's top-left corner.
inline void ScribbleOverFrames(const ChoiceFrames& frames, int colour) {
  const int inner = frames.insets - 1;
  for (int k = 1; k <= frames.choices; ++k) {
    scr::SetPixel(0, FrameTop(frames, k), colour);
    scr::SetPixel(inner, FrameTop(frames, k) + inner, colour);
    scr::SetPixel(639, FrameBottom(frames, k), colour);
  }
}

// The frames as they stand in a shot: the selected one yellow, the others grey,
// each of `insets` nested boxes and black inside the innermost.
inline void ExpectFrames(const scr::testing::Snapshot& s, const ChoiceFrames& frames, int selected,
                         const std::string& what) {
  const int inner = frames.insets - 1;
  for (int k = 1; k <= frames.choices; ++k) {
    const int top = FrameTop(frames, k), bottom = FrameBottom(frames, k);
    const int colour = k == selected ? 14 : 7;
    EXPECT_EQ(s.At(0, top), colour) << what << ", frame " << k;
    EXPECT_EQ(s.At(inner, top + inner), colour) << what << ", frame " << k;
    EXPECT_EQ(s.At(639, bottom), colour) << what << ", frame " << k;
    EXPECT_EQ(s.At(639 - inner, bottom - inner), colour) << what << ", frame " << k;
    EXPECT_EQ(s.At(inner + 1, top + inner + 1), 0) << what << ", frame " << k;  // no further box
  }
}

}  // namespace demos::testing
