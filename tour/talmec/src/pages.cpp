// The chapter screens: their text, row by row, and the orbit pictures drawn at
// their right. Lines that share their rows with a picture stay left of it.
#include <span>

#include "pictures/lagrange.h"
#include "pictures/ortho_skein.h"
#include "pictures/para_skein.h"
#include "pictures/planar.h"
#include "pictures/polygon.h"
#include "pictures/rosette.h"
#include "pictures/speculative.h"
#include "screen/screen.h"
#include "talmec/talmec.h"

namespace talmec {

namespace {

// These two colours fill the second field of each PageLine in the tables below, so a change here
// recolours all chapters at once. Screen titles and the two bottom lines do not go through them:
// their colours are fixed where the screen is built, as ChapterScreen describes.
constexpr int H = scr::kYellow;     // headings
constexpr int T = scr::kLightGrey;  // text

// ---------------------------------------------------------------------------
// 1-Integration of differential equations

constexpr PageLine kIntegration1[] = {
    {3, T, "The integration of the differential equations of motion is the royal way, but"},
    {4, T, "in general it cannot be carried out algebraically: it is workable only for"},
    {5, T, "symmetric configurations, where the motion of every body follows from that"},
    {6, T, "of one of them, such as the 4 cases below. Their orbits are then obtained"},
    {7, T, "by integration of the equations of motion."},
    {9, H, "Colinear configurations "},
    {10, T, "3 massive bodies stay on one turning line:"},
    {11, T, "a case described in the 18th century by a"},
    {12, T, "great mathematician of celestial mechanics."},
    {13, T, "Their positions come from the root of an"},
    {14, T, "equation of the 5th degree; the speed vectors"},
    {15, T, "of two bodies are parallel to a given speed"},
    {16, T, "vector of the third one."},
    {18, H, "Equilateral configurations "},
    {19, T, "3 bodies of different masses on the apices of"},
    {20, T, "an equilateral triangle, a case found in the"},
    {21, T, "18th century by a mathematician of the same era."},
    {22, T, "Each body obeys the same equations as one of 2"},
    {23, T, "coplanar bodies and runs an ellipse, as the"},
    {24, T, "planets do in the laws found in the 17th"},
    {25, T, "century by an astronomer of planetary orbits."},
    {26, T, "With equal masses, the trivial case is 3 bodies"},
    {27, T, "in a paraed on a common circle."},
};

// Stored as a pointer in kChapter1 and called once the text of the screen is up. The y values tie
// each picture to its paragraph: in the 30-row grid a row is 16 pixels high, so y = 200 falls in
// row 13, among the colinear lines (rows 9 to 16), and y = 380 in row 24, among the equilateral
// ones (rows 18 to 27). If paragraphs move to other rows, these values have to follow.
void IntegrationPictures1() {
  // Only body_circles is set; the other members of the form keep their defaults. The equilateral
  // picture below passes no form at all.
  pictures::DrawColinearEuler(540, 200, 40, pictures::PictureForm{.body_circles = false});
  pictures::DrawEquilateralLagrange(500, 380);
}

// Row 28 stops in the middle of a sentence. It goes on in the two bottom strings of this screen's
// entry in kChapter1, so the three pieces must be edited together. Row 28 covers pixel rows 432 to
// 447 and is the last row used by the tables here: a row 29 would start at 448 and collide with
// the bottom line drawn from 447.
constexpr PageLine kIntegration2[] = {
    {3, H, "2D Stationary positions"},
    {4, T, "Two massive bodies turn on circular orbits"},
    {5, T, "about their common centre of mass."},
    {7, T, "Around them there are up to 5 stationary"},
    {8, T, "positions for asteroids (bodies of negligible"},
    {9, T, "mass), which keep their places relative to"},
    {10, T, "the two massive bodies:"},
    {11, T, "     -3 colinear positions, on the line of"},
    {12, T, "      the two massive bodies,"},
    {13, T, "     -2 equilateral positions, at the apices"},
    {14, T, "      of the equilateral triangles on them."},
    {15, T, "The whole turns like a rigid system."},
    {17, H, "2D polygonal configurations"},
    {18, T, "Bodies of the same mass on the apices of a"},
    {19, T, "regular polygon, launched with the same speed"},
    {20, T, "at the same angle to their radius, keep the"},
    {21, T, "shape of the polygon while it turns and"},
    {22, T, "pulsates: each body runs an ellipse."},
    {24, T, "This is a generalisation of"},
    {25, T, "Lagrange's equilateral triangle in"},
    {26, T, "the same-mass case, to any number of bodies."},
    {28, T, "Interaction between 2 parallel polygonal"},
};

// The upper picture belongs to the stationary positions (y = 140 is row 9, text in rows 3 to 15),
// the lower one to the polygons (y = 370 is row 24, text in rows 17 to 28). The text beside them
// stays within 45 columns, that is left of x = 360.
void IntegrationPictures2() {
  pictures::DrawStationaryPoints(530, 140, 68);
  pictures::DrawPolygonal(540, 370, 160, pictures::PolygonForm::Approaches());
}

// The order of the entries is the order of the screens, and a title that starts with dots
// continues the chapter. The number of entries matters outside this file: the Quisar run test
// presses the space bar three times from the review page to reach chapter 2 (first screen, second
// screen, next chapter), so a screen added here shifts its snapshot.
constexpr ChapterScreen kChapter1[] = {
    {"1-Integration of differential equations", kIntegration1, "", "", &IntegrationPictures1},
    {"....Integration of differential equations", kIntegration2, "configurations is the basis of ortho",
     "and para skeins as explained below.", &IntegrationPictures2},
};

// ---------------------------------------------------------------------------
// 2-Geometric description

constexpr PageLine kGeometric[] = {
    {3, H, "The SKEINS (even number of equal-mass bodies on 3D orbits)"},
    {4, T, "The orbits of the skeins lie on the surface of a torus. They cross the"},
    {5, T, "equatorial plane alternately upwards and downwards; an orbit closes when"},
    {6, T, "all its equatorial crossings are at one and the same polar radius and"},
    {7, T, "their polar angles follow an arithmetic progression"},
    {8, T, "passing sooner or later through 2*k*Pi (k being a simple integer)."},
    {10, T, "Simple arithmetic on the polar increment"},
    {11, T, "between two crossings gives, before any"},
    {12, T, "drawing, the numbers of:"},
    {13, T, "     -distinct orbits,"},
    {14, T, "     -bodies on each orbit,"},
    {15, T, "     -lobes of each orbit (O.Vardelle 1998)."},
    {17, T, "Orbits with an excessive kinetic energy"},
    {18, T, "(the bodies would escape) are eliminated."},
    {20, T, "Geometric algorithms were developed:"},
    {21, T, "     -to generate a catalogue of 100 orbits,"},
    {22, T, "     -to translate the geometric definition"},
    {23, T, "      of each orbit into a kinetic one"},
    {24, T, "      (initial positions and speed vectors)"},
    {25, T, "      by iterative virtual drawings, which adjust"},
    {26, T, "      the launching speeds until the orbit closes,"},
    {27, T, "     -to compute the motion by symmetry from one"},
    {28, T, "      pilot body,"},
};

// The picture stands beside the lower text only. Rows 3 to 8 run over most of the width, while
// rows 10 to 28 keep within 50 columns and so end before x = 400; y = 256 is the top of row 17.
// Chapter 3 calls the same drawing function with another form, so a change in that function shows
// on both screens.
void GeometricPictures() { pictures::DrawOrthoSkein(500, 256, 110, pictures::OrthoSkeinForm::Approaches()); }

// The list that starts in row 21 ends in the first bottom string. Its five leading spaces line it
// up with the items above, because enlarged text of 1 x 1 has the same character width as printed
// text. The second bottom string is empty, so nothing is drawn there. Row 15 of this screen is
// compared pixel by pixel in the Quisar run test, which must change along with its wording, row or
// colour.
constexpr ChapterScreen kChapter2[] = {
    {"2-Geometric description", kGeometric, "     -to make the drawings.", "", &GeometricPictures},
};

// ---------------------------------------------------------------------------
// 3-Algebra on energy functions

constexpr PageLine kAlgebra1[] = {
    {3, T, "The equations of motion give the acceleration of each body, one by one, and"},
    {4, T, "their integration follows every body step by step, whereas"},
    {5, T, "HAMILTONIAN MECHANICS based on energy functions allows a global approach."},
    {6, T, "It studies the whole system through one function of all positions and speeds."},
    {9, H, "The BRAIDS (3 equal-mass bodies on 2D orbits)"},
    {10, T, "In 1993 a mathematical physicist found new periodic orbits of 3 bodies in a"},
    {11, T, "plane, the first new ones since the equilateral configurations of 1772."},
    {12, T, "The study considers attraction laws derived from a potential in"},
    {13, T, "R to the power a  ( a = -1 in case of gravitation )"},
    {14, T, "and predicts 7 forms of orbits for a strong interaction, and 2 forms in"},
    {15, T, "case of gravitation:"},
    {16, T, "  -one 8-shaped common orbit,"},
    {17, T, "  -the astonishing system on the right."},
    {19, T, "Each body runs its own orbit, and the three"},
    {20, T, "orbits wind about each other like the strands"},
    {21, T, "of a braid: hence the name BRAID given to"},
    {22, T, "this system."},
    {24, T, "Its orbits close only for well chosen"},
    {25, T, "positions and speed vectors, which the global"},
    {26, T, "approach on energy functions allows to find"},
    {27, T, "before any integration of the equations of"},
    {28, T, "motion."},
};

// Row 17 of the text points to this picture as the system on the right. It sits low, at y = 360
// (row 23), because rows 10 to 14 above use nearly the full width and only the lines from row 19
// on are short.
void AlgebraPictures1() { pictures::DrawBraid(510, 360, 90, pictures::PictureForm{.body_circles = false}); }

// Rows 5 to 10 are broken early, at 37 columns or fewer, to leave room for the picture at y = 120
// (row 8); from row 12 on the lines are wide again. The last sentence announces the speculative
// orbits on the pages that follow, so kAlgebra3 has to come directly after this table in
// kChapter3.
constexpr PageLine kAlgebra2[] = {
    {3, H, "Odd number of equal-mass bodies on one 8-shaped 2D orbit"},
    {4, T, "In 1999 two mathematicians used the global approach:"},
    {5, T, "the minimum of the FUNCTION OF ACTION"},
    {6, T, "over the closed paths of 3 bodies"},
    {7, T, "gives periodic 8-shaped"},
    {8, T, "trajectories, on which the 3 bodies"},
    {9, T, "follow each other at equal time"},
    {10, T, "intervals."},
    {12, T, "In 2000 a computer scientist extended this search to more bodies and found"},
    {13, T, "8-shaped orbits, with all the bodies on one common trajectory, for"},
    {14, T, "every odd number of bodies up to 99! "},
    {16, T, "The same researcher found an orbit of 4 bodies shaped like a double 8, and"},
    {17, T, "many other orbits of equal masses on distinct trajectories."},
    {19, T, "These orbits come from a numerical search: their initial positions and"},
    {20, T, "speed vectors are given by the minima of the action, not by an explicit"},
    {21, T, "solution of the equations of motion."},
    {23, T, "Some of them are so sensitive to their initial parameters that they were"},
    {24, T, "nicknamed SPECULATIVES. The next pages present these new"},
    {25, T, "orbits as follows....."},
};

// Same drawing function as on the next screen; the form alone selects the 8-shaped orbit that the
// text describes here.
void AlgebraPictures2() { pictures::DrawSpeculative(470, 120, 146, pictures::SpeculativeForm::FigureEight()); }

// Rows 18 and 19 are the caption of the picture: y = 280 lies in row 18. They promise an orbit of
// 4 bodies, so the caption and the form passed in AlgebraPictures3 must agree.
constexpr PageLine kAlgebra3[] = {
    {3, H, "The SPECULATIVES (unpredictable 2D orbits with equal-mass bodies)"},
    {4, T, "Their initial parameters were found by the same researcher through a"},
    {5, T, "numerical search of the local minima of the action, and given with an"},
    {6, T, "accuracy of 16 decimal digits."},
    {8, T, "Such an accuracy is needed: these orbits are extremely sensitive to their"},
    {9, T, "initial conditions and to rounding errors; a tiny change of one value"},
    {10, T, "makes the bodies leave their orbit after a few revolutions, in an"},
    {11, T, "unpredictable way."},
    {13, T, "The orbits presented are:"},
    {14, T, "     -3 bodies: 1 orbit,"},
    {15, T, "     -4 bodies: 6 orbits,"},
    {16, T, "     -5 bodies: 19 orbits......"},
    {18, T, "On the right: one of the orbits with"},
    {19, T, "4 equal-mass bodies."},
};

void AlgebraPictures3() { pictures::DrawSpeculative(460, 280, 140, pictures::SpeculativeForm::Approaches()); }

// Row 17 refers to chapter 5 by its number, so renumbering the chapters means editing this text
// too. The degree sign takes two bytes in UTF-8 but one column on the screen: that row has 16
// bytes and 15 columns, so widths must not be counted from the size of the string.
constexpr PageLine kAlgebra4[] = {
    {3, H, "One particular case of SKEINS"},
    {4, T, "A study published in 1983 by three physicists found one solution common to"},
    {5, T, "3 problems:"},
    {6, T, "     - n electrons in an atom,"},
    {7, T, "     - 2*n ions (n positive and n negative) in common interaction,"},
    {8, T, "     - 2*n equal-mass bodies."},
    {10, T, "In this solution the bodies run one after the other on one common orbit in"},
    {11, T, "three dimensions, with the symmetry of two parallel polygons: this is the"},
    {12, T, "principle of the skeins, in the particular case of one common orbit."},
    {14, T, "The general case of skeins, with several orbits, several bodies on each"},
    {15, T, "orbit and several lobes, is obtained by the geometric algorithms of this"},
    {16, T, "study and presented in"},
    {17, T, "paragraph n° 5."},
    {19, H, "Hip-Hop: 4 equal-mass bodies on 3D individual orbits"},
    {20, T, "Two mathematicians proved the existence of a"},
    {21, T, "periodic system of 4 entangled orbits, one"},
    {22, T, "for each body, which they called Hip-Hop."},
    {24, T, "This system is the same as the first ortho"},
    {25, T, "skein of the catalogue, with individual"},
    {26, T, "orbits: each body runs its own orbit, and"},
    {27, T, "the 4 orbits are entangled as shown on the"},
    {28, T, "right."},
};

// Rows 24 to 28 say that this system is an ortho skein with individual orbits, which is why the
// skein function of chapter 2 serves here with its four-body form. The picture at y = 380 (row 24)
// stands beside those lines.
void AlgebraPictures4() { pictures::DrawOrthoSkein(500, 380, 100, pictures::OrthoSkeinForm::FourBody()); }

// Each entry pairs a text with the function that draws the pictures it mentions; swapping either
// one alone leaves captions such as "on the right" pointing at the wrong orbit. Both bottom
// strings are empty on these four screens, so their text ends with the tables.
constexpr ChapterScreen kChapter3[] = {
    {"3-Algebra on energy functions", kAlgebra1, "", "", &AlgebraPictures1},
    {"....Algebra on energy functions", kAlgebra2, "", "", &AlgebraPictures2},
    {"....Algebra on energy functions", kAlgebra3, "", "", &AlgebraPictures3},
    {"....Algebra on energy functions", kAlgebra4, "", "", &AlgebraPictures4},
};

// ---------------------------------------------------------------------------
// 4-empirical modelisation

constexpr PageLine kEmpirical1[] = {
    {3, H, "ROSETTES"},
    {4, T, "In 1966 an astronomer studied the restricted planar"},
    {5, T, "problem of 3 bodies: two massive bodies on circular"},
    {6, T, "orbits and an asteroid of negligible mass."},
    {8, T, "The initial conditions reduce to 3 ratios between"},
    {9, T, "the masses, the distances and the speeds of the"},
    {10, T, "asteroid and of the massive bodies."},
    {12, T, "For chosen ratios the asteroid draws a rosette;"},
    {13, T, "its parameters are adjusted empirically until"},
    {14, T, "the rosette closes after a few revolutions."},
    {16, T, "4 conjectures were proposed:"},
    {17, T, "     -all conceivable rosettes exist,"},
    {18, T, "     -each one can be optimised by empirical adjustment,"},
    {19, T, "     -optimised rosettes are very robust,"},
    {20, T, "     -the other ones precess slowly."},
    {22, T, "12 of these rosettes are presented in the demonstrations:"},
    {23, T, "oval, triangle (as above), square..."},
    {25, T, "Their initial parameters are not computed from equations: they were"},
    {26, T, "acquired empirically, by trial drawings on the computer, which is the"},
    {27, T, "approach n° 4 of this review."},
};

// Row 23 calls the triangle rosette "as above", which holds because the picture is at y = 130 (row
// 9), higher than that line. The wide lines of rows 25 to 27 run beneath it.
void EmpiricalPictures1() { pictures::DrawRosette(520, 130, pictures::RosetteForm::Approaches()); }

// The text places its pictures by words: "above on the right" in row 15 is the system of 4 bodies,
// "below on the right" in row 21 the one of 6. Row 28 is the start of a sentence that ends in the
// two bottom strings of kChapter4.
constexpr PageLine kEmpirical2[] = {
    {3, H, "PARA SKEINS"},
    {4, T, "In para skeins the two polygons turn in"},
    {5, T, "opposite senses. Their orbits react"},
    {6, T, "strongly to the initial parameters and"},
    {7, T, "can meet close encounters: no geometric"},
    {8, T, "algorithm gives their launching speeds,"},
    {9, T, "which must be adjusted empirically by"},
    {10, T, "trial drawings."},
    {12, H, "4 EQUAL-MASS BODIES"},
    {13, T, "The 4 bodies are computed over all pairs,"},
    {14, T, "with no symmetry; the orbits of two bodies are drawn"},
    {15, T, "above on the right, after two revolutions of the"},
    {16, T, "system."},
    {19, H, "6 EQUAL-MASS BODIES"},
    {20, T, "The 6 bodies run on 6 simple orbits, drawn"},
    {21, T, "below on the right. This system is the para"},
    {22, T, "analogue of the Hip-Hop of 4 bodies:"},
    {23, T, "PARA HIP-HOP 6!"},
    {25, H, "8 EQUAL-MASS BODIES"},
    {26, T, "The 8 bodies are shown in the last para"},
    {27, T, "skein program of the demonstrations."},
    {28, T, "Despite the symmetric computation, the"},
};

// Both pictures share x = 480 and differ in height: y = 130 (row 9) for the 4 bodies and y = 360
// (row 23) for the 6, matching the "above" and "below" of the text. They are drawn one after the
// other, the upper one first.
void EmpiricalPictures2() {
  pictures::DrawParaSkein4(480, 130, 120, pictures::ParaSkein4Form::Approaches());
  pictures::DrawParaSkein6(480, 360, 120, pictures::ParaSkein6Form::Approaches());
}

constexpr ChapterScreen kChapter4[] = {
    {"4-empirical modelisation", kEmpirical1, "", "", &EmpiricalPictures1},
    {"....empirical modelisation", kEmpirical2, "rounding errors  make some PARA orbits", "unstable.",
     &EmpiricalPictures2},
};

// ---------------------------------------------------------------------------
// 5-Geometric algorithms (ortho skeins), and 6-Stability

constexpr PageLine kAlgorithms[] = {
    {3, T, "An ortho skein is defined by 2 kinetic parameters: the tangential and the"},
    {4, T, "ascensional components of the launching speed of its bodies, which start"},
    {5, T, "on the apices of two parallel polygons."},
    {7, T, "The geometric definition of a skein by its polar increment (the angle"},
    {8, T, "between two successive equatorial crossings) is more compact: one simple"},
    {9, T, "fraction gives the whole shape of the skein."},
    {11, H, "Prevision of geometric features"},
    {12, T, "From the polar increment, the numbers of orbits, of bodies on each orbit"},
    {13, T, "and of lobes are known before any drawing."},
    {15, H, "Computation of initial kinetic parameters"},
    {16, T, "The launching speeds are found by iterative virtual drawings: the orbit is"},
    {17, T, "computed without drawing up to its first equatorial crossings, and the two"},
    {18, T, "kinetic parameters are adjusted until the crossings fall on the polar"},
    {19, T, "increment and the orbit closes on itself."},
    {0, H, "6-Stability: Lyapunov exponent", 334},
    {24, T, "The stability of orbits is discussed in the book \"THE THREE BODY PROBLEM\";"},
    {25, T, "it is possible to evaluate it in another way by using this exponent, which"},
    {26, T, "was designed for recursive functions: it measures how fast two very close"},
    {27, T, "initial states move apart, step after step."},
};

// The single screen also holds chapter 6, which has no entry of its own in ChapterScreens. Its
// heading is the one line here with a pixel row: big_y = 334 puts it, enlarged, between row 19
// (ending at pixel row 303) and row 24 (starting at 368), and its row number 0 is no grid
// position. The null pointer means no pictures, so it must be tested before the call.
constexpr ChapterScreen kChapter5[] = {
    {"5-Geometric algorithms (ortho skeins)", kAlgorithms, "", "", nullptr},
};

}  // namespace

// Gives a view of the tables above, without a copy. They have static storage, so the span and the
// texts it leads to stay valid for the whole run. Its size is the number of screens in the
// chapter, for example 4 for chapter 3 and 1 for chapter 5. Screens are counted from 1 in Talmec
// but from 0 in the span, so screen 2 is element 1. A new chapter needs a case here and a higher
// kChapters.
std::span<const ChapterScreen> ChapterScreens(int chapter) {
  switch (chapter) {
    case 1: return kChapter1;
    case 2: return kChapter2;
    case 3: return kChapter3;
    case 4: return kChapter4;
    case 5: return kChapter5;
    // Chapter 0, the review page, and numbers outside 1 to 5 give an empty span; a caller must
    // check the size before it takes the first element.
    default: return {};
  }
}

}  // namespace talmec
