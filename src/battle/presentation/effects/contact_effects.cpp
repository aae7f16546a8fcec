/*
 * Handles effects that come from contact with heroes and the stage. When a hero enters the
 * trigger, OnTriggerEnter tests each setting with Concerns and has Spawn make the effect and note
 * it in m_EffectWorks. OnTriggerExit and OnDisable take effects from that list and hand them to
 * Finish. The other components stand apart from this: one switches colliders, one exempts stage
 * colliders, and one drops petals under moving heroes.
 */
#include "battle/presentation/effects/contact_effects.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/battle_color_filter.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/effect_placement.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/stage/stage_manager.h"
#include "core/layer_id.h"
#include "core/scene/lc_utility_scene.h"
#include "core/scene/scene_extensions.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxCollisionEnter::EffectSetting::Describe(Schema<EffectSetting>& schema) {
  schema.VARNEX_FIELD(m_DetectTerget);
  schema.VARNEX_FIELD(m_DetectFilter);
  schema.VARNEX_FIELD(m_EffectParent);
  schema.VARNEX_FIELD(m_ExitType);
  schema.VARNEX_FIELD(m_EffectName).Required();
  schema.VARNEX_FIELD(m_EffectBone);
  schema.VARNEX_FIELD(m_Position);
  schema.VARNEX_FIELD(m_Rotation);
  schema.VARNEX_FIELD(m_Scale);
}

void AcBattleFxCollisionEnter::Describe(Schema<AcBattleFxCollisionEnter>& schema) {
  schema.VARNEX_FIELD(m_EffectSettings);
}
VARNEX_COMPONENT(AcBattleFxCollisionEnter);

namespace {

// Tests the layer first, so that other colliders cost no component lookup. The hero has to sit on
// the collider's own object.
AcBattleHeroControl* HeroOf(const Collider& collider) {
  return collider.Object().Layer() == LayerId::BattleObj
             ? collider.GetComponent<AcBattleHeroControl>()
             : nullptr;
}

// Effects that can play out do so; one without such a part is switched off at once. An effect that
// no longer exists is skipped.
void Finish(SceneObject* effect) {
  if (!effect) return;
  const auto inOuts = effect->GetComponents<AcBattleFxInOutEffect>();
  if (inOuts.empty()) effect->SetActive(false);
  for (AcBattleFxInOutEffect* inOut : inOuts) inOut->PlayOut(true, 0, false);
}

}  // namespace

// Until an owner is set, only settings without a filter can spawn anything, as Concerns rejects
// the others.
void AcBattleFxCollisionEnter::SetOwner(AcBattleHeroControl* hero) { m_owner = hero; }

void AcBattleFxCollisionEnter::OnTriggerEnter(Collider& other) {
  AcBattleHeroControl* hero = HeroOf(other);
  // Settings are judged one by one, so a single hero may get several effects from one entry.
  for (const EffectSetting& setting : m_EffectSettings) {
    if (hero && Concerns(setting, *hero)) Spawn(setting, *hero);
  }
}

bool AcBattleFxCollisionEnter::Concerns(const EffectSetting& setting,
                                        AcBattleHeroControl& hero) const {
  if (setting.m_DetectTerget == DetectTerget::ManualPlayer &&
      AcBattleController::GetManualPlayer() != &hero)
    return false;
  if (setting.m_DetectFilter == DetectFilter::None) return true;
  if (!m_owner) return false;
  if (setting.m_DetectFilter == DetectFilter::ExtentOwner)
    return hero.UserId() != m_owner->UserId();
  const bool isAlly = hero.Hero()->GroupId() == m_owner->Hero()->GroupId();
  // For an enemy hero isAlly is false, which equals the comparison under OwnerEnemyTeam and
  // differs from it under OwnerTeam. The owner itself counts as its own team.
  return isAlly == (setting.m_DetectFilter == DetectFilter::OwnerTeam);
}

void AcBattleFxCollisionEnter::Spawn(const EffectSetting& setting, AcBattleHeroControl& hero) {
  SceneObject* parent = AcBattle3dRoot::TransformLink();
  if (setting.m_EffectParent == EffectParent::Camera)
    parent = AcBattleController::GetBattleCameraBaseTransform();
  if (setting.m_EffectParent == EffectParent::EntryPlayer) {
    parent = setting.m_EffectBone.empty()
                 ? nullptr
                 : TransformExtension::FindDeepChild(hero.Object(), setting.m_EffectBone);
    // A bone that is not named or not found falls back to the hero's own object, so the effect
    // still moves with the hero.
    if (!parent) parent = &hero.Object();
  }
  SceneObject* effect = CreateBattleEffect(
      setting.m_EffectName,
      EffectPose{setting.m_Position, FromEuler(setting.m_Rotation), parent, true}, setting.m_Scale);
  if (!effect) return;
  effect->SetActive(true);
  AcBattleUtility::AdaptTeamColor(effect, hero.Hero()->GroupColorId());
  AcBattleUtility::AdaptColorFilterOwner(effect, hero.UserId(), hero.Hero()->GroupId());
  // Takes in inactive children too, so that a filter that is switched on later has the setting as
  // well.
  for (auto* filter : effect->GetComponentsInChildren<AcBattleColorFilter>(Inactive::Include))
    filter->SetCancelOnDisable(true);
  // Effects that outlast the exit are noted too, because OnDisable has to finish them.
  m_EffectWorks.push_back({effect, hero.UserId(), setting.m_ExitType == ExitType::DestroyEffect});
}

void AcBattleFxCollisionEnter::OnTriggerExit(Collider& other) {
  const AcBattleHeroControl* hero = HeroOf(other);
  if (!hero) return;
  // Empties the list and fills it again with what stays, so the loop never walks the vector that
  // it appends to. If hero 7 leaves, an entry of 7 with endsOnExit is finished, while its other
  // entries and those of hero 9 go back in their old order.
  for (const EffectWork& work : std::exchange(m_EffectWorks, {})) {
    work.endsOnExit&& work.m_UserId == hero->UserId() ? Finish(work.m_EffectObject)
                                                      : m_EffectWorks.push_back(work);
  }
}

// Ends every noted effect, whatever its exit type, as no exit will be handled for it later.
void AcBattleFxCollisionEnter::OnDisable() {
  for (const EffectWork& work : std::exchange(m_EffectWorks, {})) Finish(work.m_EffectObject);
}

namespace {

// Switches colliders together with itself.
class AcBattleFxColliderEnabledSync final : public Component {
 public:
  static void Describe(Schema<AcBattleFxColliderEnabledSync>& schema);

  void OnEnable() override { LcUtility::SetColliderEnabledArray(true, Colliders); }
  void OnDisable() override { LcUtility::SetColliderEnabledArray(false, Colliders); }

 private:
  std::vector<Ref<Collider>> Colliders;
};

void AcBattleFxColliderEnabledSync::Describe(Schema<AcBattleFxColliderEnabledSync>& schema) {
  schema.VARNEX_FIELD(Colliders);
}
VARNEX_COMPONENT(AcBattleFxColliderEnabledSync);

// Lets an effect's colliders pass through what the stage exempts from effects.
class AcBattleFxIgnoreStageCollision final : public Component {
  // Runs once over each pair of own and exempt collider. Colliders that join the effect after its
  // start are not covered.
  void OnStart() override {
    const Ref<AcStageManager> stage = AcBattleController::StageManager();
    if (!stage) return;
    for (Collider* own : GetComponentsInChildren<Collider>()) {
      for (Collider* exempt : stage->GetFxNohitCollider()) {
        if (exempt) own->Ignore(*exempt);
      }
    }
  }
};
VARNEX_COMPONENT(AcBattleFxIgnoreStageCollision);

// Leaves petals under the heroes that move through it. Each entry keeps the age of its last petal.
class AcBattleFxSakuraField final : public AcBattleSkillFieldBase<AcBattleHeroControl, float> {
 public:
  static void Describe(Schema<AcBattleFxSakuraField>& schema);

  // Makes a new copy at each enabling, if one is set. It becomes a sibling of the field and not a
  // child, so it does not move or switch off with the field.
  void OnEnable() override {
    if (!m_kelpers) return;
    SceneObject& kelpers =
        Instantiate(*m_kelpers, Object().Position(), kNoRotation, Object().Parent());
    AcEffectMaker::MarkAs(&kelpers, Object());
  }

  void OnUpdate() override {
    AcBattleSkillFieldBase::OnUpdate();
    for (const Ptr<ObjectWrapper>& entry : Wrappers()) {
      AcBattleHeroControl* hero = entry->TargetObject;
      // With a wait of 0.3 and the last petals at 1.0, the next ones come once Time is past 1.3.
      // The hero is tested again here because it may have stopped or died since it came in. A
      // failed test leaves Data alone, so petals fall at once when the hero moves again after a
      // longer stop.
      if (entry->Time <= entry->Data + m_floorSakuraTime || !hero || !IsValidTarget(*hero))
        continue;
      entry->Data = entry->Time;
      SceneObject& petals = Instantiate(*m_floorSakura, hero->Position(), hero->Object().Rotation(),
                                        Object().Parent());
      AcEffectMaker::MarkAs(&petals, Object());
    }
  }

 private:
  bool IsValidTarget(AcBattleHeroControl& hero) override {
    return hero.Hero() && !hero.IsDead() && SqrLength(hero.Hero()->Velocity()) >= m_speed &&
           std::abs(hero.Position().y - Object().Position().y) >= m_height;
  }

  // The least difference in height, and the least squared speed.
  float m_height = 0.5f;
  // Compared with a squared length, which saves a root: a value of 4 asks for a speed of 2.
  float m_speed = 1;
  Ref<SceneObject> m_kelpers;
  // Required, as OnUpdate instantiates it without a fallback, unlike m_kelpers.
  Ref<SceneObject> m_floorSakura;
  float m_floorSakuraTime = 0.3f;
};

void AcBattleFxSakuraField::Describe(Schema<AcBattleFxSakuraField>& schema) {
  schema.VARNEX_FIELD(m_height);
  schema.VARNEX_FIELD(m_speed);
  schema.VARNEX_FIELD(m_kelpers);
  schema.VARNEX_FIELD(m_floorSakura).Required();
  schema.VARNEX_FIELD(m_floorSakuraTime);
}
VARNEX_COMPONENT(AcBattleFxSakuraField);

}  // namespace

}  // namespace varnex
