#pragma once

#include "battle/players/battle_player_manager.h"

namespace varnex {

class AcLobbyPlayer;

// Makes a lounge member a battle participant, so that the battle code that the lobby borrows
// finds the objects it expects. Every member plays one fixed deck in group 1.
class AcLobbyPlayerManager final : public AcBattlePlayerManager {
 public:
  static constexpr int CARD_ID_FRONT_ATTACK_00 = 100001;
  static constexpr int CARD_ID_FRONT_ATTACK_01 = 300003;
  static constexpr int CARD_ID_AREA_ATTACK_00 = 210002;
  static constexpr int CARD_ID_LONG_ATTACK_00 = 200002;

  static void Describe(Schema<AcLobbyPlayerManager>& schema) {}

  // Null without a record or a hero. Overwrites the record's deck with the fixed one.
  Ptr<AcLobbyPlayer> RegistPlayer(const Ptr<common::LobbyPlayer>& member, EUserType userType,
                                  AcBattleHeroControl* control);
};

}  // namespace varnex
