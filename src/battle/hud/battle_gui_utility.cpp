/*
 * Passes skill range requests to the display of the own player, and collects material controllers
 * from a tree of scene objects. The range functions find the display anew on every call through
 * OwnRange and keep no state here, so a request without a display is dropped. The notices at the
 * end lead to the same functions, which lets other code show ranges without knowing the HUD.
 */
#include "battle/hud/battle_gui_utility.h"

#include "battle/actions/skill_range_notices.h"
#include "battle/hud/markers/battle_gui_skill_range.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/materials/material_controllers.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"

namespace varnex {
namespace {

// Null when the battle is not running, unless the caller allows that, and also when there is no
// own player or no display. Callers must test the result.
AcBattleGuiSkillRange* OwnRange(bool allowGameEnded = false) {
  if (!allowGameEnded && !AcBattleUtility::IsBattleRunning()) return nullptr;
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  return own ? own->GuiSkillRange().Get() : nullptr;
}

}  // namespace

void AcBattleGuiUtility::OpenSkillRangeOwner(int id, const Ptr<AcSkillParamGrowth>& skill) {
  if (auto* display = OwnRange()) display->Open(id, skill);
}

void AcBattleGuiUtility::OpenSkillRangeOwner(int id, int areaType, float range, float param2,
                                             float param3) {
  if (auto* display = OwnRange()) display->Open(id, areaType, range, param2, param3);
}

void AcBattleGuiUtility::OpenSkillRangeCircleOwner(int id, float range, const Vec3& position) {
  if (auto* display = OwnRange()) display->OpenCircle(id, range, position);
}

void AcBattleGuiUtility::CloseSkillRangeOwner(int id, bool allowGameEnded) {
  // With allowGameEnded a range that was still open at the end of the battle can be closed;
  // without it the call does nothing by then.
  if (auto* display = OwnRange(allowGameEnded)) display->Close(id);
}

void AcBattleGuiUtility::SetMaterialControlColorScaleAddColorScale(
    SceneObject& root, std::string_view include, std::string_view prefix, std::string_view suffix,
    std::vector<Ptr<AcMaterialControllerHolderMainScaleAddScale>>& holders) {
  // Inactive children are included, so parts hidden at the time of the call get their controllers
  // too.
  for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      const std::string& name = material->Name();
      // All three texts must fit, with case respected. For "body", "mat_" and "_a" the name
      // "mat_body_a" is taken and "mat_body_b" is passed over.
      if (name.find(include) == std::string::npos || !name.starts_with(prefix) ||
          !name.ends_with(suffix))
        continue;
      // Entries already in the list are kept and not compared, so a second call over the same root
      // adds a second set.
      holders.push_back(MakePtr<AcMaterialControllerHolderMainScaleAddScale>());
      holders.back()->SetMaterial(material);
    }
  }
}

namespace {

// The own player's skill ranges.
const bool kHearsNotices =
    HearNotice<OwnSkillRangeOpened>([](int id, const Ptr<AcSkillParamGrowth>& skill) {
      AcBattleGuiUtility::OpenSkillRangeOwner(id, skill);
    }) &&
    HearNotice<OwnSkillAreaOpened>(
        [](int id, int areaType, float range, float param2, float param3) {
          AcBattleGuiUtility::OpenSkillRangeOwner(id, areaType, range, param2, param3);
        }) &&
    HearNotice<OwnSkillCircleOpened>([](int id, float range, const Vec3& position) {
      AcBattleGuiUtility::OpenSkillRangeCircleOwner(id, range, position);
    }) &&
    HearNotice<OwnSkillRangeClosed>([](int id, bool allowGameEnded) {
      AcBattleGuiUtility::CloseSkillRangeOwner(id, allowGameEnded);
    });

}  // namespace

}  // namespace varnex
