/*
 * Turns a hero and its camera record into a view: it picks the objects to look at, hands them with
 * the record to the camera manager, then fits the HUD to the record. SetPlayerCamera, the AI's
 * records and the team camera meet in _setPlayerCameraParam, which aims first and sends its
 * notices after. A hero skill already under way is joined last, on top of the finished setup. The
 * footer and stick flags last from one record to the next, so that only changes are sent out. The
 * cut-in camera shares the choice of targets but leaves the HUD alone.
 */
#include "battle/actions/hero_action.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/presentation/battle_light_effect.h"
#include "battle/stage/stage_manager.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

// Putting the player camera and the cut-in camera on a hero.
namespace varnex {
namespace {

using namespace MASTER_HERO_ID;
using Controller = AcBattleController;

SceneObject* NodeOf(const Component* part) { return part ? &part->Object() : nullptr; }

// The search runs through the whole list, so the last eagle control action decides. For a hero
// other than EG00 the answer is null, and the camera then stays on the hero itself.
SceneObject* EagleOf(const AcBattleHeroControl& hero) {
  SceneObject* eagle = nullptr;
  if (hero.HeroId() != EG00) return eagle;
  for (const Ptr<AcHeroAction>& action : hero.HeroActions()) {
    if (const auto control = action.As<AcHeroActionEagleControl>())
      eagle = NodeOf(control->Eagle());
  }
  return eagle;
}

SceneObject* FirstTarget(int type, const AcBattleHeroControl& hero) {
  switch (type) {
    case CAM_TYPE_TARGET: return NodeOf(hero.TargetObj());
    // The hero comes first here and its target second, which GetCameraTarget adds. Without a
    // target the answer is null, so that no half-filled pair results.
    case CAM_TYPE_TARGET_MID: return hero.TargetObj() ? NodeOf(hero.Hero()) : nullptr;
    case CAM_TYPE_DEADMAN: return NodeOf(hero.KilledObj);
    case CAM_TYPE_KILLER: return NodeOf(hero.KillerObj);
    case CAM_TYPE_FRIEND_RESPAWN: return Controller::GetRespawnPoint(hero.Hero()->GroupId(), 1);
    case CAM_TYPE_EAGLE_EYE: return EagleOf(hero);
    case CAM_DAVAZORO_SP_HIT: return NodeOf(hero.DavazoroHSHitOwner);
    default: return NodeOf(hero.Hero());
  }
}

// Keep leaves the HUD and the remembered flags as they are. Show and HideStick keep the footer,
// the other two hide it; those two differ only in that Hide also reverts the light effect.
enum class HudRule { Keep, Show, Hide, HideStick, HideUnderSkillLight };

HudRule HudRuleOf(int reset) {
  switch (reset) {
    case CAM_INIT_NONE:
    case CAM_INIT_FOLLOW:
    case CAM_INIT_CHARA:
    case CAM_INIT_TARGET_FIX:
    case CAM_INIT_TARGET_MID_FIX:
    case CAM_INIT_DEADMAN_FIX:
    case CAM_INIT_DRAG_TARGET_FIX:
    case CAM_INIT_CHARA_FIX:
    case CAM_INIT_CHARA_HALFFIX_OR_NONE:
    case CAM_INIT_EAGLE_EYE: return HudRule::Show;
    case CAM_INIT_FOLLOW_HIDE_CP:
    case CAM_INIT_CHARA_HIDE_CP:
    case CAM_INIT_TARGET_FIX_HIDE_CP:
    case CAM_INIT_TARGET_MID_FIX_HIDE_CP:
    case CAM_INIT_DEADMAN_FIX_HIDE_CP:
    case CAM_INIT_ANIM_HIDE_CP:
    case CAM_INIT_CHARA_FIX_HIDE_CP:
    case CAM_INIT_CHARA_FIX_NO_INTER_HIDE_CP: return HudRule::Hide;
    case CAM_INIT_TARGET_FIX_HIDE_STICK:
    case CAM_INIT_FOLLOW_HIDE_STICK:
    case CAM_INIT_DEADMAN_FIX_HIDE_STICK: return HudRule::HideStick;
    case CAM_INIT_ANIM1_HIDE_CP:
    case CAM_INIT_ANIM2_HIDE_CP: return HudRule::HideUnderSkillLight;
    default: return HudRule::Keep;
  }
}

// A hero without a record gives -1, and the callers take a negative index to mean that there is no
// clip.
int SkillCameraIndex(AcBattleHeroControl& hero) {
  const CameraRecordPtr record = hero.State().GetCurrentCameraParam();
  return record ? AcBattleFactory::GetAnimCameraIndex(record->reset) : -1;
}

bool IsInHeroSkill(const AcBattleHeroControl& hero) {
  return hero.Hero()->IsSpecialAttaking() || hero.Hero()->IsSpecialAttackEnding();
}

// The view comes to a hero whose hero skill is already under way.
void ResumeSkillCamera(AcBattleHeroControl& hero) {
  if (!IsInHeroSkill(hero)) return;
  if (const Ptr<Clip> clip = SkillCameraClip(hero)) {
    // The jump comes first, then the clip starts at the time that the hero's own animation has
    // reached. If that stands at 1.2, the camera clip starts at 1.2 too, and the two run in step.
    Controller::SkipPlyaerCameraInterporlation();
    Controller::CameraManager()->PlayPlayerCameraAnimation(
        clip, &hero, nullptr, hero.Hero()->HeroAnimation()->CurrentAnimationTime());
  }
  // Needed even when no clip was found, as the skill itself is running.
  hero.Look().FixLODHighModel();
}

void PoseTeam(AcBattleHeroControl& leader) {
  leader.GameStartEvent(true);
  leader.Look().FixLODHighModel();
  for (const auto& member : AcBattlePlayerManager::GetTeamMemberList(leader.Hero()->GroupId())) {
    const Ref<AcBattleHeroControl>& hero = member->HeroControlLink();
    // The leader may be in the member list too and has already had its event, with true; without
    // this check it would get a second one, with false.
    if (!hero || hero == &leader) continue;
    hero->GameStartEvent(false);
    if (Controller::IsManualPlayer(hero)) hero->Look().FixLODHighModel();
  }
}

}  // namespace

bool HasSkillCamera(AcBattleHeroControl& hero) { return SkillCameraIndex(hero) >= 0; }

Ptr<Clip> SkillCameraClip(AcBattleHeroControl& hero) {
  const int index = SkillCameraIndex(hero);
  return index < 0 ? nullptr : Controller::BattleFactory()->GetHeroCameraAnimation(&hero, index);
}

void GlideCameraAfterTeleport(AcBattleHeroControl& hero) {
  if (!Controller::IsPlayerCameraOwner(hero)) return;
  Controller::CameraManager()->EnablePositionInterpolation(
      AcBattleParam::Instance()->CAMERA_HERO_TELEPORT_INTER);
}

void AcBattleController::GetCameraTarget(int type, Hero hero, Ref<SceneObject>& target1,
                                         Ref<SceneObject>& target2) {
  SceneObject* first = FirstTarget(type, *hero);
  // Both targets stay as the caller filled them, which is why callers put the hero in target1
  // beforehand. With CAM_TYPE_KILLER and no killer, the camera looks at the hero.
  if (!first) return;
  target1 = first;
  target2 = type == CAM_TYPE_TARGET_MID ? NodeOf(hero->TargetObj()) : nullptr;
}

void AcBattleController::SetPlayerCameraParam(Hero hero, const CameraRecordPtr& record) {
  if (IsValid()) Current()->_setPlayerCameraParam(hero, record);
}

void AcBattleController::_setPlayerCameraParam(Hero hero, const CameraRecordPtr& record) {
  // Aiming works without a record, and so do the first two notices. The steps after the null check
  // read the record.
  AimPlayerCamera(hero, record);
  Notices().deckOwnerChanged.Emit(hero);
  Notices().stickFlatOnly.Emit(true);
  if (!record) return;
  AdaptHudToCamera(record->reset);
  Notices().namePlatesShown.Emit(record->visible_ui_name == 1);
  // Has to stay last, as it replaces the record and the target that AimPlayerCamera has just set.
  if (record->type == CAM_TYPE_DAVAZORO_HS_HIT && hero->DavazoroHSHitOwner)
    StartDavazoroHSHitCamera(hero->DavazoroHSHitOwner, hero);
}

// A hero that has no state yet has no record. It still gets the camera, so that its first applies.
void AcBattleController::AimPlayerCamera(Hero hero, const CameraRecordPtr& record) {
  AcCameraManager& cameras = *m_CameraManager;
  const Ref<SceneObject> owner = hero->Hero()->Object();
  Ref<SceneObject> target1 = owner;
  Ref<SceneObject> target2;
  if (record) GetCameraTarget(record->type, hero, target1, target2);
  // Compared before SetPlayerCamera hands over the new targets; afterwards there would be no
  // difference left to see, and no glide. A new record on the same targets starts none.
  const bool isReframed = target1 != cameras.TargetTrans1() || target2 != cameras.TargetTrans2();
  if (record) cameras.SetPlayerCameraParam(record, hero);
  cameras.SetPlayerCamera(owner, target1, target2);
  if (isReframed && !Flow().IsGameResultCutting()) {
    cameras.EnablePositionInterpolation(
        AcBattleParam::Instance()->CAMERA_HERO_CHANGE_TARGET_POS_INTER);
  }
}

void AcBattleController::AdaptHudToCamera(int reset) {
  const HudRule rule = HudRuleOf(reset);
  if (rule == HudRule::Keep) return;
  const bool hidesFooter = rule == HudRule::Hide || rule == HudRule::HideUnderSkillLight;
  // Each exchange stores the new state and gives back the old one, and the steps below act on the
  // difference. From Show to Hide the old flags are both false, so the footer is sent out once; a
  // second Hide sends nothing.
  const bool hadHiddenFooter = std::exchange(m_hideFooterGui, hidesFooter);
  const bool hadHiddenStick = std::exchange(m_hideStick, rule != HudRule::Show);

  if (hidesFooter && !hadHiddenFooter) Notices().cameraHidFooter.Emit();
  // The footer takes the stick with it, in and out.
  if (!hidesFooter && hadHiddenFooter) Notices().cameraShowedFooter.Emit();
  // A returning footer brings the stick along, so after Hide the stick must be hidden again
  // although its flag was already set. From HideStick to HideStick neither condition holds.
  if (rule == HudRule::HideStick && (hadHiddenFooter || !hadHiddenStick)) {
    Notices().stickShown.Emit(false);
  }
  // Meant for a stick that was hidden alone, as a returning footer has already restored it. While
  // the footer reports that it is slid out, the stick is left as it is.
  if (rule == HudRule::Show && hadHiddenStick && !hadHiddenFooter &&
      !Notices().isFooterSlidOut.Ask(false)) {
    AcBattleUtility::UpdateInputStickVisibleForAi();
  }
  if (rule == HudRule::Show || rule == HudRule::Hide) AcBattleLightEffect::RevertDefault();
}

void AcBattleController::SetPlayerCamera(Hero hero) {
  // Null means the local hero. With no hero at all, or during the cut to the result, nothing
  // changes, not even which camera is active.
  AcBattleHeroControl* followed = hero ? hero : GetLocalHeroControl();
  if (!followed || Flow().IsGameResultCutting()) return;
  // SetStageCamera switches this object off, so a return from the stage camera has to switch it
  // on.
  CameraManager()->Object().SetActive(true);
  SetPlayerCameraParam(followed, followed->State().GetCurrentCameraParam());
  IfPresent(StageManager(), &AcStageManager::StopCamera);
  // Follows the aim, which may have started a glide; a resumed clip cuts that short and plays on
  // the new record and targets.
  ResumeSkillCamera(*followed);
}

void AcBattleController::SetPlayerCamera(SceneObject& body) {
  // If the lookup gives null, the other overload falls back to the local hero.
  SetPlayerCamera(BattleManager()->GetPlayerHero(body));
}

void AcBattleController::SetPlayerCameraFromTeamCamera(Hero hero) {
  SetPlayerCamera(hero);
  // Has to come after the call above, since that may start a glide to the new targets.
  SkipPlyaerCameraInterporlation();
}

void AcBattleController::SkipPlyaerCameraInterporlation() {
  IfPresent(CameraManager(), &AcCameraManager::DisablePositionInterpolation);
  IfPresent(CameraManager(), &AcCameraManager::ResetPos);
}

void AcBattleController::SetPlayerCameraParamFromBattleWatch(Hero hero) {
  SetPlayerCamera(hero);
  // ResumeSkillCamera has dealt with a hero in its skill, and a glide would pull the view off the
  // clip's shot. In other cases the replay's glide is asked for after the one that AimPlayerCamera
  // may have started.
  if (hero && IsInHeroSkill(*hero)) return;
  CameraManager()->EnablePositionInterpolation(
      AcBattleParam::Instance()->REPLAY_TARGET_CHANGE_POS_INTER);
}

void AcBattleController::SetPlayerCameraParamFromCamera(const CameraRecordPtr& record) {
  const SceneObject* owner = GetPlayerCameraOwner();
  // The record goes to the hero that the camera now belongs to, and is dropped if there is none. A
  // null record is passed on: the aim is renewed, but no record is handed to the camera manager.
  AcBattleHeroControl* hero = owner ? BattleManager()->GetPlayerHero(*owner) : nullptr;
  if (hero) SetPlayerCameraParamFromAI(hero, record);
}

void AcBattleController::SetPlayerCameraParamFromAI(Hero hero, const CameraRecordPtr& record) {
  if (!Flow().IsGameResultCutting()) SetPlayerCameraParam(hero, record);
}

void AcBattleController::OverrideCameraTarget(Hero owner, Node target1, Node target2) {
  // Changes only what is looked at: no record, HUD rule or notice is involved, and the next aim
  // replaces these targets.
  CameraManager()->SetPlayerCamera(owner->Hero()->Object(), target1, target2);
}

void AcBattleController::SetPlayerTeamCamera(Hero hero, const Ptr<Clip>& clip,
                                             const Ptr<Clip>& eventClip) {
  // Otherwise the live routine would take the view back with its next shot.
  StopLiveCameraRoutine();
  if (!hero) {
    SetOwnStageCamera();
    return;
  }
  CameraManager()->Object().SetActive(true);
  PoseTeam(*hero);
  SetPlayerCameraParam(hero, hero->State().GetCurrentCameraParam());
  if (clip) CameraManager()->PlayPlayerCameraAnimation(clip, nullptr, eventClip, 0);
  // Cancels a glide that the aim above may have started, so that the team's shot opens in its
  // place.
  SkipPlyaerCameraInterporlation();
  IfPresent(StageManager(), &AcStageManager::StopCamera);
}

void AcBattleController::StartDavazoroHSHitCamera(Hero davazoro, Hero target) {
  // The camera must belong to target, which stays its owner below; only the record and the object
  // to look at come from davazoro.
  if (!IsPlayerCameraOwner(target)) return;
  CameraManager()->SetPlayerCameraParam(davazoro->State().GetCurrentCameraParam(), nullptr);
  OverrideCameraTarget(target, davazoro->Hero()->Object(), nullptr);
  IfPresent(StageManager(), &AcStageManager::StopCamera);
  ResumeSkillCamera(*davazoro);
}

void AcBattleController::SetCutinCameraParam(Hero hero, const CameraRecordPtr& record) {
  // Without a record the cut-in camera keeps its setup, whereas AimPlayerCamera would still aim.
  if (!record) return;
  Ref<SceneObject> target1 = hero->Hero()->Object();
  Ref<SceneObject> target2;
  GetCameraTarget(record->type, hero, target1, target2);
  CameraManager()->SetCutinCamera(hero->Hero()->Object(), target1, target2);
  CameraManager()->SetCutinCameraParam(record);
}

}  // namespace varnex
