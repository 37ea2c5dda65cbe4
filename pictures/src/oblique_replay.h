// The replay of a picture's recorded paths after two turns (about OY, then about
// OZ), at the picture's own centre and scale, far side dotted.
#pragma once

#include <cmath>

#include "kit/geometry.h"
#include "screen/screen.h"
#include "skeincore/replay.h"

namespace pictures::detail {

// Records 1..last (outer loop) of tracks 1..tracks (inner loop): each point turned
// by rot_oy degrees about OY and rot_oz about OZ, depth s x'', screen point
// (x0 + s y'', y0 + s z'') rounded half to even. A point in front (integer depth
// > 0) is set with, if `circles`, a circle of radius 1; one behind only on an even
// screen row. Calls the pump through the primitives.
inline void DrawObliqueReplay(const skeincore::StoredPath& path, int tracks, int last, int rot_oy, int rot_oz, int x0,
                              int y0, double s, const skeincore::BodyColours& colours, bool circles) {
  constexpr double kRecordScale = double(10000.0f);
  const double turn_oy = rot_oy * kit::kPi / 180, turn_oz = rot_oz * kit::kPi / 180;
  for (int t = 1; t <= last; ++t)
    for (int i = 1; i <= tracks; ++i) {
      const double x = path.X(i, t) / kRecordScale, y = path.Y(i, t) / kRecordScale, z = path.Z(i, t) / kRecordScale;
      const skeincore::TurnedPoint q = skeincore::TurnPoint(x, y, z, turn_oy, turn_oz);
      const long depth = std::lrint(s * q.depth);
      const long sy = std::lrint(y0 + s * q.up), sx = std::lrint(x0 + s * q.across);
      const int c = colours.Of(i);
      if (depth > 0) {
        scr::SetPixel(sx, sy, c);
        if (circles) scr::Circle(sx, sy, 1, c);
      } else if (sy % 2 == 0) {
        scr::SetPixel(sx, sy, c);
      }
    }
}

}  // namespace pictures::detail
