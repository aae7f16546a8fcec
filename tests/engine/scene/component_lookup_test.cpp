/*
 * Compares lookups of components by type with the pointers that dynamic_cast gives. The classes
 * mix Component with plain interfaces, so a base may lie at another address than the component
 * itself. A second test follows the search through parents and children and the effect of inactive
 * objects.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

// Interfaces that sit at different places in the classes that hold them.
class Named {
 public:
  virtual ~Named() = default;
  virtual std::string Name() const = 0;
};
class Counted {
 public:
  virtual ~Counted() = default;
  int count = 0;
};

class Plain : public Component {};
VARNEX_COMPONENT(Plain);

// Named comes after two other bases, so a pointer to it has to be adjusted, and merely
// reinterpreting the component's address would call into the wrong base.
class Both : public Component, public Counted, public Named {
 public:
  std::string Name() const override { return "both"; }
};
VARNEX_COMPONENT(Both);

class Derived : public Both {};
VARNEX_COMPONENT(Derived);

// It is a Plain as well, so a search for all Plain components must return it after the exact
// match.
class OnlyNamed : public Plain, public Named {
 public:
  std::string Name() const override { return "named"; }
};
VARNEX_COMPONENT(OnlyNamed);

// Each answer is the one that a cast gives, also for bases that do not start the object, and
// stays so when the same classes are asked again in another order.
TEST(ComponentLookup, FindsWhatACastFinds) {
  SceneObject& object = SceneObject::Create("Object");
  auto& plain = object.AddComponent<Plain>();
  auto& derived = object.AddComponent<Derived>();
  auto& named = object.AddComponent<OnlyNamed>();
  for (int round = 0; round < 2; ++round) {
    // Components answer in the order they were added: plain is no Named, so derived comes before
    // named.
    EXPECT_EQ(object.GetComponent<Named>(), dynamic_cast<Named*>(&derived));
    EXPECT_EQ(object.GetComponent<Counted>(), dynamic_cast<Counted*>(&derived));
    EXPECT_EQ(object.GetComponent<Both>(), &derived);
    EXPECT_EQ(object.GetComponent<const Plain>(), &plain);
    EXPECT_EQ(object.GetComponents<Named>(),
              (std::vector<Named*>{dynamic_cast<Named*>(&derived), dynamic_cast<Named*>(&named)}));
    EXPECT_EQ(object.GetComponents<Plain>(), (std::vector<Plain*>{&plain, &named}));
    EXPECT_EQ(named.As<Named>()->Name(), "named");
    EXPECT_EQ(plain.As<Named>(), nullptr);
    EXPECT_EQ(derived.As<Counted>()->count, 0);
  }
  Destroy(&derived);
  // Destroy only marks the component, and the frame carries it out. Afterwards the lookup must
  // pass on to the next match.
  StepFrames();
  EXPECT_EQ(object.GetComponent<Counted>(), nullptr);
  EXPECT_EQ(object.GetComponent<Named>()->Name(), "named");
}

TEST(ComponentLookup, SearchesAboveAndBelow) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = SceneObject::Create("Middle", &top);
  SceneObject& bottom = SceneObject::Create("Bottom", &middle);
  auto& both = top.AddComponent<Both>();
  auto& named = bottom.AddComponent<OnlyNamed>();
  EXPECT_EQ(bottom.GetComponentInParent<Counted>(), dynamic_cast<Counted*>(&both));
  EXPECT_EQ(middle.GetComponentInChildren<Named>(), dynamic_cast<Named*>(&named));
  // This makes bottom inactive too, so the one result left is the component on top itself, which a
  // search of the children includes.
  middle.SetActive(false);
  EXPECT_EQ(top.GetComponentsInChildren<Named>().size(), 1u);
  EXPECT_EQ(top.GetComponentsInChildren<Named>(Inactive::Include).size(), 2u);
}

}  // namespace
}  // namespace varnex
