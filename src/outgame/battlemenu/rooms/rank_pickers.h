#pragma once

#include <array>

#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Common {
class DeckListPanel;
}  // namespace varnex::Main::Battle::Common

// The hero and deck pickers of the rank and enjoy battles.
namespace varnex::Main::Battle::Rank {

struct HeroListPanelItem {
  Ptr<const AcMasterDataHeroRecord> record;
  bool selected = false;
  bool interactable = true;
};

// A hero with its level-1 figures; a hero that the player does not own is locked.
class HeroListPanelComponent final : public Main::Common::CustomListViewItem<HeroListPanelItem> {
 public:
  static void Describe(Schema<HeroListPanelComponent>& schema);
  void OnStart() override;
  void SetData(const HeroListPanelItem& item) override;

 private:
  Ref<UiText> txtName;
  Ref<UiText> txtInfo;
  Ref<UiButton> selectButton;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgTypeIcon;
  Ref<SceneObject> selected;
  Ref<UiText> txtAttack;
  Ref<UiText> txtGuard;
  Ref<UiText> txtLife;
  Ref<UiText> txtSpeed;
  Ref<UiImage> imgAttack;
  Ref<UiImage> imgGuard;
  Ref<UiImage> imgLife;
  Ref<UiImage> imgSpeed;
  Ref<SceneObject> imgLocked;
};

class HeroListPanel final
    : public Main::Common::CustomListView<HeroListPanelComponent, HeroListPanelItem> {
 public:
  void SetData();
  using CustomListView::SetData;
  void SelectHero(int id);

 private:
  int heroId = 0;
};

class HeroListView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<HeroListView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<HeroListPanel> panel;
};

// One card of a rank deck, with its level against its cap.
class DeckCard final : public Main::Common::FixedListPanelComponent<int> {
 public:
  static void Describe(Schema<DeckCard>& schema);
  void SetData(const int& cardId) override;

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgStar;
  Ref<UiText> txtLevel;
  Ref<UiImage> imgLevel;
};

class DeckCardList final : public Main::Common::FixedListPanel<DeckCard, int> {
 public:
  // The four cards of the cached deck at that place.
  void SetData(int deckSlot);
};

struct DeckParamItem {
  int heroId = 0;
  int deckIndex = 0;
};

// The hero's level-1 figures multiplied by the cards', against those at the highest card level.
class DeckParamPanel final : public Main::Common::FixedListPanelComponent<DeckParamItem> {
 public:
  static void Describe(Schema<DeckParamPanel>& schema);
  void SetData(const DeckParamItem& item) override;
  void SetData(const std::vector<int>& cardIds);

 private:
  Ref<UiText> attack;
  Ref<UiImage> imgAttackMin;
  Ref<UiImage> imgAttackMax;
  Ref<UiText> guard;
  Ref<UiImage> imgGuardMin;
  Ref<UiImage> imgGuardMax;
  Ref<UiText> life;
  Ref<UiImage> imgLifeMin;
  Ref<UiImage> imgLifeMax;
  Ref<UiText> speed;
  Ref<UiImage> imgSpeedMin;
  Ref<UiImage> imgSpeedMax;
};

struct DeckListPanelItem {
  int heroId = 0;
  Ptr<structure::DeckInfo> deckInfo;
  bool selected = false;
  bool interactable = true;
};

class DeckListPanelComponent final : public Main::Common::CustomListViewItem<DeckListPanelItem> {
 public:
  static void Describe(Schema<DeckListPanelComponent>& schema);
  void OnStart() override;
  void SetData(const DeckListPanelItem& item) override;

  Event<> OnSelectDeck;
  Event<> OnEditDeck;

 private:
  Ref<UiText> deckName;
  Ref<UiButton> selectButton;
  Ref<DeckCardList> pnlCardList;
  Ref<SceneObject> selected;
  Ref<UiButton> editDeckButton;
  Ref<DeckParamPanel> deckParam;
};

class DeckListPanel final
    : public Main::Common::CustomListView<DeckListPanelComponent, DeckListPanelItem> {
 public:
  void SetData();
  using CustomListView::SetData;
  void SelectDeck();
  void UpdateData(const structure::DeckInfo& deck);
};

// Hosts the common deck list of the battle menu, with the hero whose figures it shows.
class DeckListView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<DeckListView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  // Back from the hero list, whose choice changes every deck's figures.
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void UpdateDeck(const structure::DeckInfo& deck);

 private:
  void Build();

  Ref<Common::DeckListPanel> panel;
  Ref<UiText> txtHero;
};

}  // namespace varnex::Main::Battle::Rank
