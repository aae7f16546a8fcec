#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/custom_rule.h"
#include "core/singleton.h"
#include "engine/base/enum.h"
#include "protocol/common/battle_type.h"
#include "protocol/fwd.h"

namespace varnex {

// What the scenes hand each other: the user, the next battle, the servers and the resolution. It
// lives on the persistent system object. The static operations do nothing without one.
class AcGameStatus final : public Singleton<AcGameStatus> {
 public:
  VARNEX_MEMBER_ENUM(EBattleMode, Single = 1, Multi, Trial, Replay, Tutorial, Spectate, ARReplay,
                     Lobby);
  VARNEX_MEMBER_ENUM(EMenuDestination, Top, Challenge, Trial, Replay, Competition);

  using CustomRule = varnex::CustomRule;

  // Make these records with MakePtr, from their fields in order.
  struct BattleRoom {
    std::string battleId;
    int stageId = 0;
    int bgmId = 0;
    // 0 selects GameServerPort, any other BattleServerPort.
    int serverId = 0;
    int hostId = 0;
    std::vector<Ptr<structure::Player>> team1;
    std::vector<Ptr<structure::Player>> team2;
    std::vector<Ptr<structure::Profile>> audiences;
    common::BattleType battleType{};
    int eventId = 0;
  };

  struct LobbyRoom {
    bool IsHostUser() const;

    int64_t roomId = 0;
    common::ChatType roomType{};
    std::string roomName;
    std::string password;
    int hostUserId = 0;
  };

  struct RankBattleResult {
    bool isMostRankUp = false;
    bool isMostSeasonRankUp = false;
    bool isRankUp = false;
    bool isRankDown = false;
  };

  struct SingleGame {
    int heroId = 0;
    int costumeId = 0;
    int challengNo = 0;
    Ptr<structure::BattleDeckInfo> deckInfo;
    // An absent entry stands for a support bot.
    std::vector<Ptr<structure::FriendDeckInfo>> friendList;
    // False for a battle that the server knows nothing of.
    bool reportResult = true;
  };

  struct TrialGame {
    int heroId = 0;
    int costumeId = 0;
    Ptr<structure::BattleDeckInfo> deckInfo;
    // The scene to return to; empty means "Main".
    std::string sourceSceneName;
  };

  struct TutorialGame {
    bool updateTutorialState = true;
    bool skipIfPlayed = true;
    int heroId = 0;
    int costumeId = 0;
    Ptr<structure::BattleDeckInfo> deckInfo;
    std::string sourceSceneName;
    int tutorialId = 0;
  };

  struct ReplayGame {
    void SetReplayDataList(std::vector<Ptr<structure::BattleReplayData>> list) {
      replayDataList = std::move(list);
    }

    Ptr<structure::BattleReplayInfo> replayInfo;
    // Empty until the replay has been downloaded.
    std::vector<Ptr<structure::BattleReplayData>> replayDataList;
  };

  static void Describe(Schema<AcGameStatus>& schema);

  static void SetServerAddress(const std::string& address);
  static common::OsType GetOsType();
  // Applies the resolution of the current quality level.
  static void SetResolution();
  static void ChangeResolution(int width, int height);
  // As a share of the start size.
  static void ChangeResolution(float ratio);
  // Put the working values in force.
  static void ApplyCustomRule();
  static void ApplyEventRule();
  static void ApplyCompeRule();
  // Zeroes the three rule sets in force.
  static void ResetBattleCustomRule();
  // Zero the working values.
  static void ResetHomeCustomRule();
  static void ResetHomeEventRule();
  static void ResetCompeEventRule();
  // Forgets the replay to play; the battle mode stays.
  static void ResetBattleMode();
  // A custom battle that ran longer than the standard time cannot be replayed.
  static bool CanPlayReplay(const structure::BattleReplayInfo& replay);

  void ResetUserData();
  void AddReplayBattleInfo(const std::vector<Ptr<structure::BattleReplayInfo>>& infos);
  void ClearReplayBattleInfo() { replayInfoList.clear(); }
  // Makes the playable replay after this one the replayGame. False if there is none.
  bool UpdateNextBattleInfo(const std::string& battleId);
  // The first address of HostName, by a blocking lookup; empty if it has none.
  std::string ServerAddress() const;
  const std::vector<int>& GetVersion();
  bool IsRequestRematch() const { return m_isRequestRematch; }
  void SetIsRequestRematch(bool requested) { m_isRequestRematch = requested; }

  void OnCreate() override;

  // The build and the servers. Host and ports start from the settings.
  std::string Version = "0.0.0";
  std::string Revision;
  int ServerRevision = 0;
  int CompeServerRevision = 0;
  std::string HostName = "127.0.0.1";
  int GameServerPort = 10011;
  int BattleServerPort = 10012;
  int ChatServerPort = 10013;
  int WebSocketPort = 1443;
  int LobbySocketPort = 8040;
  int LobbyServerId = 0;
  std::string WebSocketAddress = "ws://{0}:{1}/Corvane";
  std::string LobbySocketAddress = "ws://{0}:{1}/varnex/proxy/{2}";
  std::string WebViewUrl;

  // The picture. The rates are its size over the start size.
  int ScreenWidth = 640;
  int ScreenHeight = 960;
  int StartScreenWidth = 0;
  int StartScreenHeight = 0;
  float WidthRate = 1;
  float HeightRate = 1;

  // The user.
  std::string userSno;
  int userId = 0;
  std::string userName;
  Ptr<structure::User> user;
  std::vector<int> tutorials;
  bool UseQlm = false;
  bool IsSalvageAccount = false;
  bool ToCreateAccountViewDirectly = false;

  // The next or current battle.
  EBattleMode battleMode = EBattleMode::Multi;
  EMenuDestination menuDestination = EMenuDestination::Top;
  Ptr<BattleRoom> battleRoom;
  Ptr<SingleGame> singleGame;
  Ptr<TrialGame> trialGame;
  Ptr<TutorialGame> tutorialGame;
  Ptr<ReplayGame> replayGame;
  std::vector<Ptr<structure::BattleReplayInfo>> replayInfoList;
  Ptr<RankBattleResult> rankBattleResult;
  Ptr<common::CompetitionRoom> compeRoom;
  bool updateMainDeckHero = false;
  std::pair<int, int> boarIdChallengNo;
  float NavAgentAvoidancePredictionTime = 0.5f;

  // The screens write the working values by regulation type, and then apply them.
  std::vector<float> customRuleValue = std::vector<float>(CustomRule::kLength);
  std::vector<float> eventRuleValue = std::vector<float>(CustomRule::kLength);
  std::vector<float> compeRuleValue = std::vector<float>(CustomRule::kLength);
  Ptr<CustomRule> customRule = MakePtr<CustomRule>();
  Ptr<CustomRule> eventRule = MakePtr<CustomRule>();
  Ptr<CustomRule> compeRule = MakePtr<CustomRule>();

  // The lobby.
  Ptr<LobbyRoom> lobbyRoom;
  bool IsBattleFromLobby = false;
  int LastEnteredAdapterId = 0;

 private:
  void ReadServerSettings();
  void FitResolution();
  void ApplyResolution(int width, int height);

  std::vector<int> versionInt;
  bool m_isRequestRematch = false;
};

}  // namespace varnex
