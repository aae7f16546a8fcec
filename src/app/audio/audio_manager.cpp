/*
 * Plays music, effects, voices and jingles through a fixed set of players that are created once
 * and reused. Effects pass through RequestSe and other named sounds through RequestNamed; both
 * find the clip and start PlayAfterDelay, which waits, takes an idle player of the right category,
 * places it and starts it. Music goes to MusicPlayback instead. A category is known by its mixer
 * group, so the groups must exist before the players. The static calls do nothing, or report
 * failure, while there is no valid instance.
 */
#include "app/audio/audio_manager.h"

#include "app/audio/audio_player.h"
#include "app/audio/clip_packs.h"
#include "app/audio/music_playback.h"
#include "app/config_param.h"
#include "engine/scene/schema.h"
#include "masterdata/records/rows/sound_rows.h"

namespace varnex {

namespace {

using EAudioType = AcAudioManager::EAudioType;

constexpr float kHighestPitch = 3;

// Jingles share the volume of the effects, as every type but the two voices falls through to SE.
// Music takes its volume in ApplyBgmVolume.
const SoundSetting::VolumeSetting& LevelOf(EAudioType type) {
  const SoundSetting& sound = AcConfigParam::Sound();
  if (type == EAudioType::Voice) return sound.Voice;
  return type == EAudioType::SystemVoice ? sound.SystemVoice : sound.SE;
}

// "voice/hero/hello" gives "hello". Without a slash rfind returns npos, and npos + 1 wraps to 0,
// so the whole name is kept.
std::string FileName(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// Returns the first match, or null if there is none. The test gets a reference, so the list must
// hold no null pointers; PlayersOf leaves them out.
template <class Test>
AcAudioPlayer* FindPlayer(const AcAudioManager::Players& players, Test test) {
  const auto found =
      std::ranges::find_if(players, [&](AcAudioPlayer* each) { return test(*each); });
  return found == players.end() ? nullptr : *found;
}

// A player keeps its clip and ids after its sound, so these look among the playing ones only.
AcAudioPlayer* FindPlaying(const AcAudioManager::Players& players, std::string_view clipName) {
  return FindPlayer(players, [=](const AcAudioPlayer& player) {
    // IsPlaying has to come first, so that the clip is only looked at on a player that has one.
    return player.IsPlaying() && player.Source->Clip()->Name() == clipName;
  });
}

// Checks for the manager itself, so StopVoice and IsPlayVoice can be called at any time.
AcAudioPlayer* FindSpeaker(int emitterId, int groupId) {
  if (!AcAudioManager::IsValid()) return nullptr;
  return FindPlayer(AcAudioManager::Instance()->AudioVoicePlayers(), [=](const auto& player) {
    return player.IsPlaying() && player.EmitterId == emitterId && player.GroupId == groupId;
  });
}

// Accepts null, so callers can hand over the result of a search directly. A fade of zero or less
// stops the sound at once.
void Silence(AcAudioPlayer* player, double fadeSeconds) {
  if (!player) return;
  fadeSeconds > 0 ? player->StopFadeOut(fadeSeconds) : player->Stop();
}

}  // namespace

void AcAudioManager::Describe(Schema<AcAudioManager>& schema) {
  schema.VARNEX_FIELD(m_minDistanceVoice);
  schema.VARNEX_FIELD(m_maxDistanceVoice);
  schema.VARNEX_FIELD(m_minDistanceSe);
  schema.VARNEX_FIELD(m_maxDistanceSe);
  schema.VARNEX_FIELD(m_minDistanceSeGlobal);
  schema.VARNEX_FIELD(m_maxDistanceSeGlobal);
  schema.VARNEX_FIELD(m_BgmFlip);
  schema.VARNEX_FIELD(m_SeAudioSourceCount);
  schema.VARNEX_FIELD(m_VoiceAudioSourceCount);
  schema.VARNEX_FIELD(m_JingleAudioSourceCount);
}
VARNEX_COMPONENT(AcAudioManager);

void AcAudioManager::OnCreate() {
  // An object that fails this check gets no groups, clip packs or players.
  if (!CheckInstance()) return;
  m_packs = MakePtr<ClipPacks>();
  m_master.group = MakePtr<MixerGroup>();
  // Each category gets a group of its own below the master group. PlayersOf compares these
  // pointers to tell the categories apart, so two categories must not share a group.
  for (Category* category : {&m_bgm, &m_se, &m_voice, &m_jingle}) {
    category->group = MakePtr<MixerGroup>(m_master.group);
  }
  CreatePlayers();
}

void AcAudioManager::CreatePlayers() {
  for (int i = 0; i < m_SeAudioSourceCount; ++i) CreatePlayer(fmt::format("se{}", i), m_se);
  m_music = MakePtr<MusicPlayback>(*this);
  for (int slot = 0; slot < m_BgmFlip; ++slot) {
    // Each slot is filled with one player per part, and the names carry both numbers: slot 1, part
    // 0 is "bgm10".
    BgmSlot& players = m_apBgmList.emplace_back();
    for (int part = 0; part < std::ssize(players); ++part) {
      players.at(part) = &CreatePlayer(fmt::format("bgm{}{}", slot, part), m_bgm);
    }
  }
  for (int i = 0; i < m_JingleAudioSourceCount; ++i) {
    CreatePlayer(fmt::format("jingle{}", i), m_jingle);
  }
  for (int i = 0; i < m_VoiceAudioSourceCount; ++i) {
    AcAudioPlayer& player = CreatePlayer(fmt::format("voice{}", i), m_voice);
    player.Source->SetRolloff(m_minDistanceVoice, m_maxDistanceVoice);
  }
}

// Makes a child object with a source and a player. The player exists for a moment before its
// Source is set, which is one reason why PlayersOf tests for a missing source.
AcAudioPlayer& AcAudioManager::CreatePlayer(const std::string& name, const Category& category) {
  SceneObject& object = SceneObject::Create(name, &Object());
  auto& source = object.AddComponent<AudioSource>();
  source.SetGroup(category.group);
  auto& player = object.AddComponent<AcAudioPlayer>();
  player.Source = source;
  return player;
}

void AcAudioManager::RegistPlayer(AcAudioPlayer* player) { m_AudioPlayers.emplace_back(player); }

void AcAudioManager::UnregistPlayer(AcAudioPlayer* player) { std::erase(m_AudioPlayers, player); }

AcAudioPlayer& AcAudioManager::BgmPlayer(EBgmIndex part) const {
  return *CurrentBgmSlot().at(static_cast<size_t>(part));
}

// Refills the category's own list on each call and returns a reference to it. The next call for
// the same category overwrites that list, so use the result at once and don't keep it across a
// wait.
const AcAudioManager::Players& AcAudioManager::PlayersOf(Category& category) {
  category.players.clear();
  for (AcAudioPlayer* player : m_AudioPlayers) {
    if (player && player->Source && player->Source->Group() == category.group) {
      category.players.push_back(player);
    }
  }
  return category.players;
}

bool AcAudioManager::PlayBgm(const std::string& bgmName) {
  if (!IsValid()) return false;
  Instance()->m_music->Request(bgmName);
  return true;
}

bool AcAudioManager::PlayBgm(const Ptr<const SoundBgmRow>& record) {
  // In distributor mode only rows marked use_distributor may play. A missing row is refused in
  // either mode.
  if (!record || (AcConfigParam::DistributorMode() && !record->use_distributor)) return false;
  return PlayBgm(record->bgm_file);
}

void AcAudioManager::StopBgm() {
  if (IsValid()) Instance()->m_music->Stop();
}

bool AcAudioManager::ApplyBgmVolume() {
  if (!IsValid()) return false;
  const Players& players = Instance()->AudioBgmPlayers();
  for (AcAudioPlayer* player : players) {
    player->BaseVolume = AcConfigParam::Sound().BGM.Volume();
    // A player in the middle of a fade only gets the new base volume, since setting the source
    // directly would make the fade jump.
    if (!player->IsFadePlaying()) player->Source->SetVolume(player->BaseVolume);
  }
  return !players.empty();
}

std::vector<std::string> AcAudioManager::QueuedBgm() {
  return IsValid() ? Instance()->m_music->Queued() : std::vector<std::string>();
}

std::optional<std::string> AcAudioManager::ChangingBgm() {
  // Both a missing manager and no current music give nullopt.
  if (!IsValid() || !Instance()->m_music->Current()) return std::nullopt;
  return Instance()->m_music->Current()->bgmName;
}

int AcAudioManager::PlaySe(const ClipOrName& se, float delay, float addPitch, bool isLoop,
                           bool ignoreLoopFadeIn) {
  return RequestSe(se, {.delay = delay,
                        .addPitch = addPitch,
                        .isLoop = isLoop,
                        .ignoreLoopFadeIn = ignoreLoopFadeIn});
}

int AcAudioManager::PlaySe3D(const ClipOrName& se, Vec3 position, float delay, float addPitch,
                             bool isLoop, bool ignoreLoopFadeIn, SceneObject* base,
                             float minDistance, float maxDistance) {
  // The sound follows base exactly when one is given; otherwise it stays at position.
  return RequestSe(se, {.delay = delay,
                        .addPitch = addPitch,
                        .space = EPlaySpace::ThreeD,
                        .position = position,
                        .base = base,
                        .isAttach = base != nullptr,
                        .isLoop = isLoop,
                        .ignoreLoopFadeIn = ignoreLoopFadeIn,
                        .minDistance = minDistance,
                        .maxDistance = maxDistance});
}

int AcAudioManager::PlaySe3DGlobal(const ClipOrName& se, Vec3 position, float delay, float addPitch,
                                   bool isLoop, float minDistance, float maxDistance) {
  return RequestSe(se, {.delay = delay,
                        .addPitch = addPitch,
                        .space = EPlaySpace::ThreeDGlobal,
                        .position = position,
                        .isLoop = isLoop,
                        .minDistance = minDistance,
                        .maxDistance = maxDistance});
}

// Returns -1 if there is no manager, the type is muted, or neither clip nor name is given.
// Otherwise it returns a new id, even when the name has no clip and nothing is started.
int AcAudioManager::RequestSe(const ClipOrName& se, Request request) {
  if (!IsValid() || LevelOf(request.type).IsMuted() || (!se.clip && se.name.empty())) return -1;
  AcAudioManager& self = *Instance();
  request.seId = self.GetNextSeId();
  // A clip passed directly wins over the name.
  request.clip = se.clip ? se.clip : self.m_packs->Find(FileName(se.name));
  if (request.clip) {
    // The id is listed before the routine starts, because the routine removes it. In the other
    // order, a routine that ran at once would leave the id pending for good.
    self.pendingSeIdSet.push_back(request.seId);
    self.StartRoutine(self.PlayAfterDelay(request));
  }
  return request.seId;
}

// Tries candidates in turn and skips those pending or playing. If 7 is still waiting and 8 is
// free, it returns 8 and the next search begins at 9.
int AcAudioManager::GetNextSeId() {
  for (;;) {
    const int id = nextSeIdCandidate;
    // Wraps to 0 at the largest int, as adding one there would overflow.
    nextSeIdCandidate = id == std::numeric_limits<int>::max() ? 0 : id + 1;
    if (std::ranges::count(pendingSeIdSet, id) == 0 && !FindPlayingSe(id)) return id;
  }
}

// The -1 of a refused request finds nothing. A sound still waiting out its delay has no player
// yet, so it isn't found either.
AcAudioPlayer* AcAudioManager::FindPlayingSe(int seId) {
  if (seId < 0) return nullptr;
  return FindPlayer(AudioSePlayers(), [=](const AcAudioPlayer& player) {
    return player.SeId == seId && player.IsPlaying();
  });
}

void AcAudioManager::StopSe(std::string_view name, double fadeSeconds) {
  // Stops the first playing effect with this clip name. To pick one of several that share a clip,
  // use StopSeById.
  if (IsValid()) Silence(FindPlaying(Instance()->AudioSePlayers(), name), fadeSeconds);
}

void AcAudioManager::StopSeById(int seId, double fadeSeconds) {
  if (IsValid()) Silence(Instance()->FindPlayingSe(seId), fadeSeconds);
}

void AcAudioManager::SetSe3dPosition(int seId, Vec3 position) {
  if (!IsValid()) return;
  if (AcAudioPlayer* player = Instance()->FindPlayingSe(seId)) {
    player->Object().SetPosition(position);
  }
}

bool AcAudioManager::PlayVoice(const std::string& name, float delay, float addPitch,
                               SceneObject* base, bool isAttach, int emitterId, int groupId,
                               bool isOnePlayVoice) {
  return RequestNamed(name, {.type = EAudioType::Voice,
                             .delay = delay,
                             .addPitch = addPitch,
                             .base = base,
                             .isAttach = isAttach,
                             .emitterId = emitterId,
                             .groupId = groupId,
                             .isOnePlayVoice = isOnePlayVoice});
}

bool AcAudioManager::PlayVoice3D(const std::string& name, Vec3 position, float delay,
                                 float addPitch, SceneObject* base, bool isAttach, int emitterId,
                                 int groupId, bool isOnePlayVoice) {
  return RequestNamed(name, {.type = EAudioType::Voice,
                             .delay = delay,
                             .addPitch = addPitch,
                             .space = EPlaySpace::ThreeD,
                             .position = position,
                             .base = base,
                             .isAttach = isAttach,
                             .emitterId = emitterId,
                             .groupId = groupId,
                             .isOnePlayVoice = isOnePlayVoice});
}

bool AcAudioManager::IsPlayVoice(int emitterId, int groupId) {
  return FindSpeaker(emitterId, groupId) != nullptr;
}

void AcAudioManager::StopVoice(int emitterId, int groupId) {
  Silence(FindSpeaker(emitterId, groupId), 0);
}

// Announcer lines have a volume of their own but play on the jingle players, so they compete with
// jingles for a free one.
bool AcAudioManager::PlaySystemVoice(const std::string& name, float delay, float addPitch) {
  return RequestNamed(name,
                      {.type = EAudioType::SystemVoice, .delay = delay, .addPitch = addPitch});
}

bool AcAudioManager::PlayJingle(const std::string& name, float delay, float addPitch) {
  return RequestNamed(name, {.type = EAudioType::Jingle, .delay = delay, .addPitch = addPitch});
}

void AcAudioManager::StopSystemVoice(std::string_view name, double fadeSeconds) {
  // Looks among the jingle players, where PlayAfterDelay puts system voices. A jingle with the
  // same clip name would match as well.
  if (IsValid()) Silence(FindPlaying(Instance()->AudioJinglePlayers(), name), fadeSeconds);
}

// True means the request was accepted, not that a sound will be heard: a name without a clip also
// returns true.
bool AcAudioManager::RequestNamed(const std::string& name, Request request) {
  if (!IsValid() || LevelOf(request.type).IsMuted()) return false;
  // Comes before the test for an empty name, so an empty name with isOnePlayVoice set silences the
  // speaker and returns false. When the type is muted, the line above has already returned and the
  // current voice goes on.
  if (request.isOnePlayVoice) StopVoice(request.emitterId, request.groupId);
  if (name.empty()) return false;
  AcAudioManager& self = *Instance();
  request.clip = self.m_packs->Find(FileName(name));
  if (request.clip) self.StartRoutine(self.PlayAfterDelay(request));
  return true;
}

// Takes the request by value, because the coroutine can outlive its caller and needs its own copy
// after the wait.
Routine AcAudioManager::PlayAfterDelay(Request request) {
  if (request.delay > 0) co_await Seconds(request.delay);
  // From here to the setting of SeId nothing waits, so GetNextSeId can't hand out the same id in
  // between. The id is released even if no player turns out to be free.
  std::erase(pendingSeIdSet, request.seId);

  const bool isVoice = request.type == EAudioType::Voice;
  Category& category = request.type == EAudioType::Se ? m_se : (isVoice ? m_voice : m_jingle);
  // A player is chosen only after the delay, so a waiting sound holds none. If all of the category
  // are busy, the new sound is dropped and the playing ones are left alone.
  AcAudioPlayer* player =
      FindPlayer(PlayersOf(category), [](const auto& each) { return !each.IsPlaying(); });
  if (!player) co_return;

  // Overwrites what the player's previous sound left behind, so later searches by id find this
  // one.
  player->SeId = request.seId;
  player->EmitterId = request.emitterId;
  player->GroupId = request.groupId;
  player->Source->SetClip(request.clip);
  // Only effects and voices keep their pitch in range.
  const bool isClamped = request.type == EAudioType::Se || isVoice;
  // addPitch is an offset from normal speed. For an effect 0 gives 1, 2.5 gives 3.5 cut to 3, and
  // -1.5 gives -0.5 raised to 0; a jingle would keep 3.5.
  const float pitch = 1 + request.addPitch;
  player->Source->SetPitch(isClamped ? Clamp(pitch, 0, kHighestPitch) : pitch);
  player->Source->SetLooping(request.isLoop);
  // Placed before it starts, so the sound isn't heard from where the player was last used.
  Place(*player, request);
  if (request.isLoop && !request.ignoreLoopFadeIn) {
    player->PlaySeWithFade();
  } else {
    // The volume is read here and not when requested, so a change of the setting during the delay
    // still counts.
    player->PlayAtVolume(LevelOf(request.type).Volume());
  }
}

// Sets position and tracking on every use, since a reused player still has those of its last
// sound.
void AcAudioManager::Place(AcAudioPlayer& player, const Request& request) const {
  player.Object().SetPosition(request.position);
  player.TrackingObject = request.base;
  player.isTracking = request.isAttach;

  const bool isGlobal = request.space == EPlaySpace::ThreeDGlobal;
  const bool isPlaced = isGlobal || request.space == EPlaySpace::ThreeD;
  // The announcer is heard from everywhere unless placed, and keeps its range.
  if (request.type == EAudioType::SystemVoice) {
    player.Source->SetSpatialBlend(request.space == EPlaySpace::TwoD ? 0 : 1);
    return;
  }
  player.Source->SetSpatialBlend(isPlaced ? 1 : 0);
  // A flat sound leaves the range as it was, because distance has no effect at a blend of 0.
  if (!isPlaced) return;
  const float nearest = isGlobal ? m_minDistanceSeGlobal : m_minDistanceSe;
  const float farthest = isGlobal ? m_maxDistanceSeGlobal : m_maxDistanceSe;
  // A negative distance stands for the manager's default, and each end is decided alone: a minimum
  // of 5 with a maximum of -1 gives 5 and the default farthest.
  player.Source->SetRolloff(request.minDistance < 0 ? nearest : request.minDistance,
                            request.maxDistance < 0 ? farthest : request.maxDistance);
}

}  // namespace varnex
