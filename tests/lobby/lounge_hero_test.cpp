// The lounge's heroes and its ball: what an attack leaves on a hero, whom it turns to, what it
// sends, and where an area reaches.

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "battle/actions/hero_action_trunk.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/markers/battle_hero_target_ui.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero/battle_hero_shadow.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/attack_param.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/movable/lobby_movable_object.h"
#include "lobby/world/movable/lobby_movable_object_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_udp_actions.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "protocol/datagram_body.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/structure/sync_hero.h"
#include "support/home_test.h"
#include "support/lounge_members.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using LobbyUdpAction::ActionId;
using LobbyUdpAction::ConvertPositionToVector;

// Counts what the hero code sends over the lounge's room.
struct SentActions {
  SentActions() {
    sent = AcLobbyNetworkController::UdpActionSent().Subscribe(
        [this](const lobbybattle::UdpAction& action, int) { Count(action); });
  }

  void Count(const lobbybattle::UdpAction& action) {
    if (action.actionId == static_cast<int>(ActionId::DASH_BEGIN)) {
      ++dashBegins;
      dashFrom = ConvertPositionToVector(action.from);
      dashTo = ConvertPositionToVector(action.to);
      cameraLook = AcBattleController::GetBattleCameraTargetRotation() * kForward;
    }
    if (action.actionId == static_cast<int>(ActionId::END_ATTACK)) ++attackEnds;
  }

  int dashBegins = 0;
  Vec3 dashFrom{}, dashTo{}, cameraLook{};
  int attackEnds = 0;
  Subscription sent;
};

class LoungeHeroTest : public HomeTest {
 protected:
  void SetUp() override { Do({"home", "standin grant 42", "lounge public", "seconds 2"}); }

  static AcLobbyHeroControl& Own() { return *AcLobbyMain::Instance()->OwnerHero(); }

  static AttackParam Attack(int recordId, std::initializer_list<int> effects) {
    AttackParam attack{.owner = Own().Hero(), .sender = Own().Hero(), .power = 500};
    for (const int effect : effects) attack.AddParam(effect, 1, 2);
    attack.SetSkillRecordId(recordId);
    return attack;
  }

  // Another member's hero, shown as at its first snapshot.
  static Ref<AcLobbyHeroControl> MakeMember(int userId, int heroId) {
    const Ref<AcLobbyHeroControl> made = CreateLoungeMember(
        MakePtr<common::LobbyPlayer>(common::LobbyPlayer{.userId = userId, .heroId = heroId}));
    if (made) made->OnReceiveFirstSync();
    return made;
  }

  static int BuffsOf(int effectId) {
    return static_cast<int>(std::ranges::count_if(
        Own().Hero()->GetBuffDebuffList(),
        [effectId](const BuffDebuffPtr& entry) { return entry && entry->EffectId() == effectId; }));
  }
};

// Of all that reaches a lounge hero, only the three passives' dash and weapon buffs stay; nothing
// hurts it, and the list is emptied.
TEST_F(LoungeHeroTest, OnlyThreePassivesLeaveTheirOwnBuffsAndNothingHurts) {
  AcBattleHero& body = *Own().Hero();
  const int hp = body.Hp();
  body.GetDamageList().push_back(Attack(HR_PASSIVE44, {SKILL_DAMAGE, SKILL_DASH_JUMP}));
  body.GetDamageList().push_back(Attack(HR_PASSIVE02, {SKILL_DASH_JUMP}));
  body.GetDamageList().push_back(Attack(SP_SKILL_TA00, {SKILL_INVISIBILITY_WHEN_DASHING}));
  StepFrames(1);
  EXPECT_EQ(BuffsOf(SKILL_DASH_JUMP), 1);
  EXPECT_EQ(BuffsOf(SKILL_INVISIBILITY_WHEN_DASHING), 0);
  EXPECT_EQ(BuffsOf(SKILL_DAMAGE), 0);
  EXPECT_EQ(body.Hp(), hp);
  EXPECT_TRUE(body.GetDamageList().empty());
}

// All the lounge's heroes are of one team, and still look at each other.
TEST_F(LoungeHeroTest, AHeroOfTheSameTeamInFrontIsTheNearOne) {
  const Ref<AcLobbyHeroControl> other = MakeMember(999, 10);
  ASSERT_TRUE(other);
  const SceneObject& own = Own().Object();
  other->Warp(own.Position() + own.Forward() * 2.0f, false);
  StepFrames(12);
  ASSERT_EQ(other->Hero()->GroupId(), Own().Hero()->GroupId());
  EXPECT_EQ(Own().Hero()->NearObj().Get(), other->Hero().Get());
}

// Both would go to the battle's relay, which the lounge has not joined.
TEST_F(LoungeHeroTest, ADashBeginAndTheEndOfAnAttackGoOverTheLoungesRoom) {
  SentActions route;
  // As for a hero whose graph dashes; the sample lounge hero's walks.
  Own().Latches().m_hasDash = true;
  // Turned away from where the camera looks.
  Own().Warp(Own().Position(), glm::angleAxis(glm::radians(90.0f), kUp) * Own().Object().Rotation(),
             false);
  StepFrames(1);
  EXPECT_TRUE(StepUntil(
      [&] {
        Own().Input().SetMoveDir(kForward, true, 0);
        return route.dashBegins > 0;
      },
      2));
  // From where the hero stands, towards where the camera looks, on the ground plane.
  EXPECT_LT(glm::distance(route.dashFrom, Own().Position()), 0.5f);
  const Vec3 look = route.cameraLook;
  EXPECT_LT(glm::distance(route.dashTo, Normalize(Vec3(look.x, 0, look.z))), 1e-4f);
  Own().Latches().m_isAttacking = true;
  Own().ResetStateFlag();
  EXPECT_EQ(route.attackEnds, 1);
}

// Nobody is a target in the lounge: no hero shows the ring of its reach.
TEST_F(LoungeHeroTest, NoHeroShowsTheRingOfItsReach) {
  const Ref<AcLobbyHeroControl> member = MakeMember(999, 10);
  ASSERT_TRUE(member);
  StepFrames(2);
  for (const AcLobbyHeroControl* hero : {&Own(), member.Get()}) {
    ASSERT_TRUE(hero->TargetUI());
    EXPECT_FALSE(hero->TargetUI()->IsEnableSearchAreaUI()) << hero->UserId();
  }
  EXPECT_FALSE(drive::FindObject("3dRoot/ShadowRoot/Canvas/ImageAttack"));
}

// A hero of two weapons taunts with the one in its hands; in another mode it keeps the last taunt.
TEST_F(LoungeHeroTest, AHeroOfTwoWeaponsTauntsWithTheOneItHolds) {
  const Ref<AcLobbyHeroControl> member = MakeMember(999, MASTER_HERO_ID::NH01);
  ASSERT_TRUE(member);
  AcBattleHero& body = *member->Hero();
  for (const auto [mode, taunt] : {std::pair{1.0f, 1}, {0.0f, 0}, {2.0f, 0}}) {
    body.Setparam_mode_change(mode);
    member->PlayLobbyMotion(static_cast<int>(ELobbyMotion::Taunt), EAttributeType::None);
    EXPECT_EQ(body.int_tuant_type(), taunt) << "mode " << mode;
    StepSeconds(3);
  }
}

// While the lounge's network is paused a fall only closes the screen; once it runs again, the
// hero falls into another public lounge, and stands there.
TEST_F(LoungeHeroTest, AFallWaitsForThePausedNetworkThenLeadsToAnotherPublicLounge) {
  const int64_t room = AcGameStatus::Instance()->lobbyRoom->roomId;
  AcLobbyNetworkUtility::PauseNetwork();
  Own().Warp(Vec3(0, -45, 0), false);
  StepSeconds(2);
  EXPECT_TRUE(AcSceneManager::Instance()->IsClosed());
  EXPECT_EQ(AcGameStatus::Instance()->lobbyRoom->roomId, room);
  EXPECT_LT(Own().Position().y, -45);
  AcLobbyNetworkUtility::ResumeNetwork();
  ASSERT_TRUE(StepUntil(
      [room] {
        return AcLobbyMain::IsValid() && AcLobbyMain::Instance()->IsReadyLobbySystem &&
               AcGameStatus::Instance()->lobbyRoom->roomId != room;
      },
      60));
  StepSeconds(2);
  EXPECT_GT(Own().Position().y, -10);
}

// The motions play as skill states, whose near camera the lounge leaves out: the player's camera
// stays where it was.
TEST_F(LoungeHeroTest, AMotionLeavesThePlayersCameraWhereItWas) {
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsIdle(); }, 3));
  const auto before = AcBattleController::GetCurrentPlayerCameraParam();
  ASSERT_TRUE(before);
  Own().PlayLobbyMotion(static_cast<int>(ELobbyMotion::FrontAttack00), EAttributeType::Fire);
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsSkillAttacking(); }, 2));
  StepFrames(2);
  EXPECT_EQ(AcBattleController::GetCurrentPlayerCameraParam(), before);
}

// The first gate of the sample lounge: its outer zone reaches 3.8 from its centre, its inner spot
// 1.1. A hero that comes to rest in a zone asks for that zone's place at the gate, and leaves the
// gate with the outer zone; one that walks through without a stop asks for nothing, and another
// member's hero at the gate asks nothing of this device.
TEST_F(LoungeHeroTest, AHeroAtRestAsksForTheZoneItStandsInAndLeavesWithTheOuterOne) {
  using Status = common::LobbyAdapterStatus;
  const Vec3 centre(-7, 1, 14);
  const auto ownStatus = [] {
    const auto own = AcLobbyPlayerStatusManager::Instance()->OwnStatus();
    return own && own->adapterId == 1 ? own->adapterStatus : Status::LOBBY_ADAPTER_STATUS_NONE;
  };
  const auto statusAfterRestingAt = [&](Vec3 position) {
    Own().Warp(position, false);
    StepSeconds(3);
    return ownStatus();
  };
  // Another member's hero at the gate is that member's own business.
  const Ref<AcLobbyHeroControl> member = MakeMember(999, 10);
  ASSERT_TRUE(member);
  member->Warp(centre, false);
  StepSeconds(3);
  EXPECT_EQ(ownStatus(), Status::LOBBY_ADAPTER_STATUS_NONE);
  member->Warp(centre + Vec3(0, 0, -20), false);

  EXPECT_EQ(statusAfterRestingAt(centre + Vec3(3, 0, 0)), Status::LOBBY_ADAPTER_STATUS_ENTRANT);
  EXPECT_EQ(statusAfterRestingAt(centre + Vec3(6, 0, 0)), Status::LOBBY_ADAPTER_STATUS_NONE);

  Own().Warp(centre + Vec3(0, 0, -6), false);
  StepSeconds(1);
  bool asked = false;
  EXPECT_TRUE(StepUntil(
      [&] {
        Own().Input().SetMoveDir(kForward, false, 0);
        asked = asked || ownStatus() != Status::LOBBY_ADAPTER_STATUS_NONE;
        return Own().Position().z > centre.z + 5;
      },
      10));
  EXPECT_FALSE(asked);

  EXPECT_EQ(statusAfterRestingAt(centre), Status::LOBBY_ADAPTER_STATUS_RESERVE);
}

using LoungeBallTest = LoungeHeroTest;

// A buff or debuff area reaches the ball that lies in it, as it reaches heroes.
TEST_F(LoungeBallTest, AnAreaCountsTheBallThatLiesInIt) {
  const auto balls = AcLobbyMovableObjectManager::Instance()->GetMovableObjects();
  ASSERT_FALSE(balls.empty());
  AcLobbyMovableObject& ball = *balls.front();
  ASSERT_TRUE(StepUntil([&] { return ball.Object().IsActive() && ball.IsGround(); }, 5));
  auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParam(AcMasterDataCardSkill::GetRecordById(HR_PASSIVE02));
  SceneObject& zone = SceneObject::Create("Zone");
  zone.SetPosition(ball.Position());
  auto& area = AcBattleBuffDebuffArea::CreateUnder(zone, "Area", Own(), skill, skill->Slots()[0]);
  StepFrames(3);
  EXPECT_TRUE(area.IsEntered(ball));
  EXPECT_TRUE(ball.IsInArea(area));
}

// A leaving member's hero takes along what its hero action put into the lounge: here the guard
// units of the hero that commands two.
TEST_F(LoungeHeroTest, ALeavingHeroTakesItsGuardUnitsAlong) {
  const Ref<AcLobbyHeroControl> member = MakeMember(999, 460);
  ASSERT_TRUE(member);
  StepFrames(2);
  ASSERT_EQ(FindComponents<AcHeroActionTrunk>().size(), 2u);
  member->Dispose();
  StepFrames(2);
  EXPECT_TRUE(FindComponents<AcHeroActionTrunk>().empty());
}

// A member who leaves takes its marker and the blob shadow under it along: nothing of it stays on
// the floor where it stood.
TEST_F(LoungeHeroTest, ALeavingHeroLeavesNoShadowWhereItStood) {
  const size_t before = FindComponents<AcBattleHeroShadow>().size();
  const Ref<AcLobbyHeroControl> member = MakeMember(999, 460);
  ASSERT_TRUE(member);
  StepFrames(2);
  ASSERT_EQ(FindComponents<AcBattleHeroShadow>().size(), before + 1);
  member->Dispose();
  StepFrames(2);
  EXPECT_EQ(FindComponents<AcBattleHeroShadow>().size(), before);
  EXPECT_EQ(FindComponents<AcBattleHeroTargetUI>().size(), before);
}

// A hold on the lounge's stick does what its hint says: the sample lounge hero, who has no dash,
// goes into its own action, as in a battle, but the hint speaks of the hero's action without the
// name that the action has in a battle.
TEST_F(LoungeHeroTest, AHeldStickDoesTheActionThatItsHintNames) {
  const AcHeroReal::SkillRecord action =
      Own().BattlePlayer()->BattleHeroReal()->HeroRealLink()->HeroActionRecordLink();
  ASSERT_TRUE(action);
  ASSERT_FALSE(Own().Latches().m_hasDash);
  const std::string hint = drive::Execute("tree CanvasVarnex/Stick/Operation");
  EXPECT_THAT(hint, testing::HasSubstr("Drag to move, hold for your hero's action"));
  EXPECT_THAT(hint, testing::Not(testing::HasSubstr(action->Name())));
  Do({"press 540 740", "seconds 1.5"});
  EXPECT_TRUE(Own().Hero()->IsHeroAction());
  Do({"release", "seconds 2"});
  EXPECT_FALSE(Own().Hero()->IsHeroAction());
}

// A buff that member 999 claims on its own hero, as a hit names it: by its skill's record alone.
Ptr<structure::BattleBuffParam> ClaimedBuff(int id, int recordId, int skillType, float seconds) {
  return MakePtr<structure::BattleBuffParam>(structure::BattleBuffParam{
      .id = id,
      .lastTime = -1e30f,
      .isEnable = true,
      .userId = 999,
      .area = structure::BattleBuffParam::AreaType::Personal,
      .skillParam = MakePtr<structure::BattleSkillParam>(structure::BattleSkillParam{
          .type = structure::BattleSkillParam::Type::Skill, .user_id = 999, .data_id = recordId}),
      .skillType = skillType,
      .param = 1e30f,
      .param1 = seconds,
      .param2 = 1e30f,
      .sourceType = 5,
  });
}

// Member 999's snapshot of its own hero, as the lounge's room hands it to this device.
void ReceiveSnapshot(const Vec3& at, std::vector<Ptr<structure::BattleBuffParam>> buffs) {
  const auto place = MakePtr<structure::Position>(structure::Position{at.x, at.y, at.z});
  const int count = buffs.empty() ? 0 : buffs.back()->id + 1;
  lobbybattle::UdpMltSyncHero snapshot{
      .heroInfo = {MakePtr<structure::SyncHeroInfo>(
          structure::SyncHeroInfo{.pos = place, .target = place, .userId = 999})}};
  snapshot.heroInfo[0]->buffDebuffCount = count;
  snapshot.heroInfo[0]->buffList = std::move(buffs);
  AcLobbyNetworkController::ReceivePacket(lobbydatagram::LbyGame{
      .header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.userId = 999}),
      .data = MakeBody<lobbydatagram::LbyData>(std::move(snapshot))});
}

// A member claims on its own hero 300 buffs of an attack skill, each of 1e30 times for 1e30 s, 300
// mode changes of that skill, and 300 of the passive HR_PASSIVE44 that makes the mode changes, of
// 1e30 for 10 s. Only the lounge's mode changes travel, and a mode change is an entry of a skill
// only as a slot of it makes one, so this device holds none of the attack skill's; of the
// passive's, which lasts while the hero has it, the one that stands and one whose end is not yet
// told, 2, each the slot's mode 471.
TEST_F(LoungeHeroTest, AMembersClaimedBuffsAreHeldToTheLoungesModeChanges) {
  constexpr int kMostAtOnce = 2;
  constexpr float kMode = 471;
  AcLobbyPushManager::Instance()->AddPlayerList().push_back(
      MakePtr<common::LobbyPlayer>(common::LobbyPlayer{
          .userId = 999,
          .name = "Mallory",
          .heroId = MASTER_HERO_ID::NH01,
          .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
              .userId = 999, .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN})}));
  const AcBattleManagerLobby& manager = *FindComponent<AcBattleManagerLobby>();
  ASSERT_TRUE(StepUntil([&] { return manager.GetPlayerHero(999) != nullptr; }, 20));
  AcBattleHeroControl* member = manager.GetPlayerHero(999);
  const auto held = [&](int recordId, int effectId) {
    return std::ranges::count_if(member->Hero()->GetBuffDebuffList(), [&](const BuffDebuffPtr& e) {
      return e && e->EffectId() == effectId && e->SkillRecordId() == recordId;
    });
  };
  const Vec3 at = member->Position();
  std::vector<Ptr<structure::BattleBuffParam>> flood;
  for (int id = 1; id <= 300; ++id) {
    flood.push_back(ClaimedBuff(id, CS_BUF_ME_ATTACK00, SKILL_UP_ATTACK, 1e30f));
  }
  for (int id = 301; id <= 600; ++id) {
    flood.push_back(ClaimedBuff(id, CS_BUF_ME_ATTACK00, SKILL_MODE_CHANGE_NH_SG, 10));
  }
  for (int id = 601; id <= 900; ++id) {
    flood.push_back(ClaimedBuff(id, HR_PASSIVE44, SKILL_MODE_CHANGE_NH_SG, 10));
  }
  // Once the first has numbered the hero's entries, the second is taken whole.
  for (int time = 0; time < 2; ++time) {
    ReceiveSnapshot(at, flood);
    StepFrames(1);
  }
  EXPECT_EQ(held(CS_BUF_ME_ATTACK00, SKILL_UP_ATTACK), 0);
  EXPECT_EQ(held(CS_BUF_ME_ATTACK00, SKILL_MODE_CHANGE_NH_SG), 0);
  EXPECT_GT(held(HR_PASSIVE44, SKILL_MODE_CHANGE_NH_SG), 0);
  EXPECT_LE(held(HR_PASSIVE44, SKILL_MODE_CHANGE_NH_SG), kMostAtOnce);
  for (const BuffDebuffPtr& entry : member->Hero()->GetBuffDebuffList()) {
    if (entry->EffectId() == SKILL_MODE_CHANGE_NH_SG) EXPECT_EQ(entry->SkillParam.param2, kMode);
  }
}

// The lounge's buff snapshots of member 999: the first adds what it lists whatever the ids, a later
// one only ids up to the hero's count, and a shorter list takes away only entries below the count
// that it tells.
TEST_F(LoungeHeroTest, AMembersModeChangesComeAndGoByTheCountItsSnapshotsTell) {
  AcLobbyPushManager::Instance()->AddPlayerList().push_back(
      MakePtr<common::LobbyPlayer>(common::LobbyPlayer{
          .userId = 999,
          .name = "Mallory",
          .heroId = MASTER_HERO_ID::NH01,
          .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
              .userId = 999, .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN})}));
  const AcBattleManagerLobby& manager = *FindComponent<AcBattleManagerLobby>();
  ASSERT_TRUE(StepUntil([&] { return manager.GetPlayerHero(999) != nullptr; }, 20));
  AcBattleHeroControl& member = *manager.GetPlayerHero(999);
  AcBattleHero& body = *member.Hero();
  const Vec3 at = member.Position();
  const int base = body.ConvBuffDebuffIndex(0);
  // Of the passive that makes the mode changes, which keeps them while the hero has it.
  const auto modeChange = [](int id) {
    return ClaimedBuff(id, HR_PASSIVE44, SKILL_MODE_CHANGE_NH_SG, 60);
  };
  const auto receive = [&](int count, std::vector<Ptr<structure::BattleBuffParam>> buffs) {
    const auto place = MakePtr<structure::Position>(structure::Position{at.x, at.y, at.z});
    lobbybattle::UdpMltSyncHero snapshot{
        .heroInfo = {MakePtr<structure::SyncHeroInfo>(structure::SyncHeroInfo{
            .pos = place, .target = place, .userId = 999, .buffDebuffCount = count})}};
    snapshot.heroInfo[0]->buffList = std::move(buffs);
    AcLobbyNetworkController::ReceivePacket(lobbydatagram::LbyGame{
        .header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.userId = 999}),
        .data = MakeBody<lobbydatagram::LbyData>(std::move(snapshot))});
    StepFrames(1);
  };
  const auto ids = [&] {
    std::vector<int> held;
    for (const BuffDebuffPtr& entry : body.GetBuffDebuffList()) {
      if (entry && entry->EffectId() == SKILL_MODE_CHANGE_NH_SG) held.push_back(entry->Id - base);
    }
    return held;
  };

  receive(2, {modeChange(base + 50)});
  EXPECT_THAT(ids(), testing::ElementsAre(50));
  EXPECT_EQ(body.BuffDebufCount(), 2);
  receive(2, {modeChange(base + 50), modeChange(base + 60), modeChange(base + 2)});
  EXPECT_THAT(ids(), testing::ElementsAre(50, 2));
  receive(50, {modeChange(base + 2)});
  EXPECT_THAT(ids(), testing::ElementsAre(50, 2));
  EXPECT_EQ(body.BuffDebufCount(), 50);
  receive(51, {modeChange(base + 2)});
  EXPECT_THAT(ids(), testing::ElementsAre(2));
  EXPECT_EQ(body.BuffDebufCount(), 51);
  // A negative count leaves the buffs alone.
  receive(-1, {});
  EXPECT_THAT(ids(), testing::ElementsAre(2));
  EXPECT_EQ(body.BuffDebufCount(), 51);
}

}  // namespace
}  // namespace varnex
