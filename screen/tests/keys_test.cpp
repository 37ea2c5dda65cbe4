#include <gtest/gtest.h>

#include <string>

#include "screen/screen.h"
#include "screen/testing.h"

namespace {

using scr::TrapState;
using scr::testing::Press;

struct Log {
  std::string calls;
};

void Record(void* ctx) { static_cast<Log*>(ctx)->calls += "1"; }

class Keys : public ::testing::Test {
 protected:
  void SetUp() override { scr::testing::StartHeadless(); }
  Log log;
};

TEST_F(Keys, ArmedKeyRunsItsHandlerAtTheNextStepAndNeverReachesTheRead) {
  scr::AttachHandler(3, Record, &log);
  scr::Arm(3);
  Press(scr::key::Function(3));
  EXPECT_EQ(log.calls, "");  // nothing runs until a step boundary
  scr::SetPixel(0, 0, 1);
  EXPECT_EQ(log.calls, "1");
  EXPECT_EQ(scr::Inkey(), "");
}

TEST_F(Keys, DisarmedKeyReachesTheReadAndArmedKeyWithoutHandlerIsSwallowed) {
  Press(scr::key::Function(5));
  scr::Arm(1);  // no handler attached
  Press(scr::key::Function(1));
  Press("x");
  // The length is given because the code begins with a zero byte, at which a plain C string would
  // end. F1 was swallowed, so x follows directly.
  EXPECT_EQ(scr::Inkey(), std::string("\0?", 2));
  EXPECT_EQ(scr::Inkey(), "x");
  EXPECT_EQ(scr::Inkey(), "");
  EXPECT_EQ(scr::key::Function(11), std::string("\0\x85", 2));
  EXPECT_EQ(scr::key::Function(12), std::string("\0\x86", 2));
}

struct Nested {
  int runs = 0;
  bool pressed_again = false;
};

void PressSelfOnce(void* ctx) {
  auto* n = static_cast<Nested*>(ctx);
  ++n->runs;
  EXPECT_EQ(scr::KeyState(1), TrapState::kHeld);
  // Only the first run presses again; otherwise each run would cause another.
  if (!n->pressed_again) {
    n->pressed_again = true;
    Press(scr::key::Function(1));
    scr::SetPixel(0, 0, 2);  // a step boundary inside the handler: no re-entry
    EXPECT_EQ(n->runs, 1);
  }
}

TEST_F(Keys, APressWhileHeldRunsTheHandlerOnceMoreAfterItReturns) {
  Nested n;
  scr::AttachHandler(1, PressSelfOnce, &n);
  scr::Arm(1);
  Press(scr::key::Function(1));
  scr::Pump();
  scr::PumpSlow();
  // The count is taken after both pumps, so the test leaves open which of them starts the second
  // run.
  EXPECT_EQ(n.runs, 2);
  EXPECT_EQ(scr::KeyState(1), TrapState::kArmed);
}

// An empty tag: it gives the jump its own exception type to catch.
struct Label {};

void JumpAway(void*) { throw scr::JumpTo<Label>{}; }

void OpenAndWait(void* ctx) {
  static_cast<Log*>(ctx)->calls += "w";
  Press(scr::key::Function(7));  // pressed while this handler waits
  // Here the F7 handler throws through this one and out of the SetPixel that started it.
  scr::SetPixel(1, 1, 3);
  ADD_FAILURE() << "the jump should have left the handler";
}

TEST_F(Keys, AJumpKeepsItsKeyHeldAndReleasesTheHandlersItAbandons) {
  scr::AttachHandler(1, OpenAndWait, &log);
  scr::AttachHandler(7, JumpAway);
  scr::Arm(1);
  scr::Arm(7);
  // If F1 stayed held after being abandoned, the next round's press would not run OpenAndWait and
  // no jump would come.
  for (int round = 0; round < 100; ++round) {
    Press(scr::key::Function(1));
    bool jumped = false;
    try {
      scr::SetPixel(0, 0, 1);
    } catch (const scr::JumpTo<Label>&) {
      jumped = true;
    }
    ASSERT_TRUE(jumped);
    ASSERT_EQ(scr::KeyState(7), TrapState::kHeld);
    ASSERT_EQ(scr::KeyState(1), TrapState::kArmed);
    scr::Arm(7);  // the program arms the key again at its label
  }
  EXPECT_EQ(log.calls.size(), 100u);
}

TEST_F(Keys, APressWhileJumpedIsRememberedUntilTheKeyIsArmed) {
  scr::AttachHandler(6, JumpAway);
  scr::Arm(6);
  Press(scr::key::Function(6));
  EXPECT_THROW(scr::Pump(), scr::JumpTo<Label>);
  // The jump left F6 held, so this second press can only be remembered.
  Press(scr::key::Function(6));
  scr::SetPixel(0, 0, 1);  // held: nothing runs
  EXPECT_TRUE(scr::KeyPending(6));
  scr::Arm(6);
  EXPECT_THROW(scr::SetPixel(0, 0, 1), scr::JumpTo<Label>);
  // Disarming drops a remembered press.
  Press(scr::key::Function(6));
  scr::Disarm(6);
  scr::Arm(6);
  EXPECT_NO_THROW(scr::SetPixel(0, 0, 1));
}

TEST_F(Keys, TheQueueHoldsSixteenKeysInOrder) {
  for (int i = 0; i < 16; ++i) Press(std::string(1, static_cast<char>('a' + i)));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(scr::Inkey(), std::string(1, static_cast<char>('a' + i)));
}

TEST_F(Keys, KeysPressedBeforeAWaitDoNotEndItAndStayQueued) {
  // Starting again replaces the fixture's run without a script.
  scr::testing::StartHeadless("idle\nkey z\n");
  Press("a");
  EXPECT_TRUE(scr::Wait(5));  // ended by the scripted z, not by a
  EXPECT_EQ(scr::Inkey(), "a");
  EXPECT_EQ(scr::Inkey(), "z");
}

TEST_F(Keys, ATimedWaitWithoutKeysEndsAsItsTimePasses) {
  scr::testing::StartHeadless("ticks 1000\n");
  EXPECT_FALSE(scr::Wait(2));
}

// Work under a present hold borrows the screen: no trapped key and no script
// command acts inside it; they act at the first pump after it. A count of ticks
// that ended inside the hold still ends where it did for the next count.
TEST_F(Keys, NothingActsWhilePresentsAreHeld) {
  scr::testing::StartHeadless("ticks 5\nkey a\nticks 10\nkey b\n");
  scr::AttachHandler(3, Record, &log);
  scr::Arm(3);
  scr::Pump();  // the script starts its count of 5
  {
    const scr::PresentHold hold;
    Press(scr::key::Function(3));
    for (int i = 0; i < 12; ++i) scr::SetPixel(0, 0, i & 15);
    {
      const scr::PresentHold nested;
    }
    scr::SetPixel(0, 0, 1);
    EXPECT_EQ(log.calls, "");
  }
  EXPECT_EQ(scr::Inkey(), "a");  // its pump delivers the trap and runs the script
  EXPECT_EQ(log.calls, "1");
  EXPECT_EQ(scr::Inkey(), "b");  // 5 + 10 pumps from the start, not 10 from a
}

TEST_F(Keys, BlockingWithoutScriptEndsTheProgram) {
  EXPECT_THROW(scr::WaitKey(), scr::ProgramEnd);
}

}  // namespace
