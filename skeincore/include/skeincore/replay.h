// Recorded orbits and their replay in the perspective after two rotations, so the
// rotation viewer can turn them in space without integrating again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skeincore/three_view.h"

namespace skeincore {

// The recording: per orbit (1..orbits) and record (0..last) the coordinates of a
// body times 10000, rounded half to even into 16-bit integers (so within -3.2768
// and 3.2767). Slots not written stay 0.
class StoredPath {
 public:
  StoredPath() = default;
  // Makes room for orbits 1..orbits and records 0..last, all zero.
  StoredPath(int orbits, int last);
  // Throws std::out_of_range for an orbit or record outside the dimensions and
  // std::range_error for a coordinate that does not fit in 16 bits.
  void Record(int orbit, int t, const BodyPosition& body);
  void Record(int orbit, int t, double x, double y, double z);

  int orbits() const { return orbits_; }
  int last() const { return last_; }
  std::int16_t X(int orbit, int t) const { return x_[Index(orbit, t)]; }
  std::int16_t Y(int orbit, int t) const { return y_[Index(orbit, t)]; }
  std::int16_t Z(int orbit, int t) const { return z_[Index(orbit, t)]; }

 private:
  std::size_t Index(int orbit, int t) const {
    return static_cast<std::size_t>(t) * orbits_ + (orbit - 1);
  }
  int orbits_ = 0;
  int last_ = -1;
  std::vector<std::int16_t> x_, y_, z_;
};

// A point turned about OY by `turn_oy`, then about OZ by `turn_oz` (radians):
// `depth` is its x after both turns (positive in front), `across` its y and `up`
// its z, the screen's horizontal and vertical.
struct TurnedPoint {
  double depth, across, up;
};
TurnedPoint TurnPoint(double x, double y, double z, double turn_oy, double turn_oz);

// Where a replay draws: the screen point of the centre, the pixels per length unit,
// and whether a point in front gets a circle of radius 1. The default is the
// viewers' perspective on the right half of the screen.
struct ReplayFrame {
  int x0 = 440, y0 = 240;
  double scale = 190;
  bool circles = true;
};

// Draws records first..last of orbits 1..orbits (outer loop over the records) in
// the perspective: each point turned by rot_oy degrees about OY, then by rot_oz
// about OZ, depth s x'', screen (x0 + s y'', y0 + s z') with s the frame's scale,
// each rounded half to even. A point in front (rounded depth > 0) is set with the
// frame's circle, one behind only on even rows. Draws on top of what is there,
// within the current viewport.
void DrawRotatedOrbits(int orbits, int first, int last, double rot_oy, double rot_oz, const StoredPath& path,
                       const BodyColours& colours = CatalogueColours(), const ReplayFrame& frame = {});

// The viewer's label of a turn: "RotOY=" and the like, then the absolute value of
// the angle with its decimals and no sign, and the degree sign (code page 437).
std::string RotationLabel(std::string_view axis, double angle);

// The rotation viewer of the two-polygon and four-body programs, on the 60-row
// grid: sets the viewport to the right part (234, 0)-(639, 470), starts both turns
// at 0 and, after every key, clears the viewport, prints the non-zero turns
// ("RotOY=" at row 1, column 43, "RotOZ=" at column 63, colour 7) and draws
// records 1..last of orbits 1..orbits turned. Down and Up turn by -5 and +5
// degrees about OY, Right and Left by -oz_step and +oz_step about OZ; other keys
// only redraw. Returns on the space bar with the viewport still set.
void RunRotationViewer(int orbits, int last, const StoredPath& path, const BodyColours& colours, double oz_step,
                       int& rot_oy, double& rot_oz);

}  // namespace skeincore
