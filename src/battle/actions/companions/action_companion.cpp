/*
 * Sets up a hero's companion figure and plays what its clips ask for. Join has to come first,
 * because it makes the model and the effect component that the Send methods use without a check.
 * Events from the clips then arrive here, cues that carry flags are filtered by who controls the
 * owner, and what passes goes on to the effect component.
 */
#include "battle/actions/companions/action_companion.h"

#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/battle_fx_setupper.h"
#include "battle/presentation/battle_fx_unique_hero_effect.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/effects/team_materials.h"
#include "battle/presentation/hero/model_adjusters.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "masterdata/sound/sound_tables.h"
#include "protocol/structure/player.h"

namespace varnex {

void ActionCompanion::Join(AcBattleHeroControl& owner, const SceneObject& modelTemplate,
                           SceneObject& parent) {
  m_owner = owner;
  m_model = Instantiate(modelTemplate, &parent);
  m_animator = m_model->GetComponentInChildren<Animator>();
  m_heroEffect = m_model->GetOrAddComponent<AcBattleHeroEffect>();
  m_heroEffect->SetupInfo(owner, static_cast<EGroupId>(owner.Hero()->GroupId()));
  // Connects the events of the model's clips to this companion. A model without the animation
  // component is accepted and simply sends none.
  if (auto* events = m_model->GetComponentInChildren<AcBattleHeroAnimation>()) {
    events->SetEventReciver(this);
    events->SetCustomReceiver(this);
  }
  WearTeamColors();

  for (auto* effects : GetComponentsInChildren<AcBattleFxUniqueHeroEffect>()) {
    effects->SetOwnerUserId(owner.UserId());
  }
  const int costumeNo = owner.HeroReal().HeroRealLink()->HeroInfo()->costumeNo;
  for (IHeroComponent* part : GetComponentsInChildren<IHeroComponent>()) {
    part->Initialize(owner.HeroId(), costumeNo);
  }
  // Signing up comes last, so that the owner gets a figure whose model and parts are already
  // initialized.
  owner.AddCompanion(*this);
  owner.AddSynchronizable(*this);
}

// Needs m_owner and m_model, so Join calls it after setting both. The animator holder and the team
// material are optional, while the aura is added to every model.
void ActionCompanion::WearTeamColors() {
  const AcBattleHero& hero = *m_owner->Hero();
  const bool isBlue = GroupArg(hero.GroupId()).Is(EGroupId::Blue);
  if (auto* holder = GetComponentInChildren<AcHeroAnimatorHolder>()) {
    holder->groupId = hero.GroupId();
    holder->groupColorId = hero.GroupColorId();
  }
  if (const auto* material = GetComponentInChildren<AcBattleFxTeamMaterial>()) {
    material->SetParam(isBlue);
  }
  m_aura = m_model->AddComponent<AcBattleFxHeroExecSkillAura>();
  m_aura->SetParam(m_owner->UserId(), AcBattleFxSetupper::HeroExecSkillParam(),
                   AcBattleFxSetupper::HeroExecSkillParamLow(),
                   AcBattleFxSetupper::HeroExecSkillParamNonHdr(), isBlue);
}

// Flags exclude and do not select: OnlyRemote blocks an event on a manually played owner,
// OnlyManual on any other. An event with neither flag passes for both, and without an owner
// nothing passes.
bool ActionCompanion::IsForThisPlayer(uint32_t flags) const {
  if (!m_owner) return false;
  return !(flags &
           (m_owner->IsManualPlayer() ? TimelineEvent::OnlyRemote : TimelineEvent::OnlyManual));
}

void ActionCompanion::SendSE(const std::string& name) { m_heroEffect->PlayAnimationEventSE(name); }

void ActionCompanion::SendSE(const HeroSoundCue& cue) {
  if (!IsForThisPlayer(cue.flags)) return;
  std::string name = cue.name;
  float spread = cue.pitch;
  // A cue with a name keeps its own file and pitch. One with only a group takes both from the
  // sound table, by hero and group, and stays silent if there is no record.
  if (name.empty() && cue.groupId != 0) {
    const auto sound = AcMasterDataSoundSe::GetRecord(m_owner->HeroId(), cue.groupId);
    if (!sound) return;
    name = sound->file;
    spread = sound->data00;
  }
  // The spread reaches equally to both sides: 0.2 gives a random value between -0.2 and 0.2.
  m_heroEffect->SendSE(cue.bone, name, Random::Range(-spread, spread), cue.offset, cue.attach);
}

void ActionCompanion::SendEffect(const std::string& name) {
  m_heroEffect->PlayAnimationEventEffect(name);
}

void ActionCompanion::SendEffect(const HeroEffectCue& cue) {
  if (IsForThisPlayer(cue.flags)) m_heroEffect->SendEffect(cue);
}

void ActionCompanion::SetEmitterPos(const std::string& name) { m_heroEffect->SetEmitterPos(name); }

}  // namespace varnex
