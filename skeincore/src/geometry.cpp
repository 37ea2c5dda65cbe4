#include "skeincore/geometry.h"

#include <cmath>

#include "screen/screen.h"

namespace skeincore {

int Int16Product(int a, int b) {
  const long p = static_cast<long>(a) * b;
  if (p < -32768 || p > 32767) throw SkeinRunTimeError("Overflow");
  return static_cast<int>(p);
}

int RoundToInt16(double value) {
  if (!(value >= -32768.5 && value <= 32767.5)) throw SkeinRunTimeError("Overflow");
  const double r = std::nearbyint(value);
  if (r < -32768 || r > 32767) throw SkeinRunTimeError("Overflow");
  return static_cast<int>(r);
}

SkeinGeometry FindSkeinGeometry(int n, PolarIncrement increment) {
  if (n == 0) throw SkeinRunTimeError("Division by zero");
  SkeinGeometry g;
  int count = 0;
  bool lobes_found = false;
  int m = 0, p = 0, q = 0;
  // After q = DD m crossings the crossing point has moved back by p = ND m polygon
  // steps; the pilot then passes through the start state of another body exactly
  // when p and q have the same parity. The orbit closes when the pilot is back at
  // its own start (p a multiple of N) crossing upwards (q even).
  do {
    m = m + 1;
    q = Int16Product(increment.dd, m);
    p = Int16Product(increment.nd, m);
    if (p % n == 0 && !lobes_found) {
      g.lobes = q;
      lobes_found = true;
    }
    if (p % 2 == q % 2) count = count + 1;
  } while (!(p % n == 0 && q % 2 == 0));
  if (count == 0) throw SkeinRunTimeError("Division by zero");
  g.orbits = RoundToInt16(static_cast<double>(n) / count);
  g.crossings = q;
  return g;
}

void ShowSkeinGeometry(int n, PolarIncrement increment, const SkeinGeometry& g) {
  scr::Clear();
  scr::SetMode();
  scr::SetTextRows(30);
  scr::Locate(1, 1);
  scr::SetTextColour(scr::kYellow);
  scr::Print("Geometry");
  scr::SetTextColour(scr::kLightGrey);
  scr::Print(scr::Using("## bodies; polar increment: ##/##",
                        {double(n), double(increment.nd), double(increment.dd)}));
  if (g.orbits == 1)
    scr::Print(scr::Using(" 1 orbit with ## bodies and ## equatorial crossings", {double(n), double(g.crossings)}));
  if (g.orbits > 1)
    scr::Print(scr::Using("## orbits with ## bodies per orbit; ## equatorial crossings per orbit",
                          {double(g.orbits), double(n / g.orbits), double(g.crossings)}));
  scr::Print(scr::Using("## lobes per orbit on XOY projection (view from above)", {double(g.lobes)}));
}

}  // namespace skeincore
