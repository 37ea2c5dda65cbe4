// Benchmarks of the layer: pump, pixels, enlarged text, and a full-frame present in
// the window backend (run under a display; skipped without one).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "kit/bigtext.h"
#include "screen/screen.h"
#include "screen/testing.h"
#include "../screen/src/internal.h"

namespace {

void BM_PumpIdle(benchmark::State& state) {
  scr::testing::StartHeadless();
  for (auto _ : state) scr::Pump();
}
BENCHMARK(BM_PumpIdle);

void BM_SetAndReadPixel(benchmark::State& state) {
  scr::testing::StartHeadless();
  scr::SetMode();
  int i = 0;
  for (auto _ : state) {
    const int x = i % 640, y = (i / 640) % 480;
    scr::SetPixel(x, y, i & 15);
    benchmark::DoNotOptimize(scr::ReadPixel(x, y));
    ++i;
  }
}
BENCHMARK(BM_SetAndReadPixel);

void BM_DrawBigTextTitle(benchmark::State& state) {
  scr::testing::StartHeadless();
  scr::SetMode();
  for (auto _ : state) kit::DrawBigText("THE GRAVITATIONAL N-BODY PROBLEM: ORBITS", 3, 2, 0, 100, 14, 0);
}
BENCHMARK(BM_DrawBigTextTitle);

// The part of a present that is the layer's own: indexed colours to RGBA.
void BM_IndexedToArgb(benchmark::State& state) {
  scr::testing::StartHeadless();
  scr::SetMode();
  std::vector<std::uint32_t> out(scr::kWidth * scr::kHeight);
  for (auto _ : state) {
    scr::detail::IndexedToArgb(scr::Framebuffer(), out.data(), scr::kWidth * 4);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_IndexedToArgb)->Unit(benchmark::kMicrosecond);

// A whole present in the window: conversion, upload, scaling and display.
void BM_PresentFullFrame(benchmark::State& state) {
  std::string error;
  auto window = scr::detail::MakeSdlBackend(error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  scr::testing::StartHeadless();
  scr::SetMode();
  for (int y = 0; y < 480; ++y) scr::Line(0, y, 639, y, y % 16);
  for (auto _ : state) window->Present();
  window->Close();
}
BENCHMARK(BM_PresentFullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
