#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcCardReal;

// One card slot.
// TODO(battle/hud): the slot and its gestures.
class AcBattleGuiDeckCard : public Component {
 public:
  void Setup(const Ptr<AcCardReal>& card, int groupId) {}
  bool IsCompleteResourceLoadCard() const { return true; }
  void SetIsEnable(bool isEnable, bool isEquip) {}
  void EquipCard() {}
  void ExecCardSkill() {}
  void CancelCardSkill() {}
  void BlockInputEquip(bool block) {}
  void BlockInputSkill(bool block) {}
  void ResetCardColor() {}
  int SlotNo() const { return 0; }
};

}  // namespace varnex
