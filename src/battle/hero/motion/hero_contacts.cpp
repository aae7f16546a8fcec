/*
 * Collects what the physics callbacks report about one hero during a step, for the movement code
 * to read until EndPhysicsStep empties it. Triggers yield areas and lands, collisions yield wall
 * and floor normals; hits, belts and jets are passed on at once to the attack or force units. From
 * the walls it bends movement along them and, if the hero stays stuck, warps it out. Overlaps with
 * other heroes add up separately in m_dischargeVec, which MoveDischarge consumes.
 */
#include "battle/hero/motion/hero_contacts.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/motion/surroundings.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/hits/battle_skill_bullet.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage_live_area.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

// A stuck hero is warped after 3 seconds; if that did not free it, another warp follows after each
// further second.
constexpr float kFirstRescueTime = 3;
constexpr float kSecondRescueTime = 1;
constexpr float kBarrierEffectInterval = 1;

bool IsTagged(const SceneObject& object, std::string_view word) {
  return object.Tag().find(word) != std::string::npos;
}

// The land that a trigger with that word in its tag belongs to.
AcStageLand* LandOf(const SceneObject& trigger, std::string_view word) {
  // Callers may pass any trigger: a wrong layer, a tag without the word or a missing area
  // component gives null.
  if (trigger.Layer() != LayerId::BattleArea || !IsTagged(trigger, word)) return nullptr;
  const auto* area = trigger.GetComponent<AcStageLandArea>();
  return area ? area->Land() : nullptr;
}

// Stay callbacks repeat, and several colliders can lead to one item, so duplicates are dropped
// here, as is null.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
  if (item && std::ranges::count(list, item) == 0) list.emplace_back(item);
}

}  // namespace

void HeroContacts::OnTriggerEnter(Collider& other) {
  if (AcStageLand* land = LandOf(other.Object(), "LandPoint")) land->OnEnter(&Hero());
  if (AcStageLand* land = LandOf(other.Object(), "CaptureArea"))
    land->OnEnterCaptureArea(&m_control);
}

void HeroContacts::OnTriggerExit(Collider& other) {
  if (AcStageLand* land = LandOf(other.Object(), "LandPoint")) land->OnLeave(&Hero());
  if (AcStageLand* land = LandOf(other.Object(), "CaptureArea"))
    land->OnLeaveCaptureArea(&m_control);
  // A hero still inside another hide area that shelters it is hidden again by that area's next
  // stay call.
  if (other.Object().Layer() == LayerId::HideArea) Hero().SetHide(false);
}

void HeroContacts::OnTriggerStay(Collider& other) {
  SceneObject& object = other.Object();
  switch (object.Layer()) {
    case LayerId::Attack: StayInAttackVolume(object); break;
    case LayerId::HideArea: StayInHideArea(object); break;
    case LayerId::BattleArea: StayInBattleArea(other); break;
    case LayerId::LiveArea:
      if (const auto* area = object.GetComponent<AcStageLiveArea>())
        AddOnce(m_enteredLiveAreaSettingList, area->LinkSetting());
      break;
    case LayerId::Default:
    case LayerId::BulletObj: m_control.Forces().AddBeltConveyorList(object); break;
    default: break;
  }
}

// Hits are found from the victim's side.
void HeroContacts::StayInAttackVolume(SceneObject& volume) {
  AcBattleHero& hero = Hero();
  auto* attacker = volume.Parent() ? volume.Parent()->GetComponent<AcBattleHeroControl>() : nullptr;
  // These conditions guard direct attacks alone. When they fail, the volume is still tried as a
  // buff area and then as a bullet, so a buff area also reaches a hidden hero, while a bullet
  // skips it.
  const bool isExposed = hero.IsReady() && hero.Hp() > 0 && !hero.IsHide() && !hero.IsInvisible();
  // Comparing groups also keeps a hero out of its own attack volume.
  if (isExposed && attacker && attacker->Hero()->GroupId() != hero.GroupId() &&
      attacker->Hero()->Hp() > 0) {
    attacker->Attack().AddAttackTarget(&hero);
  } else if (auto* area = volume.GetComponent<AcBattleBuffDebuffArea>()) {
    area->AddTargetListHero(m_control);
  } else if (auto* bullet = volume.GetComponent<AcBattleSkillBullet>()) {
    if (!hero.IsHide()) bullet->Enter(hero);
  }
}

// A respawn area shelters its own team only.
void HeroContacts::StayInHideArea(const SceneObject& area) {
  const auto group = static_cast<EGroupId>(Hero().GroupId());
  // An area with neither name hides heroes of both groups.
  if (area.Name() == "RespawnArea1" && group != EGroupId::Blue) return;
  if (area.Name() == "RespawnArea2" && group != EGroupId::Red) return;
  Hero().SetHide(true);
}

void HeroContacts::StayInBattleArea(Collider& area) {
  const SceneObject& object = area.Object();
  if (IsTagged(object, "DischargeArea")) {
    // A volume within the hero's own object is left out, or the hero would push itself.
    if (IsHeroDischargeEnable() && !object.IsWithin(m_control.Object())) {
      // Each overlap adds a flat direction of length 1, so distance does not weigh. Neighbours at
      // exactly opposite sides, such as (1, 0, 0) and (-1, 0, 0), cancel out.
      m_dischargeVec += Normalize(Flat(Hero().Position() - area.WorldBounds().center));
    }
  } else if (IsTagged(object, "BuffDebuffArea")) {
    auto* buffArea = object.GetComponent<AcBattleBuffDebuffArea>();
    if (!buffArea || !buffArea->CheckHeight(Hero())) return;
    AddOnce(m_enteredBuffDebuffArea, buffArea);
    buffArea->AddEnterdHero(m_control);
  } else if (AcStageLand* land = LandOf(object, "CaptureArea")) {
    // With several such lands in one step, the last one reported stays.
    if (land->GroupId() != Hero().GroupId()) m_enteredCapturingLand = land;
  } else if (IsTagged(object, "JetArea")) {
    if (auto* jet = object.GetComponent<AcStageJet>()) m_control.Forces().AddJet(*jet);
  }
}

bool HeroContacts::IsInArea(const AcBattleBuffDebuffArea& area) const {
  return std::ranges::count(m_enteredBuffDebuffArea, &area) > 0;
}

void HeroContacts::OnCollisionStay(const Collision& collision) {
  SceneObject& touched = collision.other.Object();
  // Such objects count as neither wall, floor nor belt.
  if (IsTagged(touched, "MovableObject")) return;
  const SurfaceContact contact = SurfaceContact::Of(collision.points);
  if (contact.isInWall) m_isInWall = true;
  if (contact.wallNormal) m_wallList.push_back(*contact.wallNormal);
  if (contact.floorNormal) m_floorList.push_back(*contact.floorNormal);
  m_control.Forces().AddBeltConveyorList(touched);
  ProcessWallCollisionEffect(collision);
}

// The stage's invisible bounds light up where a hero flies into them.
void HeroContacts::ProcessWallCollisionEffect(const Collision& collision) {
  if (collision.other.Object().Layer() != LayerId::StageCollider) return;
  const Ref<AcBattleFactory> factory = AcBattleController::BattleFactory();
  // The delay limits the effect to one per second, since a collision is reported again while
  // contact lasts.
  if (timeAfterLastWallCollision > 0 || Hero().IsGround() || !factory) return;
  const ContactPoint& first = collision.points.front();
  AcEffectMaker::Mark(factory->CreateEffect("fx_outside_barrier", first.point,
                                            FromToRotation(kForward, first.normal)),
                      Hero().Object());
  timeAfterLastWallCollision = kBarrierEffectInterval;
}

void HeroContacts::UpdateWallCollisionEffectDelay(float deltaTime) {
  timeAfterLastWallCollision = std::max(timeAfterLastWallCollision - deltaTime, 0.0f);
}

// Readers of the lists must run before this, and the next step's callbacks after it.
void HeroContacts::EndPhysicsStep() {
  m_floorList.clear();
  m_wallList.clear();
  m_enteredCapturingLand = nullptr;
  m_enteredBuffDebuffArea.clear();
  m_enteredLiveAreaSettingList.clear();
  // The list shifts while the hero is clear of walls: {B, A} becomes {C, B} at place C. Inside a
  // wall it stands still, so both entries keep places from before the hero got stuck.
  if (!m_isInWall) m_safePositionList = {m_control.Position(), m_safePositionList[0]};
  // Cleared after the test above; a collision in the next step has to set it again.
  m_isInWall = false;
}

// The stun hides the wall from callers, and so holds off the rescue, but EndPhysicsStep reads the
// raw flag and still records no safe place.
bool HeroContacts::IsInWall() const { return m_isInWall && !Hero().IsDavazoroStun(); }

bool HeroContacts::CheckWallHit() const {
  return IsWallAhead(m_wallList, Hero().Object().Forward());
}

std::optional<Vec3> HeroContacts::GetWallNormal() const { return CombinedNormal(m_wallList); }

std::optional<Vec3> HeroContacts::MoveWallSlide(Vec3& move, float deltaTime) {
  const std::optional<Vec3> normal = OpposingWallNormal(m_wallList, move);
  if (!normal) return std::nullopt;
  // Removes the part along the normal: a move of (3, 0, 4) against the normal (0, 0, -1) gets the
  // correction (0, 0, -4) and becomes (3, 0, 0).
  Vec3 correction = -*normal * Dot(move, *normal);
  // In the air a leaning wall must not change the rise or fall.
  if (!Hero().IsGround()) correction.y = 0;
  move += correction;
  // move is a speed, while the agent takes a distance, hence the factor.
  m_control.Locomotion().MoveAgent(correction * deltaTime);
  return normal;
}

// Fills both entries, so that a later rescue cannot lead back to a place from before this call.
void HeroContacts::ResetSafePositions() { m_safePositionList.fill(m_control.Position()); }

// Has to run while m_isInWall still holds the step's result; after EndPhysicsStep the hero would
// look free and the time would start over.
void HeroContacts::RescueFromWall() {
  if (!IsInWall()) {
    m_inWallTime = 0;
    m_isWarpOutWall = false;
    return;
  }
  // Unscaled time keeps the wait the same when the game runs slowly or stands still.
  m_inWallTime += AcGameTimer::System().unscaledDeltaTime();
  if (m_inWallTime <= (m_isWarpOutWall ? kSecondRescueTime : kFirstRescueTime)) return;
  // The first try goes to the older safe place, as the newest may lie right at the wall. Later
  // tries use the last resort, until the hero is free and the flag is reset.
  m_control.Warp(m_isWarpOutWall ? LastResortPosition() : m_safePositionList[1], false);
  m_inWallTime = 0;
  m_isWarpOutWall = true;
}

// Halfway to the nearest land.
Vec3 HeroContacts::LastResortPosition() const {
  const AcBattleHero& hero = Hero();
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  // A stage without lands falls back to the hero's respawn point, and without that to the older
  // safe place.
  if (lands.empty()) {
    const Ref<SceneObject> home =
        AcBattleController::GetRespawnPoint(hero.GroupId(), m_control.RespawnPointId());
    return home ? home->Position() : m_safePositionList[1];
  }
  const auto distance = [&](const Ref<AcStageLand>& land) {
    return Distance(land->Position(), hero.Position());
  };
  const Vec3 midpoint =
      (std::ranges::min(lands, {}, distance)->Position() + hero.Position()) * 0.5f;
  const float reach = 2 * hero.Height();
  // The ray starts two hero heights above the midpoint and ends at it, so it finds ground that
  // would otherwise bury the hero. For a height of 2 and a midpoint at y = 1 it covers y = 5 down
  // to 1. With no hit the midpoint itself is used.
  const auto ground = Physics::Raycast(midpoint + kUp * reach, kDown, reach, kBackgroundLayers);
  return ground ? ground->point : midpoint;
}

bool HeroContacts::IsHeroDischargeEnable() const {
  if (Hero().IsDead() || m_control.Marks().IgnoreDischarge) return false;
  return !(m_control.Traits().passesThroughHeroesAfterAction && Hero().IsHeroActionAfter());
}

void HeroContacts::UpdateDischargeArea() {
  if (const auto& area = m_control.GetRig().m_dischargeArea)
    area->SetEnabled(IsHeroDischargeEnable());
}

void HeroContacts::MoveDischarge(Vec3& move, float deltaTime) {
  // The sum is taken out even if the push is then dropped, so old overlaps do not pile up.
  // Normalizing gives the same strength for one neighbour or several.
  const Vec3 push =
      Normalize(std::exchange(m_dischargeVec, kZero)) * m_control.GetRig().m_dischargePower;
  if (push == kZero || m_latches.m_trgDashSkillJump || Hero().IsDashSkillJumping()) return;
  move += push * Time::Scale();
  m_control.Locomotion().MoveAgent(push * deltaTime);
}

}  // namespace varnex
