/*
 * Picks the places where heroes appear in a lounge. Entering heroes get a random box, and those
 * back from a battle get the box tied to their gate; both paths then take a random point inside
 * the box through PointIn. An empty result means that there is no such place, and the caller must
 * handle it.
 */
#include "lobby/world/stage/lobby_stage.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "lobby/world/status/lobby_adapter.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/lobbybattle/sync.h"

namespace varnex {

void AcLobbyStage::PopAreaFromBattle::Describe(Schema<PopAreaFromBattle>& schema) {
  schema.VARNEX_FIELD(PopCollider);
  schema.VARNEX_FIELD(Adapter);
}

void AcLobbyStage::Describe(Schema<AcLobbyStage>& schema) {
  schema.Extends<AcStage>();
  schema.VARNEX_FIELD(m_heroPopArea);
  schema.VARNEX_FIELD(m_heroPopAreaFromBattle);
}

VARNEX_COMPONENT(AcLobbyStage);

void AcLobbyStage::OnCreate() {
  AcStage::OnCreate();
  // Lands never sync in a lounge.
  m_landSync = AcLobbyNetworkController::UdpMltSyncLandCallback().Subscribe(
      [](int, const lobbybattle::UdpMltSyncLand&) {});
}

void AcLobbyStage::OnDestroy() {
  AcStage::OnDestroy();
  m_landSync.Dispose();
}

std::optional<AcLobbyStage::PopPoint> AcLobbyStage::GetHeroPopPoint() const {
  if (m_heroPopArea.empty()) return std::nullopt;
  // The index must stay below the size, so this counts on Range leaving out its upper end: three
  // boxes give 0, 1 or 2. The empty list has to be ruled out first.
  const int index = Random::Range(0, static_cast<int>(m_heroPopArea.size()));
  return PointIn(m_heroPopArea[static_cast<size_t>(index)]);
}

std::optional<AcLobbyStage::PopPoint> AcLobbyStage::GetHeroPopPointFromBattle(int adapterId) const {
  for (const PopAreaFromBattle& area : m_heroPopAreaFromBattle) {
    // The first area of that gate decides. If its collider is missing the result is empty, and
    // later areas are not tried.
    if (area.Adapter && area.Adapter->AdapterId() == adapterId) return PointIn(area.PopCollider);
  }
  return std::nullopt;
}

// Local values: the areas lie directly under the stage, which stands at the origin.
std::optional<AcLobbyStage::PopPoint> AcLobbyStage::PointIn(const BoxCollider* area) {
  if (!area) return std::nullopt;
  const Vec3 size = area->Size();
  // Half the size to each side of the middle: a box of 4 by 6 gives x from -2 to 2 and z from -3
  // to 3. The offset is turned with the area before its position is added, so a rotated box still
  // holds the point, and the hero takes the area's rotation.
  const float x = Random::Range(-0.5f * size.x, 0.5f * size.x);
  const float z = Random::Range(-0.5f * size.z, 0.5f * size.z);
  const SceneObject& object = area->Object();
  return PopPoint{object.LocalPosition() + object.LocalRotation() * Vec3(x, 0, z),
                  object.LocalRotation()};
}

}  // namespace varnex
