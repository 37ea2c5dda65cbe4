// The rosette picture: a massless asteroid moving about two massive bodies that
// turn on circles about their centre of mass (G = 1E8, masses 100 and 10); its
// path draws a rosette. The picture runs a fixed 5000 steps without delay.
#pragma once

namespace pictures {

// The restricted three-body model of the picture, one semi-implicit Euler step at
// a time. Body 0 and 1 are the massive pair, body 2 the asteroid.
struct RosetteModel {
  static constexpr double kG = 1E8;
  static constexpr double kDt = 1E-4;
  static constexpr double kM1 = 100;
  static constexpr double kM2 = 10;

  // The pair on the x axis about the origin, the asteroid at (asteroid_x, 0)
  // moving along y; all else at rest.
  RosetteModel(double asteroid_x, double asteroid_vy);
  // Computes the new positions and velocities from the current ones.
  void ComputeNew();
  // The new positions and velocities become the current ones.
  void Accept();

  double x[3][2] = {}, v[3][2] = {};
  double xn[3][2] = {}, vn[3][2] = {};
};

// How a program's copy of the picture differs from the panel's.
struct RosetteForm {
  double asteroid_x = 150;
  double asteroid_vy = 3640;
  double divisor = 2;  // the screen shows x0 + x / divisor, y0 + y / divisor

  // The synoptic panel's cell.
  static RosetteForm Panel() { return {}; }
  // The approaches review: a closer asteroid, slower, and a larger picture.
  static RosetteForm Approaches() { return {double(129.0009f), double(2841.495f), double(1.4f)}; }
  // The title montage.
  static RosetteForm Montage() { return {.divisor = double(1.8f)}; }
  // The rosettes program's title page.
  static RosetteForm Title() { return {.divisor = double(1.45f)}; }
};

inline constexpr int kRosetteSteps = 5000;
inline constexpr int kRosetteColours[3] = {14, 10, 13};

// Draws the picture with the pair's centre of mass at (x0, y0), on top of the
// screen (pixels it does not set stay as they are); every step sets the pixels of
// the three step-start positions. Returns the number of steps drawn.
int DrawRosette(int x0, int y0, const RosetteForm& form = RosetteForm::Panel());

}  // namespace pictures
