// Body arrays of the planar three-body demonstrations (Linvad, Tresvan): one
// position or velocity vector of three components per body, body i in element
// i - 1, and the table of distances between all pairs of bodies.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

namespace demos {

using BodyVectors = std::vector<std::array<double, 3>>;
using DistanceTable = std::vector<std::vector<double>>;

// n bodies' vectors, all 0.
inline BodyVectors MakeBodyVectors(int n) { return BodyVectors(static_cast<std::size_t>(n), {0.0, 0.0, 0.0}); }
// An n x n table, all 0.
inline DistanceTable MakeDistanceTable(int n) {
  return DistanceTable(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0));
}

// Every component of every body of each array := 0.
void ClearBodyState(std::initializer_list<BodyVectors*> arrays);
// xb := xa and vb := va, body by body, for the bodies that all four arrays hold.
void CopyBodyState(const BodyVectors& xa, const BodyVectors& va, BodyVectors& xb, BodyVectors& vb);

}  // namespace demos
