#pragma once

#include <optional>

#include "battle/actions/charged/charged_action.h"
#include "battle/actions/charged/wire_gear_areas.h"

namespace varnex {

// Shoots the hero into the air: a thrust without gravity, then a glide. On the way the own player's
// hero looks for an enemy below and ahead, and dives on it. One in the air is struck on contact
// with the skill whose id is one higher, one on the ground by the landing with the next.
class AcHeroActionWireGear final : public ChargedAction {
 public:
  explicit AcHeroActionWireGear(const Parameter& slot)
      : ChargedAction(slot.param1, ChargeFx::None) {}

  void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute, int targetId,
                        battle::TARGET_TYPE targetType) override;
  void Dispose() override;

  // For its areas
  bool IsValidAreaTarget(const AcBattleObject& object, HitAreaTag tag) const;
  void OnEnterAreaHit(AcBattleHeroControl& hero, const AcWireGearHitArea& area);
  void OnEnterAreaHit(AcMovableBattleObject& object, const AcWireGearHitAreaForSoccer& area);

 private:
  enum class GravityState {
    GravityNomal,
    GravityInjection,
    GravityOverride,
    GravityInjectionAttack
  };
  // Where the target of a dive is. It travels as the message's attribute.
  enum class ATTR_WireGear { Air, Ground };

  // The skill's three slots and its area columns.
  struct Tuning {
    static Tuning Of(const AcSkillParamGrowth& skill);

    float takeOffSpeed;
    float angle;
    float injectionTime;
    // The search box: where its centre is, its depth and width.
    float searchDistance;
    float searchRangeDistance;
    float searchRangeWidth;
    // The search starts after the take-off, and lasts until it times out or the ground is near.
    float searchStartTime;
    float searchEndTime;
    float searchEndHeight;
    float attackStartTimeGround;
    float glideGravity;
    float assaultSpeedGround;
    float assaultSpeedAir;
    float assaultInjectionTime;
  };

  // One of the two attacks, absent without its record.
  struct AttackSet {
    Ptr<AcSkillParamGrowth> growth;
    // Every hit carries this one list.
    EffectList effects;
    // Of the sphere that strikes in the air.
    float range = 0;
  };

  void Initialize() override;
  void StartInternal() override;
  void Release(float holdTime, Vec3 from, Vec3 to) override;
  void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) override;
  void AfterUpdate(float elapsedTime) override;

  // Flight
  void StartInjection(Vec3 velocity, float time, GravityState state);
  void UpdateGravity(float deltaTime);
  bool UpdateInjection(float deltaTime);
  void UpdateAssault(float deltaTime);
  void Touchdown();
  void Land();
  void UpdateOtherState(float deltaTime);
  void SetFlying(bool isFlying);
  void ResetAnimatorFlg() const;

  // Search and attack
  void UpdateSearch(float deltaTime);
  void StartSearch();
  void EndSerarch();
  void Found(const AcBattleObject& target);
  void Assault(ATTR_WireGear kind, Vec3 point);
  void EnableAttackArea();
  void DesiableAttackArea();
  void Attack(AcBattleObject& target) const;
  AttackSet PrepareAttack(int recordId) const;
  template <class Area>
  Area& CreateArea(Ref<Area>& area, HitAreaTag tag);
  static void SetActive(const Component* area, bool isActive);

  Tuning m_tuning{};
  AttackSet m_air;
  AttackSet m_ground;

  GravityState m_gravityState = GravityState::GravityNomal;
  bool m_isTakeOff = false;
  bool m_isInjection = false;
  bool m_ignorePositionSync = false;
  float m_injectionTimer = 0;
  float m_heroActionTimer = 0;
  float m_resetAbnormalityTimer = 0;

  bool m_isSearch = false;
  float m_searchStartTimer = 0;
  float m_searchTimer = 0;

  bool m_isTargetAir = false;
  bool m_isAttack = false;
  // Until the hero should reach a grounded target, while that attack is still to come.
  std::optional<float> m_attackStartTimer;

  // Made on first use, and kept.
  Ref<AcWireGearHitArea> m_searchArea;
  Ref<AcWireGearHitArea> m_attackArea;
  Ref<AcWireGearHitAreaForSoccer> m_searchAreaForSoccer;
  Ref<AcWireGearHitAreaForSoccer> m_attackAreaForSoccer;
};

}  // namespace varnex
