/*
 * Keeps one name plate per registered land and finds them by land id or works on all of them
 * together. A routine registers the lands once the stage is ready; each registration clones the
 * prefab, binds the copy to its land, appends it to the instance's list and enrols it with the
 * name sorter. ClearAllLandNames undoes both entries before it destroys the plates. The static
 * calls reach the list through the singleton and test first that it exists.
 */
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"

#include <ranges>

#include "battle/hud/hud_helpers.h"
#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {

using Manager = AcBattleGuiStageLandNameManager;

// Only the prefab is required, because RegistStageLand dereferences it. With an empty sprite list
// the plates are still made, without icons.
void AcBattleGuiStageLandNameManager::Describe(Schema<AcBattleGuiStageLandNameManager>& schema) {
  schema.VARNEX_FIELD(m_pfbLandName).Required();
  schema.VARNEX_FIELD(m_settings);
  schema.VARNEX_FIELD(m_posOffsetPlayer);
  schema.VARNEX_FIELD(m_spriteList);
}
VARNEX_COMPONENT(AcBattleGuiStageLandNameManager);

Routine Manager::RegistAllLands() {
  co_await NextFrame();
  co_await Until(AcBattleController::IsReadyStage);
  if (AcBattleController::IsTutorial()) co_return;
  for (AcStageLand* land : AcBattleController::GetAllLandPoint()) RegistStageLand(land);
}

// Searches from the newest plate to the oldest, so the land registered last wins if two share an
// id. A plate whose land link is empty is passed over.
AcBattleGuiStageLandName* Manager::PlateOf(int landId) {
  if (!IsValid()) return nullptr;
  for (AcBattleGuiStageLandName* plate : Instance()->m_guiStageLandNameList | std::views::reverse) {
    if (plate->StageLandLink() && plate->StageLandLink()->LandId() == landId) return plate;
  }
  return nullptr;
}

void Manager::RegistStageLand(AcStageLand* land) {
  if (!IsValid() || !land) return;
  Manager& self = *Instance();
  const auto showsLand = [land](const AcBattleGuiStageLandName* plate) {
    return plate->StageLandLink() == land;
  };
  // Compares the land objects, not their ids, and does so before Instantiate, so a repeated call
  // leaves neither a spare plate in the scene nor a second entry in the sorter.
  if (std::ranges::any_of(self.m_guiStageLandNameList, showsLand)) return;

  // The index counts from 1: index 1 gives letter 0, the first sprite, and index 0 gives -1, no
  // icon. With three sprites, index 4 gives letter 3, which is past the end and also means no
  // icon.
  const int letter = AcBattleUtility::GetLandIndexId(land->LandId()) - 1;
  const bool hasIcon = letter >= 0 && letter < std::ssize(self.m_spriteList);
  AcBattleGuiStageLandName& plate = Instantiate(*self.m_pfbLandName, &self.Object());
  plate.Object().SetName(plate.Object().Name() + std::to_string(land->LandId()));
  plate.SetupStageLand(*land, hasIcon ? self.m_spriteList[letter] : nullptr, self.m_settings,
                       self.m_posOffsetPlayer);
  plate.SetSortIndex(plate.Object().SiblingIndex());
  self.m_guiStageLandNameList.emplace_back(plate);
  AcBattleGuiNameSorter::RegistSortObject(&plate);
}

void Manager::SetIsVisible(bool isVisible) {
  if (!IsValid()) return;
  for (const AcBattleGuiStageLandName* plate : Instance()->m_guiStageLandNameList)
    HudHelpers::Show(plate, isVisible);
}

void Manager::SetIsVisibleId(bool isVisible, int landId) {
  HudHelpers::Show(PlateOf(landId), isVisible);
}

// The rectangle belongs to the plate, so the pointer must not be kept beyond ClearAllLandNames.
UiRect* Manager::GetLandIconRectTransform(int landId) {
  const AcBattleGuiStageLandName* plate = PlateOf(landId);
  return plate ? &plate->ContentsRect() : nullptr;
}

std::vector<Rect> Manager::ShownMarkerBoxes() {
  std::vector<Rect> boxes;
  if (!IsValid()) return boxes;
  for (const AcBattleGuiStageLandName* plate : Instance()->m_guiStageLandNameList) {
    SceneObject& contents = plate->ContentsRect().Object();
    if (plate->Object().IsActive() && contents.IsActive())
      boxes.push_back(plate->ShownScreenRect(contents));
  }
  return boxes;
}

// The result tells whether a manager exists, not whether plates were removed: an empty list still
// gives true.
bool Manager::EndBattle() {
  if (IsValid()) Instance()->ClearAllLandNames();
  return IsValid();
}

void Manager::ClearAllLandNames() {
  // The exchange empties the member before the first plate goes, so the list never holds a
  // destroyed one. Unregistering comes before Destroy for the same reason on the sorter's side.
  for (const AcBattleGuiStageLandName* plate : std::exchange(m_guiStageLandNameList, {})) {
    AcBattleGuiNameSorter::UnregisterSortObject(plate);
    Destroy(&plate->Object());
  }
}

namespace {

// The lands' plates show with the players'.
const bool kHearsNotices = HearNotice(&BattleNotices::namePlatesShown, [](bool isShown) {
  // The subscription is made during static initialisation, so a notice can come while no manager
  // exists; SetIsVisible returns at once then.
  AcBattleGuiStageLandNameManager::SetIsVisible(isShown);
});

}  // namespace

}  // namespace varnex
