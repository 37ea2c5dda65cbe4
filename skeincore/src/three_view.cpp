/*
 * Projects body positions onto three picture areas of one screen and draws markers, trails,
 * connecting edges and enlarged text there. Positions go through ThreeViewLayout::Project, which
 * yields exact and rounded pixel coordinates plus a near flag; the trail routines turn that flag
 * into a depth cue by thinning far points. The public routines that take a body count or index
 * pass it to CheckBodyCount before indexing positions, where bodies are numbered from 1. Nothing
 * is remembered between calls, so erasing a configuration means repeating the same lines in black.
 */
#include "skeincore/three_view.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/geometry.h"
#include "screen/screen.h"

namespace skeincore {

BodyColours BodyColours::PerBody(std::initializer_list<int> colours) {
  BodyColours c;
  int i = 1;
  for (const int colour : colours) {
    // Bodies count from 1, so slot 0 keeps its default; colours beyond kMaxBodies are dropped
    // instead of being written past the table.
    if (i > kMaxBodies) break;
    c.entry[i++] = colour;
  }
  return c;
}

BodyColours CatalogueColours() {
  BodyColours c;
  const int table[7] = {11, 10, 13, 14, 15, 9, 12};
  // Filling starts at slot 0, unlike PerBody: the seven slots match the remainders 0 to 6 that a
  // modulo of 7 can give.
  for (int i = 0; i < 7; ++i) c.entry[i] = table[i];
  c.modulo = 7;
  return c;
}

// Rotates the point about the y axis by taking its polar angle in the x-z plane and subtracting
// the inclination in degrees. With x = 1, z = 0 and an inclination of 30, the angle becomes -30
// degrees, so depth is 0.866 and height is -0.5.
void ThreeViewLayout::Tilt(double x, double z, int inclination, double& depth, double& height) {
  const double rho = std::sqrt(x * x + z * z);
  double a;
  kit::PolarAngle(z, x, a);
  const double b = a - inclination * kit::kPi / 180;
  depth = rho * std::cos(b);
  height = rho * std::sin(b);
}

// Larger z lands lower on the screen in the front view. Body (1, 0, 0) maps to (120, 120) from the
// front, (120, 470) from above and, at an inclination of 30, (440, 145) in perspective. Only the
// perspective case reads the inclination or sets depth.
ViewPoint ThreeViewLayout::Project(SkeinView view, const BodyPosition& body, int inclination) {
  const double x = body[1], y = body[2], z = body[3];
  ViewPoint p;
  switch (view) {
    case SkeinView::kFront:
      p.x = 110 * y + 120;
      p.y = 110 * z + 120;
      p.near = x > 0;
      break;
    case SkeinView::kAbove:
      p.x = 110 * y + 120;
      p.y = 110 * x + 360;
      // A body exactly on the plane z = 0 counts as near here, whereas the other two views need a
      // value strictly above 0.
      p.near = z <= 0;
      break;
    case SkeinView::kPerspective: {
      double depth, height;
      Tilt(x, z, inclination, depth, height);
      p.x = 190 * y + 440;
      p.y = 190 * height + 240;
      p.depth = depth;
      p.near = depth > 0;
      break;
    }
  }
  p.ix = static_cast<int>(std::lrint(p.x));
  p.iy = static_cast<int>(std::lrint(p.y));
  return p;
}

// Near points are drawn in full, with a small circle if asked; far points survive only on even
// pixel rows, so a far trail looks thinner.
void DrawCuedPoint(int x, int y, bool near, bool circle, int colour) {
  if (near) {
    scr::SetPixel(x, y, colour);
    if (circle) scr::Circle(x, y, 1, colour);
  } else if (y % 2 == 0) {
    scr::SetPixel(x, y, colour);
  }
}

void DrawCuedPoint(SkeinView view, const ViewPoint& point, int colour) {
  DrawCuedPoint(point.ix, point.iy, point.near, view == SkeinView::kPerspective, colour);
}

namespace {

void MarkBody(SkeinView view, int body, const BodyPositions& positions, int inclination, const BodyColours& colours) {
  const ViewPoint p = ThreeViewLayout::Project(view, positions[body], inclination);
  const int c = colours.Of(body);
  if (view == SkeinView::kPerspective) {
    scr::SetPixel(p.ix, p.iy, c);
    scr::Circle(p.ix, p.iy, 2, c);
  } else {
    // The flat views hand over the unrounded coordinates and leave the conversion to the screen
    // calls; the perspective view uses the rounded pair.
    scr::SetPixel(p.x, p.y, c);
    scr::Circle(p.x, p.y, 2, c);
  }
}

void TrailPass(SkeinView view, int count, const BodyPositions& positions, int inclination, const BodyColours& colours) {
  for (int i = 1; i <= count; ++i)
    DrawCuedPoint(view, ThreeViewLayout::Project(view, positions[i], inclination), colours.Of(i));
}

}  // namespace

void DrawBodiesThreeViews(int n, const BodyPositions& positions, int inclination, const BodyColours& colours) {
  CheckBodyCount(n);
  for (int i = 1; i <= n; ++i) MarkBody(SkeinView::kAbove, i, positions, inclination, colours);
  // Bodies 4 and up go first so that the markers of bodies 1 to 3 end on top where they overlap in
  // the front view.
  for (int i = 4; i <= n; ++i) MarkBody(SkeinView::kFront, i, positions, inclination, colours);
  for (int i = 1; i <= 3 && i <= n; ++i) MarkBody(SkeinView::kFront, i, positions, inclination, colours);
  for (int i = 1; i <= n; ++i) MarkBody(SkeinView::kPerspective, i, positions, inclination, colours);
}

void DrawTrailThreeViews(int n, const BodyPositions& positions, int inclination, const BodyColours& colours) {
  CheckBodyCount(n);
  TrailPass(SkeinView::kAbove, n, positions, inclination, colours);
  TrailPass(SkeinView::kFront, n, positions, inclination, colours);
  TrailPass(SkeinView::kPerspective, n, positions, inclination, colours);
}

void DrawBodyTrailThreeViews(int k, const BodyPositions& positions, int inclination, const BodyColours& colours) {
  CheckBodyCount(k);
  const int c = colours.Of(k);
  // The two flat views get a plain pixel whatever the near flag says; only the perspective trail
  // below is cued by depth.
  for (const SkeinView view : {SkeinView::kAbove, SkeinView::kFront}) {
    const ViewPoint p = ThreeViewLayout::Project(view, positions[k], inclination);
    scr::SetPixel(p.x, p.y, c);
  }
  const ViewPoint p = ThreeViewLayout::Project(SkeinView::kPerspective, positions[k], inclination);
  // Far points are thinned on a checkerboard (x + y even), not on even rows as in DrawCuedPoint,
  // so a horizontal stretch of trail is dotted instead of kept or lost whole.
  if (p.near) {
    scr::SetPixel(p.ix, p.iy, c);
    scr::Circle(p.ix, p.iy, 1, c);
  } else if ((p.ix + p.iy) % 2 == 0) {
    scr::SetPixel(p.ix, p.iy, c);
  }
}

void DrawTrailTwoViews(int count, const BodyPositions& positions, const BodyColours& colours) {
  CheckBodyCount(count);
  // The 0 is a filler: neither of these views uses the inclination.
  TrailPass(SkeinView::kAbove, count, positions, 0, colours);
  TrailPass(SkeinView::kFront, count, positions, 0, colours);
}

namespace {

void DrawConfigurationPass(int n, const BodyPositions& positions, int inclination, const BodyColours& colours,
                           EdgeStyle style, bool erase) {
  for (int p = 1; p <= 2; ++p) {
    const int colour = colours.Of(p);
    // Joins every second body into a closed figure, odd bodies first, then even ones. With n = 6
    // the first pass draws 1-3, 3-5 and 5-1, the second 2-4, 4-6 and 6-2; the wrap to p closes
    // each figure.
    for (int s = p; s <= n + p - 2; s += 2) {
      const int m = s + 2 > n ? p : s + 2;
      const ViewPoint a1 = ThreeViewLayout::Project(SkeinView::kAbove, positions[s], inclination);
      const ViewPoint a2 = ThreeViewLayout::Project(SkeinView::kAbove, positions[m], inclination);
      // The edge takes its shade from its starting body alone. Subtracting 8 turns a bright colour
      // into its dark partner, 11 into 3 for example, so body colours need to be 8 or more.
      const int above = erase ? scr::kBlack : positions[s][3] > 0 ? colour - 8 : colour;
      scr::Line(a1.ix, a1.iy, a2.ix, a2.iy, above);

      const ViewPoint f1 = ThreeViewLayout::Project(SkeinView::kFront, positions[s], inclination);
      const ViewPoint f2 = ThreeViewLayout::Project(SkeinView::kFront, positions[m], inclination);
      scr::Line(f1.ix, f1.iy, f2.ix, f2.iy, erase ? scr::kBlack : colour);

      const ViewPoint e1 = ThreeViewLayout::Project(SkeinView::kPerspective, positions[s], inclination);
      const ViewPoint e2 = ThreeViewLayout::Project(SkeinView::kPerspective, positions[m], inclination);
      // An edge is darkened only when both ends lie behind the picture plane; one end in front
      // keeps it bright.
      const int persp = erase ? scr::kBlack : e1.depth < 0 && e2.depth < 0 ? colour - 8 : colour;
      if (style == EdgeStyle::kThick)
        DrawThickLine(e1.ix, e1.iy, e2.ix, e2.iy, persp);
      else
        scr::Line(e1.ix, e1.iy, e2.ix, e2.iy, persp);
    }
  }
}

}  // namespace

void ShowCurrentConfiguration(int n, const BodyPositions& positions, int inclination, const BodyColours& colours,
                              EdgeStyle perspective_edges) {
  CheckBodyCount(n);
  DrawConfigurationPass(n, positions, inclination, colours, perspective_edges, false);
  scr::Wait(-1);
  // Erasing must repeat the same positions, inclination and edge style, or pixels of the first
  // pass would remain. It paints black, so whatever lay under the edges is not restored.
  DrawConfigurationPass(n, positions, inclination, colours, perspective_edges, true);
}

namespace {

inline void ThickPoint(int x, int y, int colour) {
  scr::SetPixel(x, y, colour);
  scr::Circle(x, y, 1, colour);
}

}  // namespace

// Stamps a small disc at each step along the longer axis, which leaves no gaps. Both end points
// are included and either direction works, because each loop tests for the end only after drawing.
void DrawThickLine(int x1, int y1, int x2, int y2, int colour) {
  if (x1 == x2 && y1 == y2) {
    ThickPoint(x1, y1, colour);
    return;
  }
  if (y1 == y2)
    for (int x = x1, step = x2 > x1 ? 1 : -1;; x += step) {
      ThickPoint(x, y1, colour);
      if (x == x2) break;
    }
  if (x1 == x2)
    for (int y = y1, step = y2 > y1 ? 1 : -1;; y += step) {
      ThickPoint(x1, y, colour);
      if (y == y2) break;
    }
  const std::int32_t dx = x2 - x1, dy = y2 - y1;
  if (std::abs(dx) >= std::abs(dy)) {
    for (int x = x1, step = dx > 0 ? 1 : -1;; x += step) {
      // From (0, 0) to (3, 2) the rows are 0, 0, 1, 2, but drawn from (3, 2) back, x = 1 and x = 2
      // give rows 1 and 2. A line must therefore be erased with its ends in the same order.
      ThickPoint(x, static_cast<int>(dy * (x - x1) / dx) + y1, colour);  // truncated towards zero
      if (x == x2) break;
    }
  } else {
    for (int y = y1, step = dy > 0 ? 1 : -1;; y += step) {
      ThickPoint(static_cast<int>(dx * (y - y1) / dy) + x1, y, colour);
      if (y == y2) break;
    }
  }
}

// Prints the text at normal size, then repaints each of its pixels as a 2 x 2 block growing right
// and down from the same corner. The arithmetic assumes character cells of 8 x 8 pixels and one
// cell per byte of text.
void PrintDoubleSize(std::string_view text, int row, int column, int colour) {
  const int w = 8 * static_cast<int>(text.size());
  scr::Locate(row, column);
  scr::SetTextColour(colour);
  scr::Print(text, true);
  const int x0 = 8 * column - 8, y0 = 8 * row - 8;
  // The printed cells and one column beyond, read before any pixel is repainted.
  std::vector<std::int16_t> map(static_cast<std::size_t>(w + 1) * 8);
  for (int i = 0; i <= w; ++i)
    for (int j = 0; j < 8; ++j) map[i * 8 + j] = static_cast<std::int16_t>(scr::ReadPixel(x0 + i, y0 + j));
  for (int i = 0; i <= w; ++i)
    for (int j = 0; j < 8; ++j) {
      const int c = map[i * 8 + j];
      if (c < 0) continue;  // off the screen: its enlarged block is off the screen too
      // Blocks overlap pixels still to be enlarged: source column 1 covers columns 2 and 3. Hence
      // the copy in map. Background pixels are enlarged as well, so the doubled area is
      // overwritten completely.
      scr::SetPixel(x0 + 2 * i, y0 + 2 * j, c);
      scr::SetPixel(x0 + 2 * i + 1, y0 + 2 * j, c);
      scr::SetPixel(x0 + 2 * i, y0 + 2 * j + 1, c);
      scr::SetPixel(x0 + 2 * i + 1, y0 + 2 * j + 1, c);
    }
}

}  // namespace skeincore
