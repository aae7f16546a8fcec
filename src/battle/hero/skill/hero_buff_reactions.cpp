/*
 * Reacts when a hero's buffs and debuffs arrive, switch on, leave or are destroyed, and when the
 * hero freezes or thaws. InitializeBuffDebuffSubscriptions ties the hero's events to handlers that
 * mostly branch on the effect id, show or remove effects, set latches and change the hero's form.
 * What the handler for an arrival starts, the one for a removal has to undo, and lasting effects
 * are found again by the id they were created under. The work that an entry does while it lasts
 * belongs to ApplyBuffDebuff instead.
 */
#include "app/audio/audio_manager.h"
#include "battle/actions/hero_action.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_buffs.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_custom.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_guard.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero_color_change.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/stage/attach_position.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Controller = AcBattleController;

// The ids under which the hero's effect player keeps a buff's lasting effects.
constexpr const char* kWingsEffect = "13CardEffect";
constexpr const char* kPillarEffect = "flyDead1";
constexpr const char* kHaloEffect = "flyDead2";
// Both looks of the ice share this id, so the thaw can remove either without knowing which one was
// put on.
constexpr const char* kIceEffect = "freeze";

// Gives null when there is no battle factory. Callers with a parent pass an offset from it, and
// the one call without a parent passes a place in the world.
SceneObject* Spawn(std::string_view name, Vec3 position, Quat rotation, SceneObject* parent) {
  const Ref<AcBattleFactory> factory = Controller::BattleFactory();
  return factory
             ? factory->CreateEffect(name, position, rotation, kOne, 1, parent, parent != nullptr)
             : nullptr;
}

// On that bone, or on the hero itself.
void Wear(AcBattleHeroEffect& player, const char* id, const char* name, const char* bone = "",
          Quat rotation = kNoRotation) {
  player.CreateTrackableEffect(id, name, kZero, rotation, kOne, 1, bone, true, true, false);
}

// OnFreezeChanged relies on the result to decide whether any ice is there to shatter.
bool TakeOff(AcBattleHeroEffect& player, const char* id) {
  return player.RemoveTrackableEffect(id, 0, false);
}

}  // namespace

// The handlers capture `this` but are registered under the control, so this object has to live as
// long as those subscriptions can fire.
void HeroBuffs::InitializeBuffDebuffSubscriptions() {
  AcBattleHero& hero = Hero();
  hero.OnBuffDebuffAdded().Subscribe(&m_control, [this](const BuffDebuffPtr& entry) {
    OnAdded(*entry);
    TryShowHitDebuffEffect(*entry);
  });
  // An entry may arrive disabled, and then the call in the handler above shows nothing. This event
  // gives it its hit effect once it is switched on.
  hero.OnBuffDebuffEnabled().Subscribe(
      &m_control, [this](const BuffDebuffPtr& entry) { TryShowHitDebuffEffect(*entry); });
  hero.OnBuffDebuffRemoved().Subscribe(&m_control,
                                       [this](const BuffDebuffPtr& entry) { OnRemoved(*entry); });
  hero.OnBuffDebuffDestroyed().Subscribe(
      &m_control, [this](const BuffDebuffList& entries) { OnDestroyed(entries); });
  hero.OnFreezeStatusChanged().Subscribe(&m_control,
                                         [this](bool isFrozen) { OnFreezeChanged(isFrozen); });
}

void HeroBuffs::OnAdded(const Entry& entry) {
  if (m_control.Events().IsNeedGuardEffect(&entry)) ShowGuard(entry);
  switch (entry.EffectId()) {
    case SKILL_FALLEN_ANGEL_WING_EFFECT: ShowWings(entry); break;
    case SKILL_ATTACK_PAR_ATTACK_UP: m_control.Damage().SetComboTime(entry.Param4()); break;
    case SKILL_NORMAL_ATTACK_TYPE:
      // OnRemoved sets the type back to 0 under the same hero test, so the two must change
      // together.
      if (m_control.HeroId() != MASTER_HERO_ID::OR00) break;
      Hero().Setint_attack_type_or(ToInt(entry.Param2()));
      break;
    case SKILL_BALLOON_FLY_DEAD: BeginRising(); break;
    case SKILL_DISABLE_ATTACK: AllowAttacks(false); break;
    // Only this mode has berserk clocks to clear; it then shares the rest with the mode below.
    // DriveBerserk treats a move time of 0 as still running, so its first pass only takes that
    // clock below zero.
    case SKILL_HERO_MODE_CHANGE_ONI:
      berserkIdleTime = 0;
      berserkRandomMoveTime = 0;
      [[fallthrough]];
    case SKILL_HERO_MODE_CHANGE_RN:
      Hero().Setparam_mode_change(1);
      ArmEndTimer(entry);
      break;
    case SKILL_MODE_CHANGE_NH_SG:
    case SKILL_MODE_CHANGE_NH_AS: {
      const bool isShotgun = entry.EffectId() == SKILL_MODE_CHANGE_NH_SG;
      m_latches.m_baseFelmiraType = isShotgun ? FelmiraType::SG : FelmiraType::AS;
      // ArmEndTimer returns early while this latch is set, so clearing it also lets a later timed
      // form arm its own end.
      m_latches.m_isEnableSpecialSkillTimer = false;
      ChangeHero(entry, isShotgun ? 1 : 0);
      break;
    }
    // Unlike the two forms above, this one is timed. It leaves m_baseFelmiraType alone, so the
    // base type stays known while the form lasts.
    case SKILL_HERO_MODE_CHANGE_NH_BK:
      ArmEndTimer(entry);
      ChangeHero(entry, 2);
      break;
    case SKILL_HERO_MODE_CHANGE_13: ChangeHero(entry, 1); break;
    default: break;
  }
}

// The counterpart of OnAdded for entries that leave one by one. The NH modes have no case here, so
// their removal does not by itself change the hero's form.
void HeroBuffs::OnRemoved(const Entry& entry) {
  if (m_control.Events().IsNeedGuardEffect(&entry)) {
    m_control.Effect()->PlayDefaultGuardOutEffect(entry.SkillRecordId());
  }
  switch (entry.EffectId()) {
    case SKILL_DAVAZORO_STUN: EndRocketStun(entry); break;
    case SKILL_FALLEN_ANGEL_WING_EFFECT:
      if (Controller::IsGameRunning()) TakeOff(*m_control.Effect(), kWingsEffect);
      break;
    case SKILL_NORMAL_ATTACK_TYPE:
      if (m_control.HeroId() == MASTER_HERO_ID::OR00) Hero().Setint_attack_type_or(0);
      break;
    case SKILL_BALLOON_FLY_DEAD: EndRising(entry); break;
    case SKILL_HERO_MODE_CHANGE_ONI:
    case SKILL_HERO_MODE_CHANGE_RN: Hero().Setparam_mode_change(0); break;
    case SKILL_HERO_MODE_CHANGE_13: m_control.Actions().ResetModeChange13(); break;
    case SKILL_DISABLE_ATTACK:
      Notices().dashInputEnabled.Emit();
      AllowAttacks(true);
      break;
    default: break;
  }
}

// Handles entries that are destroyed as a batch. Each guard or counter entry plays its own break
// effect, while the other entries together show at most one reset effect.
void HeroBuffs::OnDestroyed(const BuffDebuffList& entries) {
  bool showsReset = false;
  for (const BuffDebuffPtr& entry : entries) {
    // An entry without a skill record shows no effect, but the mode resets further down still
    // apply to it.
    const SkillRecordPtr record = entry->ParamLink ? entry->ParamLink->SkillParamLink() : nullptr;
    if (record && record->skill_filter_type == SKILL_TYPE_GUARD) {
      m_control.Effect()->PlayBreakGuardOutEffect(record->id, "se_game_skill_guardbreak00");
    } else if (record && entry->EffectId() == SKILL_COUNTER_ATTACK) {
      m_control.Effect()->PlayBreakGuardOutEffect(record->id, "");
    } else if (record) {
      showsReset = true;
    }
    if (entry->EffectId() == SKILL_HERO_MODE_CHANGE_ONI) Hero().Setparam_mode_change(0);
    if (entry->EffectId() == SKILL_HERO_MODE_CHANGE_13) {
      m_control.Actions().ResetModeChange13();
      showsReset = false;
    }
  }
  if (!showsReset) return;
  SceneObject* reference = Hero().Object().FindDescendant("Character1_Reference");
  // A model without that bone carries the effect on the hero's root object.
  Spawn("fx_reset_02", kZero, kNoRotation, reference ? reference : &Hero().Object());
}

void HeroBuffs::OnFreezeChanged(bool isFrozen) {
  const AcBattleHero& hero = Hero();
  if (const Ref<AcHeroColorChange>& colors = m_control.Custom()->HeroColorChange()) {
    colors->SetFreezeEnabled(isFrozen, hero.IsFreezeTimeBuff());
  }
  AcBattleHeroEffect& player = *m_control.Effect();
  if (isFrozen) {
    // The kind of ice is stored at the start, because the entry that caused it may be gone by the
    // thaw and the shatter has to match the coffin.
    m_isHalvernFreeze = hero.HasBuffDebuffBySkillId(SP_SKILL21);
    Wear(player, kIceEffect, m_isHalvernFreeze ? "fx_ig00_ice_coffin01" : "fx_ib00_ice_coffin01");
    if (m_isHalvernFreeze) return;
    // Only a thaw that really removed an ice effect leaves broken ice behind.
    AcAudioManager::PlaySe3D("se_ib00_skill_original00_freeze", hero.Position());
  } else if (TakeOff(player, kIceEffect)) {
    // The ending tells the two outcomes apart: a hero that lives on after SP_SKILL21 gets
    // fx_ig00_ice_break02, and one that dies in the other ice gets fx_ib00_ice_break01.
    const bool survives = hero.Hp() > 0 && !hero.IsDeadReserve();
    // Left in the world where the hero stood, as its own.
    AcEffectMaker::Mark(Spawn(fmt::format("fx_{}_ice_break{}", m_isHalvernFreeze ? "ig00" : "ib00",
                                          survives ? "02" : "01"),
                              hero.Position(), hero.Object().Rotation(), nullptr),
                        hero.Object());
  }
}

// Called both on arrival and on enabling, so it has to refuse disabled entries itself. Buffs and
// the two records named here show no hit effect either.
void HeroBuffs::TryShowHitDebuffEffect(const Entry& entry) {
  const int recordId = entry.SkillRecordId();
  if (!entry.IsEnable || entry.BuffOrDebuff != EBuffOrDebuff::Debuff) return;
  if (recordId == SP_SKILL17 || recordId == HR_ACTION37) return;
  // An offset from the parent, not a place in the world: a hero 1.8 tall carries the effect 0.9
  // above its origin.
  const Vec3 middle = kUp * (Hero().Height() / 2);
  if (recordId == HR_PASSIVE25) {
    // Of the entries from this record only the one that slows time shows the effect. The others
    // show nothing, not even the common debuff effect.
    if (entry.EffectId() != SKILL_TIMER_DOWN_SPEED) return;
    Spawn("fx_gm00_hallucination", middle, kNoRotation, &Hero().Object());
    return;
  }
  using enum EBuffDebuffPotencyType;
  const EBuffDebuffPotencyType potency = entry.PotencyType();
  // Debuffs of other potency types pass without an effect.
  if (potency == Attack || potency == Defence || potency == Speed || potency == Clock) {
    Spawn("fx_debuff", middle, kNoRotation, &m_control.Object());
  }
}

// OnAdded calls this only after IsNeedGuardEffect has agreed, and the guard setting is read on
// that condition. The card attribute comes from the slot in m_execCardSlot at the moment of the
// call.
void HeroBuffs::ShowGuard(const Entry& entry) {
  const AcBattleFxGuard& guard = *m_control.Events().GuardEffectSetting();
  const HeroEffectCue cue = guard.Cue();
  const int slot = m_latches.m_execCardSlot;
  m_control.Effect()->SendSkillEffect(cue, m_control.BattlePlayer()->GetCardAttribute(slot),
                                      entry.ParamLink, slot, false);
}

void HeroBuffs::ShowWings(const Entry& entry) {
  const Ref<AcBattleFxGuard>& guard = m_control.Events().GuardEffectSetting();
  // The wings take their rotation from the guard setting, so without one they are not shown.
  if (!guard) return;
  const char* wings =
      entry.Param2() < entry.Param() ? "fx_skill_heal_feather00_01" : "fx_skill_heal_feather00_02";
  Wear(*m_control.Effect(), kWingsEffect, wings, "Character1_Spine1",
       FromEuler(guard->RotationOffset));
}

void HeroBuffs::BeginRising() {
  // A zero override means no pull at all, whereas the nullopt in EndRising removes the override.
  Hero().SetOverrodeGravity(kZero);
  SceneObject* pillar = m_control.Effect()->CreateTrackableEffect(
      kPillarEffect, "fx_skill_heaven_cylinder", Hero().Position(), kNoRotation, kOne, 1, "", false,
      true, true);
  if (pillar) {
    auto& attach = pillar->GetOrAddComponent<AcAttachPosition>();
    // The pillar follows the hero only in X and Z, so it keeps its height while the hero rises
    // inside it.
    attach.AttachTransform = AcBattle3dRoot::TransformLink();
    *attach.FollowParam = {.followTransform = Hero().Object(), .flag = FollowFlag::XZ};
  }
  Wear(*m_control.Effect(), kHaloEffect, "fx_skill_heaven_ring", "Character1_Head");
}

// Removal ends the rise with a fatal attack, whatever height the hero has reached, and then gives
// back gravity and takes off both effects.
void HeroBuffs::EndRising(const Entry& entry) {
  AcBattleHero& hero = Hero();
  QueueFatalAttack(entry);
  hero.SetOverrodeGravity(std::nullopt);
  const Ref<SceneObject> home =
      Controller::GetRespawnPoint(hero.GroupId(), m_control.RespawnPointId());
  // Without this a rebirth would not be tied to the respawn point, although the hero may die high
  // above the ground. It needs both the rebirth buff and a known respawn point.
  if (home && hero.HasBuffDebuffByEffectId(SKILL_HERO_REBIRTH)) {
    hero.SetOverrideRebirthPosition(home->Position(), home->Rotation());
  }
  TakeOff(*m_control.Effect(), kPillarEffect);
  TakeOff(*m_control.Effect(), kHaloEffect);
  hero.ResetRespawn();
}

// The stun ends in a kill, so the hit takes the whole HP past defence and guards.
void HeroBuffs::EndRocketStun(const Entry& entry) {
  AcBattleHero& hero = Hero();
  const Ref<AcBattleHeroControl> giver = Flow().GetPlayerHero(entry.UserId);
  AttackParam kill;
  // If the giver can't be found, the attack still goes out, only without an owner.
  if (giver) kill.owner = kill.sender = giver->Hero();
  kill.power = hero.Hp();
  kill.attr = battle::ATK_ATTR::SPECIAL | battle::ATK_ATTR::PENETRATION;
  kill.hit_pos = hero.Position() + kUp * (hero.Height() / 2);
  hero.SendAttack(kill);
}

// The hero skill ends when the entry does.
void HeroBuffs::ArmEndTimer(const Entry& entry) {
  // A timer that is already running is left as it is.
  if (m_latches.m_isEnableSpecialSkillTimer) return;
  // What is left of the entry's time: a Param1 of 10 with a LastTime of 3 gives 7. An entry
  // already past its time gives 0, not a negative figure.
  m_control.Skills().SetSpecialAttackEndTime(std::max(entry.Param1() - entry.LastTime, 0.0f), 0);
}

// Param2 holds the id of the hero record to change into. Only the hero record and its action are
// replaced; the special and passive records are handed back unchanged, so the hero keeps those.
void HeroBuffs::ChangeHero(const Entry& entry, int mode) {
  Hero().Setparam_mode_change(static_cast<float>(mode));
  if (const auto form = AcMasterDataHero::GetById(ToInt(entry.Param2()))) {
    AcHeroReal& real = *m_control.HeroReal().HeroRealLink();
    real.OverwriteMasterData({.hero = form,
                              .special = real.HeroSpecialRecordLink(),
                              .passive = real.HeroPassiveRecordLink(),
                              .action = AcMasterDataCardSkill::GetById(form->action_id)});
  }
  // Must follow the overwrite, since it takes up the records as they are now. It runs even when
  // the id matched no record.
  m_control.Actions().AdoptHeroRecords();
}

// The latch, the hero actions and the target display are switched together, so that none of them
// still offers an attack that the others refuse.
void HeroBuffs::AllowAttacks(bool allow) {
  m_latches.m_isAttackEnable = allow;
  for (const Ptr<AcHeroAction>& action : m_control.HeroActions()) {
    action->SetInvalidHeroAction(!allow);
  }
  HeroTargeting& targeting = m_control.Targeting();
  allow ? targeting.ResetHideTargetUIFlag(HideTargetUIFlag::DisableAttack)
        : targeting.SetHideTargetUIFlag(HideTargetUIFlag::DisableAttack);
}

}  // namespace varnex
