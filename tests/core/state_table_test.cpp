#include <gtest/gtest.h>

#include "core/state/lc_state_table_task.h"

namespace varnex {
namespace {

enum class Door { Shut, Open, Exception, Ignore };
enum class Act { Push, Pull, Knock };

struct StateTable : testing::Test {
  StateTable() {
    table.RegistStateTransition(Door::Shut, {{Act::Push, Door::Open}, {Act::Knock, Door::Ignore}});
    table.RegistStateTransition(Door::Open, {{Act::Push, Door::Open}});
  }

  LcStateTableTaskFunction Noting(const std::string& name) {
    const auto note = [=, this](const char* step) {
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

}  // namespace
}  // namespace varnex
