// What the cells of the lists hold whose order the calendar, the draws or the content decide, so
// that a script names the entry it means: "GachaList/{gacha 91}/Play", "Content/{card 1203}"; and
// the control that a tour's guide highlights, "{guided}", such as the card that was just drawn.
#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/hero/hero_list_view.h"
#include "outgame/draw/card_gacha_list.h"
#include "outgame/draw/hero_gacha_list.h"
#include "tutorial/widgets/tutorial_guide.h"

namespace varnex::drive {
namespace {

std::string DescribeItem(const SceneObject& object) {
  using namespace Main;
  if (const auto* cell = object.GetComponent<Account::DeckEdit::CardListCell>()) {
    return cell->Item ? fmt::format("card {}", cell->Item->cardId) : "";
  }
  if (const auto* tile = object.GetComponent<Account::Hero::HeroListPanelComponent>()) {
    return tile->Item.hero ? fmt::format("hero {}", tile->Item.hero->id) : "";
  }
  if (const auto* cell = object.GetComponent<Vavuze::CardGacha::GachaComponent>()) {
    return fmt::format("gacha {}", cell->Item.gachaId);
  }
  if (const auto* cell = object.GetComponent<Vavuze::HeroGacha::GachaComponent>()) {
    return fmt::format("gacha {}", cell->Item.gachaId);
  }
  return "";
}

bool IsGuided(const SceneObject& object) {
  const auto* rect = object.GetComponent<UiRect>();
  return rect && std::ranges::any_of(FindComponents<AcTutorialGuide>(),
                                     [&](const auto* guide) { return guide->Target() == rect; });
}

std::string DescribeContents(const SceneObject& object) {
  const std::string item = DescribeItem(object);
  if (!IsGuided(object)) return item;
  return item.empty() ? "guided" : item + " guided";
}

const bool kRegistered = RegisterContents(DescribeContents);

}  // namespace
}  // namespace varnex::drive
