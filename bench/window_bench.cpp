// Figures of the window backend, run under a display (skipped without one): the
// length of the drawing delay, and the processor time of a present at the scale
// the display allows (every thread of the process counted).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kit/keys.h"
#include "screen/screen.h"
#include "screen/testing.h"
#include "../screen/src/internal.h"

namespace {

// Puts the window backend in place of the layer's for one benchmark.
class InWindow {
 public:
  explicit InWindow(benchmark::State& state) {
    scr::testing::StartHeadless();
    scr::SetMode();
    std::string error;
    auto window = scr::detail::MakeSdlBackend(error);
    if (!window) {
      state.SkipWithError(("no window: " + error).c_str());
      return;
    }
    kept_ = std::move(scr::detail::L().backend);
    scr::detail::L().backend = std::move(window);
  }
  ~InWindow() {
    if (!kept_) return;
    scr::detail::L().backend->Close();
    scr::detail::L().backend = std::move(kept_);
  }
  bool ok() const { return kept_ != nullptr; }

 private:
  std::unique_ptr<scr::detail::Backend> kept_;
};

void BM_WindowDelay(benchmark::State& state) {
  InWindow window(state);
  if (!window.ok()) return;
  const int count = static_cast<int>(state.range(0));
  double work = 1;
  for (auto _ : state) kit::BusyDelay(count, work);
  benchmark::DoNotOptimize(work);
}
BENCHMARK(BM_WindowDelay)->Arg(16384)->Arg(1024)->Arg(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// A present after every pixel of `rows` rows of the picture changed (480: the
// whole frame; the change itself is timed too, a few microseconds).
void BM_WindowPresent(benchmark::State& state) {
  InWindow window(state);
  if (!window.ok()) return;
  const int rows = static_cast<int>(state.range(0));
  auto& l = scr::detail::L();
  for (int y = 0; y < scr::kHeight; ++y)
    for (int x = 0; x < scr::kWidth; ++x) l.fb[y][x] = static_cast<std::uint8_t>((x / 8 + y) % 16);
  l.dirty = true;
  l.backend->Present();
  const int first = (scr::kHeight - rows) / 2;
  for (auto _ : state) {
    for (int y = first; y < first + rows; ++y)
      for (auto& px : l.fb[y]) px ^= 8;
    l.dirty = true;
    l.backend->Present();
  }
}
BENCHMARK(BM_WindowPresent)->Arg(480)->Arg(16)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
