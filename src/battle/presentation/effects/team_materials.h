#pragma once

#include <optional>
#include <vector>

#include "battle/presentation/team_color_effect_handler.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class Material;
class Projector;
class Renderer;
class Texture;

// Swaps whole materials for a team's.
class AcBattleFxTeamColorSetting final : public Component, public TeamColorReceiver {
 public:
  struct TeamColorMaterials {
    static void Describe(Schema<TeamColorMaterials>& schema);

    Ptr<Material> m_Blue;
    Ptr<Material> m_Red;
    // For a particle renderer.
    Ptr<Material> m_BlueTrail;
    Ptr<Material> m_RedTrail;
  };

  struct Setting {
    static void Describe(Schema<Setting>& schema);

    Ref<Renderer> m_TargetRenderer;
    Ref<Projector> m_TargetProjector;
    TeamColorMaterials m_Bloom;
    // Absent: the same as with bloom.
    std::optional<TeamColorMaterials> m_NonBloom;
  };

  static void Describe(Schema<AcBattleFxTeamColorSetting>& schema);

  // Ignores any group but blue and red.
  void SetTeamColor(EGroupId group) override;

 private:
  std::vector<Setting> m_Settings;
};

// Swaps one renderer's texture for a team's.
class AcBattleFxTeamMaterial final : public Component {
 public:
  static void Describe(Schema<AcBattleFxTeamMaterial>& schema);

  void SetParam(bool isBlueTeam) const;

 private:
  Ref<Renderer> m_target;
  Ptr<Texture> m_blueTeamTexture;
  Ptr<Texture> m_redTeamTexture;
};

}  // namespace varnex
