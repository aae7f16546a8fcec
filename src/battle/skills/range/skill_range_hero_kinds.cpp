/*
 * Gives skill ranges the behaviour of particular hero skills: homing bodies, ground and carried
 * turrets, supply drops, thrown bodies and growing areas. The setup methods attach a body as
 * m_goObj and look up the component that drives it; the step methods then work through that
 * component. EndHeroKind swaps or hands over the body through m_goEffect when the skill ends. A
 * carried turret also shares its magazine with a helper on the hero, so SetupCarriedTurret links
 * the two and DisposeMagazine unlinks them.
 */
#include "app/audio/audio_manager.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/effects/battle_skill_fx_growth_effect.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/battle_skill_tracking.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/battle_skill_turret_control.h"
#include "battle/skills/range/battle_skill_turret_helper.h"
#include "battle/skills/skill_attacks.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "engine/physics/body.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

constexpr float kBombDamageDelay = 2.0f / 3;
constexpr float kGroundTurretPrepareFrames = 45;
constexpr int kTargetSearchInterval = 5;
constexpr float kDropDistanceFromTarget = 4;
constexpr float kDropBoxLingerSeconds = 1;
constexpr int kTurretEndVoiceGroup = 61;

// A hero that no longer exists counts as out of action, so callers need no null test of their own.
bool IsOutOfAction(const AcBattleHero* hero) {
  return !hero || hero->IsDeading() || hero->IsDeadWaiting();
}

}  // namespace

void AcBattleSkillRange::SetupHomingBody() {
  SetEffectObject("fx_dn00_ability_01");
  SetRigidbody(kZero, true, false);
  m_damageDelay = kBombDamageDelay;
  Object().AddComponent<AcConveyableObject>();
  if (m_goObj) m_tracking = m_goObj->GetComponentInChildren<AcBattleSkillTracking>();
  // Without its body nothing would ever end it.
  if (!m_tracking) return SkillEnd();
  AcBattleObject* enemy = SkillAttacks::NearestVisibleEnemy(*this);
  // Holds a checked reference, because the range may be gone by the time the tracking reports its
  // end.
  const auto onEnd = [self = Ref(this)] {
    if (self) self->FinishTracking();
  };
  // With no visible enemy the range itself is given as the target.
  m_tracking->SetUp(*HeroControl(), SkillParam(), enemy ? enemy : this, m_SkillParam.param1,
                    m_SkillParam.param2, *m_rigidbody, onEnd, IsAirWaitSkill(), true, {});
}

// The skill's second effect takes over, under the same id.
void AcBattleSkillRange::FinishTracking() {
  // Comes before the hero test, so the old range goes even when there is no hero to make the next
  // one.
  DestroySkill();
  if (!HeroControl()) return;
  AcBattleSkillRange& next = Create("TrackingEndObject");
  next.Setup(HeroControl(), m_baseAttackParam, SkillParam(), SkillParam()->GetSkillParam(1), Id(),
             0, this);
  // The new object takes over the heading that the tracking body had at the end.
  next.Object().SetRotation(m_tracking->Object().Rotation());
}

void AcBattleSkillRange::SetupTeleportRange() {
  m_attackParam = DeriveAttack(ATK_ATTR::SKILL);
  m_attackParam.AddParam(SKILL_RETURN_NO_HEAL);
  m_attackParam.SetSkillRecordId(RecordId());
}

// Shared by both turret kinds. The skill's param3 is the seconds between hits. If the body lacks
// the control component, m_turretCtrl stays null and the rest is skipped.
void AcBattleSkillRange::SetupTurret(const std::string& body, float prepareFrames,
                                     const AttackParam& attack) {
  Object().AddComponent<AcConveyableObject>();
  SetEffectObject(body);
  if (m_goObj) m_turretCtrl = m_goObj->GetComponent<AcBattleSkillTurretControl>();
  if (!m_turretCtrl) return;
  m_turretCtrl->SetGroupId(static_cast<EGroupId>(GroupId()));
  m_turretCtrl->SetAttackInterval(m_SkillParam.param3);
  m_turretCtrl->SetPrepareFrame(prepareFrames);
  m_turretCtrl->SetAttackParam(attack);
}

void AcBattleSkillRange::SetupGroundTurret() {
  SetupTurret("fx_fg00_special_01", kGroundTurretPrepareFrames, DeriveStrike(ATK_ATTR::SPECIAL));
  SetRigidbody(kZero, true, false);
}

void AcBattleSkillRange::SetupCarriedTurret() {
  const HeroSkillTrigList riders = {{.index = 1, .atk_rate = 1}, {.index = 2, .atk_rate = 1}};
  AttackParam attack = DeriveStrike(ATK_ATTR::SPECIAL);
  // Only the list of extra effects is replaced; the rest of the derived strike stays. The riders
  // name effects 1 and 2, each at a full rate of 1.
  attack.param =
      AcBattleUtility::CreateAttackParamFromSkillParam(HeroControl(), SkillParam(), 0, &riders)
          .param;
  SetupTurret("fx_re00_special_01", 0, attack);
  if (!m_turretCtrl) return;
  // The link makes the turret work out its power for each record instead of keeping the value set
  // above.
  m_turretCtrl->SetSkillRangeLink(this);
  auto& helper = HeroControl()->Object().GetOrAddComponent<AcBattleSkillTurretHelper>();
  helper.SetOwnerHero(HeroControl()->Hero());
  // From here on the helper sends new bullets straight to this range; those it gathered before are
  // moved over next.
  helper.SetHeroSkillRange(this);
  m_turretCtrl->AddMagazineBurret(helper.GetMagazineBurretList());
  // The turret now has these bullets. Left in the helper too, they would be destroyed when it
  // clears up after the hero, and be handed over again to a later turret.
  helper.ClearMagazineList();
}

void AcBattleSkillRange::SetupSupplyDrop(const AcBattleObject* selectedTarget) {
  SetEffectObject("fx_nh00_special_01");
  m_goEffect = m_goObj;
  if (!selectedTarget) return;
  const Vec3 towardOwner = WithY(OwnerBody().Position() - selectedTarget->Position(), 0);
  ChangePosition(Normalize(towardOwner) * kDropDistanceFromTarget);
}

void AcBattleSkillRange::SetupRecordExtras() {
  if (IsThrown()) SetupThrownBody();
  switch (RecordId()) {
    case HR_PASSIVE37:
      // The tracking-near effect of this passive gets no body here.
      if (GetSkillType() != SKILL_TRACKING_NEAR) SetEffectObject("fx_dn00_ability_02");
      break;
    case HR_ACTION37:
      SetEffectObject("fx_dn00_action_01");
      if (m_goObj) m_growthEffect = m_goObj->GetComponent<AcBattleSkillFxGrowthEffect>();
      break;
    case CS_PORTAL_BOM00:
      m_goEffect = SpawnEffect("fx_skill_base_ballonbomb00_01");
      AcAudioManager::PlaySe3D("se_game_skill_portal_bomb_fall", Position());
      break;
    case SP_SKILL45: SetEffectObject("fx_la00_special_03"); break;
    default: break;
  }
}

void AcBattleSkillRange::SetupThrownBody() {
  SetEffectObject("fx_cg00_passive_03");
  // A launch velocity that is already set is kept. Otherwise the throw carries the hero's own
  // motion and that of a conveyor belt, with the height part replaced by the fixed rise speed.
  if (!m_initialVelocity) {
    const Vec3 carried =
        HeroControl()->Hero()->Velocity() + HeroControl()->Forces().PreBeltConveyorSpeed();
    m_initialVelocity = WithY(carried, SkillRangeKind::kThrowRiseSpeed);
  }
  SetRigidbody(*m_initialVelocity, false, false);
  m_damageDelay = kBombDamageDelay;
  Object().AddComponent<AcConveyableObject>();
  if (RecordId() == HR_ACTION04) m_attackParam.attr |= ATK_ATTR::HERO_ACTION;
}

void AcBattleSkillRange::UpdateRangeScale(float scale, float effectScale) {
  // Compared before UpdateScale changes the stored scale, so the effect appears on the crossing:
  // from 0.9 to 1 it spawns, from 1 to 1 it does not.
  const bool reachesFullSize = m_growthEffect && m_growthEffect->GetScale() < 1 && effectScale >= 1;
  if (reachesFullSize) SpawnEffect("fx_dn00_action_02");
  m_area->UpdateRangeScale(scale);
  if (m_growthEffect) m_growthEffect->UpdateScale(effectScale);
}

// Tells by skill type whether the range should go early. The teleport range watches the hero that
// sent its attack, the carried turret the hero that controls it; other types react only to the end
// of the battle, and only for one record.
bool AcBattleSkillRange::HasLostItsReason() const {
  const bool hasBattleEnded = Flow().IsGameEnded();
  switch (GetSkillType()) {
    case SKILL_SET_DAMAGE_CONTINUOUS: return hasBattleEnded;
    case SKILL_HERO_TELEPORT_RANGE:
      return hasBattleEnded || IsOutOfAction(m_attackParam.sender.As<AcBattleHero>());
    case SKILL_HERO_TURRET_MOVE_MYSELF:
      return hasBattleEnded || !HeroControl() || IsOutOfAction(HeroControl()->Hero());
    default: return hasBattleEnded && RecordId() == HR_ACTION37;
  }
}

void AcBattleSkillRange::StepTeleportRange() {
  // The flag is swapped only once the time is reached, as the first test cuts the second short.
  // With param2 at 3, a step at 2.9 s leaves it alone, the first at 3 s or later goes on, and
  // later ones return.
  if (m_elapsedTime < m_SkillParam.param2 || std::exchange(m_bChangeState, true)) return;
  if (HeroControl() && !HeroControl()->Hero()->IsSkillAttacking()) {
    HeroControl()->Hero()->EndSpecial();
  }
}

bool AcBattleSkillRange::CanKeepTarget(AcBattleObject& target) {
  if (target.Hp() < 1 || target.IsHide() || target.IsInvisible()) return false;
  const float distance = Distance(Position(), target.Position());
  // The ray for walls is cast only for a target inside the area.
  return m_area->IsEntered(target) &&
         AcBattleUtility::CheckRaycastTarget(*this, target, distance, WallMask());
}

// Needs m_turretCtrl to be set. A target that can be kept stays; one that is lost is replaced or
// cleared in the same step.
void AcBattleSkillRange::StepTurretTarget() {
  if (m_turretFireStop) return m_turretCtrl->SetTargetObject(nullptr);
  AcBattleObject* target = TurretTarget();
  if (target && CanKeepTarget(*target)) {
    // At zero the countdown lets a search run in the very step that loses the target.
    m_targetSearchFrame = 0;
    return;
  }
  // After a search that finds nobody the counter goes 5, 4, 3, 2, 1, 0 and then below zero, so the
  // next search comes on the sixth step. The steps between leave the turret without a target.
  const bool searches = --m_targetSearchFrame < 0;
  if (searches) m_targetSearchFrame = kTargetSearchInterval;
  m_turretCtrl->SetTargetObject(searches ? m_area->GetTargetHero(*this, WallMask(), true)
                                         : nullptr);
}

AcBattleObject* AcBattleSkillRange::TurretTarget() const {
  return m_turretCtrl ? m_turretCtrl->TargetObject().Get() : nullptr;
}

void AcBattleSkillRange::UpdateTurretTarget(AcBattleObject* target) {
  // The local player's turret keeps the target found by its own search; for others the target is
  // handed in here.
  if (m_turretCtrl && !IsLocalPlayer()) m_turretCtrl->SetTargetObject(target);
}

void AcBattleSkillRange::AddMagazineBurret(SceneObject& bullet) {
  if (m_turretCtrl) m_turretCtrl->AddMagazineBurret({bullet});
}

void AcBattleSkillRange::EndHeroKind() {
  if (!m_goObj) return;
  // The end effect takes the body's place as m_goEffect.
  const auto replaceBody = [this](const char* effect, const char* sound) {
    Destroy(m_goObj);
    m_goEffect = SpawnEffect(effect);
    AcAudioManager::PlaySe3D(sound, Position());
  };
  if (GetSkillType() == SKILL_HERO_TURRET) {
    replaceBody("fx_fg00_special_04", "se_fg00_skill_original00_end");
  } else if (GetSkillType() == SKILL_HERO_TURRET_MOVE_MYSELF) {
    // The order matters: the disposal effects are placed by the loaded bullets, which
    // DisposeMagazine destroys, and the list of them lives in the control on the body that
    // replaceBody destroys.
    ShowMagazineDisposal();
    DisposeMagazine();
    replaceBody("fx_re00_pack_appear", "se_re00_skill_original00_end");
    if (HeroControl()) AcBattleUtility::PlayVoice(OwnerBody(), kTurretEndVoiceGroup);
  } else if (GetSkillType() == SKILL_HERO_AIRDROP) {
    StartRoutine(ReleaseDropBox());
  } else if (auto* inOut = m_goObj->GetComponent<AcBattleFxInOutEffect>();
             inOut && m_growthEffect) {
    // The growing area is not swapped for another effect: its own body plays its way out and is
    // handed on as m_goEffect.
    inOut->OutTimer.IsEnabled = true;
    m_goEffect = m_goObj;
  }
}

Routine AcBattleSkillRange::ReleaseDropBox() {
  co_await Seconds(kDropBoxLingerSeconds);
  // For a second after the end the drop box is still held as m_goEffect; then the range lets go of
  // it.
  m_goEffect = nullptr;
}

void AcBattleSkillRange::ReleaseCarriedTurret() {
  if (HeroControl()) HeroControl()->Skills().EndSkillTurretMoveMySelf();
  DisposeMagazine();
}

void AcBattleSkillRange::ShowMagazineDisposal() {
  if (!m_turretCtrl) return;
  for (const SceneObject* bullet : m_turretCtrl->GetMagazineBurretList()) {
    if (!bullet) continue;
    // Placed under the range's parent, not the range, so that the effects do not hang on an object
    // that is ending.
    SceneObject* spent = SkillEffects::SpawnLike("fx_re00_special_07", *bullet, Object().Parent(),
                                                 SkillEffects::Life::Kept);
    AcEffectMaker::MarkAs(spent, Object());
    Colour(spent);
  }
}

// Can run more than once, from EndHeroKind and from ReleaseCarriedTurret: the second call finds
// the list empty.
void AcBattleSkillRange::DisposeMagazine() {
  if (!m_turretCtrl) return;
  for (SceneObject* bullet : m_turretCtrl->GetMagazineBurretList()) Destroy(bullet);
  m_turretCtrl->ClearMagazineBurretList();
  auto* helper = HeroControl() ? HeroControl()->GetComponent<AcBattleSkillTurretHelper>() : nullptr;
  // A newer turret may already have put itself in the helper, and its link must stay.
  if (helper && helper->GetHeroSkillRange() == this) helper->SetHeroSkillRange(nullptr);
}

}  // namespace varnex
