// The para-skein pictures: equal masses on the unit circle of the equatorial plane
// whose two polygons turn in opposite senses, drawn small in three dimensions with
// the far side dotted, without delay.
//
// - DrawParaSkein4: four bodies integrated over all pairs for 700 steps while two
//   paths are recorded; drawn afterwards from the recording, turned 15 degrees
//   about OY and 45 about OZ.
// - DrawParaSkein6: six bodies (two triangles), the pilot integrated and the others
//   placed by para symmetry until the orbit closes, recorded; drawn afterwards,
//   turned 10 degrees about OY and 30 about OZ.
// - DrawParaSkein8: eight bodies (two squares), the pilot integrated and the others
//   placed by para symmetry, drawn live in a perspective tilted by 10 degrees until
//   the orbit closes.
//
// Each sets the 640 x 480 mode first (a picture already there stays) and draws on
// top of the screen: pixels it does not set stay as they are. Each returns the
// number of integration steps it made.
#pragma once

#include "skeincore/three_view.h"

namespace pictures {

// How a program's copy of the four-body picture differs from the panel's.
struct ParaSkein4Form {
  bool body_circles = true;  // a circle of radius 1 about a near-side point
  bool fixed_scale = false;  // 100 pixels per unit; s is not used
  // A host program's colour table, set anew to entries 1 and 2 = 12 and 10 (the
  // others 0) and drawn with.
  skeincore::BodyColours* host_colours = nullptr;

  // The synoptic panel's cell 10.
  static ParaSkein4Form Panel() { return {}; }
  // The approaches chapter page: no circles.
  static ParaSkein4Form Approaches() { return {.body_circles = false}; }
  // The four-body program's title page: fixed scale, the host's colour table.
  static ParaSkein4Form Title(skeincore::BodyColours* colours) {
    return {.fixed_scale = true, .host_colours = colours};
  }
};

// Centred on (x0, y0), s pixels per length unit; returns 700.
int DrawParaSkein4(int x0, int y0, int s, const ParaSkein4Form& form = ParaSkein4Form::Panel());

// How a program's copy of the six-body picture differs from the panel's.
struct ParaSkein6Form {
  int tracks = 2;                 // bodies 1..tracks recorded and drawn
  int colours[7] = {0, 10, 12};   // track i in entry i
  double vt = double(0.7734f);    // tangential factor
  double va = double(0.54987f);   // ascensional factor
  bool body_circles = true;       // a circle of radius 1 about a near-side point
  bool fixed_scale = false;       // 100 pixels per unit; s is not used
  // A host program's colour table, set anew to entries 1 and 2 = 10 and 12 (the
  // others 0) and drawn with.
  skeincore::BodyColours* host_colours = nullptr;

  // The synoptic panel's cell 11: two tracks.
  static ParaSkein6Form Panel() { return {}; }
  // The approaches chapter: all six tracks of the six simple orbits, no circles.
  static ParaSkein6Form Approaches() {
    return {.tracks = 6,
            .colours = {0, 9, 10, 11, 12, 13, 14},
            .vt = double(0.5265f),
            .va = double(0.88715f),
            .body_circles = false};
  }
  // The six-body program's title page: fixed scale, the host's colour table.
  static ParaSkein6Form Title(skeincore::BodyColours* colours) {
    return {.fixed_scale = true, .host_colours = colours};
  }
};

// The recording holds 4000 steps: an orbit that has not closed by then is drawn
// as far as it was recorded.
constexpr int kParaSkein6Records = 4000;

// Centred on (x0, y0), s pixels per length unit; returns the closing step (or
// kParaSkein6Records).
int DrawParaSkein6(int x0, int y0, int s, const ParaSkein6Form& form = ParaSkein6Form::Panel());

// How a program's copy of the eight-body picture differs from the panel's.
struct ParaSkein8Form {
  // A host program's colour table, set anew to the eight body colours 10, 13, 9,
  // 14, 11, 6, 12, 15 and drawn with.
  skeincore::BodyColours* host_colours = nullptr;

  // The synoptic panel's cell 12.
  static ParaSkein8Form Panel() { return {}; }
  // The eight-body program's title page.
  static ParaSkein8Form Title(skeincore::BodyColours* colours) { return {.host_colours = colours}; }
};

// Centred on (x0, y0), s pixels per length unit; returns the number of steps
// drawn, the closing step included.
int DrawParaSkein8(int x0, int y0, int s, const ParaSkein8Form& form = ParaSkein8Form::Panel());

}  // namespace pictures
