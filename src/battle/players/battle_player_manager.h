#pragma once

#include <string>
#include <vector>

#include "battle/players/user_type.h"
#include "core/singleton.h"
#include "engine/base/color.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class AcBattlePlayer;
struct AttackParam;

// Holds and drives the players of a battle. "The owner" is this device's own player. Without a
// manager in the scene the operations do nothing, and answer nothing, 0 or false.
class AcBattlePlayerManager : public Singleton<AcBattlePlayerManager> {
 public:
  using PlayerList = std::vector<Ptr<AcBattlePlayer>>;

  static Ptr<AcBattlePlayer> RegistPlayer(const Ptr<structure::Player>& info, EUserType userType,
                                          AcBattleHeroControl* control);
  static bool UnregistPlayer(int playerId);
  // The live list, in order of registration.
  static const PlayerList& BattlePlayerList();

  // What happens in the battle
  static void OnDamage(AcBattleObject* receiver, const AttackParam& attack, int damage, bool isWeak,
                       int hpBefore);
  static battle::DEATH_REASON OnDeath(AcBattleObject* receiver, const AttackParam& attack,
                                      bool isWeak);
  static bool KillPlayer(int attackerUserId, int deadUserId, battle::DEATH_REASON reason);
  // Any positive value gives exactly one level.
  static bool AddHeroLevelForGroup(int groupId, int value);
  static bool CaptureLand(int userId);

  // By user id only a player whose hero is linked is found.
  static Ptr<AcBattlePlayer> GetBattlePlayerByUserId(int userId);
  static Ptr<AcBattlePlayer> GetBattlePlayerByIndex(int playerIndex);
  // The free group for an unknown user.
  static int GetGroupIdByUserId(int userId);
  static bool IsOurTeamByUserId(int userId);
  static std::string GetUserNameByUserId(int userId);
  static Vec3 GetBattlePlayerHeroPosition(int userId);
  static PlayerList GetTeamMemberList(int groupId, bool isRemoveDeath = false);
  static PlayerList GetEnemyTeamBattlePlayerArray();

  // The owner, and the player that the screen follows
  static Ptr<AcBattlePlayer> GetBattlePlayerOwner();
  static Ptr<AcBattlePlayer> GetBattlePlayerForcus();
  static bool IsBattlePlayerOwnerSetted();
  static int GetBattlePlayerOwnerUserId();
  static int GetBattlePlayerOwnerGroupId();
  static int GetBattlePlayerOwnerTargetObjectId();
  static Color GetBattlePlayerOwnerTeamColor();
  static int GetCardLevelTotalOwner();
  static int GetOwnerHeroId();
  static int GetMyGroupSideIndex();
  static bool IsBattlePlayerOwnerDead();
  static bool IsBattlePlayerOwnerEnableAI();
  static bool IsBattlePlayerOwnerDash();
  static bool IsBattlePlayerOwnerCapturing();
  static bool IsForcusPlayerSilent();
  static bool SwitchIsEnableBattleHeroAiMyself();
  static void SetIsEnableBattleHeroAiMyself(bool enable);

  // Results. The averages are over both teams.
  static Ptr<AcBattlePlayer> GetMvpPlayer(int groupId);
  // The order of merit: battle score, then kills, then the lower player index.
  static bool IsBetterPlayer(const AcBattlePlayer& a, const AcBattlePlayer& b);
  static float GetScoreAverageBaseCapture();
  static float GetScoreAverageKill();
  static float GetScoreAverageSupport();
  static float GetScoreAverageGood();
  static float GetScoreAverageBattlePoint();
  static void PlotBattleScore();

  // For every player
  static void SetIsInvisibleNameAi(bool invisible);
  static void SetIsEnableSpecial(bool enable);
  static void SetIsSkipCardSkillCoolDown(bool skip);
  static void ResetLevel();

  void OnUpdate() override;
  void OnDestroy() override;

 protected:
  virtual Ptr<AcBattlePlayer> _registPlayer(const Ptr<structure::Player>& info, EUserType userType,
                                            AcBattleHeroControl* control);
  // The steps of a registration, on a player that has its room record.
  static void BuildDeckAndHero(AcBattlePlayer& player);
  static void AttachHero(const Ptr<AcBattlePlayer>& player, AcBattleHeroControl& control);

  Ptr<AcBattlePlayer> m_battlePlayerOwner;
  PlayerList m_battlePlayerList;
  Ptr<AcBattlePlayer> m_battlePlayerForcus;

 private:
  void _unregistPlayer(int playerId);
};

}  // namespace varnex
