// Benchmarks of the symmetric skein step and of a whole virtual drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "screen/testing.h"
#include "skeincore/integration.h"

// Counts the allocations of the program: the "allocations" counters give those made
// while the timed loop ran (the framework's own few included), none per step.
// GCC takes the replaced pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static long g_allocations = 0;
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One step of a run (copy, distances, step) with n bodies, launched on the
// 4-body skein's parameters; the run is launched again whenever it closes.
void BM_SymmetricSkeinStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  skeincore::SkeinState s;
  bool stop = false;
  skeincore::LaunchSkein(n, 0.340069, 0.860392, s, stop);
  const long before = g_allocations;
  for (auto _ : state) {
    skeincore::AdvanceSkein(n, s, stop);
    if (stop) skeincore::LaunchSkein(n, 0.340069, 0.860392, s, stop);
    benchmark::DoNotOptimize(s.positions[n][1]);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocations"] = static_cast<double>(g_allocations - before);
}
BENCHMARK(BM_SymmetricSkeinStep)->Arg(4)->Arg(8)->Arg(16);

// The whole evaluation of the launching-parameter search: integrate the 4-body
// skein to its third crossing (about 1300 steps).
void BM_VirtualDrawingToCrossing(benchmark::State& state) {
  scr::testing::StartHeadless();
  skeincore::SkeinState s;
  double angle = 0, radius = 0;
  const long before = g_allocations;
  for (auto _ : state) {
    skeincore::VirtualDrawingToCrossing(4, 3, 0.340069, 0.860392, s, angle, radius);
    benchmark::DoNotOptimize(angle);
  }
  state.counters["angle"] = angle;
  state.counters["allocations"] = static_cast<double>(g_allocations - before);
}
BENCHMARK(BM_VirtualDrawingToCrossing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
