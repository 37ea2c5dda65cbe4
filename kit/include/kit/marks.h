// Body marks and the screen points and segments that the orbit drawings share.
#pragma once

#include "screen/screen.h"

namespace kit {

// A body mark: a point and the circles of radius 1 to `circles` around it, the
// whole mark in one colour. A body's trail is the succession of the marks of its
// step-start positions in its colour; a white head is the mark of its new
// position in kHeadColour; a start marker is the mark of its start position.
inline constexpr int kHeadColour = scr::kWhite;
void DrawBodyMark(double x, double y, int colour, int circles);

// A point of the plane: on the screen in pixels, or a position in length units.
struct Point {
  double x, y;
};
// A segment between two bodies of a figure.
struct Segment {
  int from, to;  // body numbers from 1: points[from - 1] to points[to - 1]
};

}  // namespace kit
