/*
 * Sets up the components of a hero skill and runs the skill from start to end. SpecialAttack
 * latches the start, and ActionSpecialAttack enters the state, then grows the range and fires the
 * announced moments frame by frame. EndSpecialSkill and ActionSpecialSkillEnd close it. The device
 * that drives the hero aims and sends the skill, and the others replay it with the random value,
 * and for some heroes the place and facing, that they were sent.
 */
#include "battle/actions/skill_range_notices.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/fields/hero_auras.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_hero.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_hero.h"
#include "engine/base/random.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_sends.h"
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// Null if the hero has one already.
template <class Skill>
Skill* AddOnce(AcBattleHeroControl& control) {
  // Callers take null as a sign that setup was done before, and then neither set the parameters
  // nor register the component again.
  return control.GetComponent<Skill>() ? nullptr : &control.Object().AddComponent<Skill>();
}

// Without a target the hero keeps its facing.
void Face(AcBattleHero& hero, const AcBattleObject* target) {
  if (target) hero.SetRotation(target->Position() - hero.Position());
}

// Takes the moments of one entry out of the list. They then fire another record as a whole.
HeroSkillTrigList TakeMoments(HeroSkillTrigList& moments, int index) {
  // With moments of the entries 1, 2 and 1, taking entry 1 returns two moments, both renumbered 0
  // and in their old order, and leaves only that of entry 2.
  HeroSkillTrigList taken;
  for (const HeroSkillTrig& moment : moments) {
    if (moment.index == index) taken.push_back({0, moment.atk_rate, moment.atk_attr});
  }
  std::erase_if(moments, [index](const HeroSkillTrig& moment) { return moment.index == index; });
  return taken;
}

}  // namespace

void HeroSkills::InitializeSpecialSkill() {
  const AcSkillParamGrowth& skill = *m_control.HeroReal().HeroSpecialParamGrowth();
  if (!skill.IsValid()) return;
  // A skill may fill several slots, and each can bring its own component.
  for (int slot = 0; slot < AcSkillParamGrowth::kSlotCount; ++slot) {
    InitializeSpecialSkillBySkillId(skill.RecordId(), skill.GetSkillId(slot), slot);
  }
}

// An id that matches no branch adds nothing. The branches hand over the parameters in different
// orders, so the same p1 or p3 means something else to each component.
void HeroSkills::InitializeSpecialSkillBySkillId(int skillRecordId, int id, int skillIndex) {
  const Ptr<AcSkillParamGrowth>& skill = m_control.HeroReal().HeroSpecialParamGrowth();
  const AcMasterDataCardSkillRecord& record = *skill->SkillParamLink();
  const auto [type, p1, p2, p3, p4] = skill->GetSkillParam(skillIndex);
  const float range = skill->AreaRange();
  if (id == SKILL_HERO_TESLA_COIL) {
    auto* coil = AddOnce<AcBattleSkillTeslaCoilHero>(m_control);
    // Leaving here also skips the registration below, so the same coil is not registered twice.
    if (!coil) return;
    coil->SetParameters(p1, p3, p4, range, record.area_param2, record.area_param3, skill);
    m_control.AddSynchronizable(*coil);
  } else if (id == SKILL_HERO_HEAL_AURA) {
    auto* aura = AddOnce<AcBattleSkillHealAuraHero>(m_control);
    if (aura) aura->Initialize(m_control, skillRecordId, p1, p2, p3, range);
  } else if (id == SKILL_HERO_WITHERING_AURA) {
    auto* aura = AddOnce<AcBattleSkillWitheringAuraHero>(m_control);
    if (aura) aura->Initialize(m_control, range, p1, p2, p3, p4);
  } else if (id == SKILL_HERO_GATLINGGUN) {
    auto* gun = AddOnce<AcBattleSkillGatlingGunHero>(m_control);
    if (!gun) return;
    gun->Initialize(m_control, skill, p2, record.area_param3, p3, p4);
    m_control.AddSynchronizable(*gun);
  } else if (id == SKILL_HERO_AURA) {
    auto* aura = AddOnce<AcBattleSkillAuraHero>(m_control);
    if (aura) aura->Initialize(m_control, p1, p2, skill);
  } else if (id == SKILL_HERO_EXPLOSION) {
    m_control.AddSynchronizable(
        m_control.Object().GetOrAddComponent<AcBattleSkillPyrrinExplosionHero>());
  }
}

bool HeroSkills::IsSpecialSkillSyncPosEnable() const {
  return m_control.Traits().syncsSpecialPosition;
}

// Whether the hero's copies start the skill from its owner's place and facing.
bool HeroSkills::FacesAsSent() const {
  // Sender and receivers must get the same answer, because it decides whether the second position
  // sent is a facing or the target's place.
  return IsSpecialSkillSyncPosEnable() ||
         m_control.HeroReal().HeroSpecialParamGrowth()->ResetRotateFlg();
}

// Only the hero's own device asks whether the skill may start. A copy follows what it was sent,
// unless the result scene is already running.
bool HeroSkills::SpecialAttack(float remoteRandomValue, Vec3 from, Vec3 to) {
  if (Flow().IsGameResultCutting()) return false;
  if (IsLocal() && !CanSpecialSkillAttack()) return false;
  syncedRandomValue = IsLocal() ? Random::Value() : remoteRandomValue;
  // A position with NaN or infinity makes the squared length non-finite, and the hero then stays
  // where it is instead of being moved there. The difference of the two points is used as a
  // direction only.
  if (!IsLocal() && FacesAsSent() && std::isfinite(SqrLength(to - from))) {
    m_control.Warp(from, false);
    Hero().SetRotation(to - from);
    if (IsSpecialSkillSyncPosEnable()) m_control.Marks().IgnorePositionSyncWarp = true;
  }
  AbortSkillAll();
  // A mesh change still waiting from the previous hero skill would otherwise take place in the
  // middle of this one.
  m_meshRestore.Stop();
  if (m_control.Traits().steadiesForSpecial) Hero().StopDamageMotion();

  Hero().Special();
  // Stays set until EnterSpecialAttack clears it in the first frame of the state.
  m_latches.m_trgSpecialAttack = true;
  Hero().SetMuteki(true);
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerSpecialAttack();
  // Growth left over from the last use would otherwise widen this one from its start.
  m_specialSkillRangeRate = 1;
  m_isSpecialSkillRangeUpdate = false;
  return true;
}

void HeroSkills::ActionSpecialAttack(float deltaTime) {
  const bool picksUp =
      m_control.HeroId() == MASTER_HERO_ID::NH00 && m_control.Marks().FelmiraAirDropGetting;
  // A hero that is picking up its air drop passes through this state without entering the skill
  // anew. The return skips only this frame; in later ones m_isSpecialCalledOff holds the moments
  // back.
  if (Hero().TrigChangeStateTag() && !picksUp && !EnterSpecialAttack()) return;
  // The range grows before the moments fire, so a hit uses the size of its own frame.
  UpdateSpecialSkillRange(deltaTime);
  ActTrigSpecialSkills();
  // Cleared after firing, so that FireSpecial has to choose a new target in the next frame with
  // moments.
  if (IsLocal() && m_control.Traits().dropsTargetInSpecial) {
    m_control.Targeting().SetTargetObj(nullptr);
  }
}

// False if the hero has died meanwhile, or if the end of the game has come first. The results
// count what came before the end, so a hero skill that the end has overtaken is called off by the
// device that drives the hero: it sends nothing and its moments fire nothing.
bool HeroSkills::EnterSpecialAttack() {
  AcBattleHero& hero = Hero();
  // These resets come before the test for leaving, so they also happen for a hero that is dead or
  // whose skill is called off.
  hero.CancelMediumDamage();
  hero.CancelLargeDamage();
  hero.CancelUpperDamage();
  m_latches.m_trgSpecialAttack = false;
  m_control.ResetStateFlag();
  // Set anew on each entry, so an earlier call-off does not carry over.
  m_isSpecialCalledOff = IsLocal() && Flow().IsGameEnded();
  if (hero.IsHpZero() || hero.IsDead() || m_isSpecialCalledOff) return false;

  AcBattleController::BeginSpecialAttack(m_control);
  if (IsLocal()) {
    // Aiming comes first, because it may turn the hero and change its target, and the message is
    // built from both.
    AimOwnSpecial();
    AnnounceSpecial();
  }
  if (m_control.HeroId() == MASTER_HERO_ID::KM00) m_latches.otherWinAnimation = true;
  m_control.BattlePlayer()->BattlePlayerScore()->AddSpecialSkillCount(1);
  // Past the test above, so a skill that is called off is not counted and does not reset the gauge
  // here.
  m_control.BattlePlayer()->BattlePlayerSkillGauge()->ResetCurrentValue();
  return true;
}

// The target picked for the hero skill may be null. Only NH00 with an air drop makes it the
// current target; for the others the current target stays as it was.
void HeroSkills::AimOwnSpecial() {
  HeroTargeting& targeting = m_control.Targeting();
  AcBattleObject* target = targeting.SpecialSkillTargetObj;
  targeting.LastSpecialSkillTargetObj = target;
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerSpecialAttackBegun();

  if (m_control.HeroId() == MASTER_HERO_ID::KM00) {
    Face(Hero(), target);
    auto* explosion = m_control.GetComponent<AcBattleSkillPyrrinExplosionHero>();
    if (explosion) explosion->SetLastStatus(target);
  }
  auto* airDrop = m_control.GetComponent<AcBattleSkillAirDropHelper>();
  if (m_control.HeroId() == MASTER_HERO_ID::NH00 && airDrop) {
    Face(Hero(), target);
    airDrop->SetLastTarget(target);
    targeting.SetTargetObj(target);
  }
  m_latches.m_prepareSpecialSkill = false;
}

void HeroSkills::AnnounceSpecial() {
  const AcBattleObject* target = m_control.TargetObj();
  const Vec3 from = m_control.Position();
  Vec3 to = target ? target->Position() : from;
  // Receivers subtract the first position from this one to get the facing. From (2, 0, 3) with
  // forward (0, 0, 1), this sends (2, 0, 4), and they get (0, 0, 1) back.
  if (FacesAsSent()) to = from + m_control.Object().Forward();
  AcNetworkController::SendActionSpecialAttack(target ? target->Type() : battle::TARGET_TYPE::NONE,
                                               target ? target->Id() : 0, from, to,
                                               m_control.UserId(), 0, syncedRandomValue);
}

// The range given is a factor on the skill's area range. The timer starts again at 0, so a second
// call begins a new growth from 1.
void HeroSkills::SetGrowthSpecialSkillRange(float time, float range) {
  m_specialSkillRangeTimer = 0;
  m_specialSkillRangeTime = time;
  m_specialSkillRangeRateMax = range;
  m_isSpecialSkillRangeUpdate = true;
}

void HeroSkills::UpdateSpecialSkillRange(float deltaTime) {
  if (!m_isSpecialSkillRangeUpdate) return;
  m_specialSkillRangeTimer += deltaTime;
  // A time of zero or less counts as finished, which avoids the division and gives the full range
  // at once.
  const float progress = m_specialSkillRangeTime > 0
                             ? std::min(1.0f, m_specialSkillRangeTimer / m_specialSkillRangeTime)
                             : 1;
  // With a time of 2 seconds and a maximum of 3, the rate is 1.5 after half a second and 3 after
  // two. The growth switches itself off only after that last step has been computed.
  m_specialSkillRangeRate = progress * (m_specialSkillRangeRateMax - 1) + 1;
  m_isSpecialSkillRangeUpdate = progress < 1;
  // The rate above is kept for every hero, since hits depend on it; the notice about the area is
  // raised only under manual control.
  if (!IsManual()) return;
  const AcSkillParamGrowth& skill = *m_control.HeroReal().HeroSpecialParamGrowth();
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  RaiseNotice<OwnSkillAreaOpened>(record.id, record.area_shape,
                                  skill.AreaRange() * m_specialSkillRangeRate, record.area_param2,
                                  record.area_param3);
}

void HeroSkills::ActTrigSpecialSkills() {
  const Ptr<AcSkillParamGrowth> skill = m_control.HeroReal().HeroSpecialParamGrowth();
  if (m_isSpecialCalledOff || m_trigSpecialSkills.empty() || !skill->IsValid()) return;
  float height = -1;
  // Slots are read in order, so a height counts for records called from later slots and for the
  // hero's own, which fires last. A call in slot 0 ahead of an expansion in slot 1 still fires
  // with -1.
  for (int slot = 0; slot < AcSkillParamGrowth::kSlotCount; ++slot) {
    const AcSkillParamGrowth::Parameter entry = skill->GetSkillParam(slot);
    if (entry.skillType == SKILL_HITBOX_EXPANSION) height = entry.param1;
    if (entry.skillType != SKILL_CALL_ANOTHER_RECORD) continue;
    // Moments count entries from 1, so those of slot 0 carry index 1.
    const HeroSkillTrigList moments = TakeMoments(m_trigSpecialSkills, slot + 1);
    if (moments.empty()) continue;
    FireSpecial(m_control.AreaSearch().GrowAsHeroSkill(ToInt(entry.param1)), height, moments);
  }
  // What remains belongs to no called record and fires the hero's own.
  if (!m_trigSpecialSkills.empty()) FireSpecial(skill, height, m_trigSpecialSkills);
}

void HeroSkills::FireSpecial(const Ptr<AcSkillParamGrowth>& skill, float height,
                             const HeroSkillTrigList& moments) {
  // If the called record cannot be had, the moments taken for it are dropped.
  if (!skill) return;
  const HeroAreaSearch& search = m_control.AreaSearch();
  const BattleObjectList candidates =
      search.GetSkillAttackRangeObject(*skill, Hero().Object().Forward(),
                                       {.target = skill->SkillParamLink()->target,
                                        .customHeight = height,
                                        .rangeScale = m_specialSkillRangeRate});
  // A target is chosen only if there is none, so the choice made for one record also serves the
  // next one in the same frame. Unlike for a card, a present target is not tested against the
  // skill.
  if (!m_control.TargetObj()) {
    m_control.Targeting().SetTargetObj(search.ChooseInFront(*skill, candidates, false));
  }
  AcBattleController::NotifySpecialAttack(m_control, skill, m_control.IncreaseAttackCount(),
                                          candidates, m_control.TargetObj(), &moments);
}

// Only arms the timer. The second time is read when EndSpecialSkill runs, so it has to be set
// before that.
void HeroSkills::SetSpecialAttackEndTime(float time, float restoreMeshTime) {
  m_latches.m_specialSkillEndTimer = time;
  m_latches.m_isEnableSpecialSkillTimer = true;
  m_specialSkillRestoreMeshTime = restoreMeshTime;
}

void HeroSkills::EndSpecialSkill() {
  Hero().EndSpecial();
  m_latches.m_trgSpecialAttackEnd = true;
  // Ending twice leaves one mesh change waiting, not two.
  m_meshRestore.Stop();
  m_meshRestore = m_control.StartRoutine(RestoreMeshLater(m_specialSkillRestoreMeshTime));
  m_latches.DropPreparations();
  if (m_control.Traits().swapsWeapons) m_control.StartRoutine(SwapWeaponLater());
}

Routine HeroSkills::RestoreMeshLater(float seconds) {
  // With zero or less there is no wait, and the mesh is changed straight away.
  if (seconds > 0) co_await Seconds(seconds);
  const std::string mesh[] = {"normal"};
  m_control.SendCustom("ChangeMesh", mesh, {}, {});
}

Routine HeroSkills::SwapWeaponLater() {
  constexpr int kDelayFrames = 10;
  co_await Frames(kDelayFrames);
  // The parameter is read after the wait, so it is the value ten frames on. If it is 0, the
  // entries 2 and 3 are applied, otherwise 1 and 3.
  m_control.Passive().ExecPassiveSkill({Hero().int_sp_skill_param() == 0 ? 2 : 1, 3});
}

void HeroSkills::ActionSpecialSkillEnd(float) {
  if (!EnterState()) return;
  m_latches.m_trgSpecialAttackEnd = false;
  AcBattleController::BeginSpecialAttackEnd(m_control);
  m_control.Targeting().ResetHideTargetUIFlag(HideTargetUIFlag::Dead);
  // Sent only by the device that drives the hero, so its copies do not send them again.
  if (m_control.Traits().repeatsFrozenAttacks && IsLocal()) m_control.Attack().SendForceAttacks();
}

void HeroSkills::EndSkillTurretMoveMySelf() { Hero().EndSkillTurretMoveMySelf(m_control.HeroId()); }

}  // namespace varnex
