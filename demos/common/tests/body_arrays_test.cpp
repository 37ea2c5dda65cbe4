/*
 * Checks that clearing touches only the arrays passed in, and that copying stops at the shortest
 * array.
 */
#include "demos/body_arrays.h"

#include <gtest/gtest.h>

namespace {

using demos::BodyVectors;

TEST(BodyArrays, ClearEmptiesOnlyTheArraysNamed) {
  BodyVectors x = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, v = x, kept = x;
  demos::ClearBodyState({&x, &v});
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(x[i][k], 0.0);
      EXPECT_EQ(v[i][k], 0.0);
      // The untouched copy still counts 1 to 9: body 1, component 2 holds 3 + 2 + 1 = 6.
      EXPECT_EQ(kept[i][k], 3.0 * i + k + 1);
    }
}

TEST(BodyArrays, CopyTakesPositionsAndVelocitiesBodyByBody) {
  const BodyVectors xa = {{1, 2, 3}, {4, 5, 6}}, va = {{-1, -2, -3}, {-4, -5, -6}};
  BodyVectors xb = demos::MakeBodyVectors(2), vb = demos::MakeBodyVectors(2);
  demos::CopyBodyState(xa, va, xb, vb);
  EXPECT_EQ(xb, xa);
  EXPECT_EQ(vb, va);

  // Arrays of different sizes: only the bodies that all of them hold, no more.
  BodyVectors x3 = demos::MakeBodyVectors(3), v1 = demos::MakeBodyVectors(1);
  // Sizes 2, 2, 3 and 1 leave one body to copy, so the second body of x3 keeps its zeros.
  demos::CopyBodyState(xa, va, x3, v1);
  EXPECT_EQ(x3[0], xa[0]);
  EXPECT_EQ(x3[1], (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(v1[0], va[0]);
}

}  // namespace
