#include "protocol/common/movable_object.h"

#include <gtest/gtest.h>

#include "battle/rules/formulas/push_formulas.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "lobby/world/movable/lobby_movable_object.h"
#include "lobby/world/movable/lobby_movable_object_manager.h"
#include "lobby/world/movable/lobby_movable_object_shadow.h"
#include "lobby/world/movable/lobby_soccer_ball.h"
#include "lobby/world/stage/lobby_soccer_goal.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "protocol/lobbybattle/sync.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Manager = AcLobbyMovableObjectManager;

class MovableObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    AddTextAsset("test/ball.prefab.yaml", R"(layer: MovableObj
components:
  - Body: {mass: 1}
  - SphereCollider: {radius: 0.4}
  - AcLobbyMovableObjectSoccerBall: {m_rigidbody: ., m_id: 1})");
    manager = &Spawn(R"(components:
  - AcLobbyMovableObjectManager: {m_templateLink: [{type: 0, template: {prefab: test/ball}}]})")
                   .RequireComponent<Manager>();
    StepFrames(1);
  }

  static lobbybattle::UdpMltSyncMovableObject StatesOf(std::initializer_list<int> ids) {
    lobbybattle::UdpMltSyncMovableObject message;
    for (const int id : ids) {
      message.infoList.push_back(MakePtr<common::MovableObjectInfo>(common::MovableObjectInfo{
          .id = id,
          .position = MakePtr<common::Position>(common::Position{.x = float(id), .y = 1})}));
    }
    return message;
  }

  Manager* manager = nullptr;
};

// A member's report of the one ball it bumped moves that ball only; the host's list of every
// object makes what is missing and removes what is not listed.
TEST_F(MovableObjectTest, OnlyTheHostsCompleteListMakesOrRemovesObjects) {
  manager->SyncObj(StatesOf({1, 2}), true);
  StepFrames(2);
  ASSERT_EQ(manager->GetMovableObjects().size(), 2u);
  for (const int id : {1, 2}) {
    AcLobbyMovableObject* object = manager->GetMovableObject(id);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->Object().IsActive());
    EXPECT_EQ(object->SyncId(), id);
    EXPECT_EQ(object->GetInfo()->id, id);
  }

  manager->SyncObj(StatesOf({2}), false);
  manager->SyncObj(StatesOf({3}), false);
  StepFrames(1);
  EXPECT_EQ(manager->GetMovableObjects().size(), 2u);
  EXPECT_EQ(manager->GetMovableObject(3), nullptr);

  manager->SyncObj(StatesOf({2}), true);
  StepFrames(1);
  EXPECT_EQ(manager->GetMovableObjects().size(), 1u);
  EXPECT_EQ(manager->GetMovableObject(1), nullptr);
}

// On the host a goal celebrates once, is told in one state only, and the ball goes home 3 s later.
TEST_F(MovableObjectTest, AGoalOnTheHostIsToldOnceAndSendsTheBallHome) {
  Spawn("components: [AcLobbyNetworkManager]");
  auto& goals =
      Spawn("components: [AcLobbySoccerGoalManager]").RequireComponent<AcLobbySoccerGoalManager>();
  Spawn(R"(layer: BattleArea
tag: SoccerGoal
position: [4, 0, 0]
components:
  - BoxCollider: {trigger: true, size: [1, 4, 4]}
  - AcLobbySoccerGoal: {m_group: Red})");
  SceneObject& object = Spawn(R"(use: test/ball
components:
  - Body: {gravity: false, velocity: [8, 0, 0]})");
  auto& ball = object.RequireComponent<AcLobbyMovableObjectSoccerBall>();
  // A listed object waits, hidden, until the lounge runs.
  StepFrames(1);
  ASSERT_FALSE(object.IsActive());
  object.SetActive(true);
  StepFrames(30);
  ASSERT_EQ(goals.GoalCount(), 1);
  EXPECT_TRUE(ball.IsWaitRePop());
  EXPECT_EQ(ball.GetInfo()->goalGroupId, static_cast<int>(EGroupId::Red));
  EXPECT_EQ(ball.GetInfo()->goalGroupId, 0);
  StepFrames(100);
  EXPECT_EQ(goals.GoalCount(), 1);
  EXPECT_FALSE(ball.IsWaitRePop());
  EXPECT_LT(glm::length(object.Position() - ball.DefaultPos()), 0.5f);
}

// A hit on the ball with an effect that knocks back pushes it as the battle's push rule gives for a
// victim that no hero strikes, its rise 1.2 times steeper; a hit with any other effect leaves it
// still, the lifting hit that steals life among them.
TEST_F(MovableObjectTest, AKnockBackPushesTheBallAndOtherEffectsLeaveIt) {
  using namespace MASTER_CARD_ID;
  constexpr float kUpPushRate = 1.2f;
  const AttackParam::Parameter cases[] = {
      {.skillType = SKILL_LARGE_DAMAGE, .param2 = 6},
      {.skillType = SKILL_UPPER_DAMAGE, .param2 = 5, .param3 = 3},
      {.skillType = SKILL_SET_UPPER_DAMAGE, .param4 = 4},
      {.skillType = SKILL_REMOTE_LARGE_DAMAGE, .param4 = 7},
      {.skillType = SKILL_JUMP, .param2 = 4, .param3 = 2},
      {.skillType = SKILL_IGNORE_BUFF_LARGE_DAMAGE, .param2 = 3},
      {.skillType = SKILL_UPPER_DAMAGE_STEAL_LIFE, .param2 = 5, .param3 = 3},
      {.skillType = SKILL_DAMAGE, .param1 = 100},
  };
  for (const AttackParam::Parameter& effect : cases) {
    SCOPED_TRACE(effect.skillType);
    SceneObject& object = Spawn(R"(use: test/ball
components:
  - Body: {gravity: false})");
    StepFrames(1);
    object.SetActive(true);
    auto& ball = object.RequireComponent<AcLobbyMovableObjectSoccerBall>();
    AttackParam attack{.from_pos = object.Position() - Vec3(2, 0, 1), .to_pos = object.Position()};
    attack.AddParam(effect);
    const bool knocks =
        effect.skillType != SKILL_UPPER_DAMAGE_STEAL_LIFE && effect.skillType != SKILL_DAMAGE;
    AcBattleUtility::PushParam push = AcBattleUtility::CalcPushParam(ball, attack, effect, nullptr);
    push.direction.y *= kUpPushRate;
    const Vec3 expected = knocks ? push.direction * push.power : kZero;
    ball.SendAttack(attack);
    StepFrames(1);
    const Vec3 velocity = object.GetComponent<Body>()->Velocity();
    EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
    EXPECT_NEAR(velocity.z, expected.z, 1e-3f);
    if (knocks) EXPECT_GT(glm::length(expected), 0.1f);
    Destroy(&object);
    StepFrames(1);
  }
}

// The ball's shadow lies on the ground below it, smaller the higher the ball, and goes out where
// nothing is below, where the camera is far, and for good with the ball.
TEST(MovableObjectShadowTest, FollowsItsObjectOnTheGroundAndShrinksWithHeight) {
  Spawn(R"(position: [0, -0.5, 0]
components: [{BoxCollider: {size: [40, 1, 40]}}])");
  Spawn(R"(tag: MainCamera
position: [0, 5, -10]
components: [Camera])");
  SceneObject& ball = Spawn(R"(name: Ball
position: [2, 0.4, 3]
children:
  - name: Shadow
    components: [UiImage, {AcLobbyMovableObjectShadow: {m_attachTrans: .., m_minScale: 0.2}}])");
  SceneObject& shadow = *ball.FindDescendant("Shadow");
  const UiImage& image = shadow.RequireComponent<UiImage>();
  StepFrames(1);
  ball.SetPosition({1, 0.4f, 2});
  StepFrames(1);
  EXPECT_TRUE(image.IsEnabled());
  EXPECT_NEAR(glm::length(shadow.Position() - Vec3(1, 0.1f, 2)), 0, 1e-4f);
  EXPECT_NEAR(shadow.LocalScale().x, 0.984f, 1e-4f);

  struct Case {
    Vec3 ballAt;
    bool shown;
    float scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, true, 1},      // on the ground: the whole blob
      {{0, 10, 0}, true, 0.6f},  // ten up: halfway to the least size
      {{0, 40, 0}, false, 0},    // beyond its reach
      {{25, 1, 0}, false, 0},    // over no ground
      {{0, 1, 18}, false, 0},    // too far from the camera
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "at " << c.ballAt.x << ", " << c.ballAt.y << ", " << c.ballAt.z);
    ball.SetPosition(c.ballAt);
    StepFrames(2);
    EXPECT_EQ(image.IsEnabled(), c.shown);
    if (c.shown) EXPECT_NEAR(shadow.LocalScale().x, c.scale, 1e-3f);
  }
  const Ref<SceneObject> kept = &shadow;
  shadow.SetParent(nullptr, Keep::WorldPose);
  Destroy(&ball);
  StepFrames(2);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace varnex
