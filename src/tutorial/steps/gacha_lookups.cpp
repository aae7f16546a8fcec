// The draw screens' and the hero list's controls that the tours point at.
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/collection/hero/hero_list_view.h"
#include "outgame/draw/card_gacha_list.h"
#include "outgame/draw/hero_gacha_list.h"
#include "outgame/home/widgets/press_buttons.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

// Finds the controls of the draw screens, their result pages and the hero list. Fixed buttons are
// looked up by path alone. Buttons inside a list are picked by gacha or hero id, and those pickers
// also scroll the entry into sight, so such a lookup moves the screen as well as reading it. The
// card and hero gacha lists are different types with the same shape, which is why they share the
// PlayButtonOf template.
constexpr const char* kVavuze = "MainUIRoot/Centor/Contents/MenuVavuzeRoot/";

// For buttons whose component sits on the object at the path itself, so no picker is needed.
Observable<Ref<UiButton>> ButtonAt(const std::string& path) {
  return AcTutorialManager::GetComponentFromObjectNameAsObservable<UiButton>(path);
}

// The single draw of the list's entry for that gacha. The tutorial's gachas come late in the
// lists, so the entry is scrolled into sight: the tour holds the list still while it is tapped.
template <class List>
UiButton* PlayButtonOf(SceneObject& object, int gachaId) {
  // List must offer DataSource() with a gachaId in each entry, and Components() whose cells have
  // BtnPlay1() and OwnRect(). Another list type can be used here if it keeps to that.
  auto* list = object.GetComponent<List>();
  if (!list) return nullptr;
  const auto& items = list->DataSource();
  const auto item =
      std::ranges::find_if(items, [gachaId](const auto& each) { return each.gachaId == gachaId; });
  const auto cells = list->Components();
  // Cells and entries are paired by position: the entry at place 5 is shown by cell 5. For an
  // unknown gacha the index equals the number of entries.
  const auto index = static_cast<size_t>(item - items.begin());
  // Both tests are needed. With three entries and four cells, an unknown gacha gives index 3,
  // which is a valid cell, and just the end test rejects it. With more entries than cells, the
  // size test keeps the read in range.
  if (item == items.end() || index >= cells.size() || !cells[index]) return nullptr;
  UiButton* play = cells[index]->BtnPlay1().Get();
  // Tested before scrolling, so the list is not moved for a button that is not handed out.
  if (!play || !play->Object().IsActive()) return nullptr;
  // A list without a scroll view around it still gives its button. The whole cell is brought into
  // sight, not just the button.
  if (auto* scroll = list->Object().template GetComponentInParent<UiScrollView>()) {
    scroll->BringIntoSight(cells[index]->OwnRect());
  }
  return play;
}

}  // namespace

Observable<Ref<UiButton>> AcTutorialManager::GetTutorialCardGachaButtonAsObservable(int gachaId) {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kVavuze) + "MenuGacha/CardGachaList/Content/GachaList",
      [gachaId](SceneObject& object) {
        return PlayButtonOf<Main::Vavuze::CardGacha::GachaList>(object, gachaId);
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetTutorialHeroGachaButtonAsObservable(int gachaId) {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kVavuze) + "MenuGacha/HeroGachaList/Content/GachaList",
      [gachaId](SceneObject& object) {
        return PlayButtonOf<Main::Vavuze::HeroGacha::GachaList>(object, gachaId);
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetChangeGachaToHeroButtonAsObservable() {
  return ButtonAt(std::string(kVavuze) + "MenuGacha/Buttons/HeroButton");
}

Observable<Ref<Main::Common::SwipeButton>>
AcTutorialManager::GetCardGachaSwipeButtonAsObservable() {
  // A SwipeButton rather than a UiButton, because the tour waits for its swipe and listens for the
  // start of the drag.
  return GetComponentFromObjectNameAsObservable<Main::Common::SwipeButton>(
      std::string(kVavuze) + "SingleGachaStartRoot/CardButtonRoot/CardButton00");
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardGachaResultNextButtonAsObservable() {
  return ButtonAt(std::string(kVavuze) + "GachaCardViewRoot/NextButton");
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardGachaResultCloseButtonAsObservable() {
  // The card's result page is left through the shared close button, whose path lies outside
  // kVavuze.
  return GetCloseCommonButtonAsObservable();
}

Observable<Ref<UiButton>> AcTutorialManager::GetHeroGachaScreenButtonAsObservable() {
  return ButtonAt(std::string(kVavuze) + "HeroGachaStartRoot/CardButtonRoot/Window");
}

Observable<Ref<UiButton>> AcTutorialManager::GetHeroGachResultBackButtonAsObservable() {
  return ButtonAt(std::string(kVavuze) + "HeroGachaResultRoot/ButtonReturn");
}

Observable<Ref<UiButton>> AcTutorialManager::GetHeroMedalResultCloseButtonAsObservable() {
  return ButtonAt(
      "MainUIRoot/Centor/Windows/SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonClose");
}

Observable<Ref<UiButton>> AcTutorialManager::GetHeroButtonAndScrollInHeroListPanel(int heroId) {
  using Main::Account::Hero::HeroListPanel;
  return GetComponentFromObjectNameAsObservable<UiButton>(
      "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuHero/HeroList",
      [heroId](SceneObject& object) -> UiButton* {
        auto* panel = object.GetComponent<HeroListPanel>();
        if (!panel) return nullptr;
        for (const auto& cell : panel->Components()) {
          // Item.hero is tested before its id is read, as a cell may have no hero. Inactive cells
          // are skipped even if their hero matches.
          if (!cell || !cell->Object().IsActive() || !cell->Item.hero ||
              cell->Item.hero->Id() != heroId) {
            continue;
          }
          // Done just for the matching cell, right before its button is returned; without a scroll
          // view the button is returned all the same.
          if (auto* scroll = panel->GetComponentInParent<UiScrollView>()) {
            scroll->BringIntoSight(cell->OwnRect());
          }
          return cell->SelectButton().Get();
        }
        return nullptr;
      });
}

}  // namespace varnex
