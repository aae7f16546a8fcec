/*
 * Runs small behaviour trees written as YAML and reads what happened from the text in their Log
 * variable. Mark tasks append to that string and the table test adds a bar after each tick, so one
 * comparison covers order, duration and aborts. Content faults surface while a tree is being
 * built, before any tick.
 */
#include "engine/behavior/behavior_tree.h"

#include <gmock/gmock.h>

#include "engine/behavior/task_schema.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Writes its mark for each of its ticks and "." when it ends.
class Mark final : public Task {
 public:
  static void Describe(Schema<Mark>& schema) {
    schema.VARNEX_FIELD(as);
    schema.VARNEX_FIELD(ticks);
  }

 private:
  void OnAwake(TreeVariables& variables) override { m_log = variables.Cell<std::string>("Log"); }
  void OnStart() override { m_left = ticks.Value(); }
  void OnEnd() override { *m_log += '.'; }

  TaskStatus OnUpdate() override {
    *m_log += as;
    // With ticks at 3 this yields Running, Running, Success, hence L|L|L. in the log.
    return --m_left > 0 ? TaskStatus::Running : TaskStatus::Success;
  }

  std::string as;
  Shared<int> ticks = 1;
  int m_left = 0;
  std::shared_ptr<std::string> m_log;
};
VARNEX_TASK(Mark);

// The long tree sets N to 9 and main sets it to 3; marks that last three ticks show that main's
// value wins.
BehaviorTree MakeTree(const std::string& root) {
  AddTextAsset("long.tree.yaml", "{variables: {N: 9}, root: {Mark: {as: L, ticks: $N}}}");
  AddTextAsset("main.tree.yaml", "variables: {Log: ~, N: 3, Alarm: false}\nroot: " + root);
  return BehaviorTree(*AssetLibrary::Load<TreeAsset>("main"));
}

TEST(BehaviorTree, CompositesRunAndAbortTheirChildren) {
  // Four ticks, with the alarm raised before the third.
  const std::pair<const char*, const char*> cases[] = {
      {"{sequence: [Mark: {as: a}, use: long]}", "a.L|L|L.|a.L|"},
      {"{selector: [compare_bool: {value: $Alarm, is: true}, use: long]}", "L|L|L.||"},
      {"{priority: [compare_bool: {value: $Alarm, is: true}, use: long]}", "L|L|.||"},
      {"{while: [invert: [compare_bool: {value: $Alarm, is: true}], use: long]}", "L|L|.||"},
      {"{parallel: [Mark: {as: a}, use: long]}", "a.L|L|L.|a.L|"},
      {"{cooldown: {seconds: 0.09, do: {Mark: {as: a}}}}", "a.|||a.|"},
      {"{limit: {seconds: 0.05, do: {use: long}}}", "L|L|.|L|"},
      {"{sequence: [repeat: {times: 2, do: {Mark: {as: a}}}, wait: {seconds: 9}]}", "a.|a.|||"}};
  for (const auto& [root, expected] : cases) {
    BehaviorTree tree = MakeTree(root);
    std::string& log = *tree.Variables().Cell<std::string>("Log");
    tree.SetEnabled(true);
    for (int tick = 0; tick < 4; ++tick) {
      // Priority looks at its first child again and cuts L off at the third tick (L|L|.), while
      // selector lets L finish (L|L|L.).
      tree.Variables().Set("Alarm", tick >= 2);
      tree.Tick();
      log += '|';
      StepFrames();
    }
    EXPECT_EQ(log, expected) << root;
  }
}

TEST(BehaviorTree, DisablingEndsRunningTasksAndEnablingStartsAtTheRoot) {
  BehaviorTree tree = MakeTree("{sequence: [Mark: {as: a}, use: long]}");
  for (const bool enabled : {true, false, true}) {
    tree.SetEnabled(enabled);
    tree.Tick();
  }
  // The dot after the first L comes from disabling; the tick made while disabled adds nothing.
  EXPECT_EQ(*tree.Variables().Cell<std::string>("Log"), "a.L.a.L");
}

TEST(BehaviorTree, FaultsNameTheirLine) {
  for (const char* root : {"Jump", "sequence", "{Mark: {ticks: $Missing}}", "{use: main}"}) {
    EXPECT_THAT([&] { MakeTree(root); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("main.tree.yaml:2")));
  }
}

}  // namespace
}  // namespace varnex
