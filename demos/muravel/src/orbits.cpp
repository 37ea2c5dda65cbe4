/*
 * Holds the starting data of 23 plane orbits and integrates and draws one of them until it closes.
 * RunSpeculativeOrbit is the way in: it clears the state, loads and copies the start, then repeats
 * step, draw, closure test and shift. Between step and shift, step.x holds the old positions and
 * step.xn the new ones, and both drawing and testing depend on that. The start in x0 and v0 stays
 * unchanged during a run, because closure is measured against it. Positions stay in orbit units;
 * ToScreen turns them into pixels.
 */
#include "muravel/orbits.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "demos/skeleton.h"
#include "screen/screen.h"

namespace muravel {

namespace {

// One orbit of the catalogue. Body 1 starts on the x axis moving along y; body 2
// is given in full (in orbit 2 only by y and vx); body 3 by x and vy in orbits 2
// to 6 and in full from orbit 7 on. The other bodies are mirror images in the x
// axis, or given (body 4 of orbit 7).
struct Orbit {
  // Scale is in pixels per orbit unit and offset is a shift in x in pixels, both at full size; a
  // page of small cells divides them.
  std::int16_t n, scale, offset;
  float dt;
  // Number, from 1, of the body whose start body 1 must reach for the drawing to end. With 1 it
  // returns to its own start; orbit 3 has 2 and ends when body 1 arrives where body 2 began.
  std::int16_t closure_body;
  double b1x, b1vy;
  double b2[4];  // x, y, vx, vy
  double b3[4];
};

// The position in the table is the orbit number less 1, and LoadOrbitParameters and the pages
// choose by number: 1 has 3 bodies, 2 to 7 have 4, 8 to 23 have 5. Velocities balance so that the
// picture does not drift, a mirrored body counting twice: in orbit 4 the vy sum is -0.41849 - 2 *
// 0.63528 + 1.68905 = 0.
constexpr Orbit kCatalogue[kOrbitCount] = {
    {3,
     280,
     0,
     0.0002f,
     1,
     1.0761437335,
     -0.4682662184,
     {-0.5380718667, 0.34370682775, -1.099603752, 0.23413310922},
     {}},
    {4,
     216,
     0,
     0.0005f,
     1,
     1.382856843618421,
     0.5848726308148733,
     {0, -0.1570299222812179, -1.871935245878676, 0},
     {-1.382856843618421, 0, 0, -0.5848726308148733}},
    {4,
     288,
     -50,
     0.0005f,
     2,
     1.2077101785816697,
     0.5905411760872022,
     {-0.5305032275357562, 0.05154372421761804, -3.508653351422321, 0.2672327117843965},
     {-0.1467037235101761, 0, 0, -1.12500659965584}},
    {4,
     302,
     -52,
     0.0003f,
     4,
     1.174467894518297,
     -0.4184853844265149,
     {-0.5398226546396082, 0.265292675589991, -1.604690271463467, -0.6352847596091948},
     {-0.09482258523908312, 0, 0, 1.689054903644899}},
    {4,
     240,
     -12,
     0.0005f,
     1,
     1.308472291674295,
     0.4119449647358835,
     {-0.05339857721898453, -0.4755600203079249, -1.090116404238875, -0.6493199205040803},
     {-1.201675137236327, 0, 0, 0.886694876272276}},
    {4,
     368,
     -72,
     0.0005f,
     3,
     1.002314883462055,
     -0.2937902777320299,
     {-0.5286940940236307, 0.5671259540672383, -0.1758266190939168, 1.023613101650529},
     {0.05507330458520999, 0, 0, -1.753435925569013}},
    {4,
     424,
     -12,
     0.0005f,
     3,
     0.7274127553669263,
     1.116761700513173,
     {-0.5544673283276612, 0.1500175810780454, 0.002835216890290535, -1.152799492496032},
     {-0.007317433842370826, 0.5577273033685145, -1.101173661912941, 0.3136912168462139}},
    {5,
     180,
     0,
     0.0005f,
     4,
     1.657666012549268,
     0.593785277963254,
     {0.4397750504262926, -0.169716862319623, -1.822785487627255, -0.12824800560005},
     {-1.268608056700923, -0.267650773258184, -1.2715639365749, -0.168644633815992}},
    {5,
     232,
     42,
     0.0004f,
     4,
     0.4799730115419141,
     1.644182806442521,
     {0.8629312743922853, -0.2610365789405718, -1.685129456933197, -0.7261795323852412},
     {-1.102917780163242, -0.28981014826966, -1.219942037081361, -0.09591187083602007}},
    {5,
     198,
     8,
     0.0005f,
     4,
     1.46609419062561,
     0.9571698794584154,
     {0.4637569470835722, 0.4564049433143262, -1.203095220866433, -0.5675637479934669},
     {-1.196804042396377, 0.2912100847154716, -1.203095220866433, 0.08897880826425927}},
    {5,
     188,
     -4,
     0.0005f,
     1,
     1.592072620376576,
     -0.4694221818755103,
     {0.3894669155715305, 0.3606591595775399, -1.262642162724479, 0.6042149072254496},
     {-1.185503225759817, -0.211611493757751, -1.489425477103924, -0.3695038162876938}},
    {5,
     248,
     32,
     0.0002f,
     3,
     0.4544009053346179,
     2.048501357442388,
     {0.8014915284922549, -0.1906752394359608, -1.962152123150724, -0.678912805484342},
     {-1.028691981159563, 0.4465699111321902, -0.9428409449831481, -0.3453378732368102}},
    {5,
     212,
     -4,
     0.0005f,
     1,
     1.448686759147118,
     -0.9214984438452177,
     {0.4003822015534432, -0.3452215349794491, -1.335157812766179, 0.8095094591219704},
     {-1.124725581127, 0.4482924823739786, -0.919118216276916, -0.3487602371993704}},
    {5,
     316,
     -4,
     0.0002f,
     2,
     0.3673027525587564,
     2.134808238913507,
     {0.6760231721222919, -0.1852023639618821, -2.138115663581648, -0.7311482987140561},
     {-0.8596745484016703, -0.3897351750882059, 0.536585454840167, -0.3362558207426968}},
    {5,
     292,
     -56,
     0.0002f,
     2,
     1.213035471939788,
     -0.3455650124952859,
     {-0.4919773784088555, 0.2131119532619359, -1.67694933083659, -1.419249679023458},
     {-0.1145403575610416, 0.2323151003676104, -1.453673062144019, 1.592032185271091}},
    {5,
     280,
     74,
     0.0002f,
     3,
     0.2794851219882172,
     1.851543617334839,
     {0.8095875867147656, 0.5230730556686053, -0.1807502294332197, -1.004391299890898},
     {-0.9493301477088736, 0.2887704867934586, -1.272768043386598, 0.07861949122347892}},
    {5,
     216,
     12,
     0.0005f,
     5,
     1.300066288360775,
     -1.037713826247519,
     {0.4053376209213005, -0.7904029270745793, -1.106179789390219, 0.04924950533955664},
     {-1.055370765101688, 0.1820380081570309, -1.633119622323698, 0.469607411784203}},
    {5,
     276,
     -54,
     0.0005f,
     5,
     1.273317976993752,
     0.9359069976017365,
     {0.1678599512872174, 0.3971134838197354, -1.552953165331667, -0.6397691435737213},
     {-0.8045189339784092, -0.6052802100457221, 0.5764405305938937, 0.1718156447728524}},
    {5,
     242,
     44,
     0.0003f,
     3,
     0.461033498476604,
     0.8239804598995967,
     {0.7909721122974077, -0.5023344160091295, -1.39616694584661, -0.8270826676778681},
     {-1.021488861535427, 0.1949175420333227, -1.583258025302933, 0.41509243778069}},
    {5,
     244,
     32,
     0.0002f,
     4,
     0.6801430587056216,
     0.3869992497196952,
     {0.05573799649496759, -0.9761869156038121, -0.2376410424747486, -1.478944200643599},
     {-0.3958095258477782, -0.8337235007965693, 0.7049503669049669, 1.285444575783752}},
    {5,
     304,
     56,
     0.0003f,
     5,
     0.2297529811504011,
     1.821526691200217,
     {0.6529193520412865, 0.9438223189312204, 0.2223934604227029, -0.499724468743892},
     {-0.767795842616486, -0.1996866008222788, -1.607668620569365, -0.4110388768562163}},
    {5,
     312,
     -4,
     0.0005f,
     2,
     0.9644243722985686,
     -0.1385018468521027,
     {-0.04649086297163529, 0.8626202052012141, 0.1843834087398503, 0.69976747831906},
     {-0.4357213231776491, -0.1036167075775867, -2.493453865957402, -0.6305165548930194}},
    {5,
     344,
     -56,
     0.0004f,
     3,
     1.016086448624885,
     -1.273419552441255,
     {-0.4771399028740873, -0.5195435105180684, -1.264816034405891, 1.491322673268964},
     {-0.03090332138835519, -0.3545238324958025, -0.7030279190918526, -0.8546128970483385}},
};

// Body 4 of orbit 7, the one orbit without a mirror body.
constexpr double kOrbit7Body4[4] = {-0.1656279931968944, -0.7077448844465599, 1.098338445022651, -0.2776534248633555};

// Sets body `b` (from 0) from x, y, vx, vy.
void SetBody(OrbitState& s, int b, const double (&p)[4]) {
  s.x0[b][0] = p[0], s.x0[b][1] = p[1];
  s.v0[b][0] = p[2], s.v0[b][1] = p[3];
}

// Body `to` is the mirror image of body `from` in the x axis: position
// (x, -y), velocity (-vx, vy).
void Mirror(OrbitState& s, int from, int to) {
  s.x0[to][0] = s.x0[from][0], s.x0[to][1] = -s.x0[from][1];
  // Reflection alone would give (vx, -vy); the sign is turned because the image runs backwards in
  // time. In orbit 1, body 2 with velocity (-1.0996, 0.2341) gives body 3 (1.0996, 0.2341).
  s.v0[to][0] = -s.v0[from][0], s.v0[to][1] = s.v0[from][1];
}

}  // namespace

// Uses the body count left by the previous orbit, so it must run before a new one is loaded;
// entries past that count are not touched.
void ClearOrbitState(OrbitState& s) {
  pictures::SpeculativeState& t = s.step;
  for (int i = 0; i < s.n; ++i)
    for (int m = 0; m < kCoordinates; ++m) {
      s.x0[i][m] = s.v0[i][m] = 0;
      t.vp[i][m] = t.x[i][m] = t.v[i][m] = t.xm[i][m] = t.ve[i][m] = t.xn[i][m] = t.vn[i][m] = 0;
    }
  // Done after the loop, from the zeroed positions, so that no distances of the previous orbit
  // remain.
  pictures::ComputeCubedDistances(s.n, t.x, t.d3);
}

// Expects a cleared state, since components that are zero at the start, such as y and vx of body
// 1, are not written. An unknown number returns false and changes nothing.
bool LoadOrbitParameters(int orbit, OrbitState& s) {
  if (orbit < 1 || orbit > kOrbitCount) return false;
  const Orbit& o = kCatalogue[orbit - 1];
  s.n = o.n;
  s.scale = o.scale;
  s.offset = o.offset;
  // The step is widened from float, so 0.0002f enters as about 0.000199999995. Storing it as a
  // double would alter the path and could alter the closing step.
  s.dt = double(o.dt);
  s.closure_body = o.closure_body;

  s.x0[0][0] = o.b1x;
  s.v0[0][1] = o.b1vy;
  // Body 2 starts on the y axis here; its x and vy keep the zeros of the clearing.
  if (orbit == 2) {
    s.x0[1][1] = o.b2[1];
    s.v0[1][0] = o.b2[2];
  } else {
    SetBody(s, 1, o.b2);
  }
  if (orbit == 1) {
    Mirror(s, 1, 2);
  } else if (orbit <= 6) {
    // Body 3 lies on the x axis and moves along y, so it is its own mirror image and two numbers
    // are enough.
    s.x0[2][0] = o.b3[0];
    s.v0[2][1] = o.b3[3];
    Mirror(s, 1, 3);
  } else {
    SetBody(s, 2, o.b3);
    if (orbit == 7) {
      SetBody(s, 3, kOrbit7Body4);
    } else {
      // The sources must be set before they are mirrored: body 4 comes from body 3, body 5 from
      // body 2.
      Mirror(s, 2, 3);
      Mirror(s, 1, 4);
    }
  }
  return true;
}

void CopyInitialState(OrbitState& s) {
  for (int i = 0; i < s.n; ++i)
    for (int m = 0; m < kCoordinates; ++m) {
      s.step.x[i][m] = s.x0[i][m];
      s.step.v[i][m] = s.v0[i][m];
    }
}

void PredictorStep(OrbitState& s) {
  pictures::SpeculativeStep(s.step, s.n, s.dt, pictures::CubedDistancesAt::kMidPositions);
}

void ShiftState(OrbitState& s) { pictures::ShiftSpeculativeState(s.step, s.n); }

// Stores the deviations on every call, whether or not the orbit has closed.
bool ClosureTest(OrbitState& s) {
  const int k = s.closure_body - 1;
  s.deviation_x = std::fabs(s.step.xn[0][0] - s.x0[k][0]);
  s.deviation_y = std::fabs(s.step.xn[0][1] - s.x0[k][1]);
  // The minimum count matters when body 1 is its own target: after one step of orbit 1 it has
  // moved only about 0.0002 * 0.468 = 0.00009 and would pass as closed.
  return s.steps > kClosureMinSteps && s.deviation_x < kClosureLimitX && s.deviation_y < kClosureLimitY;
}

// The offset keeps lopsided orbits inside their cell. Orbit 3 at scale 96 about x = 320 starts
// body 1 at 320 + 115.9 = 435.9, beyond the border at 426; the offset of -17 brings it to 418.9.
// Positive y points down the screen.
ScreenPoint ToScreen(const OrbitState& s, int cx, int cy, const double (&p)[kCoordinates]) {
  return {cx + s.reduced_offset + s.reduced_scale * p[0], cy + s.reduced_scale * p[1]};
}

void DrawStartMarkers(const OrbitState& s, int cx, int cy) {
  for (int i = 0; i < s.n; ++i) {
    const ScreenPoint p = ToScreen(s, cx, cy, s.x0[i]);
    kit::DrawBodyMark(p.x, p.y, i + 1, 3);
  }
}

void DrawOrbitStep(const OrbitState& s, int cx, int cy) {
  for (int i = 0; i < s.n; ++i) {
    const ScreenPoint a = ToScreen(s, cx, cy, s.step.x[i]);
    // The old position is where the previous step put the head, so painting it in the body's
    // colour turns that head into trail and leaves one head per body.
    kit::DrawBodyMark(a.x, a.y, i + 1, 1);
    const ScreenPoint b = ToScreen(s, cx, cy, s.step.xn[i]);
    kit::DrawBodyMark(b.x, b.y, kit::kHeadColour, 1);
  }
}

void RunSpeculativeOrbit(OrbitState& s, int orbit, int cx, int cy, int divisor) {
  // An unknown orbit would leave an empty state whose steps divide by zero and
  // never close; a divisor below 1 has no scale.
  if (orbit < 1 || orbit > kOrbitCount) throw std::out_of_range("no speculative orbit " + std::to_string(orbit));
  if (divisor < 1) throw std::invalid_argument("speculative orbit scale divisor below 1");
  // This order is fixed: clearing needs the old body count, loading replaces it, and copying needs
  // the loaded start.
  ClearOrbitState(s);
  LoadOrbitParameters(orbit, s);
  CopyInitialState(s);
  // Rounded to whole pixels, halves to even: 198 / 4 = 49.5 gives 50, while an offset of 42 / 4 =
  // 10.5 gives 10.
  s.reduced_scale = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(s.scale) / divisor));
  s.reduced_offset = static_cast<std::int16_t>(std::nearbyint(static_cast<double>(s.offset) / divisor));
  DrawStartMarkers(s, cx, cy);
  scr::Wait(1);

  // Clearing does not reset the count; left at the 31395 steps of orbit 1, it could satisfy the
  // minimum in ClosureTest from the first step.
  s.steps = 0;
  for (;;) {
    PredictorStep(s);
    DrawOrbitStep(s, cx, cy);
    s.steps = s.steps + 1;
    // Returns before the shift, so step.xn still holds the final positions, where the heads stay
    // drawn.
    if (ClosureTest(s)) return;
    ShiftState(s);
  }
}

}  // namespace muravel
