// Benchmarks of the layer in the headless backend: pump, pixels, enlarged text.
#include <benchmark/benchmark.h>

#include "kit/bigtext.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

void BM_PumpIdle(benchmark::State& state) {
  // Started before the loop, so its cost stays out of the timing.
  scr::testing::StartHeadless();
  for (auto _ : state) scr::Pump();
}
BENCHMARK(BM_PumpIdle);

void BM_SetAndReadPixel(benchmark::State& state) {
  scr::testing::StartHeadless();
  scr::SetMode();
  int i = 0;
  for (auto _ : state) {
    // Walks the screen row by row: i = 641 gives x = 1, y = 1, and i = 307200 is back at 0, 0.
    const int x = i % 640, y = (i / 640) % 480;
    scr::SetPixel(x, y, i & 15);
    // Keeps the compiler from dropping the unused result.
    benchmark::DoNotOptimize(scr::ReadPixel(x, y));
    ++i;
  }
}
BENCHMARK(BM_SetAndReadPixel);

void BM_DrawBigTextTitle(benchmark::State& state) {
  scr::testing::StartHeadless();
  scr::SetMode();
  // Each pass draws over the previous text, with no clearing between.
  for (auto _ : state) kit::DrawBigText("THE GRAVITATIONAL N-BODY PROBLEM: ORBITS", 3, 2, 0, 100, 14, kit::kNoFill);
}
BENCHMARK(BM_DrawBigTextTitle);

}  // namespace

BENCHMARK_MAIN();
