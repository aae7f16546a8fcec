#pragma once

#include <vector>

#include "battle/hud/plates/hero_plate.h"
#include "core/singleton.h"
#include "engine/base/geometry.h"

namespace varnex {

class AcBattleGuiStageLandName;
class AcStageLand;
class Texture;
class UiRect;

// Makes a plate for every land once the stage is there; a tutorial registers its lands itself.
// Without a manager the operations do nothing.
class AcBattleGuiStageLandNameManager final : public Singleton<AcBattleGuiStageLandNameManager> {
 public:
  static void Describe(Schema<AcBattleGuiStageLandNameManager>& schema);

  // A land gets one plate, however often it is registered.
  static void RegistStageLand(AcStageLand* land);
  static void SetIsVisible(bool isVisible);
  static void SetIsVisibleId(bool isVisible, int landId);
  static UiRect* GetLandIconRectTransform(int landId);
  // The boxes on the screen of the markers that show.
  static std::vector<Rect> ShownMarkerBoxes();
  static bool EndBattle();
  void ClearAllLandNames();

  void OnStart() override { StartRoutine(RegistAllLands()); }

 private:
  static AcBattleGuiStageLandName* PlateOf(int landId);
  Routine RegistAllLands();

  Ref<AcBattleGuiStageLandName> m_pfbLandName;
  PlateSettings m_settings{.m_nameScalingThreshold = 10, .m_scaleOverhead = kOne};
  Vec3 m_posOffsetPlayer{0, 2.5f, 0};
  // The letters, from A.
  std::vector<Ptr<Texture>> m_spriteList;
  std::vector<Ref<AcBattleGuiStageLandName>> m_guiStageLandNameList;
};

}  // namespace varnex
