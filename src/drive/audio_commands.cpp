// The driver's ear: what music plays, at what volume, and what waits to play.

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/scene/scene_object.h"

namespace varnex::drive {
namespace {

constexpr float kDefaultWaitSeconds = 30;
constexpr double kVolumeSteps = 100;

using Part = AcAudioManager::EBgmIndex;

// The part that is heard: the intro until the loop takes over.
const AcAudioPlayer* AudibleMusic() {
  // Null stands for silence, and a missing manager counts as silence too, so callers need only one
  // check.
  if (!AcAudioManager::IsValid()) return nullptr;
  const AcAudioManager& manager = *AcAudioManager::Instance();
  const AcAudioPlayer& intro = manager.BgmPlayer(Part::Intro);
  const AcAudioPlayer& main = manager.BgmPlayer(Part::Main);
  // The intro is asked first, so it wins if both parts report that they play.
  if (intro.IsPlaying()) return &intro;
  return main.IsPlaying() ? &main : nullptr;
}

bool IsPlayingMusic(const std::string& name) {
  const AcAudioPlayer* music = AudibleMusic();
  // The key alone is not enough: a track still fading in or out does not count, which is what
  // makes wait-music end at full volume.
  return music && music->Key == name && !music->IsFadePlaying() && !music->IsFadeStopping();
}

std::string WaitForMusic(const Arguments& arguments) {
  const std::string& name = arguments.Word(0);
  // The lambda may hold the name by reference because StepUntil returns before the arguments go
  // away. On timeout the command fails with a text such as "no music Title in 30 s".
  StepUntil([&] { return IsPlayingMusic(name); }, arguments.NumberOr(1, kDefaultWaitSeconds),
            "music " + name);
  return "";
}

int CountPlaying(const AcAudioManager::Players& players) {
  return static_cast<int>(std::ranges::count_if(players, &AcAudioPlayer::IsPlaying));
}

void AddMusicStats(Json& stats) {
  // Without a manager both "music" and "sounds" are left out. With one, "queued" is there even in
  // silence, while name, clip and volume need an audible part.
  if (!AcAudioManager::IsValid()) return;
  Json music = Json::Object();
  if (const AcAudioPlayer* audible = AudibleMusic()) {
    music.Set("name", audible->Key);
    music.Set("clip", audible->Source->Clip()->Name());
    const double volume = audible->Source->Volume();
    // Rounds to two decimals: 0.456 becomes 45.6, then 46, then 0.46.
    music.Set("volume", std::round(volume * kVolumeSteps) / kVolumeSteps);
  }
  Json queued = Json::Array();
  for (const std::string& name : AcAudioManager::QueuedBgm()) queued.Append(name);
  if (const auto changing = AcAudioManager::ChangingBgm()) music.Set("changing", *changing);
  music.Set("queued", queued);
  stats.Set("music", music);

  AcAudioManager& manager = *AcAudioManager::Instance();
  Json playing = Json::Object();
  playing.Set("effects", CountPlaying(manager.AudioSePlayers()));
  playing.Set("voices", CountPlaying(manager.AudioVoicePlayers()));
  playing.Set("jingles", CountPlaying(manager.AudioJinglePlayers()));
  stats.Set("sounds", playing);
}

// What a player that sounds holds, for `tree`.
std::string DescribePlayer(const SceneObject& object) {
  const auto* player = object.GetComponent<AcAudioPlayer>();
  // An empty note adds nothing to the object's line, so silent players leave the tree as it was.
  if (!player || !player->IsPlaying()) return "";
  const double volume = player->Source->Volume();
  return fmt::format("[plays {} at {}]", player->Source->Clip()->Name(),
                     std::round(volume * kVolumeSteps) / kVolumeSteps);
}

// Registration happens while the constant is initialised. The chain stops at the first false, so a
// command name that is already taken would also keep the stats and the tree note from being
// registered.
const bool kRegistered =
    RegisterCommand("wait-music", "NAME [S] (until that music plays at its full volume)",
                    WaitForMusic) &&
    RegisterStats(AddMusicStats) && RegisterTreeNote(DescribePlayer);

}  // namespace
}  // namespace varnex::drive
