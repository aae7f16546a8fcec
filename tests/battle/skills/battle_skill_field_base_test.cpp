/*
 * Tests how a field tracks the components inside it, through a subclass that logs each entry as +
 * and each exit as - with the object's name. Contacts drive the first test, calls to Set and
 * TryRemove the second.
 */
#include "battle/skills/fields/battle_skill_field_base.h"

#include <gtest/gtest.h>

#include "support/engine/frames.h"

namespace varnex {
namespace {

class Visitor : public Component {};

class LoggingField : public AcBattleSkillFieldBase<Visitor, int> {
 public:
  std::string log;
  bool clearsOnExit = false;

 private:
  void OnObjectEnter(ObjectWrapper& entry) override {
    log += "+" + entry.TargetObject->Object().Name();
  }
  void OnObjectExit(ObjectWrapper& entry) override {
    // The reference is empty once its object is destroyed, so an exit must not count on a target.
    log += "-" + (entry.TargetObject ? entry.TargetObject->Object().Name() : "?");
    if (clearsOnExit) Clear(true);
  }
};

template <class T>
T& Ball(const char* name) {
  SceneObject& object = SceneObject::Create(name);
  object.AddComponent<SphereCollider>().SetTrigger(true);
  return object.AddComponent<T>();
}

TEST(SkillFieldBase, FollowsContacts) {
  auto& field = Ball<LoggingField>("field");
  auto& a = Ball<Visitor>("a");
  StepFrames(4);
  EXPECT_EQ(field.log, "+a");
  EXPECT_THROW(field.TryAdd(&a), std::logic_error);

  a.Object().SetPosition(kRight * 9.0f);
  StepFrames(3);
  a.Object().SetPosition(kZero);
  StepFrames(2);
  Destroy(&a.Object());
  StepFrames(4);
  EXPECT_EQ(field.log, "+a-a+a-?");
}

TEST(SkillFieldBase, ManualModeIgnoresContactsAndSurvivesReentry) {
  auto& field = Ball<LoggingField>("field");
  field.SetIsManualMode(true);
  auto& a = Ball<Visitor>("a");
  auto& b = Ball<Visitor>("b");
  auto& c = Ball<Visitor>("c");
  field.Set({a, b});
  StepFrames(3);
  field.Set({b, c});
  EXPECT_EQ(std::exchange(field.log, ""), "+a+b-a+c");

  field.clearsOnExit = true;
  // The exit handler clears the field while c is being removed: b leaves too, and c must not be
  // reported twice.
  field.TryRemove(&c);
  EXPECT_EQ(field.log, "-c-b");
  EXPECT_TRUE(field.Wrappers().empty());
}

}  // namespace
}  // namespace varnex
