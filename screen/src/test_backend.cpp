// The backend of in-process tests: the headless backend, with the test's watch of
// presents and its capture at the script's snapshots.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "internal.h"
#include "screen/program_fixture.h"
#include "screen/testing.h"

namespace scr::testing {

namespace {

class TestBackend final : public detail::Backend {
 public:
  explicit TestBackend(std::unique_ptr<detail::Backend> inner) : inner_(std::move(inner)) {}

  void Service() override {
    inner_->Service();
    Watch();
  }
  bool Block(double seconds) override { return inner_->Block(seconds); }
  void Present() override {
    inner_->Present();
    Watch();
  }
  void Nap(double seconds) override { inner_->Nap(seconds); }
  // A snapshot of the script reads the display back: the test captures here.
  bool ReadBack(std::vector<std::uint8_t>& indices) override {
    if (capture) capture();
    return inner_->ReadBack(indices);
  }
  void Beep() override { inner_->Beep(); }
  void Close() override { inner_->Close(); }
  bool ClockRuns() const override { return inner_->ClockRuns(); }
  bool TakesInput() const override { return inner_->TakesInput(); }
  double Now() override { return inner_->Now(); }

  std::function<void()> watch;
  std::function<void()> capture;

 private:
  void Watch() const {
    if (watch && detail::L().present_holds == 0) watch();
  }
  std::unique_ptr<detail::Backend> inner_;
};

// The layer's backend, made the test backend over the headless one the first time.
TestBackend& Backend() {
  auto& l = detail::L();
  if (auto* t = dynamic_cast<TestBackend*>(l.backend.get())) return *t;
  if (!l.backend) l.backend = detail::MakeHeadlessBackend();
  auto t = std::make_unique<TestBackend>(std::move(l.backend));
  TestBackend& b = *t;
  l.backend = std::move(t);
  return b;
}

// A folder of the test process for the snapshots the layer writes at captures;
// removed at exit.
class SnapFolder {
 public:
  SnapFolder() {
    char path[] = "/tmp/orbits-captures-XXXXXX";
    if (!::mkdtemp(path)) throw std::runtime_error("cannot make a folder for captures");
    path_ = path;
  }
  ~SnapFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void WatchPresents(std::function<void()> watch) { Backend().watch = std::move(watch); }

void CaptureSnaps(std::function<void()> capture) {
  static const SnapFolder folder;
  static std::string kept_out_dir;
  auto& l = detail::L();
  TestBackend& b = Backend();
  if (capture && !b.capture) {
    kept_out_dir = l.out_dir;
    l.out_dir = folder.path();
  } else if (!capture && b.capture) {
    l.out_dir = kept_out_dir;
  }
  b.capture = std::move(capture);
}

}  // namespace scr::testing
