/*
 * Provides thresholds for AcConfigParam::IsEnableQualityLevel(), which passes when the current
 * level is equal or higher. At the default level 4, ENABLE_POINT_LIGHT (4) is on and ENABLE_DOF
 * (5) is off.
 */
#pragma once

// The quality levels, and for each feature the lowest level at which it is on.
namespace varnex::AcConfigQualityLevelDefine {

inline constexpr int MIN_LEVEL = 1;
inline constexpr int MAX_LEVEL = 5;
inline constexpr int DEFAULT_LEVEL = 4;

inline constexpr int ENABLE_FONT_OUTLINE = 3;
inline constexpr int ENABLE_FONT_SHADOW = 3;
inline constexpr int ENABLE_DECK_EFFECT_HIGH = 3;
inline constexpr int ENABLE_OTHER_IK = 3;
inline constexpr int ENABLE_SELF_IK = 2;
inline constexpr int ENABLE_LOOK_IK = 2;
inline constexpr int ENABLE_SELF_IK_ITE = 3;
inline constexpr int ENABLE_OTHER_IK_ITE = 4;
inline constexpr int ENABLE_HERO_HIGH_POLYGON = 3;
inline constexpr int ENABLE_LIGHTPROBE = 3;
inline constexpr int ENABLE_CAMERAFRINGE = 2;
inline constexpr int ENABLE_COLORFILTER = 2;
inline constexpr int ENABLE_BLOOM = 3;
inline constexpr int ENABLE_DOF = 5;
inline constexpr int ENABLE_VIGNETTING = 3;
inline constexpr int ENABLE_GLITCH = 3;
// The next three thresholds overlap: at level 3 all of them are met, at level 2 MIDDLE and MIN, at
// level 1 only MIN. Code that picks one variant has to test the highest first.
inline constexpr int ENABLE_DEATH_VOXEL_MAX = 3;
inline constexpr int ENABLE_DEATH_VOXEL_MIDDLE = 2;
inline constexpr int ENABLE_DEATH_VOXEL_MIN = 1;
inline constexpr int ENABLE_DEATH_VOXEL = 1;
inline constexpr int ENABLE_LAND_AREA = 3;
// A threshold equal to MIN_LEVEL is met at every level of the range.
inline constexpr int ENABLE_FX_BUFF_DEBUFF = 1;
inline constexpr int ENABLE_LENSABERRATIONS = 5;
inline constexpr int ENABLE_LENS_FLARE = 3;
inline constexpr int ENABLE_GUI_PLAYER_NAME_SORT = 1;
inline constexpr int ENABLE_GUI_PLAYER_NAME_SCALE = 1;
inline constexpr int ENABLE_GUI_CARD_EQUIP_TWEEN = 3;
inline constexpr int ENABLE_GUI_DAMAGE_TWEEN_SCALE = 2;
inline constexpr int ENABLE_GUI_DAMAGE_TWEEN_ALPHA = 3;
inline constexpr int ENABLE_MAP_SHADER_HIGH = 3;
inline constexpr int ENABLE_POINT_LIGHT = 4;
inline constexpr int ENABLE_MAP_PARTICLE = 3;

}  // namespace varnex::AcConfigQualityLevelDefine
