#include "battle/presentation/effects/toggles.h"

#include "app/config_param.h"
#include "battle/actions/eagles.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "core/scene/lc_utility_scene.h"
#include "core/time/game_timer.h"
#include "core/time/lc_timer.h"
#include "engine/anim/clip_player.h"
#include "engine/base/time.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"
#include "masterdata/device/device_tables.h"

namespace varnex {

void AcBattleFxCustomOnOff::Condition::Describe(Schema<Condition>& schema) {
  schema.VARNEX_FIELD(target);
  schema.VARNEX_FIELD(type);
  schema.VARNEX_FIELD(value);
}

void AcBattleFxCustomOnOff::Describe(Schema<AcBattleFxCustomOnOff>& schema) {
  schema.VARNEX_FIELD(m_PlayMode);
  schema.VARNEX_FIELD(m_Conditions);
  schema.VARNEX_OPERATION(Play);
}
VARNEX_COMPONENT(AcBattleFxCustomOnOff);

void AcBattleFxCustomOnOff::PlayForHero(const SceneObject& effect, AcBattleObject* owner,
                                        AcBattleObject* target) {
  auto* toggle = effect.GetComponent<AcBattleFxCustomOnOff>();
  if (!toggle || toggle->m_PlayMode != PlayMode::HeroEffect) return;
  toggle->SetOwner(owner);
  toggle->SetTarget(target);
  toggle->Play();
}

void AcBattleFxCustomOnOff::SetOwner(AcBattleObject* owner) { m_owner = owner; }

void AcBattleFxCustomOnOff::SetTarget(AcBattleObject* target) { m_target = target; }

void AcBattleFxCustomOnOff::Play() const {
  for (const auto& [target, type, value] : m_Conditions) {
    if (target && type != Condition::Type::None)
      target->SetActive(EagleJoins(type) != Approximately(value, 0.0f));
  }
}

bool AcBattleFxCustomOnOff::EagleJoins(Condition::Type type) const {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetHeroOf(m_owner);
  const AcHeroActionEagle* eagle = hero && m_target ? EagleOf(*hero) : nullptr;
  if (!eagle) return false;
  if (type == Condition::Type::EagleCoopSpecialSkill)
    return m_target != m_owner.Get() && m_target == eagle->TargetAsOfSpecialSkill();
  return eagle->CurrentState() == AcHeroActionEagle::State::NearAttack && eagle->Enemy() &&
         AcBattleController::GetHeroOf(m_target) == eagle->Enemy();
}

void AcBattleFxCustomOnOff::OnStart() {
  if (m_PlayMode == PlayMode::Start) Play();
}

void AcBattleFxCustomOnOff::OnUpdate() {
  if (m_PlayMode == PlayMode::Update) Play();
}

void AcBattleFxTemplateHolder::Describe(Schema<AcBattleFxTemplateHolder>& schema) {
  schema.VARNEX_FIELD(Items);
}
VARNEX_COMPONENT(AcBattleFxTemplateHolder);

SceneObject* AcBattleFxTemplateHolder::GetTemplate(const std::string& name) const {
  const auto found = Items.find(name);
  return found == Items.end() ? nullptr : found->second.Get();
}

void AcBattleFxScaleChangeForScript::Describe(Schema<AcBattleFxScaleChangeForScript>& schema) {
  schema.VARNEX_FIELD(Curve);
  schema.VARNEX_FIELD(Time);
}
VARNEX_COMPONENT(AcBattleFxScaleChangeForScript);

void AcBattleFxScaleChangeForScript::Forward(bool fromStart) {
  Object().SetActive(true);
  if (fromStart) currentTime = 0;
  isPlaying = true;
  isForward = true;
}

void AcBattleFxScaleChangeForScript::Backward(bool fromEnd) {
  if (fromEnd) currentTime = 1;
  isPlaying = true;
  isForward = false;
}

void AcBattleFxScaleChangeForScript::SetCurrentTime(float seconds) {
  currentTime = seconds;
  Object().SetLocalScale(originalScale * Curve.Evaluate(Time > 0 ? seconds / Time : 1));
}

void AcBattleFxScaleChangeForScript::OnUpdate() {
  if (!isPlaying) return;
  const float step = AcGameTimer::Obj().deltaTime();
  SetCurrentTime(isForward ? std::min(currentTime + step, Time)
                           : std::max(currentTime - step, 0.0f));
  isPlaying = isForward ? currentTime < Time : currentTime > 0;
  if (!isPlaying && !isForward) Object().SetActive(false);
}

void AcBattleFxVibration::Describe(Schema<AcBattleFxVibration>& schema) {
  schema.VARNEX_FIELD(Start);
  schema.VARNEX_FIELD(Size);
  schema.VARNEX_FIELD(Speed);
}
VARNEX_COMPONENT(AcBattleFxVibration);

void AcBattleFxVibration::Play() {
  amount = Start;
  SetEnabled(true);
}

void AcBattleFxVibration::OnUpdate() {
  amount = glm::fract(amount + Speed * Time::Delta());
  Object().SetLocalPosition(originalLocalPosition + glm::sin(amount * (2 * kPi)) * Size);
}

namespace {

// Shows some objects from quality level 1, and others from level 3.
class AcBattleFxQualityOnOff final : public Component, public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcBattleFxQualityOnOff>& schema);

  void OnStart() override { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }

  void OnQualityLevelChanged(int level) override {
    LcUtility::SetIsSceneObjectActiveArray(m_goListLv1, level >= 1);
    LcUtility::SetIsSceneObjectActiveArray(m_goListLv3, level >= 3);
  }

 private:
  std::vector<Ref<SceneObject>> m_goListLv1;
  std::vector<Ref<SceneObject>> m_goListLv3;
};

void AcBattleFxQualityOnOff::Describe(Schema<AcBattleFxQualityOnOff>& schema) {
  schema.VARNEX_FIELD(m_goListLv1);
  schema.VARNEX_FIELD(m_goListLv3);
}
VARNEX_COMPONENT(AcBattleFxQualityOnOff);

// Hides the objects listed under each feature that is blocked on this device.
class AcBattleFxFeatureDisable final : public Component {
 public:
  static void Describe(Schema<AcBattleFxFeatureDisable>& schema);

  void OnEnable() override {
    for (const auto& [feature, objects] : featureDisableDefinitions) {
      if (AcMasterDataDeviceBlock::IsDisabledFeature(feature))
        LcUtility::SetIsSceneObjectActiveArray(objects, false);
    }
  }

 private:
  std::map<std::string, std::vector<Ref<SceneObject>>> featureDisableDefinitions;
};

void AcBattleFxFeatureDisable::Describe(Schema<AcBattleFxFeatureDisable>& schema) {
  schema.VARNEX_FIELD(featureDisableDefinitions);
}
VARNEX_COMPONENT(AcBattleFxFeatureDisable);

// Puts its object at one pose each time that it is shown.
class AcBattleFxTransformInitializer final : public Component {
 public:
  static void Describe(Schema<AcBattleFxTransformInitializer>& schema);

  void OnEnable() override {
    Object().SetLocalPosition(LocalPosition);
    Object().SetLocalEulerAngles(LocalRotation);
  }

 private:
  Vec3 LocalPosition = kZero;
  Vec3 LocalRotation = kZero;
};

void AcBattleFxTransformInitializer::Describe(Schema<AcBattleFxTransformInitializer>& schema) {
  schema.VARNEX_FIELD(LocalPosition);
  schema.VARNEX_FIELD(LocalRotation);
}
VARNEX_COMPONENT(AcBattleFxTransformInitializer);

// Keeps its object's clips running while time is stopped.
class AcBattleFxUnscaledTimeAnimation final : public Component {
  void OnUpdate() override {
    auto* player = GetComponent<ClipPlayer>();
    if (player) player->SetUnscaledTime(Time::Scale() <= LcTimerSystem::STOP_TIME_SCALE);
  }
};
VARNEX_COMPONENT(AcBattleFxUnscaledTimeAnimation);

}  // namespace

}  // namespace varnex
