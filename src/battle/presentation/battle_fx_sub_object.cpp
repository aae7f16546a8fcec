/*
 * Spawns follow-up effects from a template on behalf of the hero and skill behind a parent effect.
 * The base stores the skill's context and stamps it on each copy it emits; the two components here
 * decide where and when to emit. Both begin a routine on start, wait a frame, emit, and then
 * destroy their own object. The context has to be set before that first frame has passed.
 */
#include "battle/presentation/battle_fx_sub_object.h"

#include "battle/actions/eagles.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/skill_param_growth.h"
#include "battle/presentation/effects/toggles.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxSubObject::Describe(Schema<AcBattleFxSubObject>& schema) {
  schema.VARNEX_FIELD(m_pfbFx);
  schema.VARNEX_FIELD(m_delay);
}
VARNEX_COMPONENT(AcBattleFxSubObject);

// Stores the context without acting on it. The routines below read the hero after their first
// frame and give up if it is missing.
void AcBattleFxSubObject::SetParam(const Ref<AcBattleHeroControl>& hero,
                                   const Ptr<AcSkillParamGrowth>& skill, int cardSlot,
                                   bool isSpecial, EGroupId group, EAttributeType attribute) {
  m_battleHeroControl = hero;
  m_skillParamGrowth = skill;
  m_cardSlotNo = cardSlot;
  m_isSpecial = isSpecial;
  m_groupId = group;
  m_attributeType = attribute;
}

// Needs a living hero, because its user id and object are read here without a check. Callers test
// the hero after every wait.
SceneObject& AcBattleFxSubObject::Emit(SceneObject* parent, const Vec3& localPosition) const {
  SceneObject* effect = &Instantiate(*m_pfbFx);
  LcUtility::SetTransformParent(effect, parent, localPosition);
  AcBattleUtility::AdaptTeamColor(effect, m_groupId);
  AcBattleUtility::AdaptAttributeColor(effect, m_attributeType);
  AcBattleUtility::AdaptSkillFxCollider(effect, m_battleHeroControl, m_skillParamGrowth,
                                        m_cardSlotNo, m_isSpecial);
  // Hands the same context on to emitting parts inside the copy, so that nested effects also know
  // their hero and skill.
  AcBattleUtility::AdaptFxSubObject(effect, m_battleHeroControl, m_skillParamGrowth, m_cardSlotNo,
                                    m_isSpecial, m_groupId, m_attributeType);
  AcBattleUtility::AdaptColorFilterOwner(effect, m_battleHeroControl->UserId(), m_groupId);
  AcEffectMaker::Mark(effect, m_battleHeroControl->Object());
  return *effect;
}

namespace {

// Drops an effect on every land, in random order.
class AcBattleFxEmitBaseRandom final : public AcBattleFxSubObject {
 public:
  static void Describe(Schema<AcBattleFxEmitBaseRandom>& schema);

  void OnStart() override { StartRoutine(EmitOnLands()); }

 private:
  Routine EmitOnLands() {
    // Leaves the creator time to call SetParam after the object has started.
    co_await NextFrame();
    if (m_delay >= 0) co_await Seconds(m_delay);
    StageLandList lands = AcBattleController::GetAllLandPoint();
    if (lands.empty()) co_return;
    Random::Shuffle(lands);
    // With a delay of 0.5 and an interval of 0.1, the third land gets its effect about 0.7 seconds
    // after the first frame.
    for (const Ref<AcStageLand>& land : lands) {
      // The hero may vanish during any of the waits, and the remaining lands then get nothing.
      if (!m_battleHeroControl) co_return;
      // A land that is gone is skipped but still takes up its interval, so the rhythm of the
      // others does not change.
      if (land) Emit(&land->Object(), kZero);
      if (m_interval >= 0) co_await Seconds(m_interval);
    }
    Destroy(&Object());
  }

  // Negative for all at once.
  float m_interval = 0;
};

void AcBattleFxEmitBaseRandom::Describe(Schema<AcBattleFxEmitBaseRandom>& schema) {
  schema.Extends<AcBattleFxSubObject>();
  schema.VARNEX_FIELD(m_interval);
}
VARNEX_COMPONENT(AcBattleFxEmitBaseRandom);

// Puts an effect where the hero's eagle strikes, or at the hero if it has none.
class AcBattleFxEmitEaglePosition final : public AcBattleFxSubObject {
  void OnStart() override { StartRoutine(EmitAtEagle()); }

  Routine EmitAtEagle() {
    co_await NextFrame();
    if (!m_battleHeroControl) co_return;
    const Ref<AcHeroActionEagle> eagle = EagleOf(*m_battleHeroControl);
    // Position and target are fixed before the delay, so movement of the eagle or hero during the
    // wait does not shift the effect.
    const Vec3 position =
        eagle ? eagle->GetHeroSkillEmitPosition() : m_battleHeroControl->Position();
    const Ref<AcBattleObject> target = eagle ? eagle->SpecialSkillTarget() : nullptr;
    if (m_delay >= 0) co_await Seconds(m_delay);
    // The delay may have outlasted the hero, which Emit and the call for its body both need.
    if (!m_battleHeroControl) co_return;
    // Without a parent the local position is the world position taken above.
    SceneObject& effect = Emit(nullptr, position);
    AcBattle3dRoot::Regist(effect, true);
    AcBattleFxCustomOnOff::PlayForHero(effect, m_battleHeroControl->Hero(), target);
    Destroy(&Object());
  }
};
VARNEX_COMPONENT(AcBattleFxEmitEaglePosition);

}  // namespace

}  // namespace varnex
