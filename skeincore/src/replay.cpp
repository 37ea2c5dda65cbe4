/*
 * Stores orbit coordinates as 16-bit integers and redraws them under rotations chosen with the
 * arrow keys. Record fills a StoredPath, one slot per orbit and time; RunRotationViewer then
 * passes it to DrawRotatedOrbits after every key, which turns each point through TurnPoint without
 * integrating again.
 */
#include "skeincore/replay.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "kit/geometry.h"
#include "kit/text.h"
#include "screen/screen.h"

namespace skeincore {

namespace {

// Four decimals are kept, and 16 bits then cover coordinates from -3.2768 to 3.2767.
constexpr double kRecordScale = double(10000.0f);

std::int16_t ToRecord(double coordinate) {
  const double v = std::nearbyint(coordinate * kRecordScale);
  // Written as a negated range test so that NaN is refused too.
  if (!(v >= -32768 && v <= 32767)) throw std::range_error("orbit coordinate " + std::to_string(coordinate) + " too large to record");
  return static_cast<std::int16_t>(v);
}

}  // namespace

// Times run from 0 to last, hence last + 1 slots per orbit: 2 orbits with last = 99 take 200. A
// last of -1 gives an empty path.
StoredPath::StoredPath(int orbits, int last) : orbits_(orbits), last_(last) {
  if (orbits < 0 || last < -1) throw std::out_of_range("stored path dimensions");
  const std::size_t size = static_cast<std::size_t>(orbits) * (last + 1);
  x_.assign(size, 0);
  y_.assign(size, 0);
  z_.assign(size, 0);
}

void StoredPath::Record(int orbit, int t, double x, double y, double z) {
  if (orbit < 1 || orbit > orbits_ || t < 0 || t > last_) throw std::out_of_range("stored path record out of range");
  const std::size_t i = Index(orbit, t);
  x_[i] = ToRecord(x);
  y_[i] = ToRecord(y);
  z_[i] = ToRecord(z);
}

void StoredPath::Record(int orbit, int t, const BodyPosition& body) { Record(orbit, t, body[1], body[2], body[3]); }

// Turns the point in the x-z plane first, then turns the resulting x1 with y; swapping the two
// would give another view. Both angles are subtracted, so (1, 0, 0) with turn_oy of a quarter turn
// goes to z1 = -1.
TurnedPoint TurnPoint(double x, double y, double z, double turn_oy, double turn_oz) {
  const double rho = std::sqrt(x * x + z * z);
  double a;
  kit::PolarAngle(z, x, a);
  const double b = a - turn_oy;
  const double x1 = rho * std::cos(b), z1 = rho * std::sin(b);
  const double rho2 = std::sqrt(x1 * x1 + y * y);
  double a2;
  kit::PolarAngle(y, x1, a2);
  const double b2 = a2 - turn_oz;
  return {rho2 * std::cos(b2), rho2 * std::sin(b2), z1};
}

void DrawRotatedOrbits(int orbits, int first, int last, double rot_oy, double rot_oz, const StoredPath& path,
                       const BodyColours& colours, const ReplayFrame& frame) {
  if (orbits > path.orbits() || first < 0 || last > path.last()) throw std::out_of_range("replay outside the recording");
  const double turn_oy = rot_oy * kit::kPi / 180, turn_oz = rot_oz * kit::kPi / 180;
  const double s = frame.scale;
  // Time is the outer loop, so all orbits advance together and later points are drawn over earlier
  // ones.
  for (int t = first; t <= last; ++t)
    for (int i = 1; i <= orbits; ++i) {
      const double x = path.X(i, t) / kRecordScale, y = path.Y(i, t) / kRecordScale, z = path.Z(i, t) / kRecordScale;
      const TurnedPoint q = TurnPoint(x, y, z, turn_oy, turn_oz);
      // Depth is rounded to whole pixels before its sign is tested, so a point less than half a
      // pixel in front counts as not in front.
      const long depth = std::lrint(s * q.depth);
      const long sy = std::lrint(frame.y0 + s * q.up), sx = std::lrint(frame.x0 + s * q.across);
      DrawCuedPoint(sx, sy, depth > 0, frame.circles, colours.Of(i));
    }
}

// The sign is dropped: -15 and 15 give the same label.
std::string RotationLabel(std::string_view axis, double angle) {
  return std::string(axis) + kit::NumberWithoutBlank(std::fabs(angle)) + scr::Cp437("°");
}

void RunRotationViewer(int orbits, int last, const StoredPath& path, const BodyColours& colours, double oz_step,
                       int& rot_oy, double& rot_oz) {
  scr::SetViewport(234, 0, 639, 470);
  // The angles restart at 0 and, since they are references, still hold the last view when Space
  // returns.
  rot_oy = 0;
  rot_oz = 0;
  for (;;) {
    scr::Clear();
    scr::SetTextColour(scr::kLightGrey);
    if (rot_oy != 0) {
      scr::Locate(1, 43);
      scr::Print(RotationLabel("RotOY=", rot_oy), false);
    }
    if (rot_oz != 0) {
      scr::Locate(1, 63);
      scr::Print(RotationLabel("RotOZ=", rot_oz), false);
    }
    DrawRotatedOrbits(orbits, 1, last, rot_oy, rot_oz, path, colours);
    const std::string key = scr::WaitKey();
    if (key == scr::key::kSpace) return;
    if (key == scr::key::kDown) rot_oy = rot_oy - 5;
    if (key == scr::key::kUp) rot_oy = rot_oy + 5;
    if (key == scr::key::kRight) rot_oz = rot_oz - oz_step;
    if (key == scr::key::kLeft) rot_oz = rot_oz + oz_step;
  }
}

}  // namespace skeincore
