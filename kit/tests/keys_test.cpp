/*
 * Checks the speed limits directly, then drives the key handlers with scripted presses on a
 * headless screen. Each scripted test starts the screen first, attaches handlers, arms the keys,
 * and then pumps, waits or draws so that the presses can take effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/keys.h"
#include "screen/screen.h"
#include "screen/testing.h"

namespace {

TEST(SpeedKeys, LimitsAndFourteenPresses) {
  kit::DelayCount d;
  EXPECT_EQ(d.value, 16384);
  kit::DoubleDelay(d);
  EXPECT_EQ(d.value, 16384);
  // 16384 is 2 to the 14th, so fourteen halvings land exactly on 1 and fourteen doublings lead
  // back.
  for (int i = 0; i < 14; ++i) kit::HalveDelay(d);
  EXPECT_EQ(d.value, 1);
  kit::HalveDelay(d);
  EXPECT_EQ(d.value, 1);
  for (int i = 0; i < 14; ++i) kit::DoubleDelay(d);
  EXPECT_EQ(d.value, 16384);
}

TEST(SpeedKeys, ActThroughTheirTraps) {
  scr::testing::StartHeadless("key F11 F11 F11 F12\n");
  kit::DelayCount d;
  kit::AttachSpeedKeys(d);
  scr::Arm(11);
  scr::Arm(12);
  for (int i = 0; i < 10; ++i) scr::Pump();
  // Three halvings give 2048 and one doubling gives 4096.
  EXPECT_EQ(d.value, 4096);
}

TEST(ScriptedKeys, TrappedKeysActInTheOrderTheyWerePressed) {
  scr::testing::StartHeadless("idle\nkey F5\nkey F1\nkey F3\nidle\nkey z\n");
  std::string order;
  scr::AttachHandler(1, [](void* o) { *static_cast<std::string*>(o) += "1"; }, &order);
  scr::AttachHandler(3, [](void* o) { *static_cast<std::string*>(o) += "3"; }, &order);
  scr::AttachHandler(5, [](void* o) { *static_cast<std::string*>(o) += "5"; }, &order);
  // Arming runs 1, 3, 5 while the script presses 5, 1, 3, so the two orders cannot be confused.
  for (int f : {1, 3, 5}) scr::Arm(f);
  EXPECT_EQ(scr::WaitKey(), "z");
  EXPECT_EQ(order, "513");
}

TEST(BusyDelay, ReplacesTheWorkValueCountTimesAndPumpsNowAndThen) {
  scr::testing::StartHeadless();
  double w = 1, expected = 1;
  // Repeats the recurrence of BusyDelay step for step, which is why the results can be compared
  // exactly.
  for (int i = 0; i < 1000; ++i) expected = std::sin(expected) / 2;
  const auto before = scr::g_pump_count;
  kit::BusyDelay(1000, w);
  EXPECT_EQ(w, expected);
  // Pumps fall at i = 255, 511 and 767; the next would need i = 1023.
  EXPECT_EQ(scr::g_pump_count - before, 3u);
}

TEST(NavigationKeys, F8DuringADrawingLeavesBeforeItEnds) {
  scr::testing::StartHeadless("ticks 500\nkey F8\n");
  scr::SetMode();
  kit::AttachNavigationKeys();
  scr::Arm(8);
  int steps = 0;
  bool left = false;
  try {
    // The key arrives partway through the drawing, and the exception from its handler leaves the
    // loop through SetPixel.
    for (; steps < 100000; ++steps) scr::SetPixel(steps % 640, 10, 3);
  } catch (const scr::StartFailure& e) {
    // No program file stands beside the test: the start fails, and says so.
    left = true;
    EXPECT_EQ(e.file, "Talmec.exe");
  }
  EXPECT_TRUE(left);
  EXPECT_LT(steps, 1000);
  // The abandoned key works again.
  EXPECT_EQ(scr::KeyState(8), scr::TrapState::kArmed);
}

TEST(NavigationKeys, F10EndsTheProgram) {
  scr::testing::StartHeadless("key F10\n");
  kit::AttachNavigationKeys();
  scr::Arm(10);
  // The handler runs inside the wait, so its exception comes out of scr::Wait.
  EXPECT_THROW(scr::Wait(5), scr::ProgramEnd);
}

}  // namespace
