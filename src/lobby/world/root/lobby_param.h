#pragma once

#include "core/singleton.h"

namespace varnex {

// The lobby's tunables. The lobby manager reads them from the tunables table when the lounge
// starts; these defaults stand for keys that the table lacks.
class AcLobbyParam final : public Singleton<AcLobbyParam> {
 public:
  static void Describe(Schema<AcLobbyParam>& schema);

  float FALLING_HEIGHT = -40;
  float RESPAWN_HEIGHT = 30;
  int MAX_DISPLAY_HERO = 30;
  int ROOM_MEMBER_CAPACITY = 30;
  int NOTIFY_RANKING_ORDER = 100;
  float MOVABLE_OBJECT_WARP_DISTANCE = 5;
  float MOVABLE_OBJECT_AUTO_RESPAWN_SECOND = 600;
  float MOVABLE_OBJECT_NOT_AUTO_RESPAWN_DISTANCE = 5;
};

}  // namespace varnex
