// The three views of a skein: a front view in the upper left quarter, a view from
// above in the lower left quarter and a tilted perspective on the right half, with
// depth cues (a solid near side, a dotted far side); the F3 figure of the polygons;
// thick lines; text repainted at twice its size.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "skeincore/integration.h"

namespace skeincore {

// A program's body colours: body i takes entry i MOD modulo, or entry i when
// modulo is 0.
struct BodyColours {
  std::array<int, kMaxBodies + 1> entry{};
  int modulo = 0;

  int Of(int body) const { return entry[modulo != 0 ? body % modulo : body]; }
  // Entry i is the colour of body i (i from 1).
  static BodyColours PerBody(std::initializer_list<int> colours);
};

// The skein catalogue's table: entries 0..6 = 11, 10, 13, 14, 15, 9, 12, body i
// in entry i MOD 7.
BodyColours CatalogueColours();

enum class SkeinView { kFront, kAbove, kPerspective };

// A body as a view shows it: the screen point (reals, and rounded half to even)
// and whether it lies on the near side.
struct ViewPoint {
  double x = 0, y = 0;
  int ix = 0, iy = 0;
  double depth = 0;  // the perspective's X' (0 in the other views)
  bool near = false;
};

// Where the views lie on the screen (y grows downwards) and how deep a point is:
//   front view       (110 y + 120, 110 z + 120), near when x > 0;
//   view from above  (110 y + 120, 110 x + 360), near when z <= 0;
//   perspective      (190 y + 440, 190 Z' + 240), near when X' > 0,
// where (X', Z') is (x, z) turned about OY by -inclination degrees (the flows pass
// -20: a turn of 20 degrees) and X' is the depth, positive on the near side.
struct ThreeViewLayout {
  static ViewPoint Project(SkeinView view, const BodyPosition& body, int inclination);
  // (x, z) turned about OY: rho = |(x, z)|, b = polar angle - inclination pi / 180.
  static void Tilt(double x, double z, int inclination, double& depth, double& height);
};

// Sets a trail point at pixel (x, y) with a depth cue: a near point solid, with a
// circle of radius 1 round it if `circle`; a far one only on an even screen row.
void DrawCuedPoint(int x, int y, bool near, bool circle, int colour);
// The same with the cue of the point's view: the circle in the perspective only.
void DrawCuedPoint(SkeinView view, const ViewPoint& point, int colour);

// Marks every body with a point and a circle of radius 2 in the three views (no
// depth cue): above for bodies 1..n, front for bodies 4..n then 1..3 (which end on
// top), perspective for 1..n.
void DrawBodiesThreeViews(int n, const BodyPositions& positions, int inclination,
                          const BodyColours& colours = CatalogueColours());
// One trail point per body and view, with the depth cues; views in the order
// above, front, perspective.
void DrawTrailThreeViews(int n, const BodyPositions& positions, int inclination,
                         const BodyColours& colours = CatalogueColours());
// The trail point of body k alone: solid in the views above and in front; in the
// perspective near with its circle, far only where screen x + screen y is even.
void DrawBodyTrailThreeViews(int k, const BodyPositions& positions, int inclination,
                             const BodyColours& colours = CatalogueColours());
// The views above and in front of DrawTrailThreeViews for bodies 1..count.
void DrawTrailTwoViews(int count, const BodyPositions& positions, const BodyColours& colours = CatalogueColours());

enum class EdgeStyle { kThick, kPlain };

// The F3 figure: joins the bodies of each polygon (odd bodies, even bodies) in the
// three views, waits for a key (which stays pending) and erases the figure by
// drawing it again in colour 0. Far edges take the darker colour (colour - 8).
void ShowCurrentConfiguration(int n, const BodyPositions& positions, int inclination,
                              const BodyColours& colours = CatalogueColours(), EdgeStyle perspective_edges = EdgeStyle::kThick);

// A line of points, each with a circle of radius 1, in 32-bit integer arithmetic.
void DrawThickLine(int x1, int y1, int x2, int y2, int colour);

// Prints text (code page 437) at a cell of the 60-row grid and repaints it, with
// one column beyond it, twice as large from the cell's corner. Leaves the text
// colour at `colour`.
void PrintDoubleSize(std::string_view text, int row, int column, int colour);

}  // namespace skeincore
