/*
 * Pins down the order in which a state table runs the init, start, update and end steps of its
 * tasks. The fixture registers a small door table, and each task made by Noting appends its name
 * and step to one log, so one string comparison checks both the calls and their order. Entering a
 * state runs its init at once, start waits for the first Update, and leaving runs end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/state/lc_state_table_task.h"

namespace varnex {
namespace {

enum class Door { Shut, Open, Locked, Exception, Ignore };
enum class Act { Push, Pull, Knock, Lock };

struct StateTable : testing::Test {
  StateTable() {
    table.RegistStateTransition(Door::Shut, {{Act::Push, Door::Open}, {Act::Knock, Door::Ignore}});
    table.RegistStateTransition(Door::Open, {{Act::Push, Door::Open}});
    // A second call for Open adds to its events, whereas an event that the state already has is
    // refused.
    table.RegistStateTransition(Door::Open, {{Act::Lock, Door::Locked}});
  }

  LcStateTableTaskFunction Noting(const std::string& name) {
    const auto note = [=, this](const char* step) {
      // Takes any arguments, so one closure fits all four steps, and copies the name, as the steps
      // run after Noting has returned.
      return [=, this](auto...) { log += name + step; };
    };
    return {note(".init "), note(".start "), note(".update "), note(".end ")};
  }

  LcStateTableTask<Door, Act> table{Door::Exception, Door::Ignore};
  std::string log;
};

TEST_F(StateTable, RunsStepsInOrderAndRestartsOnASelfTransition) {
  table.RegistStateTask(Door::Shut, Noting("shut"));
  table.RegistStateTask(Door::Open, Noting("open"));
  table.SetInitialState(Door::Shut);
  table.TransitionState(Act::Knock);
  table.TransitionState(Act::Push);
  table.Update(1);
  table.Update(1);
  // Push leads from Open to Open, which ends the task and runs its init again, so the next Update
  // runs start once more.
  table.TransitionState(Act::Push);
  table.Update(1);
  EXPECT_EQ(log,
            "shut.init shut.end open.init open.start open.update open.update "
            "open.end open.init open.start open.update ");
  EXPECT_EQ(table.GetPrevState(), Door::Open);
}

TEST_F(StateTable, AStartStepThatLeavesStillGetsItsUpdate) {
  LcStateTableTaskFunction leaving = Noting("shut");
  leaving.start = [this] { table.TransitionState(Act::Push); };
  table.RegistStateTask(Door::Shut, leaving);
  table.RegistStateTask(Door::Open, Noting("open"));
  table.SetInitialState(Door::Shut);
  table.Update(1);
  // The Update that began with shut finishes with shut's update step, although open is already the
  // current task; open's start has not run yet.
  EXPECT_EQ(log, "shut.init shut.end open.init shut.update ");
}

TEST_F(StateTable, BadEventsAndDisposalChangeNothing) {
  EXPECT_FALSE(table.RegistStateTransition(Door::Shut, {{Act::Push, Door::Shut}}));
  table.SetInitialState(Door::Shut);
  EXPECT_THROW(table.TransitionState(Act::Pull), std::out_of_range);
  table.Dispose();
  EXPECT_EQ(table.TransitionState(Act::Push), Door::Exception);
  EXPECT_EQ(table.GetCurrentState(), Door::Shut);
}

TEST_F(StateTable, ReservedTargetsRunNoStepAndJumpsLeaveTheLastEventAlone) {
  table.RegistStateTask(Door::Shut, Noting("shut"));
  table.RegistStateTask(Door::Open, Noting("open"));
  table.SetInitialState(Door::Shut);
  EXPECT_EQ(table.TransitionState(Act::Knock), Door::Ignore);
  EXPECT_EQ(table.JumpState(Door::Ignore), Door::Ignore);
  EXPECT_EQ(table.JumpState(Door::Exception), Door::Exception);
  // Locked is not the current state and has no transitions. The call answers Exception instead of
  // throwing, yet Push is recorded as the last event, which the jump below leaves alone.
  EXPECT_EQ(table.TransitionState(Door::Locked, Act::Push), Door::Exception);
  EXPECT_EQ(table.GetCurrentState(), Door::Shut);
  EXPECT_EQ(table.GetPrevState(), Door::Exception);
  EXPECT_EQ(log, "shut.init ");

  EXPECT_EQ(table.JumpState(Door::Open), Door::Open);
  EXPECT_EQ(table.GetLastEvent(), Act::Push);
  EXPECT_EQ(table.GetPrevState(), Door::Shut);
  // A reserved initial state keeps the task that runs.
  table.SetInitialState(Door::Ignore);
  table.Update(1);
  EXPECT_EQ(table.GetCurrentState(), Door::Ignore);
  EXPECT_EQ(log, "shut.init shut.end open.init open.start open.update ");
}

TEST_F(StateTable, AnEndStepSeesTheNewStateAndAnInitThatLeavesEndsItsTask) {
  LcStateTableTaskFunction shut = Noting("shut");
  shut.end = [this] {
    // The new state is in place before end runs: 1<0 reads Open as current and Shut as previous.
    log += fmt::format("shut.end({}<{}) ", int(table.GetCurrentState()), int(table.GetPrevState()));
  };
  LcStateTableTaskFunction open = Noting("open");
  open.init = [this] {
    log += "open.init ";
    // Leaves from inside init, so open.end follows at once and open never starts.
    table.TransitionState(Act::Lock);
  };
  table.RegistStateTask(Door::Shut, shut);
  table.RegistStateTask(Door::Open, open);
  table.RegistStateTask(Door::Locked, Noting("locked"));
  // A state keeps its first task: the log below shows locked, not again.
  EXPECT_FALSE(table.RegistStateTask(Door::Locked, Noting("again")));
  table.SetInitialState(Door::Shut);
  table.TransitionState(Act::Push);
  table.Update(1);
  EXPECT_EQ(log,
            "shut.init shut.end(1<0) open.init open.end locked.init locked.start locked.update ");
  EXPECT_EQ(table.GetCurrentState(), Door::Locked);
  EXPECT_EQ(table.GetPrevState(), Door::Open);
}

TEST_F(StateTable, AStateWithoutATaskLeavesNothingToUpdate) {
  table.SetInitialState(Door::Shut);
  // The task is looked up on entering a state, so one registered afterwards stays idle until the
  // jump enters Shut anew.
  table.RegistStateTask(Door::Shut, Noting("shut"));
  table.Update(1);
  EXPECT_EQ(log, "");
  table.JumpState(Door::Shut);
  table.JumpState(Door::Locked);
  table.Update(1);
  EXPECT_EQ(log, "shut.init shut.end ");

  EXPECT_TRUE(table.RegistStateTransition(Door::Locked, {}));
  EXPECT_THROW(table.TransitionState(Act::Push), std::out_of_range);
  // The event is recorded even though its lookup failed.
  EXPECT_EQ(table.GetLastEvent(), Act::Push);
  EXPECT_EQ(table.GetCurrentState(), Door::Locked);
}

TEST_F(StateTable, ADisposedTableStillRunsAndJumpsItsTasks) {
  table.RegistStateTask(Door::Shut, Noting("shut"));
  table.RegistStateTask(Door::Open, Noting("open"));
  table.SetInitialState(Door::Shut);
  table.Dispose();
  // Dispose takes away the transitions but not the tasks, so Update and JumpState still run their
  // steps.
  EXPECT_EQ(table.TransitionState(Act::Push), Door::Exception);
  table.Update(1);
  table.JumpState(Door::Open);
  EXPECT_EQ(log, "shut.init shut.start shut.update shut.end open.init ");
}

}  // namespace
}  // namespace varnex
