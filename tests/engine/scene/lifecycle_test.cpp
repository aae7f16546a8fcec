/*
 * Follows components and objects through creation, frames, destruction and scene changes. Witness
 * components write their hooks into one global journal, and tests compare its text, so the order
 * of the hooks is checked along with their number. A witness can also act from inside a hook,
 * which is how destruction, exceptions and scene loads are set off in the middle of a frame. The
 * last tests cover physics steps and transforms.
 */
#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

struct Journal {
  std::string text;
};

// Reading empties the journal, so each expectation sees just what was noted since the last
// reading.
std::string TakeJournal() { return std::exchange(Global<Journal>().text, ""); }

// Notes each hook as "<object>:<hook> ", and acts in the one it is told to.
class Witness : public Component {
 public:
  std::string actIn;
  // Called only when actIn names the current hook, so it may stay unset until then. An empty
  // function would throw when called.
  std::function<void()> act;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const std::string& hook) {
    // The note is written before the action, so the hook is recorded even if the action throws.
    // The action comes last because it may destroy this object.
    Global<Journal>().text += Object().Name() + ":" + hook + " ";
    if (hook == actIn) act();
  }
};
VARNEX_COMPONENT(Witness);

class EarlyWitness : public Witness {
 public:
  // A lower order runs earlier: b starts and updates before a, though a was created first.
  static void Describe(Schema<EarlyWitness>& schema) { schema.UpdateOrder(-1); }
};
VARNEX_COMPONENT(EarlyWitness);

class StepCounter : public Component {
 public:
  int steps = 0;

 private:
  void OnPhysicsStep() override { ++steps; }
};

Witness& AddWitness(const std::string& name, SceneObject* parent = nullptr) {
  return SceneObject::Create(name, parent).AddComponent<Witness>();
}

TEST(Lifecycle, HooksFollowActivityAndUpdateOrder) {
  SceneObject& root = Spawn(R"(children:
    - {name: a, components: [Witness]}
    - {name: b, components: [EarlyWitness]}
    - {name: c, components: [Witness: {enabled: false}]}
    - {name: d, active: false, components: [Witness]})");
  // Creation and enabling alternate object by object. A disabled component is created but not
  // enabled, and one on an inactive object gets no hook yet.
  EXPECT_EQ(TakeJournal(), "a:create a:enable b:create b:enable c:create ");
  StepFrames();
  // All starts come before the first update.
  EXPECT_EQ(TakeJournal(), "b:start a:start b:update a:update ");
  root.SetActive(false);
  StepFrames();
  EXPECT_EQ(TakeJournal(), "a:disable b:disable ");
  DestroyNow(&root);
  // The components were disabled already, so no second disable is noted. The one on d was never
  // created and gets no destroy.
  EXPECT_EQ(TakeJournal(), "a:destroy b:destroy c:destroy ");
}

TEST(Lifecycle, ReferencesReadAsAbsentOnceDestructionIsCarriedOut) {
  const Ref<Witness> soon = AddWitness("soon");
  const Ref<Witness> later = AddWitness("later");
  Destroy(&soon->Object());
  Destroy(later, 0.5f);
  // Destroy waits for the frame, so the reference still reads as present here.
  EXPECT_TRUE(soon);
  StepFrames();
  EXPECT_FALSE(soon);
  EXPECT_TRUE(soon.WasSet());
  EXPECT_THROW(soon->Object(), AbsentError);
  // Only the living reference may equal the witness that is found; one whose target went must not
  // match it.
  EXPECT_EQ(std::ranges::count(std::vector{soon, later}, FindComponent<Witness>()), 1);
  StepSeconds(0.5f);
  EXPECT_FALSE(later);
}

// Copies, assignments to itself and references left after the memory went all read as absent.
TEST(Lifecycle, CopiesOfAReferenceOutliveTheirTarget) {
  Ref<Witness> copy;
  {
    const Ref<Witness> original = AddWitness("gone");
    copy = original;
    const Ref<Witness>& alias = copy;
    // Assigning a reference to itself must not let go of the target before taking it again.
    copy = alias;
    EXPECT_EQ(copy.Get(), original.Get());
    DestroyNow(&original->Object());
    EXPECT_FALSE(original);
  }
  StepFrames();
  // Copying a reference whose target is gone must keep the fact that it was once set.
  Ref<Witness> later(copy);
  EXPECT_FALSE(later);
  EXPECT_TRUE(later.WasSet());
  EXPECT_EQ(later.GetEntity(), nullptr);
  EXPECT_THROW(*later, AbsentError);
  copy = AddWitness("next");
  EXPECT_EQ(copy->Object().Name(), "next");
  later = copy;
  EXPECT_TRUE(later);
}

TEST(Lifecycle, AnObjectMayDestroyItselfOrItsParentFromAnyHook) {
  for (const char* hook : {"start", "update", "disable", "destroy"}) {
    for (const bool parentToo : {false, true}) {
      const Ref<Witness> parent = AddWitness("parent");
      const Ref<Witness> child = AddWitness("child", &parent->Object());
      child->actIn = hook;
      // This destroys the object while its own hook is still running, either directly or by way of
      // its parent.
      child->act = [&] { DestroyNow(&(parentToo ? parent : child)->Object()); };
      StepFrames();
      // Stepping frames alone brings on start and update. A child that is still alive here is
      // waiting for disable or destroy, which this sets off.
      if (child) Destroy(&child->Object());
      StepFrames();
      EXPECT_FALSE(child) << hook;
      EXPECT_EQ(!parent, parentToo) << hook;
    }
  }
}

TEST(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  Witness& faulty = AddWitness("a");
  faulty.actIn = "update";
  faulty.act = [] { throw std::runtime_error("oops"); };
  AddWitness("b");
  StepFrames();
  EXPECT_TRUE(TakeJournal().ends_with("b:update "));
  EXPECT_EQ(TakeLoggedErrors("oops"), 1);
}

TEST(Lifecycle, ASceneChangeEndsTheOldSceneAndItsWorkFirst) {
  AddTextAsset("scenes/Skipped.scene.yaml", "children: [{name: skipped, components: [Witness]}]");
  AddTextAsset("scenes/Next.scene.yaml", "children: [{name: new, components: [EarlyWitness]}]");
  Witness& old = AddWitness("old");
  const Ref<SceneObject> kept = SceneObject::Create("kept");
  Scenes::MakePersistent(*kept);
  StepFrames();
  old.actIn = "update";
  old.act = [&] {
    // The second function would run when the work is done. The witness owns the job and dies with
    // its scene, so it must never be called.
    old.Own(RunOnWorker([] {}, [] { FAIL(); }));
    Scenes::Load("Skipped");
    // Of two loads in one frame the last one wins, and nothing of the skipped scene is created.
    Scenes::Load("Next");
  };
  TakeJournal();
  StepFrames();
  EXPECT_EQ(TakeJournal(), "old:update old:disable old:destroy new:create new:enable ");
  // One more frame gives the callback of the dropped job a chance to show itself if it were still
  // alive.
  StepFrames();
  EXPECT_EQ(Scenes::Active().Name(), "Next");
  EXPECT_EQ(&FindComponent<Witness>()->Object(), SceneObject::Find("/new"));
  EXPECT_TRUE(kept);
}

TEST(Lifecycle, PhysicsStepsOncePerFrameAtAnyScaleAndNeverWhenFrozen) {
  StepCounter& counter = SceneObject::Create("counter").AddComponent<StepCounter>();
  for (const auto& [scale, steps] :
       {std::pair{1.0f, 90}, {1 / 256.0f, 90}, {0.0f, 0}, {kSmallestFloat, 0}, {2.0f, 90}}) {
    Time::SetScale(scale);
    // A frame lasts 1/30 second, so the step equals the scaled time of one frame. 90 frames then
    // give 90 steps, at scale 2 as well, where each step is 2/30 long. At scale 0 the step is 0
    // too, and none may run.
    Time::SetPhysicsStep(scale / 30);
    counter.steps = 0;
    StepFrames(90);
    EXPECT_EQ(counter.steps, steps) << scale;
  }
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
  SceneObject& parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
  SceneObject& child = Spawn("{position: [3, 2, 3], rotation: [0, -30, 0]}");
  child.SetParent(&parent);
  // The child lies 2 along x from the parent. Halved by the scale and turned back by 90 degrees,
  // that is 1 along the parent's forward axis.
  EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
  // Angles are read back between 0 and 360, so -30 becomes 330.
  EXPECT_NEAR(child.EulerAngles().y, 330, 1e-3f);
  child.ClearChanged();
  // The parent's forward points along world x, so the child moves from 3 to 4 there; the scale
  // does not stretch the step.
  parent.Translate(kForward);
  EXPECT_TRUE(child.HasChanged());
  EXPECT_LT(Distance(child.Position(), Vec3(4, 2, 3)), 1e-5f);
}

// An arrangement tells whether anything moved within an object, whatever moved the object itself,
// and a reading between two changes leaves the second one to be seen.
TEST(Transform, AnArrangementCountsWhatMovesWithinAnObject) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& root = SceneObject::Create("Root", &top);
  SceneObject& middle = SceneObject::Create("Middle", &root);
  SceneObject& leaf = SceneObject::Create("Leaf", &middle);
  SceneObject& aside = SceneObject::Create("Aside", &top);
  StepFrames();
  struct Case {
    std::string change;
    std::function<void()> make;
    bool counts;
  };
  // The cases share one tree and run in this order. Leaf stays switched off after the fifth,
  // "taken out" needs "brought in" before it, and the last destroys the object made earlier.
  const std::vector<Case> cases = {
      {"the object moved", [&] { root.SetLocalPosition({1, 2, 3}); }, false},
      {"the object turned", [&] { root.SetLocalEulerAngles({0, 0, 30}); }, false},
      {"one above it moved", [&] { top.SetLocalScale(Vec3(2)); }, false},
      {"one beside it moved", [&] { aside.SetLocalPosition({4, 0, 0}); }, false},
      {"one within it was switched off", [&] { leaf.SetActive(false); }, false},
      {"nothing", [] {}, false},
      {"a child moved", [&] { middle.SetLocalPosition({0, 1, 0}); }, true},
      {"a grandchild turned", [&] { leaf.SetLocalEulerAngles({0, 0, 10}); }, true},
      {"a grandchild grew", [&] { leaf.SetLocalScale(Vec3(3)); }, true},
      {"one was made within it", [&] { SceneObject::Create("Made", &leaf); }, true},
      {"one was brought in", [&] { aside.SetParent(&middle); }, true},
      {"one was taken out", [&] { aside.SetParent(&top); }, true},
      {"a grandchild was reshaped", [&] { leaf.NoteReshaped(); }, true},
      {"the object was reshaped", [&] { root.NoteReshaped(); }, true},
      {"one within it was destroyed",
       [&] {
         Destroy(leaf.FindChild("Made"));
         // The destruction is carried out in the frame, so it must be stepped before the version
         // is read.
         StepFrames();
       },
       true},
  };
  for (const Case& test : cases) {
    const unsigned before = root.ArrangementVersion();
    // A reading of an object within it takes nothing from the outer one's.
    middle.ArrangementVersion();
    test.make();
    EXPECT_EQ(root.ArrangementVersion() != before, test.counts) << test.change;
    EXPECT_EQ(root.ArrangementVersion(), root.ArrangementVersion()) << test.change;
  }
  const unsigned first = root.ArrangementVersion();
  leaf.SetLocalPosition({5, 0, 0});
  const unsigned second = root.ArrangementVersion();
  leaf.SetLocalPosition({6, 0, 0});
  EXPECT_NE(second, first);
  EXPECT_NE(root.ArrangementVersion(), second) << "a change right after a reading";
}

}  // namespace
}  // namespace varnex
