#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcStageLand;
class Animator;

// Raises the walls of the team that holds a land, and lowers the other team's.
class AcStageLandGimmickWall final : public Component {
 public:
  static void Describe(Schema<AcStageLandGimmickWall>& schema);

  void OnUpdate() override;

 private:
  Ref<AcStageLand> stageLand;
  std::vector<Ref<Animator>> gimmickWallBlueList;
  std::vector<Ref<Animator>> gimmickWallRedList;
  int m_shownGroupId = 0;
};

}  // namespace varnex
