// The ortho-skein picture: N equal masses start on the unit circle at the vertices
// of a regular N-gon, odd bodies upwards and even bodies downwards; the pilot is
// integrated and the others placed by symmetry after every step, all drawn in a
// perspective tilted by 20 degrees (far side dotted) until the orbit closes.
#pragma once

#include "skeincore/three_view.h"

namespace pictures {

// How a program's copy of the picture differs from the panel's.
struct OrthoSkeinForm {
  enum class Scale {
    kArgument,  // s pixels per length unit
    kMontage,   // 190 x value / 2.2 (2.2 single-precision); s is not used
    kTitle,     // 190 x value / 2; s is not used
  };
  int bodies = 6;
  double vt = double(0.58215f);
  double va = double(0.83989f);
  bool body_circles = true;  // a circle of radius 1 about a near-side point
  Scale scale = Scale::kArgument;
  // The polygon angle step as 2 pi / N with the literal 2 pi, instead of 2 / N x pi.
  bool literal_two_pi_step = false;
  // A host program's colour table, set to the seven skein colours before drawing.
  skeincore::BodyColours* host_colours = nullptr;

  // The synoptic panel's cell.
  static OrthoSkeinForm Panel() { return {}; }
  // The first form of the approaches chapters: no circles.
  static OrthoSkeinForm Approaches() { return {.body_circles = false}; }
  // The four-body form of the approaches chapters.
  static OrthoSkeinForm FourBody() {
    return {.bodies = 4, .vt = double(0.747f), .va = double(0.694f), .body_circles = false};
  }
  // The title montage: a fixed scale.
  static OrthoSkeinForm Montage() { return {.scale = Scale::kMontage}; }
  // The skein catalogue's title page: a fixed scale, the literal 2 pi, the host's
  // own colour table.
  static OrthoSkeinForm Title(skeincore::BodyColours* colours) {
    return {.scale = Scale::kTitle, .literal_two_pi_step = true, .host_colours = colours};
  }
};

// Draws the picture centred on (x0, y0) with s pixels per length unit, without
// delay, on top of the screen (pixels it does not set stay as they are); returns
// the number of steps drawn, the closing step included.
int DrawOrthoSkein(int x0, int y0, int s, const OrthoSkeinForm& form = OrthoSkeinForm::Panel());

}  // namespace pictures
