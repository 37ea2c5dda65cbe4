// The colinear (Euler) and braid pictures: small planar three-body simulations that
// draw themselves live at a given centre and scale and end once the orbit closed.
#pragma once

#include <vector>

namespace pictures {

// The stop rule of the pictures: after the first return of a watched body to its
// start point (not before step 101), exactly `extra` further steps are drawn.
class ReturnStop {
 public:
  ReturnStop(double px, double py, int extra) : px_(px), py_(py), extra_(extra) {}
  // Call once after each drawn step with the watched body's new position; true
  // when the picture ends.
  bool AfterStep(double x, double y);
  int steps() const { return steps_; }
  int return_step() const { return return_step_; }

 private:
  double px_, py_;
  int extra_;
  int steps_ = 0;
  bool returned_ = false;  // the first return seen; never cleared
  int after_ = 0;
  int return_step_ = 0;
};

struct PictureRun {
  int return_step;  // the step at which the first return was seen
  int last_step;    // the last step drawn
};

// How a program's copy of a picture differs from the panel's.
struct PictureForm {
  bool body_circles = true;  // circles of radius 1 about the bodies
  bool set_mode = true;      // sets the graphics mode first
  bool real_scale = false;   // the scale is a double and the axis ends are doubles
  // A host program's colour table that the picture redimensions to three entries
  // and sets to the body colours (left so at the end); null: a local table.
  std::vector<int>* colours = nullptr;
  // A host program's distance table, redimensioned to 3 x 3 and left so.
  std::vector<std::vector<double>>* distances = nullptr;
};

// Three bodies of masses 1, 2 and 3 in Euler's colinear configuration, origin at
// (x0, y0), s pixels per length unit.
PictureRun DrawColinearEuler(int x0, int y0, double s, const PictureForm& form = {});
// Three equal masses whose orbits wind about each other.
PictureRun DrawBraid(int x0, int y0, double s, const PictureForm& form = {});

}  // namespace pictures
