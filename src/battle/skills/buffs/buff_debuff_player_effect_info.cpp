/*
 * Makes the buff effects of one hero and shows or hides them by playing a scale tween forwards or
 * backwards. Add creates an effect and lists it hidden in its IsEnable flag, PlayTweenScale flips
 * that flag and starts the tween, and the tween's end switches a shrunk object off. LastUpdate
 * derives the base from the flags of the common effects, so it belongs after the frame's other
 * changes.
 */
#include "battle/skills/buffs/buff_debuff_player_effect_info.h"

#include "assets/effects/motion.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/presentation/effect_utility.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/tween/tweens.h"
#include "engine/render/particles/particle_system.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using PlayerInfo = AcBuffDebuffPlayerEffectInfo;

constexpr float kGrowSeconds = 0.5f;

// The effect's own tween, or else one on its root. The effect is switched off once it has shrunk.
ScaleTween& PrepareTween(SceneObject& effect) {
  auto* tween = effect.GetComponentInChildren<ScaleTween>(Inactive::Include);
  if (!tween) {
    tween = &effect.AddComponent<ScaleTween>();
    tween->duration = kGrowSeconds;
    tween->from = kZero;
    tween->to = kOne;
  }
  // Puts the effect at its shrunk end, so that the first show grows from there.
  tween->SkipToEnd(TweenDirection::Reverse);
  // The tween finishes after growing too, so the direction has to be checked or an effect would
  // vanish once fully grown.
  tween->Finished().Subscribe(tween, [tween, &effect] {
    if (tween->Direction() == TweenDirection::Reverse) effect.SetActive(false);
  });
  return *tween;
}

}  // namespace

// Create reads the player through BattlePlayerLink, so that member must stay declared before
// m_base, as members are initialised in the order of declaration.
PlayerInfo::AcBuffDebuffPlayerEffectInfo(Ptr<AcBattlePlayer> player, const Setting& base)
    : BattlePlayerLink(std::move(player)), m_base(Create(base, true)) {
  if (m_base.GoEffect) m_base.GoEffect->SetActive(false);
}

PlayerInfo::AcEffectInfo PlayerInfo::Create(const Setting& setting, bool grows) const {
  AcBattleHero& hero = *Player().HeroLink();
  const int costume = Player().PlayerInfoLink()->heroInfo->costumeNo;
  AcEffectInfo effect;
  effect.EffectName = setting.GetEffectNameOrVariationEffectName(costume);
  effect.hideType = setting.hideType;
  effect.GoEffect = setting.CreateEffect(hero, Player().GetHeroId(), costume);
  // The name is kept without an object; the methods that show effects test GoEffect before they
  // use it.
  if (!effect.GoEffect) return effect;
  AcBattleUtility::AdaptTeamColor(effect.GoEffect, hero.GroupColorId());
  effect.GoEffect->SetLocalScale(kOne);
  if (grows) effect.TwScale = PrepareTween(*effect.GoEffect);
  return effect;
}

// Not a mere question: it drops the destroyed entries first, so that a false answer lets the
// caller add the effect anew.
bool PlayerInfo::HasEffect(int skillType) {
  std::erase_if(EffectInfoList, [&](const AcEffectInfo& effect) {
    return effect.SkillType == skillType && LcUtility::IsSceneObjectDestroyed(effect.GoEffect);
  });
  return std::ranges::count(EffectInfoList, skillType, &AcEffectInfo::SkillType) > 0;
}

// One whose template is missing is listed too, so that it is not tried in every frame.
void PlayerInfo::Add(int skillType, bool isCommon, const Setting& setting) {
  AcEffectInfo effect = Create(setting, isCommon || setting.isStartTween);
  effect.SkillType = skillType;
  effect.IsCommonBuffDebuff = isCommon;
  EffectInfoList.push_back(std::move(effect));
}

void PlayerInfo::PlayTweenScale(AcEffectInfo& effect, bool show) {
  // A call for the state already held does nothing, so callers may repeat it in each frame without
  // restarting the tween.
  if (!effect.GoEffect || !effect.TwScale || effect.IsEnable == show) return;
  SceneObject& object = *effect.GoEffect;
  effect.IsEnable = show;
  // Needed for hiding as well, as the shrinking has to be seen; the tween's handler switches the
  // object off afterwards.
  object.SetActive(true);
  if (effect.IsCommonBuffDebuff) {
    TurnLikeBase(object);
    LcUtility::SetParticleEmitEnable(&object, show);
  }
  effect.TwScale->Play(DirectionOf(show));
  // These disappear at once instead of staying visible while they shrink.
  if (effect.hideType == BuffDebuffEffectHideType::RendererOff) {
    LcUtility::SetRendererEnable(&object, show);
  }
}

void PlayerInfo::PlayTweenScale(int skillType, bool show) {
  for (AcEffectInfo& effect : EffectInfoList) {
    if (effect.SkillType == skillType) PlayTweenScale(effect, show);
  }
}

// Keeps the effects' places on the circle apart, however late each appears.
void PlayerInfo::TurnLikeBase(const SceneObject& effect) const {
  if (!m_base.GoEffect) return;
  // Inactive objects are searched too, since the base is still closed when the first common effect
  // appears.
  const auto* lead = m_base.GoEffect->GetComponentInChildren<AcRotateThis>(Inactive::Include);
  const auto* follower = effect.GetComponentInChildren<AcRotateThis>(Inactive::Include);
  if (lead && follower) follower->Object().SetLocalRotation(lead->Object().LocalRotation());
}

void PlayerInfo::HideAll() {
  for (AcEffectInfo& effect : EffectInfoList) PlayTweenScale(effect, false);
}

void PlayerInfo::LastUpdate() {
  // IsEnable falls as an effect begins to shrink, so the base shrinks along with the last common
  // effect and not after it.
  PlayTweenScale(m_base, std::ranges::any_of(EffectInfoList, [](const AcEffectInfo& effect) {
                   return effect.IsCommonBuffDebuff && effect.IsEnable && effect.GoEffect;
                 }));
}

void PlayerInfo::Clear() {
  for (const AcEffectInfo& effect : EffectInfoList) Destroy(effect.GoEffect);
  EffectInfoList.clear();
  // Only the constructor makes a base, so none comes back after this.
  Destroy(m_base.GoEffect);
}

}  // namespace varnex
