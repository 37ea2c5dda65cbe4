/*
 * Clears and copies body vectors in place; no array changes its length.
 */
#include "demos/body_arrays.h"

#include <algorithm>

namespace demos {

void ClearBodyState(std::initializer_list<BodyVectors*> arrays) {
  for (BodyVectors* a : arrays)
    for (auto& body : *a) body = {0.0, 0.0, 0.0};
}

void CopyBodyState(const BodyVectors& xa, const BodyVectors& va, BodyVectors& xb, BodyVectors& vb) {
  // The shortest array sets the count: sizes 2, 2, 3 and 1 copy one body.
  const std::size_t n = std::min({xa.size(), va.size(), xb.size(), vb.size()});
  for (std::size_t i = 0; i < n; ++i) {
    xb[i] = xa[i];
    vb[i] = va[i];
  }
}

}  // namespace demos
