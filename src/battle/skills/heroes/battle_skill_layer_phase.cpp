#include "battle/skills/heroes/battle_skill_layer_phase.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/fields/battle_skill_field_base.h"
#include "battle/skills/heroes/battle_skill_tracking.h"
#include "battle/skills/skill_attacks.h"
#include "core/layer_id.h"
#include "core/scene/scene_extensions.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {
namespace {

constexpr int kLoopState = AnimHash("SpecialSkill_Loop");
constexpr int kTimeUpState = AnimHash("SpecialSkill_End00");
constexpr int kContactState = AnimHash("SpecialSkill_End01");
// Set on contact alone; a chase that ends by itself leaves the mode untouched.
constexpr int kContactMode = 1;

// Any battle object of another group sets the layer off.
class LayerPhaseHitArea final : public AcBattleSkillFieldBase<AcBattleObject, int> {
 public:
  void Initialize(AcBattleSkillLayerPhase& layer) { m_parentClass = layer; }

 private:
  // Objects that are dead, hidden or of the layer's own group do not set it off. The layer is
  // tested first because the group comparison reads it.
  bool IsValidTarget(AcBattleObject& target) override {
    return m_parentClass && !target.IsDead() && !target.IsHide() &&
           target.GroupId() != m_parentClass->GroupId();
  }
  void OnObjectEnter(ObjectWrapper&) override { m_parentClass->Fire(); }

  Ref<AcBattleSkillLayerPhase> m_parentClass;
};

}  // namespace

void AcBattleSkillLayerPhase::Describe(Schema<AcBattleSkillLayerPhase>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_battleHeroAnimation);
}

VARNEX_COMPONENT(AcBattleSkillLayerPhase);

void AcBattleSkillLayerPhase::SetUp(const Ref<AcBattleHeroControl>& hero,
                                    const Ptr<AcSkillParamGrowth>& skill,
                                    const AcSkillParamGrowth::Parameter& effect) {
  // Must come first: the enemy search and CreateHitArea below depend on the owner.
  StandInFor(*hero, Object().GetOrAddComponent<AcBattleHeroEffect>());
  // No state has been seen yet, so the first OnLateUpdate treats the current one as newly entered.
  m_preStateHash = 0;
  m_tracking = GetComponent<AcBattleSkillTracking>();
  m_rigidbody = GetComponent<Body>();
  // Without both components the layer does not chase, but its hit area still works.
  if (m_tracking && m_rigidbody) {
    m_rigidbody->SetVelocity(kZero);
    const auto retarget = [this] {
      m_tracking->SetNewTarget(SkillAttacks::NearestVisibleEnemy(*this));
    };
    // The tracking gets two ways back: EndChase for when the chase is over, and retarget for when
    // it needs another enemy. Both capture this object, on which the tracking itself sits.
    m_tracking->SetUp(
        *hero, skill, SkillAttacks::NearestVisibleEnemy(*this), effect.param1, effect.param2,
        *m_rigidbody, [this] { EndChase(); }, true, false, retarget);
  }
  // Makes the animation's events arrive here, among them SendSpecialSkill and SendEffect.
  if (m_battleHeroAnimation) m_battleHeroAnimation->SetEventReciver(this);
  CreateHitArea(effect.param3);
}

// Hangs a standing capsule under the layer, so it moves with the chase. It is as tall as the hero,
// and its centre is raised by half of that: 0.8 for a height of 1.6. The radius comes from the
// skill's third parameter.
void AcBattleSkillLayerPhase::CreateHitArea(float radius) {
  SceneObject& area = SceneObject::Create("LayerHitArea", &Object());
  area.SetLayer(LayerId::Attack);
  const float height = m_owner->Hero()->Height();
  auto& capsule = area.AddComponent<CapsuleCollider>();
  capsule.SetTrigger(true);
  capsule.SetHeight(height);
  capsule.SetRadius(radius);
  capsule.SetCenter(kUp * (height / 2));
  area.AddComponent<LayerPhaseHitArea>().Initialize(*this);
}

void AcBattleSkillLayerPhase::Fire() {
  if (animator()) animator()->SetInt("param_sp_end_mode", kContactMode);
  EndChase();
}

void AcBattleSkillLayerPhase::EndChase() {
  if (animator()) animator()->SetTrigger("trg_sp_end");
}

// Without an owner the group is 0, and the same goes for the colour below.
int AcBattleSkillLayerPhase::GroupId() const { return m_owner ? m_owner->Hero()->GroupId() : 0; }

int AcBattleSkillLayerPhase::GroupColorId() const {
  return m_owner ? m_owner->Hero()->GroupColorId() : 0;
}

// Without an animator this and the two getters below give empty answers instead of failing.
StateInfo AcBattleSkillLayerPhase::State() const {
  return animator() ? animator()->NewestState() : StateInfo{};
}

std::string AcBattleSkillLayerPhase::GetCurrentClipName() const {
  return animator() ? AnimatorExtension::GetMostWeightedClipName(*animator()) : "";
}

bool AcBattleSkillLayerPhase::GetAnimatorEnabled() const {
  return animator() && animator()->IsEnabled();
}

void AcBattleSkillLayerPhase::SendSpecialSkill(int index, float rate, int attr) {
  // Only stored here. OnUpdate sends all moments that have gathered since the last frame together.
  m_trigSpecialSkills.push_back({index, rate, attr});
}

void AcBattleSkillLayerPhase::SendEffect(const HeroEffectCue& cue) {
  HeroEffectCue shown = cue;
  if ((cue.flags & TimelineEvent::MoveDirRot) && m_rigidbody) {
    // Tilts the effect along the flight. Just the pitch is replaced; the cue's other angles stay
    // as they came. The cue is const, so a copy is changed.
    shown.rotation.x = ToEuler(LookRotation(Normalize(m_rigidbody->Velocity()))).x;
  }
  ProxyEventReceiver::SendEffect(shown);
}

// The skill's area lies round the hero; the layer is what it is aimed at.
void AcBattleSkillLayerPhase::OnUpdate() {
  // Empties the list in any case, so moments that come without an owner are dropped and not sent
  // later.
  const HeroSkillTrigList moments = std::exchange(m_trigSpecialSkills, {});
  if (moments.empty() || !m_owner) return;
  const Ptr<AcSkillParamGrowth> skill = m_owner->BattlePlayer()->GetSpecialSkillParamGrowth();
  const BattleObjectList targets = m_owner->AreaSearch().GetSkillAttackRangeObject(
      *skill, m_owner->Object().Forward(), {.target = skill->SkillParamLink()->target});
  // All moments share one attack count and one list of targets, so they count as a single attack.
  AcBattleController::NotifySpecialAttack(m_owner, skill, m_owner->IncreaseAttackCount(), targets,
                                          this, &moments);
}

void AcBattleSkillLayerPhase::OnLateUpdate() {
  const int state = GetStateHash();
  // Holds the state of the last frame while the new one is stored, so what follows runs once per
  // change.
  const int left = std::exchange(m_preStateHash, state);
  if (left == state) return;
  if (left == kTimeUpState || left == kContactState) Destroy(&Object());
  // Entering the loop passes false and starts the chase; leaving it passes true and stops it.
  // Changes between other states do not touch the tracking.
  if (m_tracking && (left == kLoopState || state == kLoopState)) {
    m_tracking->SetStopTracking(left == kLoopState);
  }
}

}  // namespace varnex
