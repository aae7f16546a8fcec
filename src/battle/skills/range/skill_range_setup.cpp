/*
 * Turns a newly created skill object into a working one, from the hero, the attack and the effect
 * behind it. Setup stores these first, then places the object, gives it its area, and settles its
 * wait, life, marks, kind and parent, before the battle flow learns of it. The steps share
 * members, so their order matters: the marks depend on the prepare time, and the records need the
 * area. The helpers further down derive the object's attacks from a kept copy of the creating
 * attack and spawn its effects in the team's colour.
 */
#include "assets/effects/lifetime.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/skill_attacks.h"
#include "core/scene/scene_extensions.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace SkillRangeKind;
using battle::ATK_ATTR;

constexpr const char* MARK_TEMPLATE_NAME = "fx_skill_set_mark";
constexpr const char* PREPARE_TEMPLATE_NAME = "fx_skill_set_mark_starting";
constexpr const char* REMOTE_ATTACK_SKILL_PRESAGE_TEMPLATE_NAME = "fx_skill_base_notice";
constexpr const char* REMOTE_HEAL_SKILL_PRESAGE_TEMPLATE_NAME = "fx_skill_base_ally_notice";
// The warning effect is scaled by the area range divided by this.
constexpr float kWarningRadius = 5;
constexpr float kPlacingDistance = 0.7f;
constexpr float kPlacingMargin = 0.5f;
// What a hero leaves when a rocket has carried it off falls from this high.
constexpr float kRocketDropHeight = 60;

bool IsRemoteHeal(int type) {
  return type == SKILL_REMOTE_HEAL || type == SKILL_REMOTE_HEAL_OVER_TIME;
}

bool IsSetShape(int shape) {
  using namespace MASTER_HERO_ID;
  return shape == AREA_SET_FAN || shape == AREA_SET_SQUARE || shape == AREA_SET_CIRCLE;
}

// Ahead of the hero, or at the wall that it faces.
Vec3 PlaceInFront(const SceneObject& hero) {
  // The ray reaches 0.7 + 0.5 = 1.2 ahead. A wall at 0.4 puts the object at 0.4, and without a hit
  // it stands at 0.7.
  const auto wall =
      Physics::Raycast(hero.Position(), hero.Forward(), kPlacingDistance + kPlacingMargin,
                       {AcBattleController::GroundMask(), Physics::Triggers::Ignore});
  return hero.Position() + hero.Forward() * (wall ? wall->distance : kPlacingDistance);
}

}  // namespace

// Makes only the scene object and its component; owner, identity and place come with Setup.
AcBattleSkillRange& AcBattleSkillRange::Create(std::string name) {
  return SceneObject::Create(std::move(name)).AddComponent<AcBattleSkillRange>();
}

void AcBattleSkillRange::Setup(AcBattleHeroControl* owner, const AttackParam& attack,
                               Ptr<AcSkillParamGrowth> skill, const Parameter& effect, int objId,
                               float prepareTime, AcBattleObject* selectedTarget) {
  // Without an owner or a skill the object gives up here, before its id reaches the hero or the
  // battle flow.
  if (!owner || !skill) return Destroy(this);
  m_battleHeroControlLink = owner;
  AcEffectMaker::Mark(&Object(), OwnerBody().Object());
  m_skillParamGrowthLink = std::move(skill);
  m_SkillParam = effect;
  // The object keeps its own clone, since the Derive and Give methods read it after the caller's
  // attack was passed in.
  m_baseAttackParam = attack.Clone();
  m_isRecievedFirstSync = false;
  // Only a starting value: SetupPrepareTime may turn it into Prepare or AirWait.
  m_state = EState::Emitting;

  owner->ObjectIds().AddSkillRangeObjectId(objId);
  SetObjectInfo(battle::TARGET_TYPE::RANGEOBJECT, objId, OwnerBody().GroupId(),
                OwnerBody().Index());
  SetObjectGaugeParam(1);
  // The place must be settled before SetupKind, because DeriveAttack takes the object's position
  // as the attack's origin.
  Object().SetPosition(StartPosition(selectedTarget));
  Object().SetRotation(OwnerBody().Object().Rotation());

  // Needed before SetupKind as well: GiveAreaRecords dereferences m_area.
  m_area = Object().AddComponent<AcBattleBuffDebuffArea>();
  m_area->Setup(*owner, m_skillParamGrowthLink, effect);
  if (GetEffectType() == EEffectType::Permanent) SpawnRangeEffect();
  // This effect follows the object instead of being spawned by SpawnEffect, so it is marked and
  // coloured separately.
  if (GetEffectType() == EEffectType::AttachPos) {
    m_goEffect =
        SkillEffects::SpawnFollowing(RangeEffectName(), Object(), SkillEffects::Life::Kept);
    AcEffectMaker::MarkAs(m_goEffect, Object());
    Colour(m_goEffect);
  }

  // Runs before SetupLifeAndMarks, which looks at m_prepareTime to decide whether a prepare effect
  // is shown.
  SetupPrepareTime(prepareTime);
  SetupLifeAndMarks();
  SetupKind(selectedTarget);
  // Set shapes are checked for ground, except for these kinds and for HR_ACTION37.
  const bool findsItsOwnGround = GetSkillType() == SKILL_HERO_TURRET ||
                                 GetSkillType() == SKILL_TRACKING_NEAR || IsThrown() ||
                                 RecordId() == HR_ACTION37;
  m_isNeedGroundCheck = IsSetShape(Record().area_shape) && !findsItsOwnGround;
  SetupParent();
  SetupRecordExtras();
  // Comes last, so that the flow receives an object whose area, attack and parent are in place.
  Flow().AddSkillRangeObject(this);
}

// The sources are tried in order of rank: the special kill's hit point, then a selected target,
// then a place that depends on the skill type.
Vec3 AcBattleSkillRange::StartPosition(const AcBattleObject* selectedTarget) const {
  const SceneObject& hero = OwnerBody().Object();
  const HeroMarks& marks = HeroControl()->Marks();
  if (marks.DavazoroSpecialKill) {
    return marks.DavazoroHSHitOwnerPoint + hero.Forward() * kPlacingMargin +
           kUp * kRocketDropHeight;
  }
  if (selectedTarget) return selectedTarget->Position();
  switch (GetSkillType()) {
    case SKILL_HERO_AIRDROP: return hero.Position();
    case SKILL_HERO_TURRET_MOVE_MYSELF: return hero.Position() + kUp * OwnerBody().Height();
    case SKILL_HERO_TURRET:
      return TransformExtension::GetObjectSpawnPositionForHero(
          hero, kRight, OwnerBody().Height() / 2, kPlacingMargin, WallMask());
    default:
      // HR_ACTION04 starts at the hero itself even if its shape stands, and so does any shape that
      // does not stand.
      const bool isPlaced = RecordId() != HR_ACTION04 && GetMoveType() == EMoveType::Stand;
      return isPlaced ? PlaceInFront(hero) : hero.Position();
  }
}

// The caller's wait holds only if the effect does not bring its own: param1 for remote strikes and
// heals, param2 for the supply drop.
void AcBattleSkillRange::SetupPrepareTime(float given) {
  const int type = GetSkillType();
  m_prepareTime = given;
  if (IsRemoteStrike(type) || IsRemoteHeal(type)) m_prepareTime = m_SkillParam.param1;
  if (type == SKILL_HERO_AIRDROP) m_prepareTime = m_SkillParam.param2;
  if (m_prepareTime > kSmallestFloat) m_state = EState::Prepare;
  // Must be decided before AirWait replaces the state. Afterwards the test would no longer see
  // Prepare, and an object with time left to prepare would be enabled at once.
  SetEnable(m_state != EState::Prepare);
  if (IsAirWaitSkill()) m_state = EState::AirWait;
}

void AcBattleSkillRange::SetupLifeAndMarks() {
  const int type = GetSkillType();
  const bool prepares = m_prepareTime > kSmallestFloat;
  // Remote strikes leave early: they get a warning and a time for its removal, but no life time
  // and no mark from this method.
  if (IsRemoteStrike(type)) {
    if (prepares) m_goPrepare = SpawnEffect(REMOTE_ATTACK_SKILL_PRESAGE_TEMPLATE_NAME);
    // An area range of 10 gives 10 / 5 = 2 along the ground, while the height stays at 1.
    const float scale = SkillParam()->AreaRange() / kWarningRadius;
    if (m_goPrepare) m_goPrepare->SetLocalScale({scale, 1, scale});
    m_PrepareDestroyTime = m_SkillParam.param1;
    return;
  }
  if (IsRemoteHeal(type)) {
    if (prepares) m_goPrepare = SpawnEffect(REMOTE_HEAL_SKILL_PRESAGE_TEMPLATE_NAME);
    // Here param1 has already been used as the wait, so the life is in param4. A plain remote heal
    // gets no life time.
    if (type == SKILL_REMOTE_HEAL_OVER_TIME) m_lifeTime = m_SkillParam.param4;
    return;
  }
  if (type != SKILL_AROUND_PARMANENT_HEAL) m_lifeTime = m_SkillParam.param1;
  // Only marked objects and buff fields are stretched by the owner's buffs: a param1 of 10 with a
  // ratio of 1.5 lasts 15.
  if (IsMarked(type) || IsBuffField(type)) m_lifeTime *= GetSetTimeRatio(OwnerBody());
  if (!IsNeedMark()) return;
  m_goMark = SpawnEffect(MARK_TEMPLATE_NAME);
  if (!prepares) return;
  m_goPrepare = SpawnEffect(PREPARE_TEMPLATE_NAME);
  // While the object prepares, its mark exists but stays hidden, and the prepare effect stands in
  // for it.
  if (m_goMark) m_goMark->SetActive(false);
}

// Sends a base of 1 through the owner's SkillSetTime buffs, so that the result can be used as a
// plain factor.
float AcBattleSkillRange::GetSetTimeRatio(const AcBattleObject& owner) {
  return AcBattleUtility::CalcBuffDebuffParam(1, owner.GetBuffDebuffList(),
                                              EBuffDebuffPotencyType::SkillSetTime);
}

void AcBattleSkillRange::SetupKind(const AcBattleObject* selectedTarget) {
  const int type = GetSkillType();
  // The strike's power is worked out now, from the hero's attack at the time of setup.
  if (IsMine(type) || IsTimeBomb(type) || IsRemoteStrike(type) ||
      type == SKILL_SET_DAMAGE_CONTINUOUS) {
    m_attackParam = DeriveStrike(ATK_ATTR::DAMAGE_SKILL);
  }
  // Separate from the switch, since several field types share this step and have no case of their
  // own.
  if (IsBuffField(type)) GiveFieldRecords();
  switch (type) {
    case SKILL_SET_DAMAGE_OVER_TIME: return GiveDamageOverTime();
    case SKILL_SET_LANDPOINT_ON:
      // The body gets no velocity and no gravity, so the object does not fall from where it was
      // placed.
      SetRigidbody(kZero, true, false);
      return m_rigidbody->SetUseGravity(false);
    case SKILL_REMOTE_HEAL:
      // Derived from an empty attack, so neither the card nor the attribute ratio of the base
      // attack carries over. Owner and sender are empty too and have to be filled in.
      m_attackParam = SkillAttacks::Derive({}, ATK_ATTR::HEAL);
      m_attackParam.owner = m_attackParam.sender = OwnerBody();
      return;
    case SKILL_TRACKING_NEAR: return SetupHomingBody();
    case SKILL_HERO_TELEPORT_RANGE: return SetupTeleportRange();
    case SKILL_HERO_TURRET: return SetupGroundTurret();
    case SKILL_HERO_TURRET_MOVE_MYSELF: return SetupCarriedTurret();
    case SKILL_HERO_AIRDROP: return SetupSupplyDrop(selectedTarget);
    default: return;
  }
}

// Standing objects go under the battle's root and stay behind when the hero moves. The others,
// those of unknown move type included, become children of the hero.
void AcBattleSkillRange::SetupParent() {
  if (GetMoveType() == EMoveType::Stand) return AcBattle3dRoot::Regist(Object(), true);
  SceneObject* parent = &OwnerBody().Object();
  // The carried turret gets a container of its own between itself and the hero, which holds the
  // AcDestroyAllChildDead component.
  if (GetSkillType() == SKILL_HERO_TURRET_MOVE_MYSELF) {
    parent = &SceneObject::Create("HeroSkillContainer", parent);
    parent->AddComponent<AcDestroyAllChildDead>();
  }
  Object().SetParent(parent);
}

// Keeps the base attack's attributes and adds the given ones. The origin is this object, not the
// hero.
AttackParam AcBattleSkillRange::DeriveAttack(ATK_ATTR added) const {
  AttackParam attack = SkillAttacks::Derive(m_baseAttackParam, m_baseAttackParam.attr | added);
  attack.from_pos = Position();
  return attack;
}

AttackParam AcBattleSkillRange::DeriveStrike(ATK_ATTR added) const {
  AttackParam attack = DeriveAttack(added);
  // Derive leaves the parameter list empty, so the base attack's parameters are brought in here.
  attack.CopyParam(m_baseAttackParam);
  // Needs attack.attr to be set already, because the buffs are looked up for these attributes.
  attack.power = CalcTurretAttackPower(attack);
  return attack;
}

// Serves the strikes of mines, bombs and remote blasts too. A total attack of 200 with a param2 of
// 1.5 gives 300, before buffs.
float AcBattleSkillRange::CalcTurretBasePower() const {
  return HeroControl()->HeroReal().TotalAttack() * m_SkillParam.param2;
}

int AcBattleSkillRange::CalcTurretAttackPower(const AttackParam& attack) const {
  return SkillAttacks::BuffedPower(CalcTurretBasePower(), OwnerBody(), attack.attr);
}

// Requires m_area. The group is resolved from the object's own group and from whether the effect
// aims at enemies.
void AcBattleSkillRange::GiveAreaRecords(const AttackParam& carried, bool ignoreSelf) {
  const int group = AcBattleUtility::ResolveGroup(GroupId(), AimsAtEnemies());
  AcBattleBuffDebuffManager::ExecSkill(HeroControl(), SkillParam(), group, *m_area, carried,
                                       ignoreSelf);
}

void AcBattleSkillRange::GiveDamageOverTime() {
  AttackParam tick = DeriveAttack(ATK_ATTR::DAMAGE_HP_PER | ATK_ATTR::DOT);
  // Unlike a strike, a tick keeps the base attack's power and takes no further buffs here; param2
  // travels among its parameters.
  tick.power = m_baseAttackParam.power;
  tick.AddParam(0, m_SkillParam.param2);
  // Derive does not copy the skill record id, so it is passed on by hand.
  tick.SetSkillRecordId(m_baseAttackParam.GetSkillRecordId());
  GiveAreaRecords(tick, false);
}

void AcBattleSkillRange::GiveFieldRecords() {
  // A field's records carry just the skill source attributes and the card, without power or owner.
  AttackParam source;
  source.CopySkillSourceTypeAttr(m_baseAttackParam);
  source.card_id = m_baseAttackParam.card_id;
  // A field that moves with its owner leaves the owner out, except for HR_PASSIVE15. A standing
  // field includes it.
  GiveAreaRecords(source, GetMoveType() == EMoveType::Owner && RecordId() != HR_PASSIVE15);
}

// Reuses a body that is already there and adds to its velocity. With freezeXY the ground axes are
// locked and the vertical one stays free, so the object can still rise or fall.
void AcBattleSkillRange::SetRigidbody(Vec3 velocity, bool freezeRotation, bool freezeXY) {
  m_rigidbody = Object().GetOrAddComponent<Body>();
  m_rigidbody->FreezeRotation(freezeRotation);
  m_rigidbody->FreezePosition(freezeXY, false, freezeXY);
  m_rigidbody->AddVelocity(velocity);
}

void AcBattleSkillRange::Colour(SceneObject* effect) const {
  // Without a hero the object's own group decides the colour.
  const int group = HeroControl() ? OwnerBody().GroupColorId() : GroupId();
  SkillEffects::SetTeam(effect, group, HeroControl());
}

SceneObject* AcBattleSkillRange::SpawnEffect(const std::string& name) const {
  SceneObject* effect = SkillEffects::SpawnUnder(name, Object());
  Colour(effect);
  return effect;
}

void AcBattleSkillRange::SetEffectObject(const std::string& name) { m_goObj = SpawnEffect(name); }

std::string AcBattleSkillRange::RangeEffectName() const {
  const std::string& file = Record().file;
  // A name that starts with fx_ is used as it stands. Otherwise "blast" becomes
  // "fx_skill_blast_01", which GetSkillEffectName may then adapt to the hero.
  if (file.empty() || file.starts_with("fx_")) return file;
  const std::string name = "fx_skill_" + file + "_01";
  if (!HeroControl()) return name;
  return AcBattleUtility::GetSkillEffectName(name, SkillParam()->SkillParamLink(), HeroControl(),
                                             -1);
}

void AcBattleSkillRange::SpawnRangeEffect() {
  // The earlier effect goes first, so a repeated call replaces it instead of stacking a second
  // one.
  Destroy(m_goEffect);
  m_goEffect = SpawnEffect(RangeEffectName());
}

}  // namespace varnex
