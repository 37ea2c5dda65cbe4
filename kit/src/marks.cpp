/*
 * Draws a centre pixel ringed by circles of radius 1 upwards; zero circles leaves the pixel alone.
 */
#include "kit/marks.h"

#include "screen/screen.h"

namespace kit {

void DrawBodyMark(double x, double y, int colour, int circles) {
  scr::SetPixel(x, y, colour);
  for (int r = 1; r <= circles; ++r) scr::Circle(x, y, r, colour);
}

}  // namespace kit
