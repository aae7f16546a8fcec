/*
 * Exercises the scene helpers in a running engine: singletons, pools, readiness gates, delayed
 * calls, child searches, spawn points and paths. Place puts a component on a new object, and
 * StepFrames then advances the frames that delayed work waits for. Tests hold objects as Ref,
 * which turns false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include "core/async/observable_extension.h"
#include "core/async/routine_helpers.h"
#include "core/math/lc_interpolate.h"
#include "core/scene/component_pool.h"
#include "core/scene/scene_extensions.h"
#include "core/singleton.h"
#include "core/time/lc_wait_ready.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::sample {

struct Service : Singleton<Service> {};
struct SpecialService : Service {};
struct WholeService : SingletonObject<WholeService> {};
struct LazyService : CreatableSingleton<LazyService> {};
struct Loader : Component, LiIsReady {
  bool IsReady() const override { return done; }
  bool done = false;
};

template <class T>
Ref<T> Place() {
  return SceneObject::Create("Holder").AddComponent<T>();
}

TEST(Singleton, KeepsTheFirstAndRemovesDuplicates) {
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(TakeLoggedErrors("An instance of sample.Service is needed in the scene"), 1);
  // A derived type fills the slot of its base, so the later plain Service is the duplicate.
  const Ref<Service> first = Place<SpecialService>();
  // Holds the object, not the component: a duplicate Service loses only its component, while a
  // duplicate WholeService takes its object with it.
  const Ref<SceneObject> second = Place<Service>()->Object();
  Place<WholeService>();
  const Ref<SceneObject> secondWhole = Place<WholeService>()->Object();
  StepFrames();
  EXPECT_EQ(Service::Instance().Get(), first.Get());
  EXPECT_TRUE(second->Components().empty());
  EXPECT_FALSE(secondWhole);
  DestroyNow(first);
  EXPECT_FALSE(Service::IsValid());
  EXPECT_TRUE(Service::TransformLink());
}

TEST(Singleton, ACreatableOneMakesItsObjectOnce) {
  EXPECT_FALSE(LazyService::IsInstantiated());
  const Ref<LazyService> made = LazyService::Instance();
  EXPECT_EQ(made->Object().Name(), "LazyService");
  EXPECT_EQ(LazyService::Instance().Get(), made.Get());
}

TEST(ComponentPool, ReusesOnlyLiveCopiesAndEachOnlyOnce) {
  ComponentPool<Loader> pools;
  const auto pool = pools.GetPool(*Place<Loader>());
  const Ref<Loader> kept = pool->Rent();
  const Ref<Loader> lost = pool->Rent();
  // kept goes back twice, and lost is destroyed while pooled. The first Rent below gives kept and
  // the second must not, so neither the double return nor the dead copy is handed out.
  for (Loader* copy : {lost.Get(), kept.Get(), kept.Get()}) pool->Return(*copy);
  EXPECT_FALSE(kept->Object().IsActive());
  DestroyNow(&lost->Object());
  EXPECT_EQ(&pool->Rent(), kept.Get());
  EXPECT_NE(&pool->Rent(), kept.Get());
  pool->Return(*kept);
  pools.ClearAll();
  StepFrames();
  EXPECT_FALSE(kept);
}

TEST(LcWaitReady, OpensInTheFrameThatTheLastPartIsReady) {
  const Ref<Loader> loader = Place<Loader>();
  const auto& gate = loader->Object().AddComponent<LcWaitReady>();
  StepFrames(3);
  EXPECT_FALSE(gate.IsReady());
  loader->done = true;
  StepFrames();
  EXPECT_TRUE(gate.IsReady());
}

TEST(DelayedCalls, RunNextFrameUnlessStoppedOrOrphaned) {
  std::string log;
  const Ref<Loader> host = Place<Loader>();
  AcRoutineCommon::CallWaitForOneFrame([&] { log += "ran"; });
  AcRoutineCommon::StopRoutine(AcRoutineCommon::CallWaitForOneFrame([&] { log += "stopped"; }));
  BehaviourExtension::CallAfterOneFrame(host, [&] { log += "orphan"; });
  // Switching the host off before the next frame drops the call tied to it; the first call was
  // given no host and still runs.
  host->Object().SetActive(false);
  EXPECT_EQ(log, "");
  StepFrames();
  EXPECT_EQ(log, "ran");
}

TEST(ObservableExtension, GivesUpOnAChildAfterThePermittedLooks) {
  std::string failure;
  const Subscription watch =
      ObservableExtension::GetChildTransformUntil(SceneObject::Create("Root"), "Canvas", 2)
          .Subscribe({}, [&](const StreamError& error) { failure = error.Message(); });
  // With two looks permitted, the error arrives in the third frame.
  StepFrames(2);
  EXPECT_EQ(failure, "");
  StepFrames();
  EXPECT_EQ(failure, "Can't find child transform : Canvas");
}

TEST(TransformExtension, SearchesEachLevelBeforeGoingDeeper) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& branch = SceneObject::Create("Branch", &root);
  SceneObject::Create("Goal", &SceneObject::Create("Twig", &branch));
  SceneObject::Create("Goal", &SceneObject::Create("Other", &root));
  // The direct children of a node are checked before any is entered, but then the branches are
  // searched one after the other. So the Goal three levels down in Branch wins over the one two
  // levels down in Other, until Root has a Goal of its own.
  EXPECT_EQ(TransformExtension::FindDeepChild(root, "Goal")->Path(), "Root/Branch/Twig/Goal");
  SceneObject::Create("Goal", &root);
  EXPECT_EQ(TransformExtension::FindDeepChild(root, "Goal")->Path(), "Root/Goal");
}

TEST(TransformExtension, SpawnsShortOfAWall) {
  const SceneObject& hero = SceneObject::Create("Hero");
  const auto spawn = [&] {
    return TransformExtension::GetObjectSpawnPositionForHero(hero, {0, 0, 5}, 1, 0.5f,
                                                             LayerMask::All());
  };
  EXPECT_LT(Distance(spawn(), {0, 0, 5}), 0.01f);
  Spawn("{position: [0, 1, 3.5], components: [BoxCollider]}");
  // The box is centred at z = 3.5, and the spawn point stops at 2.5, one unit before that centre,
  // instead of at 5.
  EXPECT_LT(Distance(spawn(), {0, 0, 2.5f}), 0.01f);
}

TEST(LcInterpolate, APathOverObjectsFollowsThemAsTheyMove) {
  using namespace LcInterpolate;
  SceneObject& start = SceneObject::Create("Start");
  SceneObject& end = SceneObject::Create("End");
  end.SetPosition({4, 0, 0});
  const Sequence path = NewBezier(Ease(EaseType::Linear), TransformNodes({&start, &end}), 1);
  EXPECT_EQ(path(), kZero);
  end.SetPosition({8, 0, 0});
  // Positions are read at each step. This one lies halfway, so the end at 8 gives 4, where its old
  // place at 4 would give 2.
  EXPECT_EQ(path(), Vec3(4, 0, 0));
  DestroyNow(&end);
  EXPECT_ANY_THROW(path());
}

}  // namespace varnex::sample
