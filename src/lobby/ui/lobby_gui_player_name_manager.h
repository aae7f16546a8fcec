#pragma once

#include "core/singleton.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

class AcBattlePlayer;

// The name plates over the lounge's heroes.
// TODO(lobby/ui): the lobby's own plates with speech balloons and adapter icons, shown and hidden
// one by one; until then the battle's plates stand over the heroes, all shown or all hidden.
class AcLobbyGuiPlayerNameManager final : public Singleton<AcLobbyGuiPlayerNameManager> {
 public:
  static void Describe(Schema<AcLobbyGuiPlayerNameManager>& schema) {}

  static bool RegistBattlePlayer(const Ptr<AcBattlePlayer>& player);
  static void UnregistBattlePlayer(const Ptr<AcBattlePlayer>& player);
  static void ShowPlayerName(int userId) {}
  static void HidePlayerName(int userId) {}
  static void SetIsShow(bool isShown);
  static void StartVisible();
  static void ShowAdapterIcon(common::LobbyAdapterJoinType joinType, int userId) {}
  static void HideAdapterIcon(int userId) {}
  static void Speak(const common::ChatMessage& line) {}
};

}  // namespace varnex
