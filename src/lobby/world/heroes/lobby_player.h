#pragma once

#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"

namespace varnex {

// The hero-skill gauge of a lounge member, which never fills.
class AcLobbyPlayerSkillGauge final : public AcBattlePlayerSkillGauge {
 public:
  void AddGauge(float) override {}
};

// A lounge member as a battle participant: it takes no damage, and keeps its member record.
class AcLobbyPlayer final : public AcBattlePlayer {
 public:
  explicit AcLobbyPlayer(int id);

  void SetPlayerInfo(Ptr<common::LobbyPlayer> member, Ptr<structure::Player> info,
                     EUserType userType);
  const Ptr<common::LobbyPlayer>& LobbyPlayerLink() const { return m_lobbyPlayer; }

  bool OnDamage(const AttackParam&, int, bool, int) override { return false; }

 private:
  Ptr<common::LobbyPlayer> m_lobbyPlayer;
};

}  // namespace varnex
