#pragma once

#include <array>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// The deck list that every battle mode of the battle menu shares, and its card row and figures.
namespace varnex::Main::Battle::Common {

// One card of a deck; an absent card leaves the place empty.
class DeckCard final : public Main::Common::FixedListPanelComponent<Ptr<structure::CardInfo>> {
 public:
  static void Describe(Schema<DeckCard>& schema);
  void SetData(const Ptr<structure::CardInfo>& card) override;

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  // Its parent is the frame that is shown only for a limit break.
  Ref<UiText> txtLimitBreak;
};

class DeckCardList final : public Main::Common::FixedListPanel<DeckCard, Ptr<structure::CardInfo>> {
 public:
  void SetData(std::vector<Ptr<structure::CardInfo>> cards);
  void SetData(const Ptr<structure::CardInfo>& card1, const Ptr<structure::CardInfo>& card2,
               const Ptr<structure::CardInfo>& card3, const Ptr<structure::CardInfo>& card4);
};

// Attack, guard, life and speed, in that order.
using DeckFigures = std::array<float, 4>;

template <class Params>
DeckFigures FiguresOf(const Params& params) {
  return {params.Attack, params.Defence, params.Life, params.MoveSpeed};
}

// The bars of the battle menu's figure panels, attack, guard, life and speed in turn: those ending
// in Min show `shown` and those ending in Max `second`, each as a share of its figure in `full`.
void ShowFigureBars(const std::array<UiImage*, 4>& minBars, const std::array<UiImage*, 4>& maxBars,
                    const DeckFigures& shown, const DeckFigures& second, const DeckFigures& full);

struct DeckParamItem {
  Ptr<structure::HeroInfo> heroInfo;
  std::vector<Ptr<structure::CardInfo>> cardList;
};

// The attack, guard, life and speed of a hero with a deck.
class DeckParamPanel final : public Main::Common::FixedListPanelComponent<DeckParamItem> {
 public:
  static void Describe(Schema<DeckParamPanel>& schema);
  void SetData(const DeckParamItem& item) override;

 private:
  Ref<UiText> txtAttack;
  Ref<UiImage> imgAttackMin;
  Ref<UiImage> imgAttackMax;
  Ref<UiText> txtGuard;
  Ref<UiImage> imgGuardMin;
  Ref<UiImage> imgGuardMax;
  Ref<UiText> txtLife;
  Ref<UiImage> imgLifeMin;
  Ref<UiImage> imgLifeMax;
  Ref<UiText> txtSpeed;
  Ref<UiImage> imgSpeedMin;
  Ref<UiImage> imgSpeedMax;
};

struct DeckListPanelItem {
  int heroId = 0;
  Ptr<structure::DeckInfo> deckInfo;
  bool interactable = true;
};

// One deck slot. Choosing it stores the deck and goes on by the battle mode.
class DeckListPanelComponent final : public Main::Common::CustomListViewItem<DeckListPanelItem> {
 public:
  static void Describe(Schema<DeckListPanelComponent>& schema);
  void SetData(const DeckListPanelItem& item) override;
  void OnStart() override;

 private:
  void Choose();

  Ref<UiImage> deckIcon;
  Ref<UiButton> selectButton;
  Ref<DeckCardList> pnlCardList;
  Ref<DeckParamPanel> deckParam;
  // Those of screens that the scene lacks stay unset.
  Ref<Main::Common::MainContentView> battleRoomIdView;
  Ref<Main::Common::MainContentView> arenaRoomView;
  Ref<Main::Common::MainContentView> waitingRankMatch;
  Ref<Main::Common::MainContentView> stageListView;
  Ref<Main::Common::MainContentView> friendDeckListView;
};

class DeckListPanel final
    : public Main::Common::CustomListView<DeckListPanelComponent, DeckListPanelItem> {
 public:
  // One item for each deck slot of the player.
  void SetData();
  using CustomListView::SetData;
};

class DeckListView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<DeckListView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<DeckListPanel> panel;
};

}  // namespace varnex::Main::Battle::Common
