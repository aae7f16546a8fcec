#pragma once

#include "core/singleton.h"

namespace varnex {

// The battle's fixed parameters, which a scene may override. Times are seconds, angles degrees,
// and an INTER is a smoothing rate per second.
class AcBattleParam final : public Singleton<AcBattleParam> {
 public:
  static constexpr float HERO_LOOKIK_WEIGHT_INTER = 2;
  static constexpr Vec3 kUnrestricted{kLargestFloat, -kLargestFloat, kLargestFloat};

  static void Describe(Schema<AcBattleParam>& schema);

  float VARNEX_BUTTON_ROTATE = 60;
  float CAPTURE_BARRIER_COOLDOWN_TIME = 8;
  float CAPTURE_GUARD_AREA_SIZE_MIN = 2;
  float CAMERA_HERO_TELEPORT_INTER = 3;
  float CAMERA_HERO_RESPAWN_INTER = 4;
  float CAMERA_HERO_LOOK_ROTATION_INTER = 15;
  float CAMERA_HERO_CHANGE_TARGET_POS_INTER = 12;
  float CAMERA_HERO_FINISH_TIME = 1;
  float HERO_PULL_POS_INTER = 6;
  float HERO_PULL_POS_MARGIN = 1;
  float HERO_BACKWARD_MOVE_ANGLE = 150;
  float AI_TARGET_UI_RANGE_RATIO = 2;
  float AI_IGNORE_INPUT_DASH_ANGLE_HALF = 60;
  float AUTO_ATTACK_TARGET_ANGLE_PENALTY = 10;
  float SKILL_TARGET_ANGLE_LIMIT = 50;
  float REPLAY_TARGET_CHANGE_POS_INTER = 8;
  // Where heroes may be: the largest |x|, the lowest height and the largest |z|.
  Vec3 RESTRICTED_PARAM = kUnrestricted;
  // The steepest slope that still counts as ground.
  float GROUND_LIMIT_ANGLE = 40;
};

}  // namespace varnex
