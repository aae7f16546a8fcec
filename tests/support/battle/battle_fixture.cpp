/*
 * Brings an offline battle to a point where a test can steer it. StartBattle begins it, AwaitStart
 * steps frames until the intro is passed and all heroes stand, and then the idle stick is switched
 * off. The accessors look the heroes up anew at each call, so they need a battle that has begun.
 * PlaceFacing probes the stage for a free stretch and warps two heroes onto it.
 */
#include "support/battle/battle_fixture.h"

#include "app/entry_point.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

// Sorted by player index, so that an index means the same hero in whatever order the manager lists
// the team; at() throws for one past its end.
AcBattleHeroControl& Member(EGroupId group, int index) {
  auto team = AcBattleController::BattleManager()->GetPlayersByGroupId(static_cast<int>(group));
  std::ranges::stable_sort(team, {}, [](const auto& hero) { return hero->PlayerIndex(); });
  return *team.at(index);
}

bool AreAllStanding() {
  return std::ranges::none_of(Flow().GetAllPlayer(), [](const auto& hero) {
    return hero->Hero()->IsGameStartWait() || hero->Hero()->IsGameStartEvent();
  });
}

bool IsOpenGround(const Vec3& point) {
  constexpr float kClearance = 1;
  constexpr float kLandDistance = 5;
  const Physics::Filter scenery(AcBattleController::GroundMask(), Physics::Triggers::Ignore);
  // The ray starts 1 above the point and is 1.1 long; with the check for more than 0.9 below, the
  // floor must lie within 0.1 of the point's height, which rules out steps and holes.
  const auto floor = Physics::Raycast(point + kUp, kDown, 1.1f, scenery);
  const auto isNear = [&](const auto& land) {
    return Distance(land->Position(), point) < kLandDistance;
  };
  return floor && floor->distance > 0.9f &&
         Physics::OverlapSphere(point + kUp * (kClearance + 0.2f), kClearance, scenery).empty() &&
         std::ranges::none_of(AcBattleController::GetAllLandPoint(), isNear);
}

// The start of a level, free stretch along +z, sought in rings around each land.
Vec3 FindOpenStretch(float length) {
  // Starts beyond the 5 units within which a land makes ground unfit, and tries the near rings of
  // all lands before a wider one.
  for (int radius = 6; radius < 30; radius += 2) {
    for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
      for (int angle = 0; angle < 360; angle += 30) {
        const Vec3 start = land->Position() + FromEuler(0, static_cast<float>(angle), 0) *
                                                  kForward * static_cast<float>(radius);
        bool isOpen = true;
        // Probes every unit and at least one past the end: a length of 1.5 gives steps 0 to 3, so
        // the second hero has room behind it.
        for (int step = 0; isOpen && step <= CeilToInt(length) + 1; ++step) {
          isOpen = IsOpenGround(start + kForward * static_cast<float>(step));
        }
        if (isOpen) return start;
      }
    }
  }
  throw std::runtime_error("the stage has no open ground of that length");
}

}  // namespace

void BattleTest::SetUp() { EntryPoint::StartOffline(); }

void BattleTest::StartBattle(const OfflineBattle& battle, Bots bots) {
  StartOfflineBattle(battle);
  StepFrames();
  AwaitStart(bots);
  // The idle stick would overwrite, in every frame, what a test tells the own hero.
  FindComponent<AcBattleStickInput>()->SetEnabled(false);
}

void BattleTest::AwaitStart(Bots bots) {
  const bool started = StepUntil([&] {
    for (AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
      // Asked again at every check until the start, so a hero whose AI comes on late is stopped
      // too.
      if (bots == Bots::Off && hero->IsEnableAI()) hero->SetIsBattleHeroAiEnable(false);
    }
    return PassBattleIntro() && AreAllStanding();
  });
  if (!started) throw std::runtime_error("the battle did not start");
}

AcBattleManagerBase& BattleTest::Manager() {
  return *Ref<AcBattleManagerBase>(AcBattleController::BattleManager().As<AcBattleManagerBase>());
}

AcBattleHeroControl& BattleTest::Own() { return Member(EGroupId::Blue, 0); }

// Index 0 of the blue team is the own hero, so the first ally is at 1.
AcBattleHeroControl& BattleTest::Ally(int index) { return Member(EGroupId::Blue, index + 1); }

AcBattleHeroControl& BattleTest::Enemy(int index) { return Member(EGroupId::Red, index); }

AcBattlePlayer& BattleTest::PlayerOf(const AcBattleHeroControl& hero) {
  return *hero.BattlePlayer();
}

void BattleTest::Place(AcBattleHeroControl& hero, const Vec3& position) {
  hero.Warp(position, true);
}

void BattleTest::PlaceFacing(AcBattleHeroControl& a, AcBattleHeroControl& b, float distance) {
  const Vec3 start = FindOpenStretch(distance);
  a.Warp(start, kNoRotation, true);
  b.Warp(start + kForward * distance, LookRotation(kBack), true);
  // The respawn areas notice that they have left.
  StepFrames(2);
}

}  // namespace varnex
