// The geometry of an ortho skein from its body count N and its polar increment
// ND/DD: how many distinct closed orbits the bodies share, how many equatorial
// crossings one orbit has, and how many lobes one orbit shows seen from above.
#pragma once

#include "skeincore/run_time_error.h"

namespace skeincore {

// The polar angle a body turns between two successive equatorial crossings, as a
// multiple ND/DD of the angle 2 pi / N between two neighbouring start positions.
struct PolarIncrement {
  int nd = 1;  // numerator
  int dd = 1;  // denominator
};

struct SkeinGeometry {
  int orbits = 0;     // distinct closed orbits; each carries N / orbits bodies
  int lobes = 0;      // crossings after which the view from above first closes
  int crossings = 0;  // equatorial crossings of one closed orbit
};

// Pure computation, 16-bit integer arithmetic as the program's: throws
// SkeinRunTimeError on a product outside -32768..32767 or a division by zero
// (n = 0, or no start state on the pilot's orbit, possible only for odd n).
SkeinGeometry FindSkeinGeometry(int n, PolarIncrement increment);

// The geometry page: clears the screen, sets the mode and the 30-row grid and
// prints rows 1 to 4 (heading, skein, orbits and crossings, lobes).
void ShowSkeinGeometry(int n, PolarIncrement increment, const SkeinGeometry& geometry);

// 16-bit integer helpers shared by the skein pieces; both throw SkeinRunTimeError
// where the program's integers would overflow.
int Int16Product(int a, int b);
int RoundToInt16(double value);

}  // namespace skeincore
