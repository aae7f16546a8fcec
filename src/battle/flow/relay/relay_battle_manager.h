#pragma once

#include <list>
#include <map>
#include <vector>

#include "battle/flow/battle_manager_base.h"
#include "battle/skills/buffs/buff_bound.h"
#include "engine/base/event.h"
#include "engine/base/subscription.h"

namespace varnex {

class Clip;
class CustomRule;
struct AttackParam;
class AcBattleSkillRange;
class AcSkillParamGrowth;
struct AcBattleObjectBuffDebuff;
struct AcMasterDataArenaStageInfoRecord;

// What the battles carried by the relay share, played or watched: the handlers of the messages
// that change the battle, the start's pacing by the host's pushes, and the clock between them.
class AcRelayBattleManager : public AcBattleManagerBase {
 public:
  using ClipCallback = std::function<void(const Ptr<Clip>&)>;
  using StageRecord = Ptr<const AcMasterDataArenaStageInfoRecord>;

  // Snapshots
  void OnMltSyncHeroCallback(int userId, const battle::MltSyncHero& message);
  void OnMltSyncHeroBuffCallback(int userId, const battle::MltSyncHeroBuff& message);
  void OnMltSyncSkillObjectCallback(int userId, const battle::MltSyncSkillObject& message);
  void OnMltCreateSkillObjectCallback(int userId, const battle::MltCreateSkillObject& message);
  void OnMltPosSkillRangeObjectCallback(int userId, const battle::MltPosSkillRangeObject& message);

  // Events
  void OnMltActionCallback(int userId, const battle::MltAction& action);
  void OnMltDamageCallback(int userId, const battle::MltDamage& damage);
  virtual void OnMltDamageListCallback(int userId, const battle::MltDamageList& list);
  void OnMltDeadCallback(int userId, const battle::MltDead& dead);
  void OnMltPosCallback(int userId, const battle::MltPos& position);
  void OnMltSyncPlayerCallback(int userId, const battle::MltSyncPlayer& player);
  void OnMltCaptureLandCallback(int userId, const battle::MltCaptureLand& capture);
  void OnMltSyncBattleScoreCallback(int userId, const battle::MltSyncBattleScore& score);
  void OnMltCheckArrivalTimeCallback(int userId, const battle::MltCheckArrivalTime& probe);
  void OnNtfReceiveArrivalTimeCallback(int userId, const battle::NtfReceiveArrivalTime& answer);

  // The start, paced by the host
  void OnReqGameRuleCallback(int clientId, const battle::ReqGameRule& request);
  void OnResGameRuleCallback(const battle::ResGameRule& answer);
  void OnPshGameReadyCallback(const battle::PshGameReady& push);
  void OnPshGameTeamAppearanceCallback(const battle::PshGameTeamAppearance& push);
  void OnPshGameCountdownCallback(const battle::PshGameCountdown& push);
  void OnPshGameStartCallback(const battle::PshGameStart& push);
  void OnPshSyncGameCallback(const battle::PshSyncGame& push);
  void OnResCheckRoomAliveCallback(const battle::ResCheckRoomAlive& answer);

  // True while the countdown runs; on the host it also decides when the team appearance begins.
  // Merges a run of stick inputs into a hero's buffer. True when nothing of the buffer is left to
  // merge with: the playback starts over with the run alone.
  static bool MergeSticks(std::list<Ptr<structure::Stick>>& buffer,
                          const std::vector<Ptr<structure::Stick>>& incoming);

  // The pace of this device's own hero snapshots in a played battle: the intervals of the
  // tunables once the countdown has begun, a slow one before.
  static constexpr float SEND_POS_INTERVAL_BEFORE_START = 2.0f;
  float SendPositionInterval() const;
  float SendPositionIntervalFast() const;
  void RequestPlayerSync() override { m_sendPositionTimer = SendPositionInterval(); }

  bool CheckBattleStartCountDown();
  void UpdateBattleStartCountDown(float deltaTime);
  void StartTeamAppearance();
  void StartCountdown();

 protected:
  // The handlers that a watcher binds too. The played battle adds its own.
  void BindSharedHandlers();
  void UnbindHandlers() { m_bindings.clear(); }
  void Keep(Subscription binding) { m_bindings.push_back(std::move(binding)); }
  template <class Message, class Handler>
  void Bind(Event<int, const Message&>& event, Handler handler) {
    m_bindings.push_back(event.Subscribe(handler));
  }
  template <class Message, class Handler>
  void Bind(Event<const Message&>& event, Handler handler) {
    m_bindings.push_back(event.Subscribe(handler));
  }

  void _onPshGameStart();
  // The clock that every device runs while the game is on.
  void RunClock(float deltaTime);
  static bool IsConquered(int groupId);
  // Speed, capture ratio and the clock factor; the battle time is the builder's business.
  void ApplyRuleSet(const CustomRule& rule);

  // Own snapshots
  struct SyncRequests {
    bool now = false;   // a local hero asked for a snapshot at once
    bool fast = false;  // a local hero moves so that the fast interval is due
  };
  // Gathers the local heroes' requests and clears every hero's request mark.
  SyncRequests TakeSyncRequests();
  // The skill objects of this device's heroes that the others know by id.
  int CountOwnedSkillObjects() const;
  // Reads the intervals and whether immediate snapshots are allowed from BATTLE_NETWORK_SYNC.
  void ReadSyncPace();

  // The start's pictures
  static std::vector<HeroCostume> CollectCostumes(
      const std::vector<std::vector<Ptr<structure::Player>>>& teams);
  Routine StateGetCameraAnimationBlue(StageRecord stage, Ref<AcBattleHeroControl> top,
                                      ClipCallback callback);
  Routine StateGetCameraAnimationRed(StageRecord stage, Ref<AcBattleHeroControl> top,
                                     ClipCallback callback);
  Routine StateGetCameraAnimationEvent(StageRecord stage, ClipCallback callback);
  Routine StateGameStartTeamCamera(Ref<AcBattleHeroControl> team1Top,
                                   Ref<AcBattleHeroControl> team2Top, Ptr<Clip> team1Clip,
                                   Ptr<Clip> team2Clip, Ptr<Clip> eventClip);
  // Both teams' top heroes with their clips, the own or watched group's first.
  struct TopHeroes {
    Ref<AcBattleHeroControl> team1;
    Ref<AcBattleHeroControl> team2;
    Ptr<Clip> team1Clip;
    Ptr<Clip> team2Clip;
    Ptr<Clip> eventClip;
  };
  Routine StateLoadTopHeroes(int team1UserId, int team2UserId, int firstGroupId, bool swap,
                             Ptr<TopHeroes> heroes);

  // Applying snapshots
  void _syncHero(AcBattleHeroControl& control, const structure::SyncHeroInfo& info);
  void _syncHeroBuff(AcBattleHeroControl& control, int buffDebuffCount,
                     const std::vector<Ptr<structure::BattleBuffParam>>& list);
  void _syncSkillObject(int senderId, const structure::SyncSkillObjInfo& record);
  AcBattleObject* _toldTurretTarget(const AcBattleSkillRange& turret,
                                    const Ptr<structure::Target>& told) const;
  // The objects of another device's hero that this device holds by their ids.
  int CountLiveSkillObjects(const AcBattleHeroControl& owner) const;
  void _deleteSyncSkillObj(const std::vector<int>& userIds,
                           const std::vector<Ptr<structure::SyncSkillObjInfo>>& records);
  Ptr<AcSkillParamGrowth> _findSkillParamGrowth(
      const Ptr<structure::BattleSkillParam>& skill) const;
  virtual bool _hasRoomForBuff(const AcBattleHero& body, const AcBattleObjectBuffDebuff& made,
                               const AcSkillParamGrowth& skill, int ownerId) const;
  void _checkSyncCaptureLand(AcBattleHeroControl& control, int landId, int guardingCount,
                             bool wasFirstSyncReceived);
  static void MergeStickInput(AcBattleHeroControl& control,
                              const std::vector<Ptr<structure::Stick>>& incoming);
  Ptr<structure::SyncSkillObjInfo> _createSyncSkillObjInfo(AcBattleSkillRange* object) const;

  // Applying events
  void _onMltDamage(int senderId, const battle::MltDamage& damage);
  void ConvertMltDamageToAttackParam(const battle::MltDamage& damage, AttackParam& attack) const;
  void ApplyHeroAction(AcBattleHeroControl& hero, const battle::MltAction& action);
  // Places a hero that no snapshot has placed yet where its action began.
  void PlaceByAction(AcBattleHeroControl& hero, const battle::MltAction& action);
  void DashAttackByAction(AcBattleHeroControl& hero, const battle::MltAction& action,
                          bool isSpecial);
  // At this device's end: nothing more counts, and the final scores that came before it are put
  // back over what it counted itself since.
  void SettleScores();
  // Whether a device may speak for a hero: its own, or any that the host drives. The relay has
  // checked a replay's records when they were made.
  bool MaySpeakFor(int senderId, int heroUserId) const;
  // For a skill object, as for the hero that owns it.
  bool MaySpeakFor(int senderId, const AcBattleSkillRange& object) const;

  // The start
  float m_stageCameraTimer = 0;
  float m_stageCameraEndTime = 0;
  bool m_isAllPlayerCreated = false;
  float m_sendGameSyncTimer = 0;
  double m_loadingStartTime = 0;
  bool m_forceSendSyncGame = false;
  int m_forceSendSyncHeroUserId = 0;
  bool m_isRoomAliveTimeOut = false;
  bool m_isCheckLoadTimeOut = false;

  // Own snapshots
  float m_sendPositionTimer = 0;
  float m_sendSkillObjTimer = -0.2f;
  float m_sendPositionInterval = 0.3f;
  float m_sendPositionIntervalFast = 0.1f;
  bool m_isEnableSyncPositionNow = false;
  // The uses of cards that the other devices' buffs on their heroes told of.
  BuffBound::ToldUses m_toldBuffUses;
  // When the other devices last listed all of their heroes' objects.
  SkillObjectBound::Listings m_listedObjects;

 private:
  void TakeScore(int heroUserId, const Ptr<common::BattleScore>& score, bool isFinal);

  std::vector<Subscription> m_bindings;
  // The scores that their devices sent when their games had ended, by user. They stand over
  // every other.
  std::map<int, Ptr<common::BattleScore>> m_finalScores;
};

}  // namespace varnex
