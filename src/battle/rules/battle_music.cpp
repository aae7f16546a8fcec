/*
 * Resolves a music id against the sound table, trying the fallback id only after a miss.
 */
#include "battle/rules/battle_music.h"

#include "engine/base/log.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {

Ptr<const SoundBgmRow> BattleMusicOf(int bgmId) {
  if (auto song = AcMasterDataSoundBgm::GetById(bgmId)) return song;
  auto free = AcMasterDataSoundBgm::GetById(kFreeBgmId);
  // The fallback may be missing too, hence the test before its file name is read.
  LogWarning("the battle names the music {}, which no table holds; it plays {}", bgmId,
             free ? free->bgm_file : "none");
  return free;
}

}  // namespace varnex
