#pragma once

#include <string>

#include "engine/scene/component.h"

namespace varnex {

class UiText;

// The lounge's name at the top of the overlay, with a lock while it has a password.
class AcLobbyGuiHeaderController final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiHeaderController>& schema);

  void Init(const std::string& roomName, bool isLocked);
  void SetLockMark(bool isShown);

 private:
  Ref<UiText> m_txtRoomName;
  Ref<SceneObject> m_goLockIcon;
};

}  // namespace varnex
