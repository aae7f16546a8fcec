#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// On a collider that a hero's animation switches on: switches it off once that event is over.
class AcBattleHeroDisableEventCollider : public Component {
 public:
  VARNEX_MEMBER_ENUM(EventType, GameStartEvent, HeroSkill);

  static void Describe(Schema<AcBattleHeroDisableEventCollider>& schema);

  void OnUpdate() override;

 private:
  bool IsEventOn() const;

  EventType m_eventType = EventType::GameStartEvent;
  Ref<AcBattleHeroControl> m_ownerCtrl;
};

}  // namespace varnex
