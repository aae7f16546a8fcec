#pragma once

#include "battle/rules/battle_controller.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleManagerLobby;
class AcLobbyHeroControl;

// The battle controller of the lounge. It answers the battle's questions about the room from the
// lobby-room transport, registers the heroes without the battle's HUD, and applies the lounge's
// room state: owner, password and music.
class AcLobbyController final : public AcBattleController, public IRoomStartTime {
 public:
  static void Describe(Schema<AcLobbyController>& schema);

  // Null outside the lounge.
  static AcLobbyController* Lobby();

  void AddPlayer(const Ptr<common::LobbyPlayer>& member, EUserType userType,
                 AcLobbyHeroControl& hero);
  void SetManualPlayer(const Ptr<common::LobbyPlayer>& member, AcLobbyHeroControl& hero);
  void ChangeManualPlayerOutlineColor();
  void LeavePlayer(int userId);
  void ResetMovableObjSyncInterval();

  void OnCreate() override;

  void UpdateRoomStatus(const lobbymessage::PshUpdateRoomStatus& push);
  void ChangeRoomHostUser(int userId);
  void ChangeRoomPassword(const std::string& password);
  void ChangeRoomBgm(int bgmId);
  int64_t GetStartRoomUnixTime() const;
  // The stage's fountain jets keep time from the lounge's opening, as every member's do.
  DateTime RoomStartDateTime() const override;

  // The debug menu's entries, which make nothing here.
  void OnDebugRandomCreateHero() {}
  void OnDebugCreateHero(int heroId, int costumeNo) {}
  void OnDebugCreateDummyHero() {}

 protected:
  bool _isOnline() const override;
  bool _isGameLost() const override;
  bool _isServer() const override;
  bool _isHost() const override;
  bool _isClient() const override;
  std::string _roomId() const override;
  bool _isCustomBattle() const override { return false; }
  bool _isEventBattle() const override { return false; }
  bool _isCompeBattle() const override { return false; }
  void _setPlayerCameraParam(Hero hero, const CameraRecordPtr& record) override;
  void _notifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff) override;
  void _setupVarnex(Hero hero, int groupId) override;

 private:
  AcBattleManagerLobby* Manager() const;
};

}  // namespace varnex
