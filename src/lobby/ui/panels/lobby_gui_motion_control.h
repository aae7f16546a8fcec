#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class AcLobbyGuiMotionControl;
class UiButton;

// One motion button of the panel.
class AcLobbyGuiMotionComponent final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiMotionComponent>& schema);

  void OnStart() override;

 private:
  Ref<AcLobbyGuiMotionControl> m_controller;
  Ref<UiButton> m_btnMotion;
  int m_motionType = 0;
};

// The motion panel: the own hero plays a motion, in an attribute drawn at random, and the others
// see it. The buttons rest while a motion plays and while the hero is busy with an action.
class AcLobbyGuiMotionControl final : public Component {
 public:
  // Heroes of this role may take a motion whatever they do.
  static constexpr int kAlwaysFreeRole = 20;

  static void Describe(Schema<AcLobbyGuiMotionControl>& schema);

  // An ELobbyMotion value.
  void PlayMotion(int aMotionType);
  bool isInvalidMotionState() const;
  void setEnableButtion(bool aIsEnable);

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Routine AwaitIdleAgain();

  std::vector<Ref<UiButton>> m_btnMotionList;
  bool m_isPlayMotion = false;
};

}  // namespace varnex
