/*
 * Equips a player's hero with its aura and unleash components and supplies the aura's colour sets.
 * Both setup calls need the singleton and a linked hero, and register what they add in the
 * player's effect holder, where ChangeAuraColor later looks the aura up. OnUpdate fills in the
 * stage's shadow colours once the stage is ready.
 */
#include "battle/presentation/battle_fx_setupper.h"

#include <algorithm>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/hero_bound_effects.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/look/stage_color_settings.h"
#include "core/game_enums.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxSetupper::Describe(Schema<AcBattleFxSetupper>& schema) {
  schema.VARNEX_FIELD(m_heroExecSkillParam);
  schema.VARNEX_FIELD(m_heroExecSkillParamLow);
  schema.VARNEX_FIELD(m_heroExecSkillParamNonHdr);
  schema.VARNEX_FIELD(m_BigOutLineHeroIdList);
}
VARNEX_COMPONENT(AcBattleFxSetupper);

// Without an instance each call makes a fresh default set, so changes to it are not shared with
// later callers.
AcBattleFxSetupper::Param AcBattleFxSetupper::HeroExecSkillParam() {
  return IsValid() ? Instance()->m_heroExecSkillParam : Defaults();
}

AcBattleFxSetupper::Param AcBattleFxSetupper::HeroExecSkillParamLow() {
  return IsValid() ? Instance()->m_heroExecSkillParamLow : Defaults();
}

AcBattleFxSetupper::Param AcBattleFxSetupper::HeroExecSkillParamNonHdr() {
  return IsValid() ? Instance()->m_heroExecSkillParamNonHdr : Defaults();
}

// False means that nothing was added, so the caller can try again once the hero is linked. A call
// that succeeds adds a component each time, so it belongs once to each hero.
bool AcBattleFxSetupper::SetupAura(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid() || !player || !player->IsHeroControllerLinked()) return false;
  SceneObject& hero = player->HeroLink()->Object();
  auto& aura = hero.AddComponent<AcBattleFxHeroExecSkillAura>();
  // A plain membership test: an id listed twice has the same effect as one listed once.
  aura.SetIsBigOutLine(std::ranges::count(Instance()->m_BigOutLineHeroIdList, player->GetHeroId()) >
                       0);
  // A hero without this component keeps the aura's default, which does not ignore the colour
  // change.
  if (const auto* param = hero.GetComponent<AcBattleHeroParam>())
    aura.IsHeroSkillColorChangeIgnored = param->m_isIgnoreSpecialSkillColorChange;
  aura.SetParam(player->HeroControlLink()->UserId(), HeroExecSkillParam(), HeroExecSkillParamLow(),
                HeroExecSkillParamNonHdr(), GroupArg(player->GroupId()).Is(EGroupId::Blue));
  // Without this registration ChangeAuraColor would not find the aura and would do nothing.
  player->BattlePlayerEffectHolder()->RegistBattleFxHeroExecSkillAura(aura);
  return true;
}

// Works under the same conditions as SetupAura and likewise adds a component on each successful
// call.
bool AcBattleFxSetupper::SetupUnleash(const Ptr<AcBattlePlayer>& player) {
  if (!IsValid() || !player || !player->IsHeroControllerLinked()) return false;
  auto& unleash = player->HeroLink()->Object().AddComponent<AcBattleFxHeroUnleash>();
  unleash.SetParam(player, AcBattleFactory::Instance()->GetEffectTemplate("fx_hero_unleash00"));
  player->BattlePlayerEffectHolder()->RegistBattleFxHeroUnleash(unleash);
  return true;
}

void AcBattleFxSetupper::ChangeAuraColor(const Ptr<AcBattlePlayer>& player, int groupId) {
  if (!IsValid() || !player) return;
  // A player whose aura has not been registered yet is passed over. The number is cast unchecked,
  // and the aura takes any value other than Blue as the other team.
  if (const auto& aura = player->BattlePlayerEffectHolder()->BattleFxHeroExecSkillAura())
    aura->SetTeamColor(static_cast<EGroupId>(groupId));
}

void AcBattleFxSetupper::OnUpdate() {
  // Tried again on each update until both the stage and its colour settings are there. After that
  // the flag ends the work at the first test.
  if (m_hasStageShadowColors || !AcBattleController::IsReadyStage() ||
      !AcStageHeroColorSetting::IsValid())
    return;
  // Writes into the existing set instead of replacing it, so a holder of the same pointer sees the
  // stage's colour too.
  m_heroExecSkillParam->ShadowColor = AcStageHeroColorSetting::GetShadowColorBloom();
  m_heroExecSkillParamLow->ShadowColor = AcStageHeroColorSetting::GetShadowColorNonBloom();
  m_hasStageShadowColors = true;
}

}  // namespace varnex
