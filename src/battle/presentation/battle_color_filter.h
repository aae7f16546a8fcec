/*
 * Describes a tint as component data: the filter's settings, a delay with its timer, and a slot
 * for the request handed to the manager.
 */
#pragma once

#include "battle/presentation/battle_color_filter_request.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

// Tints the screen some time after its effect appears.
class AcBattleColorFilter final : public Component {
 public:
  static void Describe(Schema<AcBattleColorFilter>& schema);

  int OwnerUserId() const { return m_ColorFilter.owner_id; }
  void SetOwnerUserId(int userId) { m_ColorFilter.owner_id = userId; }
  EGroupId OwnerGroupId() const { return m_ColorFilter.group_id; }
  void SetOwnerGroupId(EGroupId group) { m_ColorFilter.group_id = group; }
  void SetCancelOnDisable(bool cancel) { m_CancelOnDisable = cancel; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float m_delayTime = 0;
  // Effect is 200 and lower is more important, so tints marked Top, Dead or FreezeTime outrank
  // this one.
  BattleColorFilter m_ColorFilter{.priority = BattleColorFilterPriority::Effect};
  bool m_CancelOnDisable = false;
  float m_timer = 0;
  bool m_IsRunning = false;
  // AcBattleColorFilterManager::Finish compares pointers, so an equal copy would not end the tint.
  Ptr<BattleColorFilter> m_request;
};

}  // namespace varnex
