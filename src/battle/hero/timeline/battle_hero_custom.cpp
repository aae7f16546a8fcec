/*
 * Looks a timeline command up by name in one table and runs the function paired with it, handing
 * over the event's strings, ints and floats as a single bundle. The functions check for the
 * arguments and components they need, then act on the hero, its skills, its model or the player
 * camera. Work that must wait a frame or a number of seconds runs as a routine started on the
 * component. Hiding bones is the one command that keeps state here: a hold count per bone, shared
 * between the request and the routine that later restores the scale.
 */
#include "battle/hero/timeline/battle_hero_custom.h"

#include "assets/effects/lifetime.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/hero/model_adjusters.h"
#include "battle/presentation/hero_color_change.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/hero_queries.h"
#include "battle/rules/queries/land_queries.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_manager.h"
#include "battle/skills/effects/battle_skill_flash_manager.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/stage/land/stage_land.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {
namespace {

using Controller = AcBattleController;

// InvisibleBone receives its duration in clip frames and divides by this to get seconds, so 45
// frames hide a bone for 1.5 seconds.
constexpr float kClipFramesPerSecond = 30;

// One command's arguments, and whom it is for.
struct Call {
  template <class T>
  T* Find() const {
    return control.GetComponent<T>();
  }
  bool OwnsCamera() const { return Controller::IsPlayerCameraOwner(control); }
  // Reads three consecutive floats without a bounds check, so the caller must first make sure that
  // `first + 2` is within the list.
  Vec3 Vector(size_t first) const { return {floats[first], floats[first + 1], floats[first + 2]}; }
  auto Trunks() const { return control.Actions().ActionsOf<AcHeroActionTrunkControl>(); }

  // Everything here is borrowed for the length of one command. A routine outlives that, so
  // routines are given their own Refs and never the Call itself.
  AcBattleHeroCustom& custom;
  AcBattleHeroControl& control;
  AcBattleHero& hero;
  std::span<const std::string> strings;
  std::span<const int> ints;
  std::span<const float> floats;
};

// Turning and cameras

Routine TurnCameraLater(Ref<AcBattleHero> hero, Ref<SceneObject> target) {
  // The target may be destroyed, or the hero's HP reach zero, during the wait, which is why both
  // are tested after it and not before.
  co_await NextFrame();
  if (target && !hero->IsHpZero()) Controller::LookAtTargetPlayerCameraImmediate(target);
}

// Like TurnCameraLater, it judges target and hero only after the wait, but it overrides what the
// camera follows instead of turning it once.
Routine FrameLater(Ref<AcBattleHeroControl> control, Ref<SceneObject> target) {
  co_await NextFrame();
  if (!target || control->Hero()->IsHpZero()) co_return;
  Controller::OverrideCameraTarget(control, target, nullptr);
}

// Callers run this before they aim the camera anew, so that a camera animation still playing is
// stopped and the earlier parameters are back first.
void TakeCameraBack() {
  Controller::StopPlayerCameraAnimation();
  Controller::RevertPreCameraParamPlayerCamera();
}

// The player's own hero follows its camera.
void TurnTo(const Call& call, SceneObject& target) {
  // A manual player's hero is not rotated here; its camera is turned on the next frame instead.
  if (call.control.IsManualPlayer()) {
    call.custom.StartRoutine(TurnCameraLater(call.hero, target));
  } else {
    // The facing is the plain difference between the positions: a hero at (1, 0, 1) with a target
    // at (4, 0, 5) gets (3, 0, 4).
    call.hero.SetRotation(target.Position() - call.hero.Position());
  }
}

// Any hero with a target is turned, but the interpolation setting needs a camera manager and
// ownership of the player camera.
void TurnAfterTeleport(const Call& call, SceneObject* target) {
  if (!target) return;
  TurnTo(call, *target);
  const Ref<AcCameraManager> cameras = Controller::CameraManager();
  if (!cameras || !call.OwnsCamera()) return;
  cameras->EnablePositionInterpolation(AcBattleParam::Instance()->CAMERA_HERO_TELEPORT_INTER);
}

// TurnTo only schedules a manual player's look for the next frame, so taking the camera back here
// comes before it.
void LookAtBaseNearest(const Call& call) {
  const auto land = AcBattleUtility::GetStageLandNearest(call.hero, EGroupId::None, false);
  if (!land) return;
  if (call.control.IsManualPlayer()) TakeCameraBack();
  TurnTo(call, land->Object());
}

// The search can yield an object that has no hero linked yet, so the link is tested before it is
// followed.
void LookAtHeroNearest(const Call& call) {
  const auto enemy = AcBattleUtility::GetHeroNearest(call.hero, call.hero.GroupId(), true);
  if (enemy && enemy->HeroLink()) TurnAfterTeleport(call, &enemy->HeroLink()->Object());
}

void LookAtZeroPoint(const Call& call) {
  TurnAfterTeleport(call, AcBattleUtility::GetStageCenter());
}

// The floats are two offsets from `base`, the duration and the interpolation.
void ForceLook(const Call& call, Vec3 base, Quat rotation, bool endCameraWarp) {
  // A list that is too short returns before the camera is taken back, so it leaves a running
  // camera animation alone. Both offsets are turned by `rotation` before `base` is added, which
  // makes them relative to the direction the caller chose.
  constexpr size_t kFloatCount = 8;
  if (call.floats.size() < kFloatCount) return;
  TakeCameraBack();
  Controller::SetForceLookPlayerCamera(base + rotation * call.Vector(0),
                                       base + rotation * call.Vector(3), call.floats[6],
                                       call.floats[7], endCameraWarp);
}

// The view starts at the first land point and faces the second, so at least two are needed. For
// the red group the list is reversed: with points A, B, C it starts at C and faces B, while the
// others start at A and face B.
void CameraOverrideForShivel(const Call& call) {
  StageLandList lands = Controller::GetAllLandPoint();
  if (!call.control.IsManualPlayer() || lands.size() < 2) return;
  if (GroupArg(call.hero.GroupId()).Is(EGroupId::Red)) std::ranges::reverse(lands);
  const Vec3 first = lands[0]->Position();
  ForceLook(call, first, LookRotation(Normalize(lands[1]->Position() - first)), false);
}

// With a target, the base lies four units from it on the line back to the hero. A hero at (0, 0,
// 0) and a target at (10, 0, 0) give a base of (6, 0, 0), viewed along the direction from hero to
// base. Without a target, the hero's own position and rotation serve.
void CameraOverrideForFelmira(const Call& call) {
  constexpr float kDropDistance = 4;
  const auto* airDrop = call.Find<AcBattleSkillAirDropHelper>();
  if (!airDrop || !call.OwnsCamera()) return;
  const Vec3 here = call.hero.Position();
  if (const AcBattleObject* target = airDrop->LastTarget()) {
    const Vec3 base = target->Position() + kDropDistance * Normalize(here - target->Position());
    ForceLook(call, base, LookRotation(Normalize(base - here)), true);
  } else {
    ForceLook(call, here, call.hero.Object().Rotation(), true);
  }
}

void SkipCameraInterpolation(const Call& call) {
  if (call.OwnsCamera()) Controller::SkipPlyaerCameraInterporlation();
}

// Takes only the last of the trunk actions, whereas TrunkStart and TrunkStartLoop address all of
// them. The target is handed on as an object, which FrameLater tests again after its wait.
template <int kTrunk>
void TrunkCamera(const Call& call) {
  const auto trunks = call.Trunks();
  if (!call.OwnsCamera() || trunks.empty()) return;
  const AcBattleObject* target = trunks.back()->TargetOfTrunk(kTrunk);
  if (target) call.custom.StartRoutine(FrameLater(call.control, target->Object()));
}

// The hero's own control object becomes the override target.
void OrlickCamera(const Call& call) {
  if (call.OwnsCamera()) call.custom.StartRoutine(FrameLater(call.control, call.control.Object()));
}

// The model

void InvisibleBone(const Call& call) {
  if (call.strings.empty() || call.floats.empty()) return;
  call.custom.HideBone(call.strings[0], call.floats[0] / kClipFramesPerSecond);
}

// The selector stays null until LazyInitialize has found one among the children.
void ChangeMesh(const Call& call) {
  if (call.strings.empty() || !call.custom.MeshSelector()) return;
  call.custom.MeshSelector()->ChangeMesh(call.strings[0]);
}

// Red, green, blue and alpha, and perhaps the seconds to take.
void ChangeColor(const Call& call) {
  // Any count other than four or five is ignored as a whole; with four values the change takes
  // zero seconds.
  const std::span<const float> values = call.floats;
  if (!call.custom.HeroColorChange() || (values.size() != 4 && values.size() != 5)) return;
  call.custom.HeroColorChange()->SetColor(Color{values[0], values[1], values[2], values[3]}, 1,
                                          values.size() == 5 ? values[4] : 0, false);
}

void SetActive(const Call& call) {
  if (call.ints.empty()) return;
  // Names and ints pair up by index, and a name without an int of its own switches its part off:
  // names A and B with the single int 1 turn A on and B off. Parts that share a name are all
  // switched, and if a name is listed twice the later entry wins.
  for (SceneObject* part : call.control.Object().Subtree()) {
    for (size_t i = 0; i < call.strings.size(); ++i) {
      if (part->Name() != call.strings[i]) continue;
      part->SetActive(i < call.ints.size() && call.ints[i] != 0);
    }
  }
}

void SetAnimatorParameter(const Call& call) {
  const size_t count = call.strings.size();
  for (size_t i = 0; i < count; ++i) {
    const std::string& name = call.strings[i];
    // A list is used only if it has exactly one value per name. Ints are tried first, so with two
    // names, two ints and two floats the floats are ignored. Either way the animator receives a
    // float.
    if (call.ints.size() == count) {
      int value = call.ints[i];
      if (name.starts_with("trg_")) value = value != 0;
      if (name.starts_with("bool_")) value = 1;
      call.hero.SetAnimatorFloatVariable(AnimHash(name), static_cast<float>(value));
    } else if (call.floats.size() == count) {
      call.hero.SetAnimatorFloatVariable(AnimHash(name), call.floats[i]);
    }
  }
}

// A pin left over from an earlier command is reused, and its pose captured afresh. The reference
// and the captured pose are set before the pin is enabled.
void FixBoneTransform(const Call& call) {
  const AcBattleHeroAnimation& model = *call.hero.HeroAnimation();
  SceneObject* reference = model.FindTransform("Character1_Reference");
  for (const std::string& name : call.strings) {
    SceneObject* bone = model.FindTransform(name);
    if (!bone || !reference) continue;
    auto& pin = bone->GetOrAddComponent<AcBattleFxFixBoneTransform>();
    pin.ReferenceTransform = reference;
    pin.CaptureCurrentTransform();
    pin.SetEnabled(true);
  }
}

// Pins are disabled, not removed, so FixBoneTransform can take them up again.
void UnfixBoneTransform(const Call& call) {
  for (const std::string& name : call.strings) {
    const SceneObject* bone = call.hero.HeroAnimation()->FindTransform(name);
    auto* pin = bone ? bone->GetComponent<AcBattleFxFixBoneTransform>() : nullptr;
    if (pin) pin->SetEnabled(false);
  }
}

// Effects

template <bool kEnable>
void SwitchUniqueBuffEffect(const Call& call) {
  if (call.strings.empty()) return;
  AcBattleBuffDebuffEffectManager::EnableUniqueEffect(call.control.BattlePlayer().get(),
                                                      call.strings[0], kEnable);
}

// Flashes only when a manual player exists and this hero is not the one it controls.
void FlashOthers(const Call& call) {
  const bool isWatched = Controller::GetManualPlayer() && !call.control.IsManualPlayer();
  if (isWatched && !call.strings.empty()) AcBattleSkillFlashManager::Exec(call.strings[0]);
}

// Events give the bare effect name; the suffix completes it to the name of the spawned instance,
// so "Smoke" finds "Smoke(Clone)(Cache)" below the hero. An effect that carries a destroy timer is
// ended through that timer instead of being destroyed directly.
void DestroyEffectImmediately(const Call& call) {
  for (const std::string& name : call.strings) {
    SceneObject* effect = call.hero.Object().FindDescendant(name + "(Clone)(Cache)");
    auto* timer = effect ? effect->GetComponent<AcDestroyTimer>() : nullptr;
    timer ? timer->End() : Destroy(effect);
  }
}

// Skills

void ClearFreezeTimeBuf(const Call& call) {
  using namespace MASTER_CARD_ID;
  // The predicate picks the entries to remove: those with any one of the three freeze-time
  // effects.
  call.hero.RemoveBuffDebuff([](const AcBattleObjectBuffDebuff& entry) {
    const int effect = entry.EffectId();
    return effect == SKILL_HERO_FREEZE_TIME || effect == SKILL_HERO_FREEZE_TIME_BUF ||
           effect == SKILL_HERO_FREEZE_TIME_MOVE;
  });
}

void EnablePassiveSkill(const Call& call) {
  // Zero stands for a missing argument and is refused outright, so it cannot match a hero whose
  // passive skill id is also zero.
  const int id = call.ints.empty() ? 0 : call.ints[0];
  if (id != 0 && id == call.control.PassiveSkillId()) {
    call.control.Passive().SetEnablePassiveSkill(true);
  }
}

void PassiveSkill(const Call& call) {
  // Ints beyond the slot count are dropped; a shorter list is passed on at its own length.
  const auto entries =
      call.ints.first(std::min<size_t>(call.ints.size(), AcSkillParamGrowth::kSlotCount));
  call.control.Passive().ExecPassiveSkill({entries.begin(), entries.end()});
}

// Both floats are needed. With one or none, both values become 1, so a lone 2.0 has the same
// effect as no arguments.
void GrowthSpecialSkillRange(const Call& call) {
  const bool isGiven = call.floats.size() > 1;
  call.control.Skills().SetGrowthSpecialSkillRange(isGiven ? call.floats[0] : 1,
                                                   isGiven ? call.floats[1] : 1);
}

void HideSuperNeetBuffEffect(const Call& call) {
  if (auto* skill = call.Find<AcBattleSkillSuperNeet>()) skill->HideEffect();
}

void DavazoroHS(const Call& call) {
  auto* rocket = call.Find<AcBattleSkillDavazoroRocketHelper>();
  if (rocket) rocket->SendCustom(call.strings, call.ints, call.floats);
}

void CreatePyrrinHSWarningEffect(const Call& call) {
  if (auto* skill = call.Find<AcBattleSkillPyrrinExplosionHero>()) skill->CreateWarningEffect();
}

// The trunk number is a template argument so that each side can stand in the command table as a
// plain function pointer; L is 0 and R is 1.
template <int kTrunk>
void TrunkStart(const Call& call) {
  for (const auto& trunks : call.Trunks()) trunks->StartTrunkHeroSkill(kTrunk);
}

void TrunkStartLoop(const Call& call) {
  for (const auto& trunks : call.Trunks()) trunks->StartTrunkHeroSkillLoop();
}

struct Command {
  std::string_view name;
  void (*run)(const Call&);
};

// Names are compared letter for letter with the command in the event, so changing one here makes
// events that use the old spelling do nothing. The functions can be renamed freely, as
// SkipCameraInterpolation shows. If a name were listed twice, only the first entry would run.
constexpr Command kCommands[] = {
    {"InvisibleBone", InvisibleBone},
    {"LookAtBaseNearest", LookAtBaseNearest},
    {"LookAtHeroNearest", LookAtHeroNearest},
    {"LookAtZeroPoint", LookAtZeroPoint},
    {"EndFreezeTime", [](const Call&) { Controller::NotifyEndFreezeTime(); }},
    {"ClearFreezeTimeBuf", ClearFreezeTimeBuf},
    {"EnablePassiveSkill", EnablePassiveSkill},
    {"EnableUniqueBuffEffect", SwitchUniqueBuffEffect<true>},
    {"DisableUniqueBuffEffect", SwitchUniqueBuffEffect<false>},
    {"HideSuperNeetBuffEffect", HideSuperNeetBuffEffect},
    {"ChangeMesh", ChangeMesh},
    {"ChangeColor", ChangeColor},
    {"FlashOthers", FlashOthers},
    {"SetActive", SetActive},
    {"SetAnimatorParameter", SetAnimatorParameter},
    {"FixBoneTransform", FixBoneTransform},
    {"UnfixBoneTransform", UnfixBoneTransform},
    {"ExecSkillJumpAttack",
     [](const Call& call) { call.control.Latches().m_trigSkillJumpAttack = true; }},
    {"DavazoroHS", DavazoroHS},
    {"CameraOverrideForShivel", CameraOverrideForShivel},
    {"CameraOverrideForFelmira", CameraOverrideForFelmira},
    {"DestroyEffectImmediately", DestroyEffectImmediately},
    {"GrowthSpecialSkillRange", GrowthSpecialSkillRange},
    {"CreatePyrrinHSWarningEffect", CreatePyrrinHSWarningEffect},
    {"PassiveSkill", PassiveSkill},
    {"SkipPlyaerCameraInterporlation", SkipCameraInterpolation},
    {"HeroSkillTrunkLStart", TrunkStart<0>},
    {"HeroSkillTrunkRStart", TrunkStart<1>},
    {"HeroSkillTrunkStartLoop", TrunkStartLoop},
    {"HeroSkillTrunkLCamera", TrunkCamera<0>},
    {"HeroSkillTrunkRCamera", TrunkCamera<1>},
    {"HeroSkillOrlickCamera", OrlickCamera},
};

}  // namespace

// Reads the same table as SendCustom, so a new entry is known to both at once.
bool AcBattleHeroCustom::IsCommand(std::string_view command) {
  return std::ranges::count(kCommands, command, &Command::name) > 0;
}

void AcBattleHeroCustom::SendCustom(AcBattleHeroControl& control, std::string_view command,
                                    std::span<const std::string> strings, std::span<const int> ints,
                                    std::span<const float> floats) {
  const Command* found = std::ranges::find(kCommands, command, &Command::name);
  // An unknown command leaves before the hero is dereferenced. For a known one, `control` must
  // already have its hero.
  if (found == std::end(kCommands)) return;
  found->run({*this, control, *control.Hero(), strings, ints, floats});
}

// Only links that are still empty are searched for, so repeated calls keep the parts already
// found.
void AcBattleHeroCustom::LazyInitialize() {
  if (!meshSelector) meshSelector = GetComponentInChildren<AcHeroMeshSelector>();
  if (!colorChanger) colorChanger = GetComponentInChildren<AcHeroColorChange>();
}

// Overlapping requests share the scale that the bone had before the first.
void AcBattleHeroCustom::HideBone(const std::string& name, float seconds) {
  SceneObject* bone = Object().FindDescendant(name);
  if (!bone) return;
  // try_emplace stores the scale only if the bone has no entry yet; a second request would
  // otherwise record the zero scale as the one to restore. Each request adds one hold. Hidden at 0
  // s for 0.5 s and again at 0.2 s for 1 s, the bone has two holds, drops to one at 0.5 s and
  // reappears at 1.2 s.
  ++m_hiddenBones.try_emplace(bone->InstanceId(), HiddenBone{bone->LocalScale(), 0})
        .first->second.holds;
  bone->SetLocalScale(kZero);
  StartRoutine(ShowBoneLater(bone, seconds));
}

Routine AcBattleHeroCustom::ShowBoneLater(Ref<SceneObject> bone, float seconds) {
  // The id is read before the wait because the bone may be gone afterwards, and its entry must
  // still be found and erased.
  const int id = bone->InstanceId();
  co_await Seconds(seconds);
  // The entry is sure to exist: this routine's own hold keeps it in the map until the count
  // reaches zero.
  HiddenBone& hidden = m_hiddenBones.at(id);
  if (--hidden.holds > 0) co_return;
  // `hidden` refers into the map, so the scale must be read before the entry is erased.
  if (bone) bone->SetLocalScale(hidden.scale);
  m_hiddenBones.erase(id);
}

VARNEX_COMPONENT(AcBattleHeroCustom);

}  // namespace varnex
