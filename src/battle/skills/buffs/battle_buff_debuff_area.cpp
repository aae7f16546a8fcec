/*
 * Gives a skill a trigger volume, remembers who is inside it and passes attacks and heals on to
 * them. Setup stores the skill's data and builds a collider from the shape in its record; after
 * that, contacts fill one list of heroes and one of movable objects. The queries and notifications
 * work on copies of those lists and filter them by group, height, visibility or invincibility as
 * each needs. The lists hold what was reported since ClearEnterdList last ran, so their answers
 * are only as fresh as the last round of contacts.
 */
#include "battle/skills/buffs/battle_buff_debuff_area.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/range/skill_range_kind.h"
#include "core/layer_id.h"
#include "engine/physics/collider.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "net/battle/network_controller.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// The areas that need to know who is inside. For the rest it is enough that the heroes know.
constexpr int kTrackingTypes[] = {
    SKILL_SET_DAMAGE_OVER_TIME,  SKILL_SET_DOWN_ATTACK,    SKILL_SET_DOWN_DEFENCE,
    SKILL_SET_DOWN_SPEED,        SKILL_SET_DOWN_TIME,      SKILL_REMOTE_HEAL,
    SKILL_REMOTE_HEAL_OVER_TIME, SKILL_DAVAZORO_HA_EFFECT, SKILL_SET_DOWN_ATTACK_DEFENCE_SPEED,
    SKILL_SET_DAMAGE_CONTINUOUS, SKILL_HERO_DAMAGE_FIELD,  SKILL_HERO_TELEPORT_RANGE,
    SKILL_HERO_PUSH_FIELD,       SKILL_TRUNK_DAMAGE_FIELD};
// For a skill with one of these targets, AimedGroup asks ResolveGroup for the opposing side.
constexpr int kOpposingTargets[] = {TARGET_ENEMY,      TARGET_ENEMYONE, TARGET_ENEMYLAND,
                                    TARGET_FRIENDLAND, TARGET_LAND,     TARGET_ALL_LAND};
constexpr int kResizableShapes[] = {AREA_FAN, AREA_CIRCLE, AREA_SET_CIRCLE, AREA_SQUARE,
                                    AREA_SQUARE_OFFSET};
// The homing bomb comes to rest a little above the floor.
constexpr float kHomingBombLift = 0.01f;

bool TracksHeroes(int type) {
  using namespace SkillRangeKind;
  return IsMine(type) || IsTimeBomb(type) || IsRemoteStrike(type) ||
         std::ranges::count(kTrackingTypes, type) > 0;
}

bool IsTurret(int type) {
  return type == SKILL_HERO_TURRET || type == SKILL_HERO_TURRET_MOVE_MYSELF;
}

// Objects are compared by address. A second contact keeps the first one's place in the list, on
// which the tie-break in GetTargetHero relies.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& object) {
  if (std::ranges::count(list, &object) == 0) list.emplace_back(object);
}

// The caller's AttackParam is reused for each target: both positions are overwritten just before
// sending, and afterwards it holds those of the last target. Without a sender nothing is sent.
void Send(AttackParam& attack, AcBattleObject& target) {
  if (!attack.sender) return;
  attack.hit_pos = AcBattleUtility::CalcAttackHitPosition(*attack.sender, target);
  attack.to_pos = target.Position();
  target.SendAttack(attack);
}

}  // namespace

AcBattleBuffDebuffArea& AcBattleBuffDebuffArea::CreateUnder(SceneObject& parent, std::string name,
                                                            AcBattleHeroControl& owner,
                                                            Ptr<AcSkillParamGrowth> skill,
                                                            const Parameter& effect) {
  auto& area = SceneObject::Create(std::move(name), &parent).AddComponent<AcBattleBuffDebuffArea>();
  area.Setup(owner, std::move(skill), effect);
  return area;
}

// The fields must be filled before the last two calls: _setLayer reads the type from m_SkillParam,
// and BuildCollider needs both the owner and the skill. The group id is copied, so later attacks
// do not have to ask the owner for it.
void AcBattleBuffDebuffArea::Setup(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill,
                                   const Parameter& effect) {
  m_owner = owner;
  m_ownerGroupId = owner.Hero()->GroupId();
  m_skillParamGrowth = std::move(skill);
  m_SkillParam = effect;
  ClearEnterdList();
  _setLayer();
  BuildCollider();
}

void AcBattleBuffDebuffArea::_setLayer() {
  if (SkillType() == SKILL_SET_LANDPOINT_ON) return Object().SetLayer(LayerId::BattleObj);
  if (IsTurret(SkillType())) return Object().SetLayer(LayerId::Attack);
  Object().SetLayer(LayerId::BattleArea);
  Object().SetTag("BattleArea/BuffDebuffArea");
}

// Square shapes get a box that is area_param2 wide and as tall as the owner. Other shapes get a
// sphere if area_param2 is zero or less, and otherwise an upright capsule of that height.
void AcBattleBuffDebuffArea::BuildCollider() {
  const AcMasterDataCardSkillRecord& record = *m_skillParamGrowth->SkillParamLink();
  const int shape = record.area_shape;
  const float range = m_skillParamGrowth->AreaRange();
  if (shape == AREA_SQUARE || shape == AREA_SET_SQUARE || shape == AREA_SQUARE_OFFSET) {
    auto& box = Object().AddComponent<BoxCollider>();
    box.SetSize({record.area_param2, m_owner->Hero()->Height(), range});
    m_collider = box;
  } else if (record.area_param2 <= 0) {
    m_collider = Object().AddComponent<SphereCollider>();
  } else {
    auto& capsule = Object().AddComponent<CapsuleCollider>();
    // A capsule cannot be lower than its two caps: with area_param2 3 and range 2 the height
    // becomes 4.
    capsule.SetHeight(std::max(record.area_param2, 2 * range));
    m_collider = capsule;
  }
  m_collider->SetTrigger(true);
  SetReach(range);
  // The offset runs along the direction in which the owner faces at this moment; the area does not
  // follow later turns.
  if (shape == AREA_SQUARE_OFFSET) {
    Object().SetPosition(Object().Position() + m_owner->Object().Forward() * record.area_param3);
  }
}

// The collider is of one kind, so just one of the three casts succeeds. A box changes its depth
// alone, a capsule its radius but not its height.
void AcBattleBuffDebuffArea::SetReach(float reach) {
  m_reach = reach;
  if (auto* box = m_collider.As<BoxCollider>()) box->SetSize(WithZ(box->Size(), reach));
  if (auto* sphere = m_collider.As<SphereCollider>()) sphere->SetRadius(reach);
  if (auto* capsule = m_collider.As<CapsuleCollider>()) {
    // With height 10 and reach 2 the centre goes up by 5 - 2 = 3. If a widened reach exceeds half
    // the height, the difference is negative and the centre stays at the origin instead of
    // sinking.
    capsule->SetRadius(reach);
    // The centre of its lower cap stays at the origin.
    capsule->SetCenter(kUp * std::max(0.0f, capsule->Height() / 2 - reach));
  }
}

bool AcBattleBuffDebuffArea::IsResizable() const {
  return std::ranges::count(kResizableShapes, m_skillParamGrowth->SkillParamLink()->area_shape) > 0;
}

void AcBattleBuffDebuffArea::SetDamageRange() {
  if (SkillRangeKind::IsMine(SkillType()) && IsResizable()) SetReach(m_reach * m_SkillParam.param3);
}

// The scale is applied to the skill's own range and not to the present reach, so repeated calls do
// not add up. It also replaces a reach set by SetDamageRange.
void AcBattleBuffDebuffArea::UpdateRangeScale(float scale) {
  if (IsResizable()) SetReach(m_skillParamGrowth->AreaRange() * scale);
}

void AcBattleBuffDebuffArea::SetEnable(bool enable) {
  if (m_collider) m_collider->SetEnabled(enable);
  SetEnabled(enable);
}

// False until BuildCollider has made the collider, even if the component itself is enabled.
bool AcBattleBuffDebuffArea::IsEnable() const {
  return IsEnabled() && m_collider && m_collider->IsEnabled();
}

void AcBattleBuffDebuffArea::OnUpdate() {
  if (SkillType() == SKILL_HERO_AIRDROP && m_owner) UpdateAirDrop();
}

// The object judges its own height above the area. One record skips the test; for the homing bomb
// the lift is added back, so an object on the floor at 0 under a bomb at 0.01 counts as being at
// height 0.
bool AcBattleBuffDebuffArea::CheckHeight(const AcBattleObject& object) const {
  const int recordId = m_skillParamGrowth->RecordId();
  if (recordId == SP_SKILL20) return true;
  const float lift = recordId == HR_PASSIVE37 ? kHomingBombLift : 0;
  return object.CheckHeight(object.Position().y - Object().Position().y + lift);
}

void AcBattleBuffDebuffArea::AddEnterdHero(AcBattleHeroControl& hero) {
  if (TracksHeroes(SkillType())) AddOnce(m_enterdHeroList, hero);
  if (SkillType() == SKILL_HERO_AIRDROP) TouchAirDrop(hero);
}

void AcBattleBuffDebuffArea::AddEnteredMovableObject(AcBattleObject& object) {
  AddOnce(m_enterdMovableObjectList, object);
}

void AcBattleBuffDebuffArea::AddTargetListHero(AcBattleHeroControl& hero) {
  if (IsTurret(SkillType())) AddOnce(m_enterdHeroList, hero);
}

void AcBattleBuffDebuffArea::ClearEnterdList() {
  m_enterdHeroList.clear();
  m_enterdMovableObjectList.clear();
}

// Entries whose hero no longer exists are skipped, so callers may use each pointer without a null
// check.
std::vector<AcBattleObject*> AcBattleBuffDebuffArea::HeroBodies(bool onlyLocal) const {
  std::vector<AcBattleObject*> bodies;
  for (const AcBattleHeroControl* hero : m_enterdHeroList) {
    if (hero && (!onlyLocal || hero->IsLocalPlayer())) bodies.push_back(hero->Hero());
  }
  return bodies;
}

std::vector<AcBattleObject*> AcBattleBuffDebuffArea::MovableObjects() const {
  std::vector<AcBattleObject*> objects(m_enterdMovableObjectList.begin(),
                                       m_enterdMovableObjectList.end());
  std::erase(objects, nullptr);
  return objects;
}

int AcBattleBuffDebuffArea::AimedGroup(int groupId) const {
  const int target = m_skillParamGrowth->SkillParamLink()->target;
  return AcBattleUtility::ResolveGroup(groupId, std::ranges::count(kOpposingTargets, target) > 0);
}

bool AcBattleBuffDebuffArea::_isEntered(const AcBattleObject& object, int groupId) const {
  return object.GroupId() == groupId && CheckHeight(object);
}

// True as soon as one hero or movable object of the aimed group passes the height test. With
// onlyLocalHero, the local player's hero is looked at on each machine, but movable objects on the
// host alone, so that one contact is not counted by several machines.
bool AcBattleBuffDebuffArea::IsEntered(int groupId, bool onlyLocalHero,
                                       bool ignoreInvisible) const {
  const auto counts = [&](const AcBattleObject* object) {
    return !(ignoreInvisible && object->IsInvisible()) && _isEntered(*object, AimedGroup(groupId));
  };
  if (std::ranges::any_of(HeroBodies(onlyLocalHero), counts)) return true;
  // Movable objects are the host's.
  if (onlyLocalHero && !AcNetworkController::IsHostUser()) return false;
  return std::ranges::any_of(MovableObjects(), counts);
}

// Pure membership: neither group nor height is looked at here.
bool AcBattleBuffDebuffArea::IsEntered(const AcBattleObject& object) const {
  return std::ranges::count(HeroBodies(), &object) > 0 ||
         std::ranges::count(MovableObjects(), &object) > 0;
}

void AcBattleBuffDebuffArea::NotifyAttack(AttackParam& attack) {
  // Invincibility spares only objects outside the owner's group.
  const auto isSpared = [this](const AcBattleObject& object) {
    return object.GroupId() != m_ownerGroupId && object.IsMuteki(true);
  };
  for (AcBattleObject* hero : HeroBodies()) {
    if (!isSpared(*hero) && _isEntered(*hero, AimedGroup(m_ownerGroupId))) Send(attack, *hero);
  }
  // Unlike heroes, movable objects are not filtered by the aimed group.
  for (AcBattleObject* object : MovableObjects()) {
    if (!isSpared(*object) && CheckHeight(*object)) Send(attack, *object);
  }
}

// The group given here is the one that gets healed; it is not turned round by the skill's target.
// Power is worked out anew for each object: 2000 maximum HP at a ratio of 0.25 gives 500.
void AcBattleBuffDebuffArea::NotifyHeal(AttackParam& attack, int groupId, float ratioOfMaxHp) {
  for (const std::vector<AcBattleObject*>& objects : {HeroBodies(), MovableObjects()}) {
    for (AcBattleObject* object : objects) {
      if (!_isEntered(*object, groupId)) continue;
      attack.power = ToInt(static_cast<float>(object->MaxHp()) * ratioOfMaxHp);
      Send(attack, *object);
    }
  }
}

// Heroes come before movable objects whatever the distance: a hero at 8 wins over an object at 2,
// which is considered only if no hero qualifies.
AcBattleObject* AcBattleBuffDebuffArea::GetTargetHero(AcBattleObject& source, LayerMask obstacles,
                                                      bool ignoreInvisible) const {
  AcBattleObject* best = nullptr;
  float least = kInfinity;
  for (const std::vector<AcBattleObject*>& objects : {HeroBodies(), MovableObjects()}) {
    for (AcBattleObject* object : objects) {
      if (object->GroupId() == m_ownerGroupId || object->IsHide()) continue;
      if (ignoreInvisible && object->IsInvisible()) continue;
      const float distance = AcBattleUtility::CalcTargetDist(source.Object().Forward(),
                                                             source.Position(), object->Position());
      // An equal distance does not replace the earlier find, so the first to arrive wins. Testing
      // this before the ray also saves casts for candidates that could not win.
      if (distance >= least) continue;
      // A blocked candidate leaves `least` alone, so one farther away with a free line can still
      // be chosen.
      if (!AcBattleUtility::CheckRaycastTarget(source, *object, distance, obstacles)) continue;
      least = distance;
      best = object;
    }
    if (best) break;
  }
  return best;
}

}  // namespace varnex
