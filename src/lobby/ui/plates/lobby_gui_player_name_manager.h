#pragma once

#include <vector>

#include "core/singleton.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

class AcBattlePlayer;
class AcLobbyGuiPlayerName;
class Camera;

// The name plates over the lounge's heroes: one per member, which shows the member's lines as
// balloons and the mark of the gate joined. It keeps the balloons of different plates apart.
class AcLobbyGuiPlayerNameManager final : public Singleton<AcLobbyGuiPlayerNameManager> {
 public:
  static void Describe(Schema<AcLobbyGuiPlayerNameManager>& schema);

  // Each does nothing without a manager in the scene.
  static bool RegistBattlePlayer(const Ptr<AcBattlePlayer>& player);
  static void UnregistBattlePlayer(int userId);
  static void SetIsShow(bool isShown);
  static void Show() { SetIsShow(true); }
  static void Hide() { SetIsShow(false); }
  static void StartVisible();
  static void Speak(const common::ChatMessage& line);
  static void ShowAdapterIcon(common::LobbyAdapterJoinType joinType, int userId);
  static void HideAdapterIcon(int userId);
  static void ShowPlayerName();
  static void ShowPlayerName(int userId);
  static void HidePlayerName();
  static void HidePlayerName(int userId);
  static void RefreshName();
  static bool EndBattle();

  bool IsForceHidePlayerName() const { return m_isForceHidePlayerName; }
  void SetIsForceHidePlayerName(bool isHidden) { m_isForceHidePlayerName = isHidden; }
  const std::vector<Ref<AcLobbyGuiPlayerName>>& Plates() const { return m_guiPlayerNameList; }
  AcLobbyGuiPlayerName* PlateOf(int userId) const;

  // One placement period of the balloons: passes until none overlaps, three at most.
  void AdjustBalloons();

  void OnCreate() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;

 private:
  void DestroyAll();

  Ref<AcLobbyGuiPlayerName> m_pfbPlayerName;
  float m_nameMinScale = 0.3f;
  float m_nameScalingThreshold = 20;
  float m_invisibleAll = 50;
  Ref<Camera> m_gameCamera;
  float m_chatBalloonDuration = 2;
  float m_checkBalloonPosInterval = 0.3f;
  int m_maxBalloonAdjustCount = 3;
  bool isVisibleGlobal = false;
  bool m_isForceHidePlayerName = false;
  std::vector<Ref<AcLobbyGuiPlayerName>> m_guiPlayerNameList;
  float m_checkBalloonPosTime = 0;
};

}  // namespace varnex
