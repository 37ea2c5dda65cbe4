// The headless backend: no window, no sound, virtual time.
#include "internal.h"

namespace scr::detail {

namespace {

class HeadlessBackend final : public Backend {
 public:
  void Service() override {}
  bool Block(double seconds) override {
    // A negative wait means no limit and must not turn the clock back: after Block(2.5), Block(-1)
    // leaves it at 2.5.
    if (seconds > 0) now_ += seconds;
    return false;
  }
  void Present() override {}
  void Nap(double) override {}
  // Leaves the vector untouched; on false a snapshot uses the framebuffer instead.
  bool ReadBack(std::vector<std::uint8_t>&) override { return false; }
  void Beep() override {}
  void Close() override {}
  bool ClockRuns() const override { return false; }
  bool TakesInput() const override { return false; }
  double Now() override { return now_; }

 private:
  // Seconds, advanced by Block alone, so Now() never decreases.
  double now_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace scr::detail
