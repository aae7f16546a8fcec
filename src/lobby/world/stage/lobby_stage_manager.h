#pragma once

#include <optional>

#include "battle/stage/stage_manager.h"
#include "lobby/world/stage/lobby_stage.h"

namespace varnex {

// Loads the lounge's stage by the lounge stage table, and finds its pop points.
class AcLobbyStageManager final : public AcStageManager {
 public:
  static void Describe(Schema<AcLobbyStageManager>& schema);

  // An unknown stage could never be shown: the player is told, and goes back to the home.
  void LoadStage(int stageId) override;
  Routine StateLoadStage(std::string stageName) override;

  std::optional<AcLobbyStage::PopPoint> GetHeroPopPoint() const;
  std::optional<AcLobbyStage::PopPoint> GetHeroPopPointFromBattle(int adapterId) const;

 private:
  Ref<AcLobbyStage> m_loadedLobbyStage;
};

}  // namespace varnex
