/*
 * Stages what is seen when a hero uses a special skill. The start of the attack first settles
 * whether this use earns a cut-in, and that one answer steers both the stage colour and the cut-in
 * notice. A caster that owns the player camera gets the skill camera and the light, while another
 * caster can only raise the notice. The later phases go through the same camera helper, each
 * passing the body state that its clip has to match.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/battle_fx_stage_base_color.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/presentation/battle_light_effect.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_hero.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_hero.h"
#include "masterdata/records/vocabulary/master_card_id.h"

// The cameras, light and cut-in around a hero skill.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// `isUnderWay`: the body is already in the state that the clip goes with.
void PlaySkillCamera(AcBattleHeroControl& caster, bool isUnderWay) {
  if (!HasSkillCamera(caster)) return;
  if (const Ptr<Clip> clip = SkillCameraClip(caster)) {
    // A body already in the matching state is some way into its animation, so the clip starts at
    // that time to stay in step with the pose; otherwise it starts from 0.
    const float begin = isUnderWay ? caster.Hero()->HeroAnimation()->CurrentAnimationTime() : 0;
    AcBattleController::CameraManager()->PlayPlayerCameraAnimation(clip, &caster, nullptr, begin);
  }
  // Runs even when no clip was found, as long as the hero has a skill camera.
  caster.Look().FixLODHighModel();
}

// Only the use that reaches the top level, and those after it, are worth a cut-in.
bool ReachesTopLevel(const AcBattleSkillSuperNeet* neet, const AcSkillParamGrowth& skill) {
  if (!neet) return false;
  for (const AcSkillParamGrowth::Parameter& effect : skill.Slots()) {
    // The first SKILL_HERO_ADD_BUFF effect decides. With param2 at 3, level 2 passes if the skill
    // count is also 2, since 2 >= 3 - 1, but fails at another count; level 3 passes either way.
    if (effect.skillType != SKILL_HERO_ADD_BUFF) continue;
    const int level = neet->GetNeetLevel();
    return level >= ToInt(effect.param2) - (neet->GetSkillCount() == level ? 1 : 0);
  }
  return false;
}

}  // namespace

bool AcBattleController::CheckPlaySpecialAttackCutin(const Ptr<AcBattlePlayer>& player) {
  const AcBattleHero& body = *player->HeroLink();
  const AcSkillParamGrowth& skill = *player->GetSpecialSkillParamGrowth();
  switch (skill.RecordId()) {
    case SP_SKILL30: {
      // One existing gun object is enough to suppress the cut-in. The case below is the reverse:
      // it needs the component and at least one coil.
      const auto* guns = body.GetComponent<AcBattleSkillGatlingGunHero>();
      return !guns || guns->GatlingGunObjectCount() < 1;
    }
    case SP_SKILL14: {
      const auto* coils = body.GetComponent<AcBattleSkillTeslaCoilHero>();
      return coils && coils->CoilCount() >= 1;
    }
    case SP_SKILL07: return ReachesTopLevel(body.GetComponent<AcBattleSkillSuperNeet>(), skill);
    default: return true;
  }
}

void AcBattleController::BeginSpecialAttack(Hero caster) {
  const Ptr<AcBattlePlayer>& player = caster->BattlePlayer();
  const bool hasCutin = CheckPlaySpecialAttackCutin(player);
  if (hasCutin) AcBattleFxStageBaseColor::ExecHeroSkill();
  if (const auto& aura = player->BattlePlayerEffectHolder()->BattleFxHeroExecSkillAura())
    aura->ExecHeroSkill();
  if (IsManualPlayer(caster)) BattleManager()->AddSpSkillUseCount();
  Notices().heroSkillPressed.Emit(player);
  if (IsPlayerCameraOwner(caster)) {
    PlaySkillCamera(*caster, caster->Hero()->IsSpecialAttaking());
    AcBattleLightEffect::AdaptSpecialLight();
  } else if (hasCutin) {
    Notices().heroSkillCutIn.Emit(player);
  }
}

void AcBattleController::SpecialAttackStateUpdate(Hero caster, bool isRocketHit) {
  // A rocket hit plays the camera even for a caster that does not own it.
  if (isRocketHit || IsPlayerCameraOwner(caster))
    PlaySkillCamera(*caster, caster->Hero()->IsSpecialAttaking());
}

void AcBattleController::BeginSpecialAttackEnd(Hero caster) {
  if (!IsPlayerCameraOwner(caster)) return;
  PlaySkillCamera(*caster, caster->Hero()->IsSpecialAttackEnding());
  AcBattleLightEffect::AdaptSpecialLight();
}

void AcBattleController::BeginSpecialAttackCutin(const Ptr<AcBattlePlayer>& player) {
  AcBattleHeroControl& hero = *player->HeroControlLink();
  // The reset comes before this hero's own parameters are set, and the clip starts last, once both
  // are done.
  CameraManager()->ResetCutinCameraParam();
  SetCutinCameraParam(hero, hero.State().GetCurrentCameraParam());
  if (const Ptr<Clip> clip = SkillCameraClip(hero)) CameraManager()->PlayCutinCameraAnimation(clip);
}

void AcBattleController::NotifyEndFreezeTime() {
  // Outside a freeze no model layer is touched; during one, the layers of all players' heroes are
  // put back, not just the caster's.
  if (!AcBattleTimeScaleManager::IsFreezeTime()) return;
  AcBattleTimeScaleManager::RequestEndFreezeTime();
  for (const auto& hero : Flow().GetAllPlayer()) hero->Hero()->ChangeModelLayer(LAYER_ID_DEFAULT());
}

}  // namespace varnex
