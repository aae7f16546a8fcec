#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "protocol/common/battle_rank.h"

namespace varnex {

namespace common {
struct LobbyPlayer;
}

// A place in the lounge's scene that stands for a member who is not there: its record gives the
// hero, costume, rank, icon and names of a joined member of no user.
class AcLobbyDummyHeroPoint final : public Component {
 public:
  static void Describe(Schema<AcLobbyDummyHeroPoint>& schema);

  Ptr<common::LobbyPlayer> GetLobbyPlayer() const;

 private:
  int m_heroId = 0;
  int m_costumeNo = 0;
  common::BattleRank m_battleRank = common::BattleRank::BATTLE_RANK_F;
  int m_iconNo = 0;
  std::string m_playerName;
  std::string m_guildShortName;
};

}  // namespace varnex
