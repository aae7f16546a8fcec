/*
 * Maps music tracks, sound effects and hero lines onto tables. Only tracks have a key; clips and
 * lines are looked up as groups of rows that share a group_id.
 */
#include "masterdata/records/rows/sound_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(SoundBgmRow, "Sound_Bgm") {
  VARNEX_COLUMN(id).Key();
  // One name stands for two assets, an intro and a loop, so both must exist for a track.
  VARNEX_COLUMN(bgm_file).AssetIn("BGM/{}_intro").AssetIn("BGM/{}_loop");
  VARNEX_COLUMN(image_file).AssetIn("BGM/Image/");
  VARNEX_COLUMN(title);
  VARNEX_COLUMN(info);
  VARNEX_COLUMN(is_original);
  VARNEX_COLUMN(use_primerounge);
  VARNEX_COLUMN(use_distributor);
}

VARNEX_TABLE(SoundSeRow, "Sound_Se") {
  VARNEX_COLUMN(hero_id);
  // Combines both numbers: hero 12 with group 3 gives 1203. Group numbers must stay below 100, or
  // they run into the next hero's range.
  VARNEX_COLUMN(group_id);
  VARNEX_COLUMN(file).AssetIn("SE/*/");
  VARNEX_COLUMN(weight);
  VARNEX_COLUMN(data00);
}

VARNEX_TABLE(SoundVoiceRow, "Sound_Voice") {
  VARNEX_COLUMN(hero_id).Refers("Hero");
  // Uses a wider step than the effects: hero 12 with group 3 gives 120003.
  VARNEX_COLUMN(group_id);
  VARNEX_COLUMN(play_target);
  VARNEX_COLUMN(file).AssetIn("Voice/*/");
  VARNEX_COLUMN(weight);
  VARNEX_COLUMN(facial);
}

}  // namespace varnex
