/*
 * Fills the random-match buttons of the battle menu from a battle rank or an arena record. The
 * rank button uses the rank's numeric value to pick a banner name and one of its animations. The
 * enjoy button remembers the arena it last loaded, so a repeated call for that arena only
 * refreshes whether it is open.
 */
#include "outgame/battlemenu/match_buttons.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/arena_match_tables.h"
#include "outgame/battlemenu/battle_menu_utility.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/battle_rank.h"

namespace varnex::Main::Battle {
namespace {

using structure::BattleRank;

constexpr const char* kBannerFolder = "BattleMenu/";

// Gives an index into animationObjects: ranks F to B give 0, A gives 1, S1 and above give 2. The
// comparison relies on the enum rising with the rank.
size_t AnimationOf(BattleRank rank) {
  if (rank >= BattleRank::BATTLE_RANK_S1) return 2;
  return rank == BattleRank::BATTLE_RANK_A ? 1 : 0;
}

}  // namespace

void RankMatchButtonController::Describe(Schema<RankMatchButtonController>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(banner).Required();
  schema.VARNEX_FIELD(animationObjects);
  schema.VARNEX_FIELD(rankBannerNames);
}
VARNEX_COMPONENT(RankMatchButtonController);

// The order has to follow the enum's numbers, as SetupProperty indexes the list by rank: six
// letters fill 0 to 5, so A is 5, S1 is 6 and S9 is 14.
std::vector<std::string> RankMatchButtonController::DefaultBannerNames() {
  std::vector<std::string> names;
  for (const char* rank : {"F", "E", "D", "C", "B", "A"}) {
    names.push_back(std::string("ui_Main_MenuBattleRoot_RankBanner") + rank);
  }
  for (int star = 1; star <= 9; ++star) {
    names.push_back("ui_Main_MenuBattleRoot_RankBannerS" + std::to_string(star));
  }
  return names;
}

void RankMatchButtonController::SetupProperty(BattleRank rank) {
  const auto index = static_cast<size_t>(rank);
  // The list is a scene field and may be shorter than the enum; a rank beyond it keeps the banner
  // already shown.
  if (index < rankBannerNames.size()) {
    Windows::LoadedImage::Load(*banner, kBannerFolder + rankBannerNames[index]);
  }
  for (const Ref<SceneObject>& animation : animationObjects) {
    if (animation) animation->SetActive(false);
  }
  const size_t played = AnimationOf(rank);
  if (played < animationObjects.size() && animationObjects[played]) {
    animationObjects[played]->SetActive(true);
  }
}

void EnjoyMatchButtonController::Describe(Schema<EnjoyMatchButtonController>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(banner).Required();
  schema.VARNEX_FIELD(layoutElement).Required();
  schema.VARNEX_FIELD(title).Required();
  schema.VARNEX_FIELD(information).Required();
  schema.VARNEX_FIELD(closedObject).Required();
}
VARNEX_COMPONENT(EnjoyMatchButtonController);

void EnjoyMatchButtonController::SetupProperty(
    const Ptr<const AcMasterDataArenaEnjoyMatchRecord>& record, bool isOpen) {
  if (!record) {
    // Forgetting the arena makes the next record load in full, even if it is the one shown before.
    arenaId = 0;
  } else if (record->id != arenaId) {
    arenaId = record->id;
    title->SetText(record->Title());
    information->SetText(record->Info());
    BattleMenuUtility::LoadWebTexture(
        MainUtility::ReplaceWebViewURL(TEXT_ID_ARENA(record->banner_url)), *banner, *layoutElement);
  }
  // Set on each call, since an arena can open or close for the player while its id stays the same.
  button->SetInteractable(isOpen);
  closedObject->SetActive(!isOpen);
}

}  // namespace varnex::Main::Battle
