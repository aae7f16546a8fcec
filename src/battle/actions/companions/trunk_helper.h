#pragma once

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// On a hero that trunks may circle: the angle of their orbit, kept alike on all devices.
class AcHeroActionTrunkHelper final : public Component, public ISynchronizableHeroComponent {
 public:
  // Degrees a second; none for a loop without length.
  static float TurnSpeed(float loopTime) { return loopTime > 0 ? 360 / loopTime : 0; }

  void SetUp(AcBattleHeroControl& owner, float loopTime);
  int UserId() const { return m_userId; }
  // The angle of one of several trunks that are spread evenly.
  float GetPosRotationY(int roundIndex, int roundTrunkNum) const;

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;
  void OnUpdate() override;

 private:
  int m_userId = 0;
  float m_loopTime = 0;
  float m_localPosRotationY = 0;
  float m_remotePosRotationY = 0;
};

}  // namespace varnex
