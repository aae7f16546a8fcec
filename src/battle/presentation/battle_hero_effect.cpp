/*
 * Creates and tracks the effects, sounds and voices around one hero. One-off effects, such as hits
 * and cues, are created, marked with this object and coloured or wired where needed, then left to
 * themselves. Guard effects and those tracked by id are remembered until a call ends them. A small
 * ring of markers stands for the cards in stock and is built by a routine that waits for the hero
 * to be linked and ready. That link comes from SetupInfo, and several calls do without it while
 * skill effects need it.
 */
#include "battle/presentation/battle_hero_effect.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/skill_param_growth.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/presentation/hero/card_effects.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/effect_placement.h"
#include "battle/presentation/hero/hero_bound_effects.h"
#include "battle/presentation/hero/skill_wiring.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/presentation/battle_timeline_effect_override.h"
#include "battle/rules/presentation/effect_utility.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleHeroEffect);

namespace {

constexpr const char* kCardDisplay = "fx_hero_skill00";

// The name is separate from the cue because a skill may replace the cue's own name with another.
SceneObject* CreateForCue(const HeroEffectCue& cue, const std::string& name, SceneObject& root) {
  return PlaceCueEffect(cue, root, [&](const EffectPose& pose) {
    return CreateBattleEffect(name, pose, cue.scale, cue.particleScale);
  });
}

void PlayHitSound(const Vec3& position, int heroId) {
  constexpr int kHitSoundGroup = 20;
  if (const auto sound = AcMasterDataSoundSe::GetRecord(heroId, kHitSoundGroup)) {
    AcAudioManager::PlaySe3D(sound->file, position, 0,
                             Random::Range(-sound->data00, sound->data00));
  }
}

// Null unless the attacker's plain hits have a look of their own.
const char* OwnHitEffectOf(const AttackParam& attack) {
  constexpr float kLastMode = 2;
  const Ref<AcBattleHeroControl> attacker = AcBattleController::GetHeroOf(attack.owner);
  if (!attacker || !attack.HasAttr(battle::ATK_ATTR::NORMAL)) return nullptr;
  switch (attacker->HeroId()) {
    case 430: return "fx_ib00_branch";
    case 470:
    case 471:
    case 472:
      // Below that mode the hero has no hit effect of its own and falls back on the common one.
      return attacker->Hero()->param_mode_change() >= kLastMode ? "fx_nh00_special_10" : nullptr;
    case 480: return "fx_la00_explosion";
    default: return nullptr;
  }
}

void PlayOut(AcBattleFxInOutEffect* effect, int outIndex = 0, bool isIgnoreTimeScale = false) {
  if (effect) effect->PlayOut(false, outIndex, isIgnoreTimeScale);
}

// An effect that can play out ends through its out phase and is given the index and time-scale
// choice; any other is destroyed at once.
void Retire(SceneObject* effect, int outIndex, bool isIgnoreTimeScale) {
  auto* inOut = effect ? effect->GetComponent<AcBattleFxInOutEffect>() : nullptr;
  inOut ? PlayOut(inOut, outIndex, isIgnoreTimeScale) : Destroy(effect);
}

}  // namespace

void AcBattleHeroEffect::SetupInfo(AcBattleHeroControl& owner, EGroupId group) {
  m_heroControlLink = owner;
  m_groupId = group;
}

void AcBattleHeroEffect::OnStart() { StartRoutine(SetUpCardStock()); }

// An empty or unknown bone name yields the object itself, so callers have a parent in any case.
SceneObject& AcBattleHeroEffect::BoneOrRoot(const std::string& name) const {
  SceneObject* bone = name.empty() ? nullptr : Object().FindDescendant(name);
  return bone ? *bone : Object();
}

// The colour follows the hero's own colour group once linked. It may differ from the stored group,
// which still goes to the colour filter and to nested effects.
EGroupId AcBattleHeroEffect::ColorGroup() const {
  return m_heroControlLink ? static_cast<EGroupId>(m_heroControlLink->Hero()->GroupColorId())
                           : m_groupId;
}

int AcBattleHeroEffect::UserId() const {
  return m_heroControlLink ? m_heroControlLink->UserId() : 0;
}

void AcBattleHeroEffect::PlayHit(AcBattleHeroControl& victim, const Vec3& position, bool /*isDash*/,
                                 bool /*isWeak*/, bool isMuteki, const AttackParam& attack,
                                 int heroId, bool /*isGuarded*/, SceneObject* parent) {
  if (attack.HasAttr(battle::ATK_ATTR::NO_DAMAGE_EFFECT)) return;
  // An attack that ignores muteki gets past this and shows a normal hit, unless the victim's
  // muteki is of the kind that is not to be hidden.
  if (isMuteki && (victim.Hero()->IsMutekiNotHide(false) ||
                   !attack.HasAttr(battle::ATK_ATTR_2::IGNORE_MUTEKI))) {
    return PlayMuteki(position, "fx_hit_0002", heroId);
  }
  // A skill's own hit effect replaces both the common sound and the common effect. When it reports
  // false, the hit goes on as a plain one.
  if (PlaySkillHit(victim, position, attack, heroId, parent)) return;
  PlayHitSound(position, heroId);
  if (const char* own = OwnHitEffectOf(attack)) {
    Made(CreateBattleEffect(own, {position}));
  } else if (AcBattleController::IsHitEffectEnabledHero(heroId)) {
    Made(CreateBattleEffect("fx_ch_00_hit_atk_0001", {position}));
  }
}

bool AcBattleHeroEffect::PlaySkillHit(AcBattleHeroControl& victim, Vec3 position,
                                      const AttackParam& attack, int heroId, SceneObject* parent) {
  using enum battle::ATK_ATTR;
  constexpr int kSkillsOnHips[] = {7160, 5230};
  constexpr int kSkillOnSpine = 2480;
  if (!attack.HasAttr(SPECIAL | SKILL | DOT | DASH | HERO_ACTION)) return false;
  const SkillRecordPtr record = AcMasterDataCardSkill::GetRecordById(attack.GetSkillRecordId());
  if (!record || record->file_hit.empty()) return false;

  // These skills override the parent the caller gave. The bone is looked up under this object, and
  // a missing one falls back to its root.
  if (IsOneOf(record->id, kSkillsOnHips)) parent = &BoneOrRoot("Character1_Hips");
  if (record->id == kSkillOnSpine) parent = &BoneOrRoot("Character1_Spine");
  const std::string& file = record->file_hit;
  if (file == "fx_reset") {
    parent = &BoneOrRoot("Character1_Reference");
    // This effect belongs to the whole figure, so it starts at the victim's position and not at
    // the point of impact.
    position = victim.Position();
  }
  // A full name is used as it stands, while a short one gets the prefix: "slash" becomes
  // "fx_skill_hit_slash".
  const std::string name = file.starts_with("fx_") ? file : "fx_skill_hit_" + file;
  // No sound is played before the effect exists; otherwise the fallback in PlayHit would play it a
  // second time.
  if (!Made(CreateBattleEffect(name, {position, kNoRotation, parent}))) return false;
  PlayHitSound(position, heroId);
  return true;
}

void AcBattleHeroEffect::PlayMuteki(const Vec3& position, const std::string& name, int /*heroId*/) {
  Made(CreateBattleEffect(name, {position}));
}

// Returns what it was given, null included, so a creation can be wrapped and tested in one
// expression.
SceneObject* AcBattleHeroEffect::Made(SceneObject* effect) const {
  AcEffectMaker::Mark(effect, Object());
  return effect;
}

void AcBattleHeroEffect::PlayAnimationEventSE(const std::string& name) {
  AcAudioManager::PlaySe3D(name, Emitter().Position());
}

void AcBattleHeroEffect::PlayAnimationEventEffect(const std::string& name) {
  Made(CreateBattleEffect(name, {Emitter().Position(), Emitter().Rotation()}));
}

void AcBattleHeroEffect::SendEffect(const HeroEffectCue& cue) {
  SceneObject* effect = Made(CreateForCue(cue, cue.name, Object()));
  if (!effect) return;
  AcBattleUtility::AdaptTeamColor(effect, ColorGroup());
  AcBattleUtility::AdaptColorFilterOwner(effect, UserId(), m_groupId);
  // Unlike skill effects, these may also come from an object without a linked hero, and then they
  // simply have no target.
  if (m_heroControlLink) AimAtTarget(*effect);
  ApplyOverride(cue.overrideId, *effect);
}

void AcBattleHeroEffect::AimAtTarget(SceneObject& effect) const {
  AcBattleHeroControl& hero = *m_heroControlLink;
  AcBattleObject* target = hero.TargetObj();
  // The target of the current attack stands in when the hero has none selected.
  if (!target) target = hero.Attack().AttackTargetObj();
  if (target) {
    if (auto* mover = effect.GetComponent<AiBattleFxSetTargetHandler>()) mover->SetTarget(target);
    if (auto* pace = effect.GetComponent<ITargetDistanceHandler>())
      pace->SetDistance(Distance(hero.Position(), target->Position()));
  }
  // Also runs without a target, since the switches depend on the hero as well.
  AcBattleFxCustomOnOff::PlayForHero(effect, hero.Hero(), target);
}

void AcBattleHeroEffect::SendSkillEffect(const HeroEffectCue& cue, EAttributeType attribute,
                                         const Ptr<AcSkillParamGrowth>& skill, int cardSlot,
                                         bool isSpecial) {
  // The hero must have been linked by SetupInfo, as it is used here without a check. The skill may
  // be null, and then there is no record and no guard.
  AcBattleHeroControl& hero = *m_heroControlLink;
  const SkillRecordPtr record = skill ? skill->SkillParamLink() : nullptr;
  const std::string name = AcBattleUtility::GetSkillEffectName(cue.name, record, hero, cardSlot);
  SceneObject* effect = Made(CreateForCue(cue, name, Object()));
  if (!effect) return;
  AcBattleUtility::AdaptTeamColor(effect, ColorGroup());
  AcBattleUtility::AdaptAttributeColor(effect, attribute);
  AcBattleUtility::AdaptSkillFxCollider(effect, hero, skill, cardSlot, isSpecial);
  AcBattleUtility::AdaptFxSubObject(effect, hero, skill, cardSlot, isSpecial, m_groupId, attribute);
  AcBattleUtility::AdaptColorFilterOwner(effect, UserId(), m_groupId);
  WireSkillEffect(name, *effect, hero, skill);
  // Guards are counted by skill record, which is the key that the two guard-out calls use later.
  if (record && hero.Events().IsNeedGuardEffect(skill.get(), HeroEventSink::kFirstEffect))
    StackGuard(record->id, *effect);
  ApplyOverride(cue.overrideId, *effect);
  if (auto* pace = effect->GetComponent<AcBattleFxFitParticleSpeedToHero>())
    pace->SetBattleHero(hero.Hero());
  for (auto* part : effect->GetComponents<IHeroDependEffect>()) part->Initialize(hero);
}

void AcBattleHeroEffect::ApplyOverride(int overrideId, SceneObject& effect) const {
  // Ids of zero or less mean no override. The override component is found only at the end of
  // SetUpCardStock, so cues before that keep their plain look.
  if (overrideId > 0 && effectOverride) effectOverride->Apply(overrideId, effect);
}

void AcBattleHeroEffect::SendSE(SceneObject* bone, const std::string& name, float pitch,
                                Vec3 offset, bool attach) {
  SceneObject& base = bone ? *bone : Object();
  // The offset is added in world axes and does not turn with the bone.
  AcAudioManager::PlaySe3D(name, base.Position() + offset, 0, pitch, false, false,
                           attach ? &base : nullptr);
}

void AcBattleHeroEffect::SendVoice(const std::string& name, SceneObject* bone, bool attach,
                                   int emitterId, int groupId) {
  if (!voiceEnable) return;
  AcAudioManager::PlayVoice3D(name, Object().Position(), 0, 0, bone, attach, emitterId, groupId,
                              IsOnePlayVoice(groupId));
}

bool AcBattleHeroEffect::IsOnePlayVoice(int groupId) {
  constexpr int kOnePlayGroups[] = {65, 66, 67};
  return IsOneOf(groupId, kOnePlayGroups);
}

bool AcBattleHeroEffect::IsPlayVoice(int emitterId, int groupId) const {
  return AcAudioManager::IsPlayVoice(emitterId, groupId);
}

void AcBattleHeroEffect::StopVoice(int emitterId, int groupId) const {
  AcAudioManager::StopVoice(emitterId, groupId);
}

void AcBattleHeroEffect::StackGuard(int skillRecordId, SceneObject& effect) {
  auto* inOut = effect.GetComponent<AcBattleFxInOutEffect>();
  if (!inOut) return;
  // The guard lasts until it is used up or broken, so its own timer must not end it early.
  inOut->OutTimer.IsEnabled = false;
  inOut->PlayIn(true);
  StackableEffect& guard = m_guardEffects[skillRecordId];
  // Creation may hand back the very object that is already tracked. Playing that one out would end
  // the guard just started, so only a different one is retired.
  if (guard.InOutEffect != inOut) PlayOut(guard.InOutEffect);
  guard = {guard.Stack + 1, inOut};
}

void AcBattleHeroEffect::PlayDefaultGuardOutEffect(int skillRecordId) {
  const auto guard = m_guardEffects.find(skillRecordId);
  // Each call takes one layer off. With a stack of 2 the first call leaves the effect standing and
  // the second plays it out.
  if (guard == m_guardEffects.end() || --guard->second.Stack > 0) return;
  PlayOut(m_guardEffects.extract(guard).mapped().InOutEffect);
}

void AcBattleHeroEffect::PlayBreakGuardOutEffect(int skillRecordId, const std::string& seName) {
  constexpr int kBreakOutIndex = 1;
  // A break removes the guard whole, however many layers it had, and uses a different out phase
  // from the normal end.
  const auto guard = m_guardEffects.extract(skillRecordId);
  if (!guard) return;
  PlayOut(guard.mapped().InOutEffect, kBreakOutIndex);
  if (!seName.empty()) AcAudioManager::PlaySe3D(seName, Object().Position());
}

SceneObject* AcBattleHeroEffect::CreateTrackableEffect(
    const std::string& id, const std::string& name, const Vec3& position, const Quat& rotation,
    const Vec3& scale, float particleScale, const std::string& parentBone, bool isLocal,
    bool /*isReplaceStack*/, bool isWorldParent) {
  SceneObject* parent = &BoneOrRoot(parentBone);
  // World placement drops only the fallback to this object; a bone that was really found remains
  // the parent.
  if (isWorldParent && parent == &Object()) parent = nullptr;
  SceneObject* effect =
      Made(CreateBattleEffect(name, {position, rotation, parent, isLocal}, scale, particleScale));
  // If creation fails, the effect already tracked under this id stays in place.
  if (!effect) return nullptr;
  // A tracked effect ends through RemoveTrackableEffect or by being replaced under its id, not by
  // its timer.
  if (auto* inOut = effect->GetComponent<AcBattleFxInOutEffect>())
    inOut->OutTimer.IsEnabled = false;
  // The cache may have handed the previous object out again.
  SceneObject* previous = std::exchange(m_generalEffects[id], effect);
  if (previous != effect) Retire(previous, 0, false);
  return effect;
}

bool AcBattleHeroEffect::RemoveTrackableEffect(const std::string& id, int outEffectIndex,
                                               bool isIgnoreTimeScale) {
  const auto tracked = m_generalEffects.extract(id);
  if (tracked) Retire(tracked.mapped(), outEffectIndex, isIgnoreTimeScale);
  return !tracked.empty();
}

void AcBattleHeroEffect::PlaySkill(const Ptr<AcCardReal>& card) {
  const SceneObject* effect =
      Made(CreateBattleEffect(kCardDisplay, {.parent = &Object(), .isLocal = true}));
  if (auto* display = effect ? effect->GetComponent<AcFxHeroSkill>() : nullptr) display->Play(card);
}

Routine AcBattleHeroEffect::SetUpCardStock() {
  constexpr int kMarkerCount = 3;
  // The object can start before SetupInfo has linked a hero, so both the link and the hero's
  // readiness are awaited.
  co_await Until([this] { return m_heroControlLink && m_heroControlLink->Hero()->IsReady(); });
  for (int slot = 0; slot < kMarkerCount; ++slot) {
    SceneObject* effect = CreateBattleEffect("fx_card_stock01",
                                             {.parent = &Object(), .isLocal = true}, kOne, 1, true);
    const Ref<AcBattleFxCardStock> marker =
        effect ? effect->GetComponent<AcBattleFxCardStock>() : nullptr;
    if (!marker) {
      Destroy(effect);
      // A marker that cannot be made is left out. The ring arithmetic below therefore uses the
      // size of the list and not the constant.
      continue;
    }
    // Markers are made ahead of time and kept hidden, so that drawing a card only has to show one.
    marker->Hide();
    co_await NextFrame();
    m_reservedCardEffectList.push_back(marker);
  }
  effectOverride = GetComponentInChildren<AcBattleTimelineEffectOverride>();
}

void AcBattleHeroEffect::PushCardStock() {
  const int count = static_cast<int>(m_reservedCardEffectList.size());
  if (m_useReservedCardEffectCount < count)
    ShowCardStock((m_topReservedCardEffectIndex + m_useReservedCardEffectCount) % count);
  // Cards beyond the number of markers are still counted, and PopCardStock gives them a marker as
  // one comes free.
  ++m_useReservedCardEffectCount;
}

void AcBattleHeroEffect::ShowCardStock(int index) {
  // Of a cycle, behind the marker before.
  constexpr float kLag = 0.125f;
  const size_t count = m_reservedCardEffectList.size();
  AcBattleFxCardStock& marker = *m_reservedCardEffectList.at(index);
  marker.Show();
  // PushCardStock raises the count only after this call, so zero means there is no marker ahead to
  // keep in step with.
  if (m_useReservedCardEffectCount == 0) return;
  // Adding the count before taking one away keeps index 0 from going below zero: with 3 markers
  // its predecessor is 2.
  const float ahead = m_reservedCardEffectList[(index + count - 1) % count]->GetAnimationTime();
  // Times are fractions of a cycle, and one is added where the lag would go below zero: 0.05
  // becomes 1.05 - 0.125 = 0.925, while 0.5 becomes 0.375.
  marker.SetAnimationTime((ahead < kLag ? ahead + 1 : ahead) - kLag);
}

void AcBattleHeroEffect::PopCardStock() {
  if (m_useReservedCardEffectCount < 1) return;
  // The count goes down even when no markers exist, so that it stays true to the number of cards.
  --m_useReservedCardEffectCount;
  const int count = static_cast<int>(m_reservedCardEffectList.size());
  if (count == 0) return;
  const int top = m_topReservedCardEffectIndex;
  m_reservedCardEffectList.at(top)->Hide();
  // More cards than markers were waiting, so the freed marker returns at the end of the row. With
  // 3 markers, going from 5 cards to 4 restocks it, while going from 3 to 2 does not.
  if (m_useReservedCardEffectCount >= count) StartRoutine(ShowCardStockOnceHidden(top), "restock");
  m_topReservedCardEffectIndex = (top + 1) % count;
}

Routine AcBattleHeroEffect::ShowCardStockOnceHidden(int index) {
  // The marker must finish hiding first, or the card that left and the one that follows would run
  // into each other.
  co_await Until([&] { return !m_reservedCardEffectList.at(index)->Object().IsActiveSelf(); });
  // Further cards may have started meanwhile.
  const int count = static_cast<int>(m_reservedCardEffectList.size());
  // Measures how far the marker now is from the top. With 3 markers, index 0 and top 1 the
  // distance is 2, so at least 3 cards must remain for it to be shown.
  if ((index - m_topReservedCardEffectIndex + count) % count < m_useReservedCardEffectCount)
    ShowCardStock(index);
}

void AcBattleHeroEffect::ClearCardStock() {
  // A restock still waiting would otherwise measure its marker against the new row that starts
  // from index 0.
  StopRoutine("restock");
  for (const Ref<AcBattleFxCardStock>& marker : m_reservedCardEffectList) marker->Hide();
  m_useReservedCardEffectCount = 0;
  m_topReservedCardEffectIndex = 0;
}

}  // namespace varnex
