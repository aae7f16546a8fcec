#pragma once

#include "engine/ui/rect.h"

namespace varnex {

class BoxCollider2D;

// A widget of the lounge's screen that the speech balloons keep off, such as the chat log: while
// it shows, a box over its rectangle is one of those out of which a balloon glides.
class AcLobbyGuiBalloonObstacle final : public UiComponent {
 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Ref<BoxCollider2D> m_box;
};

}  // namespace varnex
