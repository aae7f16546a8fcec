#pragma once

#include "app/game_status.h"
#include "battle/flow/relay/relay_battle_manager.h"

namespace varnex {

template <class T>
class Observable;
class CommonDialog;

// Shows a battle without taking part: a recording played back at its recorded pace, or a battle
// that runs now, relayed to a watcher. The recorded or relayed pushes of the host drive it.
class AcBattleManagerReplay : public AcRelayBattleManager {
 public:
  void StartReplayBattle(const AcGameStatus::ReplayGame& replay);
  void StartBattleAudience(const AcGameStatus::BattleRoom& room);

  // The address of a recording: the base text, the day in the server's zone, a folder by kind,
  // the id as one escaped segment, and ".zip".
  static std::string makeReplayUrl(const std::string& battleId, common::BattleType battleType,
                                   int registerDate);
  // The most that a replay file may hold, as it is served and once unpacked. The relay keeps
  // 12 MiB of one battle at most, each datagram counted with its record (ReplayRecorder).
  static constexpr uint64_t kLargestReplayFile = 16 << 20;

  // Empties the transport's records, then fetches and hands them over. Yields whether it could:
  // a file past kLargestReplayFile is refused.
  static Observable<bool> LoadReplayDataFromCdn(const std::string& battleId,
                                                common::BattleType battleType, int registerDate);

 protected:
  // Everyone in a recording, and whom the watcher follows.
  struct ReplayCast {
    std::vector<Ptr<structure::Player>> blue;
    std::vector<Ptr<structure::Player>> red;
    Ptr<structure::Player> watched;
    bool isReady = false;
  };

  virtual Routine StateBattleReplay(AcGameStatus::ReplayGame replay);
  // Fetches the records, registers the recorded players and sets up the stage. Leaves the cast
  // not ready, with the error shown, when the recording cannot be played.
  Routine StateSetupReplayStage(AcGameStatus::ReplayGame replay, Ptr<ReplayCast> cast);
  // Lets the recorded pushes flow.
  static void BeginRecords(const structure::BattleReplayInfo& info);
  Routine StateObtainRecords(Ptr<AcGameStatus::ReplayGame> replay, Ptr<bool> isLoaded);
  void ShowReplayError();
  // Fills both lists and gives the watched player.
  Ptr<structure::Player> BuildParticipants(const structure::BattleReplayInfo& info,
                                           std::vector<Ptr<structure::Player>>& blue,
                                           std::vector<Ptr<structure::Player>>& red);
  void _setReplayGameRule(const structure::BattleReplayInfo& info);
  Ptr<structure::Player> CreatePlayerInfoFromBattleReplayPlayer(
      const structure::BattleReplayPlayer& player, int position);
  static Ptr<structure::User> CreateUser(const structure::BattleReplayPlayer& player);
  Routine StateCreateWatchedHero(Ptr<structure::Player> watched);
  Routine StateCreateHeroes(int watchedUserId, std::vector<Ptr<structure::Player>> players);
  Routine StateShowProductionCamera(int groupId, std::vector<Ptr<structure::Player>> blue,
                                    std::vector<Ptr<structure::Player>> red);
  void RegisterPlayersToReplayUI();

  Ref<AcBattleHeroControl> m_watched;

 private:
  void _onStart() override;
  void _onUpdate() override;
  void _onDestroy() override;

  Routine StateBattleAudience(AcGameStatus::BattleRoom room);
  void UpdateBattle(float deltaTime);
  void CheckConnection();
  void ShowGameLost();
  Routine StateWaitNetwork(Ref<CommonDialog> dialog);

  int m_blueCnt = 0;
  int m_redCnt = 0;
  bool m_bSaveSetting = false;
  bool m_isGameLost = false;
  bool m_isNetworkTimeOut = false;
};

}  // namespace varnex
