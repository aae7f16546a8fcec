#pragma once

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/reactive/unit.h"
#include "engine/scene/ref.h"

namespace varnex {

class AcAudioPlayer;
class AudioClip;
class ClipPacks;
class MixerGroup;
class MusicPlayback;
struct SoundBgmRow;
template <class T>
class Observable;

// A clip, or the name of one in a loaded pack. Either converts to it.
struct ClipOrName {
  // NOLINTBEGIN(google-explicit-constructor)
  ClipOrName(const char* name) : name(name) {}
  ClipOrName(std::string_view name) : name(name) {}
  ClipOrName(std::string name) : name(std::move(name)) {}
  ClipOrName(Ptr<AudioClip> clip) : clip(std::move(clip)) {}
  // NOLINTEND(google-explicit-constructor)

  std::string name;
  Ptr<AudioClip> clip;
};

// All sound, by clip name. Without a manager, in a muted category, without the clip or without a
// free player, a sound is dropped in silence. Delays are game seconds; pitches are added to 1.
class AcAudioManager final : public Singleton<AcAudioManager> {
 public:
  enum class EAudioType { Bgm, Se, Jingle, Voice, SystemVoice };
  enum class EPlaySpace { None, TwoD, ThreeD, ThreeDGlobal };
  // The two parts of a music slot.
  enum class EBgmIndex { Intro, Main, SIZE_OF };
  using BgmSlot = std::array<Ref<AcAudioPlayer>, static_cast<size_t>(EBgmIndex::SIZE_OF)>;
  using Action = std::function<void()>;
  using Names = std::vector<std::string>;
  using Players = std::vector<AcAudioPlayer*>;

  static void Describe(Schema<AcAudioManager>& schema);

  // Music. Requests are carried out one after another.
  static bool PlayBgm(const std::string& bgmName);
  // In distributor mode, only a record that allows it.
  static bool PlayBgm(const Ptr<const SoundBgmRow>& record);
  static void StopBgm();
  // Hands the music level of the settings to the players. False if there are none.
  static bool ApplyBgmVolume();
  // The music names waiting, in order, and the one being changed to; empty without a manager.
  static std::vector<std::string> QueuedBgm();
  static std::optional<std::string> ChangingBgm();

  // Effects. These give an id, or -1 if refused. A negative distance means the default.
  static int PlaySe(const ClipOrName& se, float delay = 0, float addPitch = 0, bool isLoop = false,
                    bool ignoreLoopFadeIn = false);
  static int PlaySe3D(const ClipOrName& se, Vec3 position, float delay = 0, float addPitch = 0,
                      bool isLoop = false, bool ignoreLoopFadeIn = false,
                      SceneObject* base = nullptr, float minDistance = -1, float maxDistance = -1);
  static int PlaySe3DGlobal(const ClipOrName& se, Vec3 position, float delay = 0,
                            float addPitch = 0, bool isLoop = false, float minDistance = -1,
                            float maxDistance = -1);
  static void StopSe(std::string_view name, double fadeSeconds = 0);
  static void StopSeById(int seId, double fadeSeconds = 0);
  static void SetSe3dPosition(int seId, Vec3 position);

  // Voices. `isOnePlayVoice` first stops the voice of that emitter and group.
  static bool PlayVoice(const std::string& name, float delay = 0, float addPitch = 0,
                        SceneObject* base = nullptr, bool isAttach = false, int emitterId = 0,
                        int groupId = 0, bool isOnePlayVoice = false);
  static bool PlayVoice3D(const std::string& name, Vec3 position, float delay = 0,
                          float addPitch = 0, SceneObject* base = nullptr, bool isAttach = false,
                          int emitterId = 0, int groupId = 0, bool isOnePlayVoice = false);
  static bool IsPlayVoice(int emitterId, int groupId);
  static void StopVoice(int emitterId, int groupId);
  // These two share the jingle players.
  static bool PlaySystemVoice(const std::string& name, float delay = 0, float addPitch = 0);
  static bool PlayJingle(const std::string& name, float delay = 0, float addPitch = 0);
  static void StopSystemVoice(std::string_view name, double fadeSeconds = 0);

  // Packs, by short name ("main", "game", a hero's), with a reference for each load. The common
  // load is two loads, each of which calls back.
  static bool LoadCommon(const Action& loaded = {});
  static bool LoadSE(const std::string& shortName, Action loaded = {});
  static bool LoadVoice(const std::string& shortName, Action loaded = {});
  static Observable<Unit> LoadCommonAsObservable();
  static Observable<Unit> LoadSEAsObservable(const std::string& shortName, Action loaded = {});
  static Observable<Unit> LoadVoiceAsObservable(const std::string& shortName, Action loaded = {});
  static bool IsLoadCommonComplete();
  static bool IsLoadSEComplete(const std::string& shortName);
  static bool IsLoadVoiceComplete(const std::string& shortName);
  static void ReleaseSE(const std::string& shortName);
  static void ReleaseVoice(const std::string& shortName);
  static Observable<Unit> ReleaseVoiceAsObservable(const std::string& shortName);
  static void ReleaseClips(const std::string& path);
  // These drop only the named clips; the pack still counts as loaded.
  static void ReleaseSEClips(const std::string& shortName, Names names);
  static void ReleaseVoiceClips(const std::string& shortName, Names names);
  // Empty unless the pack is loaded.
  static Names GetLoadedSENames(const std::string& shortName);
  static Names GetLoadedVoiceNames(const std::string& shortName);
  // In seconds; 0 for a clip that is not loaded.
  static float GetLength(const std::string& file);

  // The fixed effects of the battle and result screens.
  static void ScriptOnlyPlayLast60Last30CountDown() { PlaySe("se_game_cutin_countdown00"); }
  static void ScriptOnlyPlayEndGame() { PlaySe("se_game_cutin_gamefinish00"); }
  static void ScriptOnlyPlayShowScoreWindow() { PlaySe("se_game_result_gamescore00"); }
  static void ScriptOnlyPlayGetRewardBronze() { PlaySe("se_game_result_getreward00"); }
  static void ScriptOnlyPlayGetRewardSilver() { PlaySe("se_game_result_getreward01"); }
  static void ScriptOnlyPlayGetRewardGold() { PlaySe("se_game_result_getreward02"); }
  static void ScriptOnlyPlayGetRewardPlatinum() { PlaySe("se_game_result_getreward03"); }
  static void ScriptOnlyPlayGetRewardEvent() { PlaySe("se_game_result_getreward04"); }
  static void ScriptOnlyPlayLoopIncreaseBattlePoint() {
    PlaySe("se_game_result_battlepoint_add00", 0, 0, true);
  }
  static void ScriptOnlyStopLoopIncreaseBattlePoint() {
    StopSe("se_game_result_battlepoint_add00", kCounterFadeSeconds);
  }
  static void ScriptOnlyPlayLoopDecreaseBattlePoint() {
    PlaySe("se_game_result_battlepoint_subtract00", 0, 0, true);
  }
  static void ScriptOnlyStopLoopDecreaseBattlePoint() {
    StopSe("se_game_result_battlepoint_subtract00", kCounterFadeSeconds);
  }
  static void ScriptOnlyPlayBattleRankUp() { PlaySe("se_game_result_battlerank_up00"); }
  static void ScriptOnlyPlayBattleRankDown() { PlaySe("se_game_result_battlerank_down00"); }
  static void ScriptOnlyPlayMissionClear() { PlaySe("se_game_result_mission_clear00"); }
  static void ScriptOnlyPlayChallengeClear() { PlaySe("se_game_result_challenge_clear00"); }
  static void ScriptOnlyPlayChallengeFailed() { PlaySe("se_game_result_challenge_failure00"); }
  static void ScriptOnlyStopHeroGachaIdleWithFadeTime(double fade) {
    StopSe("se_ui_herogacha_loop00", fade);
  }

  // The mixer groups that the categories play through, all under the master group. Volumes are
  // set on each source as it starts, so the groups themselves stay at full volume.
  const Ptr<MixerGroup>& MixerMasterGroup() const { return m_master.group; }
  const Ptr<MixerGroup>& MixerBgmGroup() const { return m_bgm.group; }
  const Ptr<MixerGroup>& MixerSeGroup() const { return m_se.group; }
  const Ptr<MixerGroup>& MixerVoiceGroup() const { return m_voice.group; }
  const Ptr<MixerGroup>& MixerJingleGroup() const { return m_jingle.group; }

  // In the order they registered. A list lasts until it is asked for again.
  const Players& AudioMasterPlayers() { return PlayersOf(m_master); }
  const Players& AudioBgmPlayers() { return PlayersOf(m_bgm); }
  const Players& AudioSePlayers() { return PlayersOf(m_se); }
  const Players& AudioVoicePlayers() { return PlayersOf(m_voice); }
  const Players& AudioJinglePlayers() { return PlayersOf(m_jingle); }
  void RegistPlayer(AcAudioPlayer* player);
  void UnregistPlayer(AcAudioPlayer* player);
  // The slot that music plays in. There are `m_BgmFlip` of them, and all music uses the first.
  const BgmSlot& CurrentBgmSlot() const { return m_apBgmList.at(m_currentBgmFlipIndex); }
  AcAudioPlayer& BgmPlayer(EBgmIndex part) const;

  // Loads one clip by name from the folder of its kind and plays it; music as an intro and a loop,
  // or whole. Calls back when it has played, or found nothing to play. Other kinds keep the clip
  // for later plays, and wait for a load of the same name that is already under way.
  Routine LoadAndPlay(std::string name, EAudioType type, float delay, float addPitch, Vec3 position,
                      EPlaySpace space, bool isLoop, Action loaded);

  void OnCreate() override;

 private:
  static constexpr double kCounterFadeSeconds = 0.1;

  // The players whose sources play through one mixer group.
  struct Category {
    Ptr<MixerGroup> group;
    Players players;
  };
  // One sound that is about to be played.
  struct Request {
    EAudioType type = EAudioType::Se;
    float delay = 0;
    float addPitch = 0;
    EPlaySpace space = EPlaySpace::TwoD;
    Vec3 position = kZero;
    Ref<SceneObject> base;
    bool isAttach = false;
    bool isLoop = false;
    bool ignoreLoopFadeIn = false;
    float minDistance = -1;
    float maxDistance = -1;
    int emitterId = 0;
    int groupId = 0;
    bool isOnePlayVoice = false;
    int seId = -1;
    Ptr<AudioClip> clip;
  };

  static int RequestSe(const ClipOrName& se, Request request);
  static bool RequestNamed(const std::string& name, Request request);
  static bool LoadPack(const std::string& path, Action loaded);
  static void ReleasePack(const std::string& path, std::optional<Names> only);

  Routine LoadAndPlayBgm(std::string name, Action loaded);
  // The count of loads of that file under way, after the change.
  int CountLoadRequest(const std::string& file, int change);
  void CreatePlayers();
  AcAudioPlayer& CreatePlayer(const std::string& name, const Category& category);
  const Players& PlayersOf(Category& category);
  AcAudioPlayer* FindPlayingSe(int seId);
  int GetNextSeId();
  Routine PlayAfterDelay(Request request);
  void Place(AcAudioPlayer& player, const Request& request) const;

  float m_minDistanceVoice = 1;
  float m_maxDistanceVoice = 300;
  float m_minDistanceSe = 1;
  float m_maxDistanceSe = 300;
  float m_minDistanceSeGlobal = 1;
  float m_maxDistanceSeGlobal = 300;
  int m_BgmFlip = 2;
  int m_SeAudioSourceCount = 16;
  int m_VoiceAudioSourceCount = 8;
  int m_JingleAudioSourceCount = 1;

  std::vector<Ref<AcAudioPlayer>> m_AudioPlayers;
  Category m_master;
  Category m_bgm;
  Category m_se;
  Category m_voice;
  Category m_jingle;
  Ptr<ClipPacks> m_packs;
  std::vector<BgmSlot> m_apBgmList;
  int m_currentBgmFlipIndex = 0;
  Ptr<MusicPlayback> m_music;
  std::map<std::string, int> m_audioClipLoadRequestList;
  std::mutex m_lockObject;
  std::vector<int> pendingSeIdSet;
  int nextSeIdCandidate = 0;
};

}  // namespace varnex
