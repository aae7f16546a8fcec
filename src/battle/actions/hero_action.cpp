/*
 * Drives the hold of a hero's action and supplies what the concrete actions build on: target
 * search, hits, release, range display and owned objects. Start, Update, End and Cancel guard the
 * state and pass on to the virtual ...Internal methods. A freeze or m_invalidHeroAction pauses the
 * hold's own update and its clock, but neither the frame hooks nor the delayed calls. Attacks are
 * put together by MakeAttack or MakeHit and go out through Deliver. Range notices and action
 * counts are limited to the manual player, and SendSync to the local one.
 */
#include "battle/actions/hero_action.h"

#include "battle/actions/action_geometry.h"
#include "battle/actions/skill_range_notices.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/skills/effects/skill_effects.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_controller_hub.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

constexpr float kChoiceHeight = 50;
constexpr float kAnyAngle = 180;
// The skill whose area is drawn as the ready ring.
constexpr int kReadyRingSkill = CS_BUF_ME_ATTACK00;

// A second sieve after the area search, by group or by type and id. A kind of target without a
// case of its own lets everything through.
bool IsAffected(const AcBattleObject& object, const AcBattleObject& hero, int target) {
  switch (target) {
    case TARGET_NONE: return false;
    case TARGET_ENEMY:
    case TARGET_ENEMYONE: return object.GroupId() != hero.GroupId();
    case TARGET_FRIEND:
    case TARGET_FRIENDONE: return object.GroupId() == hero.GroupId();
    case TARGET_EXCEPT_SELF:
      return object.Type() == battle::TARGET_TYPE::PLAYER && object.Id() != hero.Id();
    default: return true;
  }
}

}  // namespace

AcHeroAction::~AcHeroAction() = default;

void AcHeroAction::Start() {
  // A repeated start must not reset the clock of a hold that is under way.
  if (m_isStarted) return;
  m_localTotalElapsedTime = 0;
  StartInternal();
  // Set last, so IsStarted is still false while StartInternal runs.
  m_isStarted = true;
}

// A freeze does not end the hold: m_isStarted stays set, and the hold goes on with its old elapsed
// time once the freeze is over.
bool AcHeroAction::IsRunning() const {
  return m_isStarted && !m_invalidHeroAction && !Hero().IsFreezeDebuff();
}

void AcHeroAction::Update(float elapsedTime) {
  BeforeUpdate(elapsedTime);
  if (IsRunning()) {
    m_localTotalElapsedTime += elapsedTime;
    UpdateInternal(elapsedTime);
  }
  // This runs after the hold's update, so a call requested there already loses this frame's time.
  // With a frame of 0.1 seconds, a delay of 0.05 asked for in UpdateInternal ends within the same
  // Update.
  RunDelayedCalls(elapsedTime);
  AfterUpdate(elapsedTime);
}

void AcHeroAction::FixedUpdate(float elapsedTime) {
  if (IsRunning()) FixedUpdateInternal(elapsedTime);
}

void AcHeroAction::End(float totalElapsedTime, Vec3 from, Vec3 to) {
  // A local hold that was cancelled, or never started, has nothing to release. A copy skips this
  // check and releases on the owner's word.
  if (IsLocal() && !m_isStarted) return;
  EndInternal(totalElapsedTime, from, to);
  if (IsLocal()) m_isStarted = false;
}

// Calls already queued with After stay queued; Dispose is what drops them.
void AcHeroAction::Cancel() {
  if (!m_isStarted) return;
  CancelInternal();
  m_isStarted = false;
  m_localTotalElapsedTime = 0;
}

void AcHeroAction::Dispose() {
  // Pending callbacks go before the objects, so none can run later on something destroyed here.
  // Taking the list out with exchange makes a second Dispose harmless to those objects.
  m_delayedCalls.clear();
  for (SceneObject* object : std::exchange(m_ownedObjects, {})) Destroy(object);
}

void AcHeroAction::SendSkill(int index, float attackRate, int attribute) {
  // The index is matched against the slot counted from 1. A hero that is dead or about to die no
  // longer strikes, even if its release animation plays on.
  if (index != m_actionTypeNumber || Hero().IsHpZero() || Hero().IsDeadReserve()) return;
  SendSkillInternal(attackRate, static_cast<ATK_ATTR>(attribute));
}

void AcHeroAction::After(float seconds, std::function<void()> callback) {
  if (seconds <= 0) {
    callback();
  } else {
    m_delayedCalls.push_back({seconds, std::move(callback)});
  }
}

void AcHeroAction::RunDelayedCalls(float elapsedTime) {
  // The list is emptied before the loop, because a callback may call After itself and would
  // otherwise change the list being walked. Calls that are not yet due are queued again by After
  // with the time that is left: 0.25 seconds at frames of 0.1 become 0.15, then 0.05, and fire in
  // the third frame.
  for (DelayedCall& call : std::exchange(m_delayedCalls, {})) {
    After(call.secondsLeft - elapsedTime, std::move(call.callback));
  }
}

AcBattleHero& AcHeroAction::Hero() const { return *Control().Hero(); }

bool AcHeroAction::IsLocal() const { return Control().IsLocalPlayer(); }

bool AcHeroAction::IsManual() const { return AcBattleController::IsManualPlayer(m_heroControl); }

const Ptr<AcSkillParamGrowth>& AcHeroAction::Skill() const {
  return Control().HeroReal().HeroActionParamGrowth();
}

const AcMasterDataCardSkillRecord& AcHeroAction::Record() const {
  return *Skill()->SkillParamLink();
}

Vec3 AcHeroAction::Forward() const { return Hero().Object().Forward(); }

Vec3 AcHeroAction::PointAhead(float distance) const {
  return Hero().Position() + Forward() * distance;
}

BattleObjectList AcHeroAction::GetAffectObjects(float rangeScale) const {
  return GetAffectObjects(*Skill(), Forward(), rangeScale);
}

BattleObjectList AcHeroAction::GetAffectObjects(const AcSkillParamGrowth& skill, Vec3 forward,
                                                float rangeScale) const {
  const int target = skill.SkillParamLink()->target;
  // A skill aimed at the hero itself needs no search, and its range plays no part.
  if (target == TARGET_ME) return {Hero()};
  BattleObjectList found = Control().AreaSearch().GetSkillAttackRangeObject(
      skill, forward, {.target = target, .rangeScale = rangeScale});
  std::erase_if(found, [&](const auto& object) { return !IsAffected(*object, Hero(), target); });
  return found;
}

BattleObjectList AcHeroAction::GetAffectObjectsInSight(float rangeScale) const {
  BattleObjectList found = GetAffectObjects(rangeScale);
  // The ray check has no limit of distance, as the area search has already set the bounds.
  std::erase_if(found, [this](const auto& object) {
    return !Control().Targeting().CheckRaycastTarget(*object, kLargestFloat);
  });
  return found;
}

BattleObjectList AcHeroAction::GetChoosableObjects() const {
  const SkillAreaQuery query{.target = Record().target,
                             .includeMuteki = true,
                             .isCheckHeight = false,
                             .customHeight = kChoiceHeight,
                             .pivot = AcBattleHeroControl::Pivot::Center};
  // Unlike GetAffectObjects, this does not pass the result through IsAffected; the search's own
  // target filter decides.
  return Control().AreaSearch().GetSkillAttackRangeObject(*Skill(), Forward(), query);
}

AcBattleObject* AcHeroAction::ChooseNearest(const BattleObjectList& candidates) const {
  return Control().AreaSearch().GetNearestSkillRangeObject(*Skill(), candidates, kAnyAngle, false);
}

AcHeroAction::EffectList AcHeroAction::MakeEffects(const std::vector<Parameter>& effects) const {
  return MakeEffectList(effects, Record().id);
}

int AcHeroAction::SkillPower(float attackRate, ATK_ATTR attribute) const {
  std::vector<float> unusedEffects;
  return AcBattleUtility::CalcSkillPower(Control().BattlePlayer(), Skill()->SkillParamLink(),
                                         Skill(), attackRate, unusedEffects, attribute);
}

AttackParam AcHeroAction::MakeAttack(ATK_ATTR attr, EffectList effects) const {
  AttackParam attack = AcBattleUtility::CreateSelfAttack(Hero());
  attack.attr = attr;
  attack.param = std::move(effects);
  return attack;
}

AttackParam AcHeroAction::MakeHit(const AcBattleObject& target, ATK_ATTR attr, int power,
                                  EffectList effects, Vec3 toward) const {
  AttackParam hit = MakeAttack(attr, std::move(effects));
  hit.power = power;
  hit.from_pos = Hero().Position();
  hit.to_pos = toward;
  hit.hit_pos = GetHitPosition(target);
  return hit;
}

void AcHeroAction::Deliver(AcBattleObject* target, const AttackParam& attack) const {
  // A null target is ignored, so the result of a choice that found nobody can be handed straight
  // on.
  if (target) AcBattleController::NotifyAttack(m_heroControl, target, attack);
}

void AcHeroAction::SetHeroDirection(Vec3 targetPosition) const {
  Hero().SetRotation(GetDirection(Hero().Object(), targetPosition));
  Control().Remote().ResetRemoteRotYDelta();
}

void AcHeroAction::RunAttack(Vec3 targetPosition) const {
  // The turn comes before the release animation starts, so that the animation begins facing the
  // target.
  SetHeroDirection(targetPosition);
  Hero().HeroActionAfter();
  CountHeroAction();
}

void AcHeroAction::CountHeroAction() const {
  // Counting for the manual player alone keeps bots and other players' heroes out of both the
  // flow's count and the score.
  if (!IsManual()) return;
  Flow().AddHeroActionCount();
  Control().BattlePlayer()->BattlePlayerScore()->AddHeroActionCount(1);
}

void AcHeroAction::SendSync(Vec3 position, Vec3 to, float attackRate, ATK_ATTR attribute,
                            int targetId, battle::TARGET_TYPE targetType) const {
  if (!IsLocal()) return;
  AcNetworkControllerHub::SendActionSendSkillSync(Control().UserId(), m_actionTypeNumber, position,
                                                  to, attackRate, static_cast<int>(attribute),
                                                  targetId, targetType);
}

void AcHeroAction::ShowActionRange() const {
  if (IsManual()) RaiseNotice<OwnSkillRangeOpened>(Record().id, Skill());
}

void AcHeroAction::ShowActionRangeByOverride(float range, float param2, float param3) const {
  if (!IsManual()) return;
  const AcMasterDataCardSkillRecord& record = Record();
  // Each negative argument is replaced by itself: 5, -1, -1 draws a range of 5 with the record's
  // own two area parameters. Zero is a real value and is kept.
  RaiseNotice<OwnSkillAreaOpened>(
      record.id, record.area_shape, range < 0 ? Skill()->AreaRange() : range,
      param2 < 0 ? record.area_param2 : param2, param3 < 0 ? record.area_param3 : param3);
}

void AcHeroAction::HideActionRange() const {
  if (IsManual()) RaiseNotice<OwnSkillRangeClosed>(Record().id, true);
}

void AcHeroAction::ShowReadyRing(bool isShown) const {
  // Without the ring's record nothing is shown or closed. Opening and closing both use the ring's
  // own id and not that of the hero's skill, so the ring and the action range do not close each
  // other.
  const SkillRecordPtr record = AcMasterDataCardSkill::GetRecordById(kReadyRingSkill);
  if (!IsManual() || !record) return;
  if (!isShown) {
    RaiseNotice<OwnSkillRangeClosed>(kReadyRingSkill, true);
    return;
  }
  // The ring gets a growth object of its own, which leaves the hero's skill untouched.
  const auto ring = MakePtr<AcSkillParamGrowth>();
  ring->SetParamAndCalcGrowth(record, 1, 0, AcSkillParamGrowth::Type::HeroAction, kReadyRingSkill);
  RaiseNotice<OwnSkillRangeOpened>(kReadyRingSkill, ring);
}

SceneObject* AcHeroAction::FindBone(std::string_view name) const {
  // Null stands for a missing animation as well as for a missing bone; Bone turns either into the
  // hero's object.
  const AcBattleHeroAnimation* animation = Hero().HeroAnimation();
  return animation ? animation->FindTransform(name) : nullptr;
}

SceneObject& AcHeroAction::Bone(std::string_view name) const {
  SceneObject* bone = FindBone(name);
  return bone ? *bone : Hero().Object();
}

SceneObject* AcHeroAction::Own(SceneObject* object) {
  if (object) m_ownedObjects.emplace_back(object);
  AcEffectMaker::Mark(object, Hero().Object());
  return object;
}

SceneObject* AcHeroAction::CreateOwnEffect(const std::string& name, SceneObject& parent) {
  return Own(SkillEffects::SpawnUnder(name, parent));
}

}  // namespace varnex
