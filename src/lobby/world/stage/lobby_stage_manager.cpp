/*
 * Resolves a stage id to the file that the base manager loads, and answers pop point queries from
 * the stage once it is there. The typed link to the loaded stage is the only state kept here.
 */
#include "lobby/world/stage/lobby_stage_manager.h"

#include "core/diagnostics/lc_logger.h"
#include "engine/scene/schema.h"
#include "lobby/world/lobby_utility.h"
#include "masterdata/lounge/lounge_tables.h"

namespace varnex {

void AcLobbyStageManager::Describe(Schema<AcLobbyStageManager>& schema) {
  schema.Extends<AcStageManager>();
}

VARNEX_COMPONENT(AcLobbyStageManager);

void AcLobbyStageManager::LoadStage(int stageId) {
  const auto record = AcMasterDataLoungeStage::GetById(stageId);
  if (!record) {
    // The server named a stage that these tables lack: the member is refused the lounge and told.
    LcLogger::Warning(fmt::format("Can't find arena stage info record : {}", stageId));
    // Returning here matters, since the record read below is null in this case.
    AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, {});
    return;
  }
  AcStageManager::LoadStage(record->file);
}

Routine AcLobbyStageManager::StateLoadStage(std::string stageName) {
  // The base has to finish first, because the loaded stage is read right after it. Until then the
  // link keeps its former value.
  co_await AcStageManager::StateLoadStage(std::move(stageName));
  // A stage of another type gives null, and both pop point queries then return an empty result, as
  // they do before the first load.
  m_loadedLobbyStage = dynamic_cast<AcLobbyStage*>(LoadedStage());
}

std::optional<AcLobbyStage::PopPoint> AcLobbyStageManager::GetHeroPopPoint() const {
  return m_loadedLobbyStage ? m_loadedLobbyStage->GetHeroPopPoint() : std::nullopt;
}

std::optional<AcLobbyStage::PopPoint> AcLobbyStageManager::GetHeroPopPointFromBattle(
    int adapterId) const {
  return m_loadedLobbyStage ? m_loadedLobbyStage->GetHeroPopPointFromBattle(adapterId)
                            : std::nullopt;
}

}  // namespace varnex
