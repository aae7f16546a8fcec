#pragma once

#include <optional>

#include "battle/stage/stage.h"

namespace varnex {

class AcLobbyAdapter;
class BoxCollider;

// A lounge stage: boxes where heroes appear as they enter, and boxes beside the gates where
// those who left through one reappear after their battle. Its lands never sync.
class AcLobbyStage final : public AcStage {
 public:
  struct PopPoint {
    Vec3 Pos;
    Quat Rot;
  };
  struct PopAreaFromBattle {
    static void Describe(Schema<PopAreaFromBattle>& schema);

    Ref<BoxCollider> PopCollider;
    Ref<AcLobbyAdapter> Adapter;
  };

  static void Describe(Schema<AcLobbyStage>& schema);

  std::optional<PopPoint> GetHeroPopPoint() const;
  std::optional<PopPoint> GetHeroPopPointFromBattle(int adapterId) const;

  void OnCreate() override;
  void OnUpdate() override {}
  void OnDestroy() override;

 private:
  static std::optional<PopPoint> PointIn(const BoxCollider* area);

  std::vector<Ref<BoxCollider>> m_heroPopArea;
  std::vector<PopAreaFromBattle> m_heroPopAreaFromBattle;
  Subscription m_landSync;
};

}  // namespace varnex
