/*
 * Keeps a hero's level and makes its buffs, hair bones and effects follow it. Init has to run
 * before a level is added, either called directly or through the routine that OnStart begins.
 * Adding a level changes the number and the buffs at once, while UpdateLevel notices the
 * difference from m_preNeetLevel in a later frame and switches the looks. OnUpdate also gives the
 * buffs back after a death.
 */
#include "battle/skills/heroes/battle_skill_super_neet.h"

#include "assets/ui/transform_tweens.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/presentation/effect_utility.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {
namespace {

constexpr float kGrowSeconds = 0.5f;

// Null for an empty list.
template <class T>
const T* AtLevel(const std::vector<T>& items, int level) {
  // Levels outside the list take the nearest end: of three items, level 5 gives the last and level
  // -1 the first.
  return items.empty() ? nullptr : &items[Clamp(level, 0, static_cast<int>(items.size()) - 1)];
}

}  // namespace

void AcBattleSkillSuperNeet::Describe(Schema<AcBattleSkillSuperNeet>& schema) {
  schema.VARNEX_FIELD(m_levelSwitchBoneNameList);
  schema.VARNEX_FIELD(m_effLevels);
}

VARNEX_COMPONENT(AcBattleSkillSuperNeet);

void AcBattleSkillSuperNeet::OnStart() {
  // A hero is already set when Init was called before the start, and a second Init would put the
  // level back to 0.
  if (!m_hero) StartRoutine(InitWhenReady());
}

Routine AcBattleSkillSuperNeet::InitWhenReady() {
  const Ref<AcBattleHero> body = GetComponent<AcBattleHero>();
  // Init looks up bones through the animation and creates effects, so it waits for the body, its
  // animation and the loaded effect.
  co_await Until([&] {
    return body->IsReady() && body->HeroAnimation() && AcBattleFactory::IsValid() &&
           AcBattleFactory::Instance()->IsLoadEffect("nt00");
  });
  Init(body, body->HeroAnimation());
}

void AcBattleSkillSuperNeet::Init(const Ref<AcBattleHero>& body,
                                  const Ref<AcBattleHeroAnimation>& animation) {
  m_hero = body;
  m_levelSwitchBoneList.clear();
  for (const std::string& name : m_levelSwitchBoneNameList) {
    m_levelSwitchBoneList.emplace_back(animation->FindTransform(name));
  }
  for (const AcEffectInfo& effect : m_effectList) Destroy(effect.GoEffect);
  // Entry 0 is an empty one for level 0, so that the effect of the first setting stands at index
  // 1. Play ignores it because it has no object.
  m_effectList.assign(1, {});
  for (const AcBattleBuffDebuffEffectSetting& setting : m_effLevels) AddEffect(setting);
  m_neetLevel = m_skillCount = 0;
  // Differs from level 0, so the UpdateLevel below does not return early and the first hair style
  // is applied.
  m_preNeetLevel = -1;
  UpdateLevel();
}

void AcBattleSkillSuperNeet::AddEffect(const AcBattleBuffDebuffEffectSetting& setting) {
  SceneObject* effect = setting.CreateEffect(*m_hero, 0, -1);
  if (!effect) return;
  AcBattleUtility::AdaptTeamColor(effect, m_hero->GroupColorId());
  effect->SetLocalScale(kOne);
  auto* tween = effect->GetComponentInChildren<AcTweenScale>(Inactive::Include);
  if (!tween) {
    tween = &effect->AddComponent<AcTweenScale>();
    tween->Target = effect;
    tween->Duration = kGrowSeconds;
  }
  tween->Object().SetLocalScale(kZero);
  // Together with the zero scale, this is the state of a tween that has finished hiding.
  // Play(false) then does nothing, and Play(true) starts growing from nothing.
  tween->IsForward = false;
  tween->IsComplete = true;
  effect->SetActive(false);
  m_effectList.push_back({effect, setting.hideType, tween});
}

void AcBattleSkillSuperNeet::AcEffectInfo::Play(bool show) const {
  if (!GoEffect) return;
  // Already there or on the way there: starting again would restart the growth or shrinking.
  if (TwScale->IsForward == show && (TwScale->IsComplete || TwScale->IsPlay)) return;
  // The object has to be active for hiding too, so that the shrinking can be seen. The callback
  // given to the tween sets the final active state.
  GoEffect->SetActive(true);
  LcUtility::SetParticleEmitEnable(GoEffect, show);
  TwScale->Play(show, [show](SceneObject* effect) { effect->SetActive(show); }, GoEffect);
  if (hideType == BuffDebuffEffectHideType::RendererOff)
    LcUtility::SetRendererEnable(GoEffect, show);
}

void AcBattleSkillSuperNeet::PlayLevel(int level, bool show) const {
  if (const AcEffectInfo* effect = AtLevel(m_effectList, level)) effect->Play(show);
}

void AcBattleSkillSuperNeet::HideEffect() const {
  for (const AcEffectInfo& effect : m_effectList) effect.Play(false);
}

void AcBattleSkillSuperNeet::AddNeetLevel(const Ptr<AcSkillParamGrowth>& skill,
                                          const Parameter& effect) {
  // At level 1 and count 1, a use makes the count 2 and so raises the level to 2. Had a snapshot
  // already brought level 2, the count would only meet it and no second buff would be added.
  if (m_neetLevel < ++m_skillCount) AddNeetLevelFromSync(skill, effect);
  if (m_skillCount == m_neetLevel) return;
  m_skillCount = m_neetLevel;
  m_hero->SetSpecialSkillIntParam(m_neetLevel);
  ShowEffect();
}

void AcBattleSkillSuperNeet::AddNeetLevelFromSync(const Ptr<AcSkillParamGrowth>& skill,
                                                  const Parameter& effect) {
  ++m_neetLevel;
  const AcMasterDataCardSkillRecord& record = *skill->SkillParamLink();
  const BuffDebuffPtr buff = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
      0, skill, effect, m_hero->Id(), EBuffDebuffArea::Personal, record.area_shape, nullptr,
      record.category, ESkillSourceType::Special, nullptr);
  if (!buff) return;
  m_hero->AddBuffDebuff(buff);
  // Kept so that OnUpdate can add the same buff again after the hero has died.
  m_buffDebuffWorkList.push_back(buff);
}

void AcBattleSkillSuperNeet::OnUpdate() {
  if (!m_hero) return;
  // The exchange stores this frame's state and returns the last one, so the condition holds just
  // in the first frame after the dying ends.
  if (std::exchange(m_isNeedRebuff, m_hero->IsDeading()) && !m_hero->IsDeading()) {
    for (const BuffDebuffPtr& buff : m_buffDebuffWorkList) m_hero->AddBuffDebuff(buff);
  }
  UpdateLevel();
}

void AcBattleSkillSuperNeet::UpdateLevel() {
  if (m_neetLevel == m_preNeetLevel) return;
  // The animator learns of a snapshot's level only with the use that earned it.
  m_hero->SetSpecialSkillIntParam(m_skillCount < m_neetLevel ? m_neetLevel - 1 : m_neetLevel);
  const Ref<SceneObject>* shown = AtLevel(m_levelSwitchBoneList, m_neetLevel);
  for (SceneObject* bone : m_levelSwitchBoneList) {
    // Compares bones and not indices, because several levels may name the same bone: at level 1
    // the default list holds "hair2" twice, and by index the second entry would shrink it again.
    // `shown` is null only for an empty list, when this loop does not run.
    if (bone) bone->SetLocalScale(bone == shown->Get() ? kOne : kZero);
  }
  PlayLevel(m_neetLevel, true);
  PlayLevel(std::exchange(m_preNeetLevel, m_neetLevel), false);
}

}  // namespace varnex
