/*
 * Finds the land ids of a stage by parsing the scene file that its master row names, and keeps
 * each list in m_lands so that a later call for the stage only looks it up. A missing row or an
 * empty result throws before anything is kept.
 */
#include "standin/game/battles/stage_lands.h"

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/arena_rows.h"
#include "standin/game/game_server.h"

namespace varnex::standin {
namespace {

const bool kRegistered = RegisterService<StageLands>();

// The first list of lands in the scene: the stage object's, which its land lists are made from.
void CollectLands(const DataNode& node, std::vector<int>& ids) {
  // Ids found in an earlier branch stop the walk, so lists are never mixed. An empty `lands` list
  // ends only its own branch, and the siblings are still searched.
  if (!ids.empty() || node.IsScalar()) return;
  const DataNode* lands = node.IsMap() ? node.Find("lands") : nullptr;
  if (lands && lands->IsList()) {
    for (const DataNode& land : lands->Items()) ids.push_back(land.At("id").AsInt());
    return;
  }
  for (const DataNode& item : node.Items()) CollectLands(item, ids);
}

}  // namespace

const std::vector<int>& StageLands::Of(int stageId) {
  const auto known = m_lands.find(stageId);
  if (known != m_lands.end()) return known->second;
  PackedTables& tables = m_standin.Get<GameServer>().Tables();
  const ArenaStageInfoRow* stage = tables.Find(&ArenaStageInfoRow::id, stageId);
  if (!stage) throw ContentError(fmt::format("there is no stage {}", stageId));
  const std::string name = fmt::format("Stage/{}.scene", stage->file);
  std::vector<int> ids;
  CollectLands(DataNode::Parse(tables.Asset(name), name), ids);
  if (ids.empty()) throw ContentError(fmt::format("{} places no land", name));
  // Map elements stay in place, so the returned reference holds while other stages are added.
  return m_lands.emplace(stageId, std::move(ids)).first->second;
}

}  // namespace varnex::standin
