/*
 * Runs a held gatling gun by preparing a firing line once and then switching it on and off. Setup
 * gathers the muzzles, fills a context with the skill's numbers and hands it to a holder object
 * under the hero. While the hold lasts, each update turns the holder on and matches the view to
 * whether this hero owns the player camera. In that first-person view, separate gun models replace
 * the hero's body, and the context's muzzles are swapped to fit. Cancelling undoes both.
 */
#include "battle/actions/channelled/gatling_action.h"

#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/effects/camera_bound_effects.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"
#include "engine/render/renderers/lod_switcher.h"
#include "masterdata/card/card_skill_table.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr float kCastRadius = 0.3f;
// Above the hero's feet.
constexpr float kCastHeight = 1.336f;
constexpr float kOverlapRadius = 0.5f;
// How far above its muzzle a shot starts, with a smaller lift for the first-person guns.
constexpr float kMuzzleLift = 0.1f;
constexpr float kFpsViewMuzzleLift = 0.03f;

}  // namespace

void AcHeroActionContinueGatlingGun::Initialize() {
  // Must come before CreateFiringLine(), which copies these muzzles into the context.
  m_weaponMuzzles = {FindBone("weapon_Left_move"), FindBone("weapon_Right_move")};
  CreateFiringLine();
  CreateFpsViewObject("left");
  CreateFpsViewObject("right");
}

void AcHeroActionContinueGatlingGun::CreateFiringLine() {
  // The line object sits half the hero's height up, so the cast height is given relative to it.
  // For a height of 1.6 the line is at 0.8 and the cast starts 0.536 above it, which is 1.336 from
  // the feet.
  const float halfHeight = Hero().Height() / 2;
  m_context = MakePtr<AcBattleSkillGatlingGunContext>(
      AcBattleSkillGatlingGunContext{.CastRadius = kCastRadius,
                                     .CastStartHeight = kCastHeight - halfHeight,
                                     .OverwrapRadius = kOverlapRadius,
                                     .DamageInterval = m_slot.param2,
                                     .DamageReductionMinDistance = Record().area_param3,
                                     .DamageReductionMaxDistance = m_slot.param3,
                                     .DamageReductionValue = m_slot.param4,
                                     .HeroControl = Control(),
                                     .SkillParamGrowth = Skill(),
                                     .AttackAttribute = kStrikeAttributes,
                                     .FixedDamageAmount = -1,
                                     .EntityHitEffectName = "fx_gg00_action_02_loop_test",
                                     .HeroHitEffectName = "fx_gg00_action_01_loop_test",
                                     .LauncherEffectName = "fx_gg00_action_launcher",
                                     .MuzzleFlashEffectName = "fx_gg00_muzzleflash_HA",
                                     .EmitTransforms = m_weaponMuzzles,
                                     .EmitOffset = kUp * kMuzzleLift,
                                     .UseHeroDeltaTime = true});
  SceneObject& line = *Own(&SceneObject::Create("GatlingGun", &Hero().Object()));
  line.SetLocalPosition(kUp * halfHeight);
  m_holder = line.AddComponent<AcBattleSkillGatlingGunHolder>();
  m_holder->Initialize(m_context);
  // The gun stays silent until the first update of a hold turns it on.
  m_holder->TurnOff(true);
}

void AcHeroActionContinueGatlingGun::CreateFpsViewObject(std::string_view side) {
  const int costumeNo = Control().HeroReal().HeroRealLink()->HeroInfo()->costumeNo;
  // The effect's name ends in the side and a costume number of at least two digits, such as
  // left_03.
  SceneObject* gun = CreateOwnEffect(
      fmt::format("fx_gg00_action_fps_view_object_{}_{:02}", side, costumeNo), Hero().Object());
  // Added even when null, so the list keeps one entry a side, left before right, like
  // m_weaponMuzzles. The list of gun objects takes only those that exist.
  m_fpsViewMuzzles.emplace_back(gun ? gun->FindDescendant("EmitAnchor") : nullptr);
  if (!gun) return;
  if (const auto* place = gun->GetComponent<AcBattleFxFpsViewObject>()) {
    gun->SetLocalPosition(place->SpawnPositionOffset);
    gun->SetLocalEulerAngles(place->SpawnRotationOffset);
  }
  // Hidden until SetFpsView() shows it.
  gun->SetActive(false);
  m_fpsViewObjects.emplace_back(gun);
}

void AcHeroActionContinueGatlingGun::StartInternal() {
  CountHeroAction();
  // Any hero's hold ends the finish camera, not the player's own alone.
  if (AcPlayerCamera* camera = PlayerRig()) camera->ForceEndFinishCamera();
}

void AcHeroActionContinueGatlingGun::UpdateInternal(float) {
  // Nothing fires or changes view until the hero is really in its action.
  if (!Hero().IsHeroAction()) return;
  // Asked again each update, so the view follows if the camera changes owner during a hold.
  SetFpsView(AcBattleController::IsPlayerCameraOwner(Control()));
  m_holder->TurnOn();
}

void AcHeroActionContinueGatlingGun::CancelInternal() {
  // Brings back the hero's body and the weapon muzzles, which would otherwise stay swapped after
  // the hold.
  SetFpsView(false);
  m_holder->TurnOff();
  HideActionRange();
}

void AcHeroActionContinueGatlingGun::SetFpsView(bool isOn) {
  // Stores the new state and stops if it is the old one, so the calls from each update do their
  // work only on a change.
  if (std::exchange(m_isFpsViewEnabled, isOn) == isOn) return;
  // The holder was given this same context at setup, so the muzzles are changed in place, without
  // initializing it again.
  m_context->EmitTransforms = isOn ? m_fpsViewMuzzles : m_weaponMuzzles;
  m_context->EmitOffset = kUp * (isOn ? kFpsViewMuzzleLift : kMuzzleLift);
  m_holder->IsUpdateMuzzleFlashRotation = isOn;
  for (SceneObject* gun : m_fpsViewObjects) gun->SetActive(isOn);

  const SceneObject& model = *Hero().Model();
  auto* body = model.GetComponentInChildren<Renderer>();
  // Entering the view always hides the body. Leaving it shows the body only for a living hero, so
  // a cancel caused by death does not bring a dead hero's model back.
  if (body && (isOn || !Control().IsDead())) body->SetEnabled(!isOn);
  // The level of detail stays locked for as long as the body is hidden.
  if (auto* detail = model.GetComponentInChildren<LodSwitcher>()) detail->SetLocked(isOn);
}

}  // namespace varnex
