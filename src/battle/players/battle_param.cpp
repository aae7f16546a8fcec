/*
 * Lists for the scene schema the battle's tuning values and the setups of the debug battle. The
 * descriptions nest as the structs do: the component lists its debug record, which lists three
 * presets. No field here is marked as required.
 */
#include "battle/players/battle_param.h"

#include "engine/scene/schema.h"

namespace varnex {

// The manual hero has no bot field, so five bot ids stand beside six heroes.
void AcBattleParam::Preset::Describe(Schema<Preset>& schema) {
  schema.VARNEX_FIELD(stageId);
  schema.VARNEX_FIELD(manualHeroId);
  schema.VARNEX_FIELD(manualCostumeId);
  schema.VARNEX_FIELD(friendHeroId1);
  schema.VARNEX_FIELD(friendCosId1);
  schema.VARNEX_FIELD(friendHeroId2);
  schema.VARNEX_FIELD(friendCosId2);
  schema.VARNEX_FIELD(enemyHeroId1);
  schema.VARNEX_FIELD(enemyCosId1);
  schema.VARNEX_FIELD(enemyHeroId2);
  schema.VARNEX_FIELD(enemyCosId2);
  schema.VARNEX_FIELD(enemyHeroId3);
  schema.VARNEX_FIELD(enemyCosId3);
  schema.VARNEX_FIELD(friendBotId1);
  schema.VARNEX_FIELD(friendBotId2);
  schema.VARNEX_FIELD(enemyBotId1);
  schema.VARNEX_FIELD(enemyBotId2);
  schema.VARNEX_FIELD(enemyBotId3);
}

// The three presets share one description, so a field added to Preset::Describe reaches each of
// them.
void AcBattleParam::Debug::Describe(Schema<Debug>& schema) {
  schema.VARNEX_FIELD(STAGE_SELECT);
  schema.VARNEX_FIELD(HERO_SELECT);
  schema.VARNEX_FIELD(COSTUME_SELECT);
  schema.VARNEX_FIELD(AI_HERO_SELECT);
  schema.VARNEX_FIELD(AI_COS_SELECT);
  schema.VARNEX_FIELD(AI_SELECT);
  schema.VARNEX_FIELD(GROUP_ID);
  schema.VARNEX_FIELD(preset1);
  schema.VARNEX_FIELD(preset2);
  schema.VARNEX_FIELD(preset3);
}

// The static constants of the class are not listed, so a scene cannot change them.
void AcBattleParam::Describe(Schema<AcBattleParam>& schema) {
  schema.VARNEX_FIELD(debug);
  schema.VARNEX_FIELD(VARNEX_BUTTON_ROTATE);
  schema.VARNEX_FIELD(CAPTURE_NEUTRAL_LAND_TIME);
  schema.VARNEX_FIELD(CAPTURE_ENEMY_LAND_TIME);
  schema.VARNEX_FIELD(CAPTURE_BARRIER_COOLDOWN_TIME);
  schema.VARNEX_FIELD(CAPTURE_GUARD_AREA_SIZE_MIN);
  schema.VARNEX_FIELD(CAMERA_HERO_TELEPORT_INTER);
  schema.VARNEX_FIELD(CAMERA_HERO_RESPAWN_INTER);
  schema.VARNEX_FIELD(CAMERA_HERO_LOOK_ROTATION_INTER);
  schema.VARNEX_FIELD(CAMERA_HERO_ROTATION_INTER);
  schema.VARNEX_FIELD(CAMERA_HERO_CHANGE_TARGET_POS_INTER);
  schema.VARNEX_FIELD(CAMERA_HERO_FINISH_TIME);
  schema.VARNEX_FIELD(HERO_PULL_POS_INTER);
  schema.VARNEX_FIELD(HERO_PULL_POS_MARGIN);
  schema.VARNEX_FIELD(HERO_BACKWARD_MOVE_ANGLE);
  schema.VARNEX_FIELD(AI_TARGET_UI_RANGE_RATIO);
  schema.VARNEX_FIELD(AI_IGNORE_INPUT_DASH_ANGLE_HALF);
  schema.VARNEX_FIELD(AUTO_ATTACK_TARGET_ANGLE_PENALTY);
  schema.VARNEX_FIELD(SKILL_TARGET_ANGLE_LIMIT);
  schema.VARNEX_FIELD(REPLAY_TARGET_CHANGE_POS_INTER);
  // The middle value is a lower bound while the outer two are half-widths: (30, -5, 40) allows x
  // from -30 to 30, z from -40 to 40 and heights from -5 upwards.
  schema.VARNEX_FIELD(RESTRICTED_PARAM);
  schema.VARNEX_FIELD(GROUND_LIMIT_ANGLE);
}
VARNEX_COMPONENT(AcBattleParam);

}  // namespace varnex
