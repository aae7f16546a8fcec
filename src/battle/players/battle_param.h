#pragma once

#include <string>

#include "core/singleton.h"

namespace varnex {

// The battle's fixed parameters, which a scene may override. Times are seconds, angles degrees,
// and an INTER is a smoothing rate per second.
class AcBattleParam final : public Singleton<AcBattleParam> {
 public:
  static constexpr float HERO_LOOKIK_WEIGHT_INTER = 2;
  static constexpr Vec3 kUnrestricted{kLargestFloat, -kLargestFloat, kLargestFloat};

  // A developer's battle of three against three: the own hero, two friends and three enemies,
  // each with its costume, and the bot of the single battles' table that plays each of the five.
  struct Preset {
    static void Describe(Schema<Preset>& schema);

    // 0 for the stage chosen in the debug battle panel.
    int stageId = 0;
    int manualHeroId = 40;
    // Below 0 for the hero's first costume.
    int manualCostumeId = -1;
    int friendHeroId1 = 50;
    int friendCosId1 = 0;
    int friendHeroId2 = 60;
    int friendCosId2 = 0;
    int enemyHeroId1 = 40;
    int enemyCosId1 = 0;
    int enemyHeroId2 = 50;
    int enemyCosId2 = 0;
    int enemyHeroId3 = 60;
    int enemyCosId3 = 0;
    // A seat whose bot the table lacks stays empty.
    int friendBotId1 = 2;
    int friendBotId2 = 3;
    int enemyBotId1 = 1;
    int enemyBotId2 = 2;
    int enemyBotId3 = 3;
  };

  // What the debug battle panel starts: its own choice, or one of three presets.
  struct Debug {
    static void Describe(Schema<Debug>& schema);

    int STAGE_SELECT = 6;
    int HERO_SELECT = 40;
    int COSTUME_SELECT = 0;
    // Every bot of a battle of the panel's own choice plays this hero in this costume.
    int AI_HERO_SELECT = 40;
    int AI_COS_SELECT = 0;
    // A tree under "Battle/AI/" that replaces the bots' own, for the team of GROUP_ID; empty for
    // each bot's own tree.
    std::string AI_SELECT;
    // The team whose bots play AI_SELECT; 0 for both.
    int GROUP_ID = 0;
    Preset preset1;
    Preset preset2;
    Preset preset3;
  };

  static void Describe(Schema<AcBattleParam>& schema);

  // No battle reads the debug record; the debug battle panel keeps one of its own.
  Debug debug;
  float VARNEX_BUTTON_ROTATE = 60;
  // Named for a land's capture times, which the lands' own rule decides.
  float CAPTURE_NEUTRAL_LAND_TIME = 9;
  float CAPTURE_ENEMY_LAND_TIME = 9;
  float CAPTURE_BARRIER_COOLDOWN_TIME = 8;
  float CAPTURE_GUARD_AREA_SIZE_MIN = 2;
  float CAMERA_HERO_TELEPORT_INTER = 3;
  float CAMERA_HERO_RESPAWN_INTER = 4;
  float CAMERA_HERO_LOOK_ROTATION_INTER = 15;
  // Kept beside the others; the camera turns by CAMERA_HERO_LOOK_ROTATION_INTER.
  float CAMERA_HERO_ROTATION_INTER = 15;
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
