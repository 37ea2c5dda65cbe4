// The fixture of in-process program tests: a program's main flow run headless on
// a key script, with the screen and the program's state captured wherever the
// script says `snap NAME.png`. A capture presses no key: a wait goes on past it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "screen/test_screen.h"
#include "screen/testing.h"

namespace scr::testing {

// Calls `capture` at every snapshot of the key script, where the layer reads the
// display back, before the snapshot is written into a folder of the test process;
// none: stops.
void CaptureSnaps(std::function<void()> capture);

// Captures with `capture` while it lives.
class ScopedCapture {
 public:
  explicit ScopedCapture(std::function<void()> capture) { CaptureSnaps(std::move(capture)); }
  ~ScopedCapture() { CaptureSnaps(nullptr); }
  ScopedCapture(const ScopedCapture&) = delete;
  ScopedCapture& operator=(const ScopedCapture&) = delete;
};

// `Shot`: what a capture records, made by Capture().
template <class Shot>
class ProgramTest : public ::testing::Test {
 protected:
  ~ProgramTest() override { CaptureSnaps(nullptr); }

  // Starts the headless layer on `script` and runs `main` until the program ends
  // or a program start fails; every capture of the script adds a shot.
  void RunMain(const std::string& script, const std::function<void()>& main) {
    ended = false;
    failed_start.clear();
    StartHeadless(script);
    CaptureSnaps([this] {
      shots.push_back(Capture());
      AfterCapture();
    });
    try {
      main();
    } catch (const ProgramEnd&) {
      ended = true;
    } catch (const StartFailure& e) {
      failed_start = e.file;
    }
  }
  virtual Shot Capture() = 0;
  // What the test does to the program's world after a shot is kept (a key handler
  // that acts meanwhile may leave by a jump).
  virtual void AfterCapture() {}

  std::vector<Shot> shots;
  bool ended = false;        // the program ended (or the script ran out)
  std::string failed_start;  // the program file whose start failed
};

}  // namespace scr::testing
