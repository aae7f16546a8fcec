#pragma once

#include <algorithm>
#include <string_view>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace varnex {

// How many of the players play a clip whose path ends so.
inline int PlayingClip(const AcAudioManager::Players& players, std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(players, [&](const AcAudioPlayer* player) {
    return player->IsPlaying() && player->Source->Clip() &&
           player->Source->Clip()->Path().ends_with(clip);
  }));
}

}  // namespace varnex
