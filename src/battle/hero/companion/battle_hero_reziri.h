#pragma once

#include "battle/hero/body/battle_hero_walker.h"

namespace varnex {

// The body of the healing companion. It is no participant: it has no id, group or HP of its own.
class AcBattleHeroReziri final : public AcBattleHeroWalker {
 public:
  static constexpr int32_t HealHash = AnimHash("Heal");
  static constexpr int32_t bool_healHash = AnimHash("bool_heal");
  static constexpr int32_t trg_healHash = AnimHash("trg_heal");

  static void Describe(Schema<AcBattleHeroReziri>& schema);

  void Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
            Ref<AiBattleHeroCustomEventReceiver> customReceiver, SceneObject& model);

  void Heal(bool isHeal);
  bool IsHeal() const { return IsName(HealHash); }
  // Only the first three ranks have a pose.
  void GameWin(int rank);
  // It counts as airborne until the next physics step finds ground.
  void Warp(const Vec3& position);

  void OnPhysicsStep() override;

 private:
  void onUpdate() override;
  void UpdateFrontGround(float dt);
  void UpdateGroundProbe();
  void CheckGroundStatus();

  bool m_isHeal = false;
};

}  // namespace varnex
